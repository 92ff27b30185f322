// Screens opened from the menu in the main window, offscreen, on the local
// engine: each window holds its screen at the screen's own size (a screen
// laid out by a layout does not shrink to its hint; a larger one scrolls)
// and never runs past the work area; the detail bars of screens 55 and 84 stand beside their grids,
// over no other control; and no label of these screens is cut at the
// program's font.

#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <functional>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "controls/ControlDatos.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "controls/VentanaPantalla.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "support/programa/EntornoPrograma.h"

namespace {

// The visible labels of a screen whose text does not show whole: wider than
// the label, past the edge of the widget that holds it, or under a control
// drawn over it (a later sibling).
QStringList EtiquetasCortadas(QWidget* Pantalla) {
  QStringList r;
  for (QLabel* l : Pantalla->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(Pantalla) || l->wordWrap() || l->text().trimmed().isEmpty() ||
        l->textFormat() == Qt::RichText || !l->pixmap().isNull())
      continue;
    const int texto = l->fontMetrics().horizontalAdvance(l->text());
    QWidget* padre = l->parentWidget();
    bool cortada = texto > l->contentsRect().width();
    // Where the text is drawn, by the label's alignment.
    QRect dibujo = l->geometry();
    if (!(l->alignment() & (Qt::AlignRight | Qt::AlignHCenter))) dibujo.setWidth(std::min(l->width(), texto));
    if (padre && !padre->rect().contains(dibujo)) cortada = true;
    if (padre) {
      const QObjectList& hermanos = padre->children();
      for (qsizetype i = hermanos.indexOf(l) + 1; i < hermanos.size() && !cortada; ++i) {
        auto* w = qobject_cast<QWidget*>(hermanos.at(i));
        if (w && w->isVisibleTo(Pantalla) && !w->isWindow() && w->geometry().intersects(dibujo)) cortada = true;
      }
    }
    if (cortada) r << l->text();
  }
  return r;
}

// The cut labels of every page of a screen's page controls.
QStringList EtiquetasCortadasEnPaginas(QWidget* Pantalla) {
  QStringList r = EtiquetasCortadas(Pantalla);
  for (QTabWidget* t : Pantalla->findChildren<QTabWidget*>()) {
    const int actual = t->currentIndex();
    for (int i = 0; i < t->count(); ++i) {
      if (!t->isTabEnabled(i) || !t->isTabVisible(i)) continue;
      t->setCurrentIndex(i);
      // A page shown for the first time is laid out now.
      QCoreApplication::processEvents();
      for (const QString& e : EtiquetasCortadas(Pantalla))
        if (!r.contains(e)) r << e;
    }
    t->setCurrentIndex(actual);
  }
  return r;
}

// The rectangle of a widget in the screen's coordinates.
QRect EnPantalla(const QWidget* w, const QWidget* Pantalla) {
  return QRect(w->mapTo(Pantalla, QPoint(0, 0)), w->size());
}

// The visible controls of the screen that a widget covers (its own
// ancestors and descendants apart).
QStringList ControlesDebajo(QWidget* w, QWidget* Pantalla) {
  QStringList r;
  const QRect zona = EnPantalla(w, Pantalla);
  for (QWidget* c : Pantalla->findChildren<QWidget*>()) {
    if (c == w || !c->isVisibleTo(Pantalla) || c->objectName().isEmpty() || c->isAncestorOf(w) ||
        w->isAncestorOf(c))
      continue;
    if (!qobject_cast<TTabla*>(c) && !dynamic_cast<TControlDatos*>(c) && !qobject_cast<QGroupBox*>(c)) continue;
    if (EnPantalla(c, Pantalla).intersects(zona)) r << c->objectName();
  }
  return r;
}

struct TPantallaMenu {
  const char* Menu;
  int Numero;
};

// Opens the screens from the menu, one after the other, and hands each to
// Comprobar with its window and the work area.
void AbrirPantallas(const QList<TPantallaMenu>& Pantallas,
                    const std::function<void(const TPantallaMenu&, TFormulario*, QMdiSubWindow*, QMdiArea*)>& Comprobar) {
  TEntornoPrograma entorno(mbLocal);
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    for (const TPantallaMenu& p : Pantallas) {
      EXPECT_TRUE(ElegirMenu(principal, QString::fromUtf8(p.Menu))) << p.Menu;
      auto* f = qobject_cast<TFormulario*>(principal.Pantalla(p.Numero));
      QMdiSubWindow* sub = VentanaDePantalla(f);
      EXPECT_TRUE(sub) << p.Menu;
      if (sub) Comprobar(p, f, sub, principal.AreaTrabajo());
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
}

TEST(VentanasPantalla, CadaPantallaASuTamanoSinPasarDelArea) {
  const QHash<int, QSize> propios = {{25, {560, 420}}, {76, {600, 260}}, {84, {640, 600}}};
  AbrirPantallas({{"Localización de Errores", 25},
                  {"Conciliación Automática de Cuentas", 76},
                  {"Cuentas de Existencias", 84},
                  {"Subcuentas", 4}},
                 [&](const TPantallaMenu& p, TFormulario* f, QMdiSubWindow* sub, QMdiArea* area) {
                   const QRect sitio = area->viewport()->rect();
                   EXPECT_TRUE(sitio.contains(sub->geometry())) << p.Menu;
                   if (propios.contains(p.Numero)) {
                     EXPECT_EQ(f->size(), propios.value(p.Numero)) << p.Menu;
                   }
                 });
}

TEST(VentanasPantalla, LaPantallaMasAnchaQueElAreaCabeEnElla) {
  AbrirPantallas({{"Subcuentas", 4}}, [](const TPantallaMenu&, TFormulario* f, QMdiSubWindow* sub, QMdiArea* area) {
    // The chart screen is wider than the offscreen work area: its window
    // fits the area and the screen keeps its width, scrolling inside it.
    const QRect sitio = area->viewport()->rect();
    ASSERT_GT(820, sitio.width());
    EXPECT_EQ(sub->width(), sitio.width());
    EXPECT_TRUE(sitio.contains(sub->geometry()));
    EXPECT_EQ(f->width(), 820);
  });
}

TEST(VentanasPantalla, LasBarrasDeDetalleNoCubrenOtrosControles) {
  AbrirPantallas({{"Cuentas de Existencias", 84}, {"Parámetros", 55}},
                 [](const TPantallaMenu& p, TFormulario* f, QMdiSubWindow*, QMdiArea*) {
                   QList<TBarra*> barras;
                   for (const char* n : {"Barra2", "Barra4"})
                     if (auto* b = qobject_cast<TBarra*>(f->findChild<QWidget*>(n))) barras << b;
                   ASSERT_EQ(barras.size(), p.Numero == 84 ? 1 : 2);
                   auto* cuaderno = f->findChild<QTabWidget*>("Cuaderno");
                   for (int pagina = 0; pagina < (cuaderno ? 2 : 1); ++pagina) {
                     if (cuaderno) cuaderno->setCurrentIndex(pagina);
                     TBarra* b = barras.at(pagina);
                     // Upright beside its grid, on its own page.
                     EXPECT_TRUE(b->isVisibleTo(f)) << p.Menu;
                     EXPECT_GT(b->height(), b->width()) << p.Menu;
                     const QStringList debajo = ControlesDebajo(b, f);
                     EXPECT_TRUE(debajo.isEmpty()) << p.Menu << ": " << debajo.join(" | ").toStdString();
                     if (cuaderno) {
                       EXPECT_TRUE(cuaderno->widget(pagina)->isAncestorOf(b));
                     }
                   }
                 });
}

TEST(VentanasPantalla, NingunaEtiquetaCortada) {
  AbrirPantallas({{"Localización de Errores", 25},
                  {"Conciliación Automática de Cuentas", 76},
                  {"Cuentas de Existencias", 84},
                  {"Parámetros", 55},
                  {"Asientos", 6},
                  {"Introducción por Asientos Predefinidos", 19},
                  {"Subcuentas", 4},
                  {"Mantenimiento del plan de cuentas", 152},
                  {"Cuentas contables", 2},
                  {"Cierre grupos 8 y 9", 174}},
                 [](const TPantallaMenu& p, TFormulario* f, QMdiSubWindow*, QMdiArea*) {
                   const QStringList cortadas = EtiquetasCortadasEnPaginas(f);
                   EXPECT_TRUE(cortadas.isEmpty()) << p.Menu << ": " << cortadas.join(" | ").toStdString();
                 });
}

}  // namespace

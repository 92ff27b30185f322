// Every registered screen, opened from the menu on the demonstration
// company and walked by keyboard: it opens with the focus in it and, on
// every page of every notebook, Tab pressed from the first field reaches
// each enabled field once (the check boxes too) and in reading order, a
// group's fields together and a jump upwards only to the first field of a
// column the layout has; every amount the screen shows (its amount fields
// and the amount columns of its grids) has its two decimals and its
// thousands points. A new screen joins by being registered.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "AperturaPantallas.h"
#include "accounting/ParametrosEmpresa.h"
#include "controls/CampoTitulado.h"
#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "data/InsertarRegistros.h"
#include "shell/CrearFormulario.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// The screens whose Tab goes another way on purpose, and why. A screen
// leaves the table when its Tab follows the layout.
struct TOrdenPropio {
  int Numero;
  const char* Motivo;
};
// The walk types nothing, so that a field whose exit checks what was typed
// sends the focus where that check sends it.
const std::vector<TOrdenPropio> kOrdenPropio = {
    {6, "the entry's description goes on to its first line's account, and a line's last amount commits the "
        "line and goes to the next line's account"},
    {7, "the invoice's number goes on to the concept, the third party coming from the account, and the "
        "classification of an invoice with nothing typed takes the focus back to its header"},
    {8, "the invoice's number goes on to the concept, the third party coming from the account, and the "
        "classification of an invoice with nothing typed takes the focus back to its header"},
    {47, "each document number goes on to its date, the due date's text coming from the document"},
    {95, "Tab from the list of assets goes back to the asset's fields; the filter buttons are clicked"},
    {250, "the liabilities' fields follow the assets' fields, on the statement's next page drawn further up"},
};

const char* MotivoOrdenPropio(int Numero) {
  for (const TOrdenPropio& o : kOrdenPropio)
    if (o.Numero == Numero) return o.Motivo;
  return nullptr;
}

// A field Tab stops at: a visible, enabled control of the screen's window
// that takes the focus by Tab (a field's inner edit or list, not the field
// that hands the focus on to it).
bool EsParada(const QWidget* w, const QWidget* Pantalla) {
  return w && Pantalla->isAncestorOf(w) && w->window() == Pantalla->window() && !w->focusProxy() &&
         w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// A check box of a field, shown and enabled: a field the user fills as any
// other, so Tab is to reach it.
bool EsCasilla(const QWidget* w, const QWidget* Pantalla) {
  const auto* e = qobject_cast<const TEntrada*>(w);
  return e && Pantalla->isAncestorOf(e) && e->window() == Pantalla->window() && e->TipoEntrada() == TeCheck &&
         e->Casilla() && e->Casilla()->isVisible() && e->Casilla()->isEnabled() && e->isEnabled();
}

// The fields of the screen as shown, in the order the focus chain holds
// them, and then its check boxes that the chain passes by.
QList<QWidget*> Paradas(QWidget* Pantalla) {
  QList<QWidget*> paradas;
  for (QWidget* w = Pantalla->nextInFocusChain(); w && w != Pantalla; w = w->nextInFocusChain())
    if (EsParada(w, Pantalla) && !paradas.contains(w)) paradas << w;
  for (TEntrada* e : Pantalla->findChildren<TEntrada*>())
    if (EsCasilla(e, Pantalla) && !paradas.contains(e->Casilla())) paradas << e->Casilla();
  return paradas;
}

// A field by its own name or that of the named control it is part of.
QString NombreCampo(const QWidget* w) {
  for (const QWidget* c = w; c; c = c->parentWidget())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_"))) return c->objectName();
  return QString::fromLatin1(w->metaObject()->className());
}

// The page a field lies on: the nearest page of a notebook above it; the
// screen itself for a field on no page.
const QWidget* PaginaDe(const QWidget* Campo, const QWidget* Pantalla) {
  for (const QWidget* w = Campo; w && w != Pantalla; w = w->parentWidget())
    if (qobject_cast<const QStackedWidget*>(w->parentWidget())) return w;
  return Pantalla;
}

// The whole field a stop belongs to, its caption included.
const QWidget* CampoDe(const QWidget* w) {
  for (const QWidget* c = w; c; c = c->parentWidget())
    if (qobject_cast<const TCampoTitulado*>(c)) return c;
  return w;
}

// Where a control lies on the screen as it is laid out: the content of a
// scroll area counted from the top of its view, however far Tab has
// scrolled it.
QRect Lugar(const QWidget* w, const QWidget* Pantalla) {
  QPoint p;
  for (const QWidget* c = w; c && c != Pantalla; c = c->parentWidget()) {
    const QWidget* vista = c->parentWidget();
    const auto* area = vista ? qobject_cast<const QScrollArea*>(vista->parentWidget()) : nullptr;
    if (!area || area->viewport() != vista) p += c->pos();
  }
  return QRect(p, w->size());
}

// The part of a field's place its containers show (a field wider than its
// group is cut at the group's edge).
QRect LugarVisible(const QWidget* w, const QWidget* Pantalla) {
  QRect r = Lugar(w, Pantalla);
  for (const QWidget* c = w->parentWidget(); c && c != Pantalla; c = c->parentWidget()) {
    // The content of a scroll area is read whole, however little its view
    // shows.
    const QWidget* vista = c->parentWidget();
    const auto* area = vista ? qobject_cast<const QScrollArea*>(vista->parentWidget()) : nullptr;
    if (area && area->viewport() == vista) break;
    r &= Lugar(c, Pantalla);
  }
  return r;
}

// The screen as Tab walks it: its fields, and its groups (a group's
// fields are read together, and no column crosses it).
struct TVista {
  const QWidget* Pantalla;
  QList<QWidget*> Paradas;
  QList<const QGroupBox*> Grupos;
  // The fields Tab reached before the step being judged.
  QSet<const QWidget*> Antes;
};

// B, above A, starts a column the layout has: A lies wholly to the left
// of B's field, and no field nor group of the page crosses the line where
// B's field starts between B's top and A's bottom.
bool IniciaColumna(const QWidget* a, const QWidget* b, const TVista& v) {
  const QRect ca = LugarVisible(CampoDe(a), v.Pantalla), cb = LugarVisible(CampoDe(b), v.Pantalla);
  // A column of groups starts at the edge of B's group that A is not in.
  int linea = cb.left();
  for (const QGroupBox* g : v.Grupos)
    if (g->isAncestorOf(b) && !g->isAncestorOf(a)) linea = std::min(linea, LugarVisible(g, v.Pantalla).left());
  if (ca.right() >= linea) return false;
  const QWidget* pagina = PaginaDe(b, v.Pantalla);
  const auto cruza = [&](const QRect& r) {
    return r.left() < linea && r.right() > linea && r.bottom() >= cb.top() && r.top() <= ca.bottom();
  };
  // A field that holds both (a scroll area) is no field of a column.
  for (const QWidget* p : v.Paradas)
    if (PaginaDe(p, v.Pantalla) == pagina && !p->isAncestorOf(a) && !p->isAncestorOf(b)) {
      const QRect r = LugarVisible(CampoDe(p), v.Pantalla);
      if (cruza(r)) return false;
      // B is the column's first field: none of the column below it came
      // before it.
      if (r.left() >= linea && r.top() > cb.top() && r.top() <= ca.bottom() && v.Antes.contains(p)) return false;
    }
  for (const QGroupBox* g : v.Grupos)
    if (PaginaDe(g, v.Pantalla) == pagina && !g->isAncestorOf(a) && !g->isAncestorOf(b) &&
        cruza(LugarVisible(g, v.Pantalla)))
      return false;
  return true;
}

// A step of Tab from a to b against the layout: to a field further left
// on the same row, or to one above that does not start a column of the
// layout (a screen laid out in columns is read down each column in turn).
// Fields of different pages are read apart.
bool Atras(const QWidget* a, const QWidget* b, const TVista& v) {
  if (PaginaDe(a, v.Pantalla) != PaginaDe(b, v.Pantalla)) return false;
  const QRect ra = Lugar(a, v.Pantalla), rb = Lugar(b, v.Pantalla);
  const bool mismaFila = rb.top() < ra.bottom() && ra.top() < rb.bottom();
  if (mismaFila) return rb.left() < ra.left();
  return rb.bottom() < ra.top() && !IniciaColumna(a, b, v);
}

// Presses Tab from the first field of the screen as shown until the focus
// comes back to a field it reached or leaves the screen; the faults: a
// field Tab never reaches, a step against the layout, and a group Tab
// leaves and comes back to.
void RecorrerTabulacion(const QPointer<QWidget>& Pantalla, const QString& Ruta, QStringList& Faltas) {
  TVista v{Pantalla.data(), Paradas(Pantalla), {}};
  if (v.Paradas.size() < 2) return;
  for (const QGroupBox* g : Pantalla->findChildren<QGroupBox*>())
    if (g->isVisible()) v.Grupos << g;
  QList<QPointer<QWidget>> recorrido{v.Paradas.first()};
  v.Paradas.first()->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  if (!Pantalla) return;
  for (int i = 0; i <= v.Paradas.size(); ++i) {
    Teclado::Salir();
    QCoreApplication::processEvents();
    if (!Pantalla) {
      Faltas << Ruta + QStringLiteral(": Tab closes the screen");
      return;
    }
    QWidget* w = QApplication::focusWidget();
    if (!EsParada(w, Pantalla) || w == recorrido.first()) break;
    // Round the page once: from its last field Tab may come back to any
    // field before (the screen's first field that takes it again).
    if (recorrido.contains(w)) break;
    recorrido << w;
  }
  for (int i = 1; i < recorrido.size(); ++i) {
    v.Antes.insert(recorrido[i - 1]);
    if (recorrido[i - 1] && recorrido[i] && Atras(recorrido[i - 1], recorrido[i], v))
      Faltas << QStringLiteral("%1: Tab goes back from %2 to %3")
                    .arg(Ruta, NombreCampo(recorrido[i - 1]), NombreCampo(recorrido[i]));
  }
  for (const QGroupBox* g : v.Grupos) {
    int entradas = 0;
    for (int i = 0; i < recorrido.size(); ++i)
      if (recorrido[i] && g->isAncestorOf(recorrido[i]) && (i == 0 || !g->isAncestorOf(recorrido[i - 1])))
        ++entradas;
    if (entradas > 1)
      Faltas << QStringLiteral("%1: Tab leaves group \"%2\" before its last field").arg(Ruta, g->title());
  }
  for (QWidget* p : v.Paradas)
    if (!recorrido.contains(p))
      Faltas << QStringLiteral("%1: Tab never reaches %2%3")
                    .arg(Ruta, EsParada(p, Pantalla) ? QString() : QStringLiteral("the check box "), NombreCampo(p));
}

// The notebooks' pages, each shown in turn (with the pages that hold its
// notebook) and walked; a screen with no notebook is walked as it opens.
void RecorrerPaginas(const QPointer<QWidget>& Pantalla, const QString& Ruta, QStringList& Faltas) {
  // A grid is one stop: Tab leaves it rather than going through its cells.
  for (QAbstractItemView* v : Pantalla->findChildren<QAbstractItemView*>()) v->setTabKeyNavigation(false);
  QList<QPointer<QTabWidget>> cuadernos;
  for (QTabWidget* c : Pantalla->findChildren<QTabWidget*>()) cuadernos << c;
  if (cuadernos.isEmpty()) {
    RecorrerTabulacion(Pantalla, Ruta, Faltas);
    return;
  }
  for (const QPointer<QTabWidget>& c : cuadernos) {
    for (int i = 0; c && i < c->count(); ++i) {
      if (!c->isTabVisible(i) || !c->isTabEnabled(i)) continue;
      // The pages above the notebook are shown first.
      for (QWidget* w = c; w && w != Pantalla; w = w->parentWidget())
        if (auto* arriba = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
          if (int pagina = arriba->indexOf(w); pagina >= 0) arriba->setCurrentIndex(pagina);
      c->setCurrentIndex(i);
      QCoreApplication::processEvents();
      if (!Pantalla || !c) return;
      if (!c->isVisible()) continue;
      RecorrerTabulacion(Pantalla, QStringLiteral("%1 \"%2\"").arg(Ruta, c->tabText(i)), Faltas);
      if (!Pantalla) return;
    }
  }
}

// An amount as the books print it: thousands points and two decimals.
bool ImporteConDecimales(const QString& Texto) {
  static const QRegularExpression importe(QStringLiteral(R"(^-?\d{1,3}(\.\d{3})*,\d\d$)"));
  return importe.match(Texto).hasMatch();
}

// The amounts the screen shows without their decimals: its amount fields
// and the cells of its grids' amount columns (those formatted as amounts,
// or of the catalogue's amount type).
void RevisarImportes(QWidget* Pantalla, const QString& Ruta, QStringList& Faltas) {
  for (TEntrada* e : Pantalla->findChildren<TEntrada*>()) {
    const QString t = e->Text().trimmed();
    if (e->isVisible() && e->Tipo() == Importe && !t.isEmpty() && !ImporteConDecimales(t))
      Faltas << QStringLiteral("%1: %2 shows \"%3\"").arg(Ruta, NombreCampo(e), t);
  }
  for (TTabla* g : Pantalla->findChildren<TTabla*>()) {
    if (!g->isVisible() || !g->model()) continue;
    const TFormatosColumnas& f = g->Formatos();
    for (int c = 0; c < g->model()->columnCount(); ++c) {
      const auto i = static_cast<std::size_t>(c);
      const bool importe = c < kColumnasFormato && f.NumCol[i] ? f.TipCol[i] == QLatin1Char('M')
                                                               : g->CampoCatalogo(c).Tipo == 14;
      if (!importe) continue;
      for (int r = 0; r < std::min(g->model()->rowCount(), 20); ++r) {
        const QString t = g->model()->data(g->model()->index(r, c)).toString().trimmed();
        if (!t.isEmpty() && !ImporteConDecimales(t)) {
          Faltas << QStringLiteral("%1: %2 column %3 shows \"%4\"").arg(Ruta, NombreCampo(g)).arg(c).arg(t);
          break;
        }
      }
    }
  }
}

TEST(TabulacionPantallas, TabRecorreCadaPantallaComoSeLeeYLosImportesMuestranSusDecimales) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList faltas, ventanas;
  QSet<int> conFaltas;
  int abiertas = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // A window opened on the way (a look-up, a message) is told and closed,
    // so that the walk goes on.
    int actual = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ventanas << QStringLiteral("%1: %2").arg(actual).arg(modal->windowTitle());
        modal->close();
      }
    });
    vigia.start(0);
    // A work area larger than any screen, so that each is walked at its own
    // size.
    principal.showNormal();
    principal.resize(1600, 1200);
    QCoreApplication::processEvents();
    PrepararAperturaPantallas(entorno);
    QSet<int> numeros;
    for (const TEntradaPantalla& e : entorno.Registro.Entradas()) {
      if (numeros.contains(e.Numero)) continue;
      numeros.insert(e.Numero);
      actual = e.Numero;
      int& version = principal.Aplicacion1->VersionPrograma;
      const QScopedValueRollback<int> anterior(version, PrepararPantalla(e, version));
      principal.Cinta()->ClickenOpcion(e.Numero);
      QCoreApplication::processEvents();
      QPointer<TFormulario> f = principal.Pantalla(e.Numero);
      if (!f) continue;
      ++abiertas;
      const QString ruta = QStringLiteral("%1:%2").arg(e.Numero).arg(e.Clase);
      QStringList propias;
      // The screen opens with the focus in it, so that what is typed first
      // is not lost.
      if (!f->isAncestorOf(QApplication::focusWidget())) faltas << ruta + QStringLiteral(": opens with no field focused");
      RevisarImportes(f, ruta, faltas);
      RecorrerPaginas(QPointer<QWidget>(f.data()), ruta, propias);
      if (!propias.isEmpty()) conFaltas.insert(e.Numero);
      if (!MotivoOrdenPropio(e.Numero)) faltas << propias;
      if (!f) continue;
      f->close();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vigia.stop();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_GT(abiertas, 0);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString() << "\nwindows on the way: "
                                << ventanas.join(", ").toStdString();
  // A screen of the table whose Tab follows the layout leaves the table.
  for (const TOrdenPropio& o : kOrdenPropio)
    EXPECT_TRUE(conFaltas.contains(o.Numero)) << o.Numero << " follows the layout: take it off the table";
}

}  // namespace

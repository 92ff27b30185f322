// Every registered screen, opened offscreen in the main window on the
// demonstration company at the program's font, and every dialog of the
// list below: no two visible sibling controls overlap, no control reaches
// out of its parent, no grid cuts a column title, a screen's window lies
// inside the work area and its fields' Tab order follows the layout. A
// new screen joins by being registered. A window a screen opens at its
// opening is walked the same way and closed. The screens are walked on a
// table of displays, each with the main window at the size it takes there.

#include <gtest/gtest.h>

#include "AperturaPantallas.h"
#include "app/Aplicacion.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <ostream>
#include <vector>

#include "accounting/ParametrosEmpresa.h"
#include "admin/FormularioAcercade.h"
#include "admin/FormularioContrasena.h"
#include "admin/FormularioCopias.h"
#include "admin/FormularioEmpresa.h"
#include "admin/FormularioInformacion.h"
#include "admin/FormularioNIF.h"
#include "admin/FormularioPuesto.h"
#include "admin/FormularioRestaurar.h"
#include "admin/FormularioUsuario.h"
#include "admin/FormularioUsuarioPassword.h"
#include "admin/P55Digitalizacion.h"
#include "admin/P55PortalWeb.h"
#include "admin/P91Crear.h"
#include "admin/P91Primera.h"
#include "controls/CampoTitulado.h"
#include "controls/Formulario.h"
#include "controls/FormularioAviso2.h"
#include "controls/FormularioAyuda.h"
#include "controls/FormularioBusqueda2.h"
#include "controls/FormularioCalendario.h"
#include "controls/FormularioConfirmar.h"
#include "controls/FormularioImagen.h"
#include "controls/FormularioMensaje.h"
#include "controls/FormularioRuta.h"
#include "controls/VentanaPantalla.h"
#include "data/InsertarRegistros.h"
#include "listings/FormularioInformes.h"
#include "listings/FormularioQuery.h"
#include "recordbar/FormularioCartas.h"
#include "recordbar/FormularioConsulta.h"
#include "app/Aplicacion.h"
#include "shell/CrearFormulario.h"
#include "shell/FormularioFavoritos.h"
#include "shell/FormularioIconos.h"
#include "shell/FormularioParametros.h"
#include "shell/P00.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/PaginasCuaderno.h"

namespace {

// The deliberate overlaps: the window's class, the two controls (object
// names, in either order) and why.
struct TSolapeDeliberado {
  const char* Ventana;
  const char* Uno;
  const char* Otro;
  const char* Motivo;
};
const std::vector<TSolapeDeliberado> kSolapesDeliberados = {
    {"TVentanaAcercade", "ImagenDatos", "ImagenLogo", "the data picture is the window's background"},
    {"TVentanaAcercade", "ImagenDatos", "NombrePrograma1", "the data picture is the window's background"},
    {"TVentanaAcercade", "ImagenDatos", "NombrePrograma2", "the data picture is the window's background"},
    {"TVentanaAcercade", "ImagenDatos", "Version", "the data picture is the window's background"},
    {"TVentanaAcercade", "ImagenDatos", "Fecha", "the data picture is the window's background"},
    {"TVentanaUsuarioPassword", "Fondo", "CampoUsuario", "the background picture lies under the fields"},
    {"TVentanaUsuarioPassword", "Fondo", "CampoPassword", "the background picture lies under the fields"},
    {"TVentanaUsuarioPassword", "Fondo", "BotonAcceso", "the background picture lies under the fields"},
    {"TVentanaConfirmar", "BotonSI", "BotonSIActivo", "a button's two pictures share its place, one shown"},
    {"TVentanaConfirmar", "BotonNo", "BotonNOActivo", "a button's two pictures share its place, one shown"},
    {"TVentanaEmpresa", "Pestana0ON", "Pestana0OFF", "a tab's two pictures share its place, one shown"},
    {"TVentanaEmpresa", "Pestana1ON", "Pestana1OFF", "a tab's two pictures share its place, one shown"},
    {"TVentanaEmpresa", "Pestana0ON", "Pestana1ON", "the tabs' pictures are placed when the tabs are laid out"},
    {"TVentanaEmpresa", "Pestana0ON", "Pestana1OFF", "the tabs' pictures are placed when the tabs are laid out"},
    {"TVentanaEmpresa", "Pestana0OFF", "Pestana1ON", "the tabs' pictures are placed when the tabs are laid out"},
    {"TVentanaEmpresa", "Pestana0OFF", "Pestana1OFF", "the tabs' pictures are placed when the tabs are laid out"},
    {"TF200", "GrupoPresentacion", "Cuaderno", "the presentation panel covers the pages until a period is analysed"},
};

bool Deliberado(const QString& Ventana, const QString& Uno, const QString& Otro) {
  for (const TSolapeDeliberado& s : kSolapesDeliberados) {
    if (Ventana != QLatin1String(s.Ventana)) continue;
    const QString a = QLatin1String(s.Uno), b = QLatin1String(s.Otro);
    if ((Uno == a && Otro == b) || (Uno == b && Otro == a)) return true;
  }
  return false;
}

// Faults today's screens still have, one a line as the test writes them
// (the same on both displays). Each line goes when its screen is mended; no
// line is added for a new screen.
// A screen whose Tab order its design gives is walked as any other: the
// deductions screen goes by display slot, which runs down each column.
const char* const kFaltasConocidas = R"lista(
)lista";

// Widgets whose children are their own machinery (scroll bars, viewports,
// the spin box's editor, the tab bar's buttons): neither compared nor walked
// into, except a scroll area's content, which may be larger than its view.
bool PiezasPropias(const QWidget* w) {
  if (qobject_cast<const QScrollArea*>(w)) return false;
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QToolBar*>(w) ||
         qobject_cast<const QMdiArea*>(w) || qobject_cast<const QMdiSubWindow*>(w);
}

// The object name; an unnamed control by its class and text or hint.
// A control that draws nothing: a record bar's free button slot (disabled,
// with no picture and no text).
bool EnBlanco(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  return b && !b->isEnabled() && b->icon().isNull() && b->text().isEmpty();
}

QString Nombre(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  // A caption names a label or a button, a title a group and a notebook's
  // page; an edit's text is its value.
  QString texto;
  if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) texto = w->property("text").toString();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) texto = g->title();
  if (const auto* pila = qobject_cast<const QStackedWidget*>(w->parentWidget()))
    if (const auto* c = qobject_cast<const QTabWidget*>(pila->parentWidget()))
      if (const int i = c->indexOf(const_cast<QWidget*>(w)); i >= 0) texto = c->tabText(i);
  if (texto.isEmpty()) texto = w->toolTip();
  const QString clase = QString::fromLatin1(w->metaObject()->className());
  return texto.isEmpty() ? clase : clase + QStringLiteral("[") + texto + QStringLiteral("]");
}

// A field by its own name or that of the named control it is part of.
QString NombreCampo(const QWidget* w) {
  for (const QWidget* c = w; c; c = c->parentWidget())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
      return c == w ? Nombre(w) : c->objectName() + QStringLiteral("/") + Nombre(w);
  return Nombre(w);
}

QString Geometria(const QWidget* w) {
  const QRect g = w->geometry();
  return QStringLiteral("(%1,%2 %3x%4)").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// The faults under w: overlapping visible siblings and children out of w.
// Each fault is one line without sizes (so that it reads the same under
// another font) and its detail with the sizes.
struct TFalta {
  QString Linea;
  QString Detalle;
};

// The column titles of a grid wider than their columns, which the header
// then cuts: each line of a title, in the header's font, with the header's
// margins, within its column's width.
void RevisarTitulos(const QTableView* Grid, const QString& Ruta, QList<TFalta>& Faltas) {
  const QHeaderView* cabecera = Grid->horizontalHeader();
  if (!cabecera || !cabecera->isVisible() || !Grid->model()) return;
  const int margen = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
  for (int i = 0; i < cabecera->count(); ++i) {
    if (cabecera->isSectionHidden(i) || cabecera->sectionSize(i) <= 0) continue;
    const QString titulo = Grid->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    if (titulo.trimmed().isEmpty()) continue;
    const QVariant letra = Grid->model()->headerData(i, Qt::Horizontal, Qt::FontRole);
    const QFontMetrics medidas(letra.canConvert<QFont>() ? letra.value<QFont>() : cabecera->font());
    int ancho = 0;
    for (const QString& linea : titulo.split('\n')) ancho = std::max(ancho, medidas.horizontalAdvance(linea));
    if (ancho + margen > cabecera->sectionSize(i))
      Faltas << TFalta{QStringLiteral("%1: column title \"%2\" is cut").arg(Ruta, titulo),
                       QStringLiteral("(%1 wide in %2)").arg(ancho + margen).arg(cabecera->sectionSize(i))};
  }
}

// A caption wider than its control, which then cuts it: a label's plain
// text (each line, no word wrap) or a check box's or option's text with
// its mark.
void RevisarTexto(const QWidget* h, const QString& Ruta, QList<TFalta>& Faltas) {
  QString texto;
  int ancho = 0, disponible = 0;
  if (const auto* l = qobject_cast<const QLabel*>(h)) {
    // A field's title is drawn condensed to its space, never cut.
    if (const auto* campo = dynamic_cast<const TCampoTitulado*>(l->parentWidget()); campo && campo->Etiqueta == l)
      return;
    if (l->wordWrap() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      return;
    texto = l->text();
    // With a buddy, a mnemonic's '&' is not drawn (its letter is underlined).
    for (const QString& linea : texto.split('\n'))
      ancho = std::max(ancho, l->buddy() ? l->fontMetrics().size(Qt::TextShowMnemonic, linea).width()
                                         : l->fontMetrics().horizontalAdvance(linea));
    disponible = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
  } else if (qobject_cast<const QCheckBox*>(h) || qobject_cast<const QRadioButton*>(h)) {
    const auto* b = static_cast<const QAbstractButton*>(h);
    texto = b->text();
    ancho = b->sizeHint().width();
    disponible = b->width();
  } else {
    return;
  }
  if (texto.trimmed().isEmpty() || ancho <= disponible) return;
  Faltas << TFalta{QStringLiteral("%1/%2: text \"%3\" is cut").arg(Ruta, Nombre(h), texto),
                   QStringLiteral("(%1 wide in %2)").arg(ancho).arg(disponible)};
}

// The inner parts of Qt's widgets that hold the program's controls: a
// notebook's stack of pages and a scroll area's view. They are walked into
// as their owner, never compared.
bool Portadora(const QWidget* w) {
  return qobject_cast<const QStackedWidget*>(w) || w->objectName() == QLatin1String("qt_scrollarea_viewport");
}

void Revisar(const QString& Ventana, const QWidget* w, const QString& Ruta, QList<TFalta>& Faltas) {
  if (const auto* grid = qobject_cast<const QTableView*>(w); grid && grid->isVisible())
    RevisarTitulos(grid, Ruta, Faltas);
  if (PiezasPropias(w)) return;
  // A scroll area's content may be larger than its view.
  const bool contenido = qobject_cast<const QScrollArea*>(w) != nullptr ||
                         (w->objectName() == QLatin1String("qt_scrollarea_viewport") &&
                          qobject_cast<const QScrollArea*>(w->parentWidget()));
  QList<const QWidget*> hijos;
  for (const QObject* o : w->children()) {
    const auto* h = qobject_cast<const QWidget*>(o);
    if (!h || h->isWindow() || !h->isVisible() || EnBlanco(h)) continue;
    if (h->objectName().startsWith(QLatin1String("qt_"))) {
      if (Portadora(h)) Revisar(Ventana, h, Ruta, Faltas);
      continue;
    }
    hijos << h;
  }
  const QRect propio = w->rect();
  for (int i = 0; i < hijos.size(); ++i) {
    const QWidget* h = hijos[i];
    RevisarTexto(h, Ruta, Faltas);
    if (!contenido && !propio.contains(h->geometry()))
      Faltas << TFalta{QStringLiteral("%1/%2 is cut by its parent").arg(Ruta, Nombre(h)),
                       QStringLiteral("%1 in %2x%3").arg(Geometria(h)).arg(propio.width()).arg(propio.height())};
    for (int j = i + 1; j < hijos.size(); ++j) {
      const QWidget* o = hijos[j];
      if (!h->geometry().intersects(o->geometry())) continue;
      if (Deliberado(Ventana, h->objectName(), o->objectName())) continue;
      Faltas << TFalta{QStringLiteral("%1: %2 and %3 overlap").arg(Ruta, Nombre(h), Nombre(o)),
                       Geometria(h) + QStringLiteral(" and ") + Geometria(o)};
    }
    Revisar(Ventana, h, Ruta + QLatin1Char('/') + Nombre(h), Faltas);
  }
}

// The page a field lies on: the nearest page of a notebook (a child of a
// stacked widget) above it; the screen itself for a field on no page.
const QWidget* PaginaDe(const QWidget* Campo, const QWidget* Pantalla) {
  for (const QWidget* w = Campo; w && w != Pantalla; w = w->parentWidget())
    if (qobject_cast<const QStackedWidget*>(w->parentWidget())) return w;
  return Pantalla;
}

// The fields Tab reaches on a screen, in the order it reaches them: the
// focus chain's visible, enabled tab stops.
QList<const QWidget*> CamposTabulacion(const QWidget* Pantalla) {
  QList<const QWidget*> campos;
  for (const QWidget* w = Pantalla->nextInFocusChain(); w && w != Pantalla; w = w->nextInFocusChain()) {
    if (!Pantalla->isAncestorOf(w) || w->focusProxy() || !w->isEnabled() || !w->isVisibleTo(Pantalla)) continue;
    if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
    campos << w;
  }
  return campos;
}

// The steps of the Tab order on each page that go against the layout: to
// a field further left on the same row, or to one above that does not
// start a column to the right (a screen laid out in columns is walked
// down each column in turn).
void RevisarTabulacion(const QWidget* Pantalla, const QString& Ruta, QList<TFalta>& Faltas) {
  QHash<const QWidget*, const QWidget*> anterior;
  for (const QWidget* campo : CamposTabulacion(Pantalla)) {
    const QWidget* pagina = PaginaDe(campo, Pantalla);
    const QWidget* previo = anterior.value(pagina);
    anterior.insert(pagina, campo);
    if (!previo) continue;
    const QRect a(previo->mapTo(Pantalla, QPoint(0, 0)), previo->size());
    const QRect b(campo->mapTo(Pantalla, QPoint(0, 0)), campo->size());
    const bool mismaFila = b.top() < a.bottom() && a.top() < b.bottom();
    const bool atras = mismaFila ? b.left() < a.left() : b.bottom() < a.top() && b.left() <= a.right();
    if (atras)
      Faltas << TFalta{QStringLiteral("%1: Tab goes back from %2 to %3").arg(Ruta, NombreCampo(previo), NombreCampo(campo)),
                       QStringLiteral("(%1,%2) to (%3,%4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())};
  }
}

// The notebooks of a screen whose pages the user can turn to: those with
// more than one page.
QList<QPointer<QTabWidget>> Cuadernos(QWidget* Pantalla) {
  QList<QPointer<QTabWidget>> cuadernos;
  for (QTabWidget* c : Pantalla->findChildren<QTabWidget*>())
    if (c->count() > 1) cuadernos << c;
  return cuadernos;
}

// The controls and the Tab order on every page of the screen: each page of
// each notebook is shown in turn (with the pages of the notebooks around it
// that hold it) and walked; the pages shown at opening are shown again at the end. A
// fault seen on several pages is told once.
void RevisarPaginas(const QString& Ventana, const QPointer<QWidget>& Pantalla, const QString& Ruta,
                    QList<TFalta>& Faltas) {
  QList<TFalta> vistas;
  Revisar(Ventana, Pantalla, Ruta, vistas);
  RevisarTabulacion(Pantalla, Ruta, vistas);
  const QList<QPointer<QTabWidget>> cuadernos = Cuadernos(Pantalla);
  if (cuadernos.isEmpty()) {
    Faltas << vistas;
    return;
  }
  QList<int> iniciales;
  for (const QPointer<QTabWidget>& c : cuadernos) iniciales << c->currentIndex();
  for (const QPointer<QTabWidget>& c : cuadernos) {
    for (int i = 0; Pantalla && c && i < c->count(); ++i) {
      if (!c->isTabEnabled(i) || !c->isTabVisible(i) || !c->widget(i)) continue;
      MostrarPaginasDe(c->widget(i), Pantalla);
      QCoreApplication::processEvents();
      if (!Pantalla) break;
      Revisar(Ventana, Pantalla, Ruta, vistas);
      RevisarTabulacion(Pantalla, Ruta, vistas);
    }
  }
  for (int i = 0; Pantalla && i < cuadernos.size(); ++i)
    if (cuadernos[i]) cuadernos[i]->setCurrentIndex(iniciales[i]);
  QCoreApplication::processEvents();
  QSet<QString> dichas;
  for (const TFalta& f : vistas)
    if (!dichas.contains(f.Linea)) {
      dichas.insert(f.Linea);
      Faltas << f;
    }
}

// A fault of the list that no longer shows is taken off the list; a new
// one fails the test.
void Comparar(const QList<TFalta>& faltas, const char* Conocidas, const QStringList& vistas) {
  const QStringList conocidas = QString::fromUtf8(Conocidas).split('\n', Qt::SkipEmptyParts);
  QStringList nuevas, vistasConocidas;
  for (const TFalta& f : faltas) {
    if (conocidas.contains(f.Linea))
      vistasConocidas << f.Linea;
    else
      nuevas << f.Linea + QStringLiteral("  ") + f.Detalle;
  }
  QStringList arregladas;
  for (const QString& c : conocidas)
    if (!vistasConocidas.contains(c)) arregladas << c;
  EXPECT_TRUE(nuevas.isEmpty()) << nuevas.join('\n').toStdString()
                                   << "\nwindows at opening: " << vistas.join(", ").toStdString();
  EXPECT_TRUE(arregladas.isEmpty()) << "no longer found, take them off the list:\n"
                                       << arregladas.join('\n').toStdString();
}

// The displays the screens are walked on: the display's size and the main
// window's inside (the client area the maximised window gets there).
struct TPantallaSistema {
  const char* Nombre;
  int Anchura;
  int Altura;
  QSize Principal;
};

const TPantallaSistema kPantallasSistema[] = {
    // A work area wider and taller than any screen, so that each screen is
    // walked at its own size (windows are fitted to the work area).
    {"De1280x1024", 1280, 1024, QSize(1600, 1200)},
    // The smallest display the program keeps the ribbon on: the maximised
    // window under a 40-pixel task bar, less its 30-pixel caption.
    {"De1366x768", 1366, 768, QSize(1366, 768 - 40 - 30)},
};

void PrintTo(const TPantallaSistema& Pantalla, std::ostream* Salida) { *Salida << Pantalla.Nombre; }

class SolapesPantallas : public ::testing::TestWithParam<TPantallaSistema> {};

TEST_P(SolapesPantallas, NingunaPantallaRegistradaSolapaNiCortaSusControles) {
  const TPantallaSistema& sistema = GetParam();
  TEntornoPrograma entorno(mbLocal, sistema.Anchura, sistema.Altura);
  QList<TFalta> faltas;
  QStringList vistas;
  int abiertas = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // A window a screen opens as it opens is walked and closed, so that
    // the walk goes on.
    int actual = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      vistas << QStringLiteral("%1: %2").arg(actual).arg(modal->windowTitle());
      Revisar(QString::fromLatin1(modal->metaObject()->className()), modal,
              QStringLiteral("%1:%2").arg(actual).arg(Nombre(modal)), faltas);
      modal->close();
    });
    vigia.start(100);
    principal.showNormal();
    principal.resize(sistema.Principal);
    QCoreApplication::processEvents();
    PrepararAperturaPantallas(entorno);
    QSet<int> numeros;
    for (const TEntradaPantalla& e : entorno.Registro.Entradas()) {
      if (numeros.contains(e.Numero)) continue;
      numeros.insert(e.Numero);
      actual = e.Numero;
      int& version = principal.Aplicacion1->VersionPrograma;
      const QScopedValueRollback<int> anterior(version, PrepararPantalla(e, version));
      principal.CrearFormulario(e.Numero, QStringLiteral("Pantalla %1").arg(e.Numero), 0);
      QCoreApplication::processEvents();
      QPointer<TFormulario> f = principal.Pantalla(e.Numero);
      if (!f) {
        faltas << TFalta{QStringLiteral("%1:%2 does not open").arg(e.Numero).arg(e.Clase), QString()};
        continue;
      }
      ++abiertas;
      const QString ruta = QStringLiteral("%1:%2").arg(e.Numero).arg(e.Clase);
      RevisarPaginas(e.Clase, QPointer<QWidget>(f.data()), ruta, faltas);
      if (!f) {
        faltas << TFalta{ruta + QStringLiteral(" closes when a page is shown"), QString()};
        continue;
      }
      // The screen's window inside the work area, whole.
      const QWidget* marco = VentanaDePantalla(f);
      const QWidget* vista = principal.AreaTrabajo()->viewport();
      if (marco && !vista->rect().contains(marco->geometry()))
        faltas << TFalta{ruta + QStringLiteral(" is larger than the work area"),
                         Geometria(marco) + QStringLiteral(" in %1x%2").arg(vista->width()).arg(vista->height())};
      f->close();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vigia.stop();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_GT(abiertas, 0);
  Comparar(faltas, kFaltasConocidas, vistas);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, SolapesPantallas, ::testing::ValuesIn(kPantallasSistema),
                         [](const ::testing::TestParamInfo<TPantallaSistema>& i) {
                           return std::string(i.param.Nombre);
                         });

// The program's dialogs, each made as the program makes it, with the main
// window as its owner; a new dialog joins by a line here.
template <typename T>
QWidget* CrearDialogo(QWidget* Propietario) {
  return new T(Propietario);
}
struct TDialogo {
  const char* Clase;
  QWidget* (*Crear)(QWidget*);
};
const TDialogo kDialogos[] = {
    {"TVentanaAcercade", &CrearDialogo<TVentanaAcercade>},
    {"TVentanaContrasena", &CrearDialogo<TVentanaContrasena>},
    {"TVentanaCopias", &CrearDialogo<TVentanaCopias>},
    {"TVentanaEmpresa", &CrearDialogo<TVentanaEmpresa>},
    {"TVentanaInformacion", &CrearDialogo<TVentanaInformacion>},
    {"TVentanaNIF", &CrearDialogo<TVentanaNIF>},
    {"TVentanaPuesto", &CrearDialogo<TVentanaPuesto>},
    {"TVentanaRestaurar", &CrearDialogo<TVentanaRestaurar>},
    {"TVentanaUsuario", &CrearDialogo<TVentanaUsuario>},
    {"TVentanaUsuarioPassword", &CrearDialogo<TVentanaUsuarioPassword>},
    {"TF55Digitalizacion", &CrearDialogo<TF55Digitalizacion>},
    {"TF55PortalWeb", &CrearDialogo<TF55PortalWeb>},
    {"TF91Crear", &CrearDialogo<TF91Crear>},
    {"TF91Primera", &CrearDialogo<TF91Primera>},
    {"TVentanaFavoritos", &CrearDialogo<TVentanaFavoritos>},
    {"TVentanaIconos", &CrearDialogo<TVentanaIconos>},
    {"TVentanaParametros", &CrearDialogo<TVentanaParametros>},
    {"TVentanaAviso2", &CrearDialogo<TVentanaAviso2>},
    {"TVentanaAyuda", &CrearDialogo<TVentanaAyuda>},
    {"TVentanaBusqueda2", &CrearDialogo<TVentanaBusqueda2>},
    {"TVentanaCalendario", &CrearDialogo<TVentanaCalendario>},
    {"TVentanaConfirmar", &CrearDialogo<TVentanaConfirmar>},
    {"TVentanaImagen", &CrearDialogo<TVentanaImagen>},
    {"TVentanaMensaje", &CrearDialogo<TVentanaMensaje>},
    {"TVentanaRuta", &CrearDialogo<TVentanaRuta>},
    {"TVentanaCartas", &CrearDialogo<TVentanaCartas>},
    {"TVentanaConsulta", &CrearDialogo<TVentanaConsulta>},
    {"TVentanaInformes", &CrearDialogo<TVentanaInformes>},
    {"TVentanaQuery", &CrearDialogo<TVentanaQuery>},
};

TEST(SolapesDialogos, NingunDialogoSolapaNiCortaSusControles) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QList<TFalta> faltas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    for (const TDialogo& d : kDialogos) {
      QPointer<QWidget> w = d.Crear(&principal);
      // At the program's font, which a window does not take from its owner.
      w->setFont(principal.font());
      w->show();
      QCoreApplication::processEvents();
      Revisar(QLatin1String(d.Clase), w, QLatin1String(d.Clase), faltas);
      if (w) w->close();
      delete w.data();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // No dialog has a known fault.
  Comparar(faltas, "", {});
}

}  // namespace

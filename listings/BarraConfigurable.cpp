/*
 * Draws the pop-up rows and decides, from events filtered across the whole program, which row is
 * marked, when one is chosen and when the pop-up goes away. The creation methods place the rows
 * under the owning panel; from then on eventFilter sends pointer events to SeguirRaton,
 * EntradaRatonOpcion and Pulsada, and keys to Tecla. A choice is left in OpcionActiva and
 * announced to PanelBarra, which does the work. The application object holds the current pop-up
 * and its open and running marks, and these are checked before the pop-up is closed.
 */
#include "listings/BarraConfigurable.h"

#include <QApplication>
#include <algorithm>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/IconosRibbon.h"
#include "listings/PanelBarra.h"
#include "recordbar/BarraListados.h"

namespace {
constexpr int kAncho = 160;
// Row height, and also the side of the square icon label.
constexpr int kAlto = 35;

// Output rows 1 to 5: icon numbers (the spreadsheet's is OpenOffice's
// when the workstation uses it).
constexpr int kIconosSalida[6] = {0, 389, 387, 390, 386, 392};
constexpr int kIconoOpenOffice = 388;

// Read from whatever object an event is addressed to, so a missing property, a value that is not a
// number or one outside 1 to 5 gives 0.
int Tag(const QObject* Objeto) {
  bool ok = false;
  const int n = Objeto->property("Tag").toInt(&ok);
  return ok && n >= 1 && n <= 5 ? n : 0;
}
}  // namespace

// The column's bottom edge is included and the pop-up's top edge is not, so the two areas meet
// without a gap. With a panel at (100,10) of 80x40 and a pop-up at (100,49) of 160x75, the point
// (120,49) is in the column and (200,60) in the pop-up, while (200,30), beside the panel, is
// outside.
bool DentroDeBarra(const QRect& Panel, const QRect& Barra, const QPoint& Punto) {
  const int x = Punto.x();
  const int y = Punto.y();
  const bool columna = x > Panel.x() && x < Panel.x() + Panel.width() && y > Panel.y() && y <= Barra.y();
  const bool barra =
      x > Barra.x() && x < Barra.x() + Barra.width() && y > Barra.y() && y <= Barra.y() + Barra.height();
  return columna || barra;
}

TBarraConfigurable::TBarraConfigurable(QWidget* Formulario) : QFrame(Formulario), formulario(Formulario) {
  setObjectName(QStringLiteral("BarraConfigurable"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(2);
  setAutoFillBackground(true);
  resize(kAncho, kAlto + 5);
  hide();
  // Fields and other controls that close the pop-up free it through here.
  if (!LiberadorBarraConfigurable)
    LiberadorBarraConfigurable = [](TBarraConfigurable* Barra) {
      // The application's marks are not touched here; the destructor clears them when the deferred
      // deletion takes place.
      Barra->hide();
      Barra->deleteLater();
    };
  // The pointer is watched across the program: every move and every
  // widget entered, and the form left (the pointer went outside the
  // program's windows). The form tracks the mouse meanwhile, so that moves
  // over its bare surface are seen too.
  qApp->installEventFilter(this);
  if (formulario) {
    // Remembered so that the destructor turns tracking off only on a form that did not have it
    // before.
    seguimientoFormulario = formulario->hasMouseTracking();
    formulario->setMouseTracking(true);
  }
}

TBarraConfigurable::~TBarraConfigurable() {
  qApp->removeEventFilter(this);
  if (formulario && !seguimientoFormulario) formulario->setMouseTracking(false);
  TAplicacion* app = ObtenerAplicacion();
  // Deletion is deferred, so another pop-up may be registered by now; its marks must not be
  // cleared by the end of this one.
  if (app && app->BarraConfigurable == this) {
    app->BarraConfigurable = nullptr;
    app->BarraConfigurableAbierta = false;
    app->NombreBarraPanelPropietario.clear();
  }
}

void TBarraConfigurable::Liberar() {
  TAplicacion* app = ObtenerAplicacion();
  if (!app) return;
  if (TBarraConfigurable* barra = app->BarraConfigurable) {
    // Freed once the event under way is over: the click may come from one
    // of its own rows.
    barra->hide();
    // Removed now and not left to the destructor, so events that arrive before the deferred
    // deletion no longer reach this pop-up.
    qApp->removeEventFilter(barra);
    barra->deleteLater();
  }
  app->BarraConfigurable = nullptr;
  app->BarraConfigurableAbierta = false;
  app->NombreBarraPanelPropietario.clear();
}

void TBarraConfigurable::CrearOpcion(int Indice, int NumIcono, const QString& TextoEtiqueta, bool OpcionVisible) {
  if (Indice < 1 || Indice > 5) return;
  const auto i = static_cast<std::size_t>(Indice);
  // Creating an index again replaces its row; deleting the old panel also deletes its child
  // widgets.
  delete paneles[i];
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel%1").arg(Indice));
  // The position comes from NOpciones, not from Indice, so callers count a visible row before
  // creating it: with NOpciones at 2 the row starts at 2*35-35 = 35.
  panel->setGeometry(0, NOpciones * kAlto - kAlto, kAncho, kAlto);
  auto* icono = new QLabel(panel);
  icono->setObjectName(QStringLiteral("Icono%1").arg(Indice));
  icono->setGeometry(3, 0, kAlto, kAlto);
  icono->setAlignment(Qt::AlignCenter);
  if (NumIcono != 0) icono->setPixmap(ImagenRibbon(QStringLiteral("PNG%1").arg(NumIcono), 30));
  auto* etiqueta = CrearEtiquetaOpcion(TextoEtiqueta, panel);
  etiqueta->setObjectName(QStringLiteral("Etiqueta%1").arg(Indice));
  // Events arrive at whichever widget is under the pointer, so panel, icon and caption all carry
  // the row number that OpcionDe looks up.
  for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(icono), static_cast<QWidget*>(etiqueta)}) {
    w->setProperty("Tag", Indice);
    w->setCursor(Qt::PointingHandCursor);
  }
  // A caption 130 wide makes the row 180 wide; up to 110 the standard width is enough.
  if (OpcionVisible && etiqueta->width() > 110) panel->resize(etiqueta->width() + 50, kAlto);
  panel->setVisible(OpcionVisible);
  paneles[i] = panel;
  iconos[i] = icono;
  etiquetas[i] = etiqueta;
  show();
  raise();
}

bool TBarraConfigurable::CrearOpcionConfigurable(int NumIcono, const QString& Texto, bool Visible) {
  if (NumIcono == 0 && Texto.isEmpty()) return false;
  if (NOpciones >= 5) return false;
  move(BarraLeft, BarraTop + 39);
  // A hidden option also takes an index, which keeps the numbers in step with the order of the
  // calls; Disponer then closes the gap on screen.
  ++NOpciones;
  CrearOpcion(NOpciones, NumIcono, Texto, Visible);
  Disponer();
  return true;
}

// With rows 1 and 3 shown and row 2 hidden, row 3 moves to y = 35 and the height becomes 35*2+5 =
// 75.
void TBarraConfigurable::Disponer() {
  // The visible rows stacked in index order, all as wide as the widest.
  int ancho = kAncho;
  int visibles = 0;
  for (int n = 1; n <= NOpciones; ++n)
    if (QFrame* p = Panel(n); p && !p->isHidden()) ancho = std::max(ancho, p->width());
  for (int n = 1; n <= NOpciones; ++n) {
    QFrame* p = Panel(n);
    // isHidden looks at the row's own flag, so the count is right even while the form around the
    // pop-up is not on screen.
    if (!p || p->isHidden()) continue;
    p->setGeometry(0, visibles * kAlto, ancho, kAlto);
    ++visibles;
  }
  resize(ancho, kAlto * visibles + 5);
}

bool TBarraConfigurable::CrearOpcionListado(int NumOpcion) {
  if (NumOpcion < 1 || NumOpcion > 5) return false;
  move(BarraLeft, BarraTop + 39);
  const TAplicacion* app = ObtenerAplicacion();
  const bool openOffice = app && app->OpenOffice;
  // Without an owning panel there are no flags to consult and the row stays hidden.
  bool oculta = true;
  if (PanelBarra) {
    const TPanelBarra& p = *PanelBarra;
    // Entry 0 is a filler that lets the option numbers 1 to 5 index the array directly.
    const bool ocultas[6] = {true, p.NoPantalla, p.NoImpresora, p.NoPDF, p.NoExcel, p.NoMail};
    oculta = ocultas[NumOpcion];
  }
  // Only visible outputs count, and they count before the row is placed: with the first output
  // hidden, output 2 makes NOpciones 1 and lands at y = 0.
  if (!oculta) ++NOpciones;
  const int icono = NumOpcion == 4 && openOffice ? kIconoOpenOffice : kIconosSalida[NumOpcion];
  CrearOpcion(NumOpcion, icono, TextoSalidaListado(NumOpcion, openOffice), !oculta);
  resize(kAncho, kAlto * NOpciones + 5);
  return true;
}

void TBarraConfigurable::EntradaRatonOpcion(int Opcion) {
  // One row marked: the one the keys marked gives way.
  if (OpcionActiva != Opcion) SalidaRatonOpcion(OpcionActiva);
  OpcionActiva = Opcion;
  if (QLabel* e = Etiqueta(Opcion)) ColorEtiqueta(e, kColorOpcionActiva);
}

// Only the colour goes back. OpcionActiva keeps the row, so a later Up or Down starts from it.
void TBarraConfigurable::SalidaRatonOpcion(int Opcion) {
  if (QLabel* e = Etiqueta(Opcion)) ColorEtiqueta(e, kColorOpcionInactiva);
}

void TBarraConfigurable::Pulsada(int Opcion) {
  // The row clicked is the one under the mouse.
  OpcionActiva = Opcion;
  // The call carries no row number, which is why OpcionActiva is set before it.
  if (PanelBarra) PanelBarra->ClickenOpcionBarra();
}

void TBarraConfigurable::TomarTeclado() {
  porTeclado = true;
  // Starting from 0, a step of 1 makes the search begin at row 1.
  OpcionActiva = 0;
  MoverOpcion(1);
}

void TBarraConfigurable::MoverOpcion(int Paso) {
  const int paso = Paso < 0 ? -1 : 1;
  // Hidden rows are stepped over: from row 1 with row 2 hidden, Down marks row 3. When no visible
  // row is left that way, the loop ends and the mark stays where it was.
  for (int n = OpcionActiva + paso; n >= 1 && n <= 5; n += paso) {
    if (const QFrame* p = Panel(n); p && !p->isHidden()) {
      EntradaRatonOpcion(n);
      return;
    }
  }
}

bool TBarraConfigurable::Tecla(const QKeyEvent* Evento) {
  const TAplicacion* app = ObtenerAplicacion();
  if (!porTeclado || !app || app->BarraConfigurable != this || app->BarraConfigurableEjecucion) return false;
  switch (Evento->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      // A modifier alone leaves the pop-up open, and the key pressed with it decides.
      return false;
    case Qt::Key_Up:
      MoverOpcion(-1);
      return true;
    case Qt::Key_Down:
      MoverOpcion(1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // The key is taken even when no row is marked, so it does not reach the field behind.
      if (OpcionActiva != 0) Pulsada(OpcionActiva);
      return true;
    case Qt::Key_Escape:
      Liberar();
      return true;
    default:
      // Any other key closes the pop-up and goes on.
      Liberar();
      return false;
  }
}

void TBarraConfigurable::SeguirRaton(const QPoint& Global) {
  // Driven by keys, the pointer does not close it.
  if (porTeclado) return;
  TAplicacion* app = ObtenerAplicacion();
  // Moves that come before the pop-up is marked open, or while an action runs, must not close it.
  if (!app || app->BarraConfigurable != this || !app->BarraConfigurableAbierta || app->BarraConfigurableEjecucion)
    return;
  if (!PanelBarra || !isVisible()) return;
  // Panel and pop-up have different parents, so both rectangles are brought to screen coordinates,
  // those of the pointer.
  const QRect panel(PanelBarra->mapToGlobal(QPoint(0, 0)), PanelBarra->size());
  const QRect barra(mapToGlobal(QPoint(0, 0)), size());
  if (!DentroDeBarra(panel, barra, Global)) Liberar();
}

int TBarraConfigurable::OpcionDe(const QObject* Objeto) const {
  const int n = Tag(Objeto);
  if (n == 0) return 0;
  const auto i = static_cast<std::size_t>(n);
  // Other widgets may carry a Tag property as well, so the number counts only if the object is one
  // of this row's own widgets.
  return Objeto == paneles[i] || Objeto == iconos[i] || Objeto == etiquetas[i] ? n : 0;
}

bool TBarraConfigurable::Propio(const QObject* Objeto) const {
  for (const QObject* o = Objeto; o; o = o->parent())
    if (o == this || (PanelBarra && o == PanelBarra.data())) return true;
  return false;
}

// Qt also passes input events through the filter addressed to the window object, which is not a
// widget; the type test drops those, so one key press is not handled twice.
bool TBarraConfigurable::DeSuVentana(const QObject* Objeto) const {
  // A message shown meanwhile is another window: its keys are its own.
  return Objeto->isWidgetType() && formulario && static_cast<const QWidget*>(Objeto)->window() == formulario->window();
}

void TBarraConfigurable::CerrarFuera() {
  const TAplicacion* app = ObtenerAplicacion();
  if (app && app->BarraConfigurable == this && app->BarraConfigurableAbierta && !app->BarraConfigurableEjecucion)
    Liberar();
}

bool TBarraConfigurable::eventFilter(QObject* Objeto, QEvent* Evento) {
  // Every event of the program comes through here while the pop-up lives.
  const int n = OpcionDe(Objeto);
  switch (Evento->type()) {
    case QEvent::Enter:
      // Entering one of the rows marks it. Entering a foreign widget tests the position, which
      // catches a pointer that jumped out without a move in between.
      if (n != 0)
        EntradaRatonOpcion(n);
      else if (Objeto->isWidgetType() && !Propio(Objeto))
        SeguirRaton(static_cast<QEnterEvent*>(Evento)->globalPosition().toPoint());
      break;
    case QEvent::Leave:
      if (n != 0)
        SalidaRatonOpcion(n);
      else if (Objeto == formulario && !porTeclado)
        CerrarFuera();
      break;
    case QEvent::MouseMove:
      if (Objeto->isWidgetType()) SeguirRaton(static_cast<QMouseEvent*>(Evento)->globalPosition().toPoint());
      break;
    case QEvent::MouseButtonPress:
      if (n != 0 && static_cast<QMouseEvent*>(Evento)->button() == Qt::LeftButton) {
        Pulsada(n);
        // The press ends here and is not delivered to the row's widget.
        return true;
      }
      // Opened by keys, a click elsewhere closes it.
      if (n == 0 && porTeclado && DeSuVentana(Objeto) && !Propio(Objeto)) CerrarFuera();
      break;
    case QEvent::KeyPress:
      if (DeSuVentana(Objeto) && Tecla(static_cast<QKeyEvent*>(Evento))) return true;
      break;
    default:
      break;
  }
  return QFrame::eventFilter(Objeto, Evento);
}

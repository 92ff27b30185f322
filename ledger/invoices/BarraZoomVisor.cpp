/*
 * Builds the zoom strip the invoice viewers share and turns the mouse and the keyboard into calls
 * they implement. MontarBarraZoom creates the widgets and makes the viewer the event filter of the
 * box. Filtrar keeps the grab point from press to release and reports each new position through
 * Mover, so it never moves the box itself. The buttons and the "+" and "-" keys end in the same
 * two virtual methods.
 */
#include "ledger/invoices/BarraZoomVisor.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>

namespace barra_zoom {
const char* const kCuadroSuelto = "background: white; border: 1px solid grey;";
const char* const kCuadroArrastrado = "background: #A6CAF0; border: 1px solid grey;";
}  // namespace barra_zoom

using namespace barra_zoom;

namespace {

QToolButton* Boton(QWidget* Padre, const char* Nombre, const char* Texto, int X) {
  auto* b = new QToolButton(Padre);
  b->setObjectName(QString::fromLatin1(Nombre));
  b->setText(QString::fromLatin1(Texto));
  b->setAutoRaise(true);
  b->setGeometry(X, 0, 31, 31);
  return b;
}

}  // namespace

bool TArrastreZoom::Filtrar(QFrame* Cuadro, QEvent* Evento, QMouseEvent* Raton,
                            const std::function<void(int Posicion)>& Mover) {
  if (Evento->type() == QEvent::MouseButtonPress) {
    // The grab point inside the box is kept so that its left edge does not jump to the cursor on
    // the first move. Raton is read on press and move, so it must not be null there.
    componenteX = int(Raton->position().x());
    moviendo = true;
    Cuadro->setStyleSheet(QLatin1String(kCuadroArrastrado));
    return true;
  }
  if (Evento->type() == QEvent::MouseMove && moviendo) {
    // Mouse positions are relative to the box, which itself moves, so its current x is added each
    // time. A box at 60 grabbed at 4 with the cursor now at 9 gives 60 + 9 - 4 = 65. The result is
    // not limited to the track.
    Mover(Cuadro->x() + int(Raton->position().x()) - componenteX);
    return true;
  }
  if (Evento->type() == QEvent::MouseButtonRelease) {
    moviendo = false;
    Cuadro->setStyleSheet(QLatin1String(kCuadroSuelto));
    return true;
  }
  return false;
}

void TVisorZoom::MontarBarraZoom(QBoxLayout* Columna, int XCuadro) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFixedHeight(36);
  auto* fila = new QHBoxLayout(panel);
  fila->setContentsMargins(0, 2, 0, 2);
  auto* panelZoom = new QWidget(panel);
  panelZoom->setObjectName(QStringLiteral("PanelZoom"));
  panelZoom->setFixedSize(260, 32);
  BotonmenosZoom = Boton(panelZoom, "BotonmenosZoom", "-", 0);
  BarraZoom = new QFrame(panelZoom);
  BarraZoom->setObjectName(QStringLiteral("BarraZoom"));
  BarraZoom->setFrameShape(QFrame::Panel);
  BarraZoom->setFrameShadow(QFrame::Sunken);
  // The drawn track goes from 35 to 165, five beyond each end of the range.
  BarraZoom->setGeometry(kInicioBarra - 5, 14, 130, 4);
  CuadroZoom = new QFrame(panelZoom);
  CuadroZoom->setObjectName(QStringLiteral("CuadroZoom"));
  CuadroZoom->setStyleSheet(QLatin1String(kCuadroSuelto));
  CuadroZoom->setGeometry(XCuadro, 6, 10, 20);
  CuadroZoom->installEventFilter(this);
  BotonmasZoom = Boton(panelZoom, "BotonmasZoom", "+", kFinBarra + 20);
  EtiPorcentaje = new QLabel(panelZoom);
  EtiPorcentaje->setObjectName(QStringLiteral("EtiPorcentaje"));
  EtiPorcentaje->setGeometry(kFinBarra + 55, 6, 50, 19);
  fila->addStretch(1);
  fila->addWidget(panelZoom);
  fila->addStretch(1);
  Columna->addWidget(panel);
  // The lambdas call virtual methods, so a click runs the steps of the concrete viewer.
  connect(BotonmasZoom, &QToolButton::clicked, this, [this] { BotonmasZoomClick(); });
  connect(BotonmenosZoom, &QToolButton::clicked, this, [this] { BotonmenosZoomClick(); });
}

void TVisorZoom::keyPressEvent(QKeyEvent* Evento) {
  if (Evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // The typed text is compared, not the key code, so the numeric pad and any keyboard layout work
  // alike.
  if (Evento->text() == QLatin1String("+")) return BotonmasZoomClick();
  if (Evento->text() == QLatin1String("-")) return BotonmenosZoomClick();
  TFormulario::keyPressEvent(Evento);
}

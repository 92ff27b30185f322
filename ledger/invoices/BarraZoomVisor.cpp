#include "ledger/invoices/BarraZoomVisor.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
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

TBarraZoomVisor CrearBarraZoomVisor(QWidget* Propietario, QObject* Filtro, int XCuadro) {
  TBarraZoomVisor z;
  z.Panel = new QWidget(Propietario);
  z.Panel->setObjectName(QStringLiteral("Panel1"));
  z.Panel->setFixedHeight(36);
  auto* fila = new QHBoxLayout(z.Panel);
  fila->setContentsMargins(0, 2, 0, 2);
  auto* panelZoom = new QWidget(z.Panel);
  panelZoom->setObjectName(QStringLiteral("PanelZoom"));
  panelZoom->setFixedSize(260, 32);
  z.Menos = Boton(panelZoom, "BotonmenosZoom", "-", 0);
  z.Barra = new QFrame(panelZoom);
  z.Barra->setObjectName(QStringLiteral("BarraZoom"));
  z.Barra->setFrameShape(QFrame::Panel);
  z.Barra->setFrameShadow(QFrame::Sunken);
  z.Barra->setGeometry(kInicioBarra - 5, 14, 130, 4);
  z.Cuadro = new QFrame(panelZoom);
  z.Cuadro->setObjectName(QStringLiteral("CuadroZoom"));
  z.Cuadro->setStyleSheet(QLatin1String(kCuadroSuelto));
  z.Cuadro->setGeometry(XCuadro, 6, 10, 20);
  z.Cuadro->installEventFilter(Filtro);
  z.Mas = Boton(panelZoom, "BotonmasZoom", "+", kFinBarra + 20);
  z.Porcentaje = new QLabel(panelZoom);
  z.Porcentaje->setObjectName(QStringLiteral("EtiPorcentaje"));
  z.Porcentaje->setGeometry(kFinBarra + 55, 6, 50, 19);
  fila->addStretch(1);
  fila->addWidget(panelZoom);
  fila->addStretch(1);
  return z;
}

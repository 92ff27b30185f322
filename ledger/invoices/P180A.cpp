#include "ledger/invoices/P180A.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/Aplicacion.h"
#include "ledger/invoices/BarraZoomVisor.h"
#include "recordbar/ManejadoresPantalla.h"

using namespace barra_zoom;

namespace {

constexpr int kZoomMaximo = 300;

int Arriba(double x) { return int(std::ceil(x - 1e-9)); }

}  // namespace

int PosicionCuadroZoomPDF(int Zoom) {
  if (Zoom == 100) return 100;
  if (Zoom < 100) return kInicioBarra + Arriba(Zoom * 60 / 100.0);
  if (Zoom < kZoomMaximo) return 100 + Arriba((Zoom - 100) * 60 / 200.0);
  return kFinBarra;
}

TPasoZoomPDF PasoZoomArrastrePDF(int Posicion) {
  if (Posicion <= kInicioBarra) return {kInicioBarra, 1};
  if (Posicion >= kFinBarra) return {kFinBarra, kZoomMaximo};
  if (Posicion < 100) return {Posicion, Arriba(Posicion * 100 / 105.0)};
  if (Posicion <= 105) return {Posicion, 100};
  return {Posicion, Arriba(Posicion * 300 / 160.0)};
}

TF180A::TF180A(QWidget* Propietario) : TVisorZoom(Propietario) {
  setObjectName(QStringLiteral("F180A"));
  setWindowTitle(QStringLiteral("Visualización de factura"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  const TAplicacion* a = ObtenerAplicacion();
  const int pantalla = a && a->AlturaPantalla > 0 ? a->AlturaPantalla : 768;
  resize(Arriba((pantalla - 96) / 1.4142), pantalla - 60);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  DocumentoPDF = new QPdfDocument(this);
  Visor = new QPdfView(this);
  Visor->setObjectName(QStringLiteral("Visor"));
  Visor->setDocument(DocumentoPDF);
  Visor->setPageMode(QPdfView::PageMode::MultiPage);
  Visor->setZoomMode(QPdfView::ZoomMode::FitInView);
  Visor->setStyleSheet(QStringLiteral("background: grey;"));
  Visor->setContextMenuPolicy(Qt::NoContextMenu);
  columna->addWidget(Visor, 1);

  MontarBarraZoom(columna, 100);
  Loaded();
}

bool TF180A::setFichero(const QString& Ruta) {
  const bool cargado = DocumentoPDF->load(Ruta) == QPdfDocument::Error::None;
  MostrarPorcentaje();
  return cargado;
}

bool TF180A::Cargado() const { return DocumentoPDF->status() == QPdfDocument::Status::Ready; }

int TF180A::ZoomMostrado() const { return Arriba(Visor->zoomFactor() * 100.0); }

void TF180A::MostrarPorcentaje() {
  const int z = ZoomMostrado();
  EtiPorcentaje->setText(QStringLiteral("%1 %").arg(z));
  ColocarCuadroZoom(z);
}

void TF180A::ColocarCuadroZoom(int Zoom) { CuadroZoom->move(PosicionCuadroZoomPDF(Zoom), CuadroZoom->y()); }

void TF180A::PonerZoom(int Zoom) {
  Visor->setZoomMode(QPdfView::ZoomMode::Custom);
  Visor->setZoomFactor(Zoom / 100.0);
  MostrarPorcentaje();
}

void TF180A::BotonmasZoomClick() {
  if (!Cargado() || ZoomMostrado() >= kZoomMaximo) return;
  Visor->setZoomMode(QPdfView::ZoomMode::Custom);
  Visor->setZoomFactor(Visor->zoomFactor() * kPasoZoomPDF);
  if (ZoomMostrado() >= kZoomMaximo) Visor->setZoomFactor(kZoomMaximo / 100.0);
  MostrarPorcentaje();
}

void TF180A::BotonmenosZoomClick() {
  if (!Cargado()) return;
  Visor->setZoomMode(QPdfView::ZoomMode::Custom);
  Visor->setZoomFactor(Visor->zoomFactor() / kPasoZoomPDF);
  MostrarPorcentaje();
}

void TF180A::resizeEvent(QResizeEvent* Evento) {
  TFormulario::resizeEvent(Evento);
  if (!Visor) return;
  // Maximised the pages fill the width; otherwise the whole page shows.
  Visor->setZoomMode(isMaximized() ? QPdfView::ZoomMode::FitToWidth : QPdfView::ZoomMode::FitInView);
}

bool TF180A::eventFilter(QObject* Objeto, QEvent* Evento) {
  auto* raton = dynamic_cast<QMouseEvent*>(Evento);
  if (Objeto == CuadroZoom && raton && arrastre.Filtrar(CuadroZoom, Evento, raton, [this](int Posicion) {
        const TPasoZoomPDF paso = PasoZoomArrastrePDF(Posicion);
        Visor->setZoomMode(QPdfView::ZoomMode::Custom);
        Visor->setZoomFactor(paso.Zoom / 100.0);
        EtiPorcentaje->setText(QStringLiteral("%1 %").arg(paso.Zoom));
        CuadroZoom->move(paso.Posicion, CuadroZoom->y());
      }))
    return true;
  return TFormulario::eventFilter(Objeto, Evento);
}

#pragma once
// The image viewer "Visualización de factura": one scanned page at a larger
// size, zoomed by steps (40 to 100 by tens, then by forties up to 340) with
// the minus and plus buttons, the keys "-" and "+" or the slider box of the
// bottom strip, and moved by dragging the picture. Esc closes it.

#include <QImage>
#include <QPoint>

#include "ledger/entries/CabeceraPantalla.h"
#include "ledger/invoices/BarraZoomVisor.h"

class QFrame;
class QScrollArea;

// The slider box's left edge (40 to 160) on its track for a zoom in
// percent (the zoom steps are the document viewer's, ZoomAcercado and
// ZoomAlejado).
int PosicionCuadroZoomImagen(int Zoom);
// The step a dragged box snaps to: its left edge and the zoom.
struct TPasoZoomImagen {
  int Posicion;
  int Zoom;
};
TPasoZoomImagen PasoZoomArrastreImagen(int Posicion);

class TF180B : public TVisorZoom {
  Q_OBJECT

 public:
  explicit TF180B(QWidget* Propietario = nullptr);

  void setImagen(const QImage& Imagen);
  QLabel* Image1 = nullptr;
  QScrollArea* Contenedor = nullptr;

  int Alto = 0;
  int Ancho = 0;
  int AltoZoom100 = 0;
  int AnchoZoom100 = 0;
  int ZoomActual = 100;
  QPoint ClickPos;

  void BotonmasZoomClick() override;
  void BotonmenosZoomClick() override;
  void AplicarZoom(int Zoom);
  void ColocarCuadroZoom(int Zoom);

 protected:
  void resizeEvent(QResizeEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  QImage imagen;
};

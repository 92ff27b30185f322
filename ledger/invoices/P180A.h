#pragma once
// The PDF viewer "Visualización de factura": one scanned document at a
// larger size, zoomed with the minus and plus buttons (the viewer's own
// step, never beyond 300 %), the keys "-" and "+" or the slider box of the
// bottom strip; maximised it fits the pages to the width, otherwise to the
// whole page. Esc closes it.

#include <QString>

#include "ledger/entries/CabeceraPantalla.h"
#include "ledger/invoices/BarraZoomVisor.h"

class QFrame;
class QPdfDocument;
class QPdfView;

// The slider box's left edge (40 to 160) for a zoom in percent.
int PosicionCuadroZoomPDF(int Zoom);
// The zoom a dragged box's left edge gives, and where the box stays.
struct TPasoZoomPDF {
  int Posicion;
  int Zoom;
};
TPasoZoomPDF PasoZoomArrastrePDF(int Posicion);
// The viewer's own zoom step, as a factor.
constexpr double kPasoZoomPDF = 1.25;

class TF180A : public TVisorZoom {
  Q_OBJECT

 public:
  explicit TF180A(QWidget* Propietario = nullptr);

  // The PDF shown; false when it cannot be loaded.
  bool setFichero(const QString& Ruta);
  QPdfDocument* DocumentoPDF = nullptr;
  QPdfView* Visor = nullptr;

  // The zoom shown, in percent (the viewer's, rounded up).
  int ZoomMostrado() const;
  void BotonmasZoomClick() override;
  void BotonmenosZoomClick() override;
  // The zoom in percent given to the viewer, shown and placed.
  void PonerZoom(int Zoom);
  void MostrarPorcentaje();
  void ColocarCuadroZoom(int Zoom);

 protected:
  void resizeEvent(QResizeEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  bool Cargado() const;
};

#pragma once
// What both preview windows of a listing share: the prepared pages shown
// on a page preview, the zoom commands and their label, page navigation
// and its label, the keys, and printing with printer choice. The pages
// belong to the window, which frees itself when closed.

#include <QDialog>
#include <QList>
#include <QPrinter>
#include <functional>

#include "platform/report/MotorBandas.h"

class QLabel;
class QPrintPreviewWidget;
class QToolButton;

class TPreviewPaginas : public QDialog {
  Q_OBJECT

 public:
  ~TPreviewPaginas() override;

  // The pages to show.
  void PasarInforme(const QList<TPaginaBandas>& Paginas);
  const QList<TPaginaBandas>& Paginas() const { return paginas; }

  int RegistrosPreview = 0;
  int ParadoxPreview = 0;
  // The last zoom command was 100 %.
  bool Total = false;

  // Zoom commands: 100 %, fit, minus and plus 10 within 10 and 400.
  void Zoom100();
  void ZoomFit();
  void ZoomMenos();
  void ZoomMas();
  int ZoomActual() const { return zoom; }
  void FijarZoom(int Zoom);

  // Page navigation (pages from 1).
  void PrimeraPagina();
  void PaginaAnterior();
  void PaginaSiguiente();
  void UltimaPagina();
  int PaginaActual() const;
  int TotalPaginas() const { return static_cast<int>(paginas.size()); }

  // Print with printer choice: the orientation is kept; a cancelled
  // dialog prints nothing. False when nothing was printed.
  bool ImprimirConEleccion();
  // Prints at once with the current settings; with no printer and no file
  // to print to, through the printer choice. A printer or a file that
  // cannot be opened shows a message; false when nothing was printed.
  bool ImprimirDirecto();
  // The printer the window prints on.
  QPrinter& Impresora() { return impresora; }
  // The printer dialog on the report's printer; true when accepted. Tests
  // replace it.
  std::function<bool(QPrinter& Impresora)> PrepararImpresora;

  QPrintPreviewWidget* QRPreview = nullptr;
  QLabel* Estado = nullptr;
  QLabel* NumeroPagina = nullptr;
  QLabel* Zoom = nullptr;

 protected:
  // TextoZoom: "ZOOM :" or "Zoom: "; TextoInicial the zoom label before
  // any zoom command.
  TPreviewPaginas(const QString& TextoZoom, const QString& TextoInicial, bool TeclasInicioFin, QWidget* Parent);
  // The bottom labels under the preview; the window's layout holds the
  // button bar first.
  void ColocarPreview(QWidget* Barra);
  // A toolbar button with its hint and picture (a resource name of the
  // program's pictures: "BARn" or a named one).
  QToolButton* Boton(QWidget* Padre, const QString& Nombre, const QString& Pista, const QString& Imagen);
  // The button Ctrl+P presses: the print with printer choice.
  virtual QToolButton* BotonImprimirTeclado() const { return nullptr; }
  // After a page change.
  virtual void ActualizarBotonesPagina() {}
  // Once the pages are ready.
  virtual void InformeTerminado() {}
  void keyPressEvent(QKeyEvent* Evento) override;

 private:
  // A printer name, or a file for PDF output.
  bool TieneDestino() const;
  bool ImprimirEnDestino();
  void MostrarZoom();
  void MostrarPagina();
  void IrAPagina(int Pagina);
  void Desplazar(Qt::Orientation Orientacion, int Pixeles);

  QPrinter impresora;
  QList<TPaginaBandas> paginas;
  QString textoZoom;
  QString textoInicial;
  bool teclasInicioFin = false;
  int zoom = 100;
};

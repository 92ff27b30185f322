#pragma once
// The PDF viewer window: one PDF file with page navigation, zoom, printing,
// saving under another name, sending by e-mail and handing over to the
// desktop's PDF reader, on QtPdf. TFormularioVisorFicherosPDF carries the
// options and runs the modal window TVentanaVisorFicherosPDF; the viewer
// requests of layer 1 (MostrarVisorPDF) reach it once InstalarVisorPDF has
// run.

#include <QDialog>
#include <QSizeF>
#include <QString>
#include <functional>

#include "app/VisorPDF.h"

class QFrame;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QToolButton;

// The options are those of a viewer request (TitVentana the caption,
// Asunto the e-mail's subject; VisorExterno is not read); a window made
// here starts with every flag false, Impresora too.
class TFormularioVisorFicherosPDF : public TDatosVisorPDF {
 public:
  TFormularioVisorFicherosPDF() { Impresora = false; }
  explicit TFormularioVisorFicherosPDF(const TDatosVisorPDF& Datos) : TDatosVisorPDF(Datos) {}

  // The caption the window takes.
  QString Titulo() const;
  // Shows the window modally; true when it closed with OK, which none of
  // its controls gives.
  bool Execute();
};

class TVentanaVisorFicherosPDF : public QDialog {
  Q_OBJECT

 public:
  explicit TVentanaVisorFicherosPDF(const TFormularioVisorFicherosPDF& Opciones, QWidget* Parent = nullptr);
  ~TVentanaVisorFicherosPDF() override;

  QPdfView* Visor = nullptr;
  QPdfDocument* DocumentoPDF = nullptr;
  QFrame* Tablero1 = nullptr;
  QFrame* PanelZoom = nullptr;
  QFrame* PanelNavegacion = nullptr;
  QFrame* PanelGrabar = nullptr;
  QFrame* PanelExcel = nullptr;
  QFrame* PanelMail = nullptr;
  QFrame* PanelImpresion = nullptr;
  QFrame* PanelAdobe = nullptr;
  QToolButton* BotonZoomMenos = nullptr;
  QToolButton* BotonZoomMas = nullptr;
  QToolButton* botonZoomFit = nullptr;
  QToolButton* BotonZoom100 = nullptr;
  QToolButton* BotonPrimeraPagina = nullptr;
  QToolButton* BotonPaginaAnterior = nullptr;
  QToolButton* BotonPaginaSiguiente = nullptr;
  QToolButton* BotonUltimaPagina = nullptr;
  QToolButton* BotonGrabar = nullptr;
  QToolButton* BotonExcel = nullptr;
  QToolButton* BotonMail = nullptr;
  QToolButton* BotonImprimir = nullptr;
  QToolButton* BotonAdobe = nullptr;
  QLabel* NumeroPagina = nullptr;
  QLabel* Zoom = nullptr;

  // The save dialog's choice of file (empty: cancelled); a test replaces it.
  std::function<QString(const QString& Propuesto)> ElegirFicheroGrabar;
  // The print set-up dialog on the printer (false: cancelled); a test
  // replaces it.
  std::function<bool(QPrinter& Impresora)> PrepararImpresora;

  bool Cargado() const { return cargado; }
  // Page shown, from 1, and pages of the document.
  int PaginaActual() const;
  int Paginas() const;
  // The zoom shown, in percent.
  double PorcentajeZoom() const;
  bool ZoomA100 = false;

  // Prints every page on the printer as it is set up, in portrait when
  // page 1 is taller than 220 mm. Printed to a PDF file, the file is a copy
  // of the document, through the safe writer (a copy that fails is told
  // with the file and the reason); to a printer, the pages are drawn.
  void ImprimirEn(QPrinter& Impresora);
  // Draws every page on the printer as a picture at ResolucionImpresion of
  // the printer's resolution, centred on the sheet.
  void DibujarEn(QPrinter& Impresora);

 protected:
  void showEvent(QShowEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;
  void keyPressEvent(QKeyEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void Cargar();
  void IrAPagina(int Pagina);
  void ActualizarPagina();
  void ActualizarZoom();
  void FijarZoom(double Porcentaje);
  void ZoomCompleto();
  bool Tecla(QKeyEvent* Evento);
  void BotonGrabarClick();
  void BotonMailClick();
  void BotonImprimirClick();
  void BotonAdobeClick();

  TFormularioVisorFicherosPDF opciones;
  bool primeraActivacion = true;
  bool cargado = false;
  bool ajustado = false;
};

// Portrait when the page (in points) is taller than 220 mm.
bool ImprimirVertical(const QSizeF& PuntosPagina);
// The resolution (dots per inch) pages are drawn at for a printer of that
// resolution: the printer's own, never below 300 dpi (small print stays
// sharp) and never above the cap that keeps a page's picture small (300).
int ResolucionImpresion(int ResolucionImpresora);

// Makes MostrarVisorPDF open this window.
void InstalarVisorPDF();

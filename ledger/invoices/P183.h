#pragma once
// The scanning window "Digitalización de Facturas": pages scanned one after
// another on the workstation's scanner (every sheet of the feeder in one
// scan, under the progress window, after the options window when the
// company asks to see the scanner's window) appear as thumbnails, three a
// row on a board that grows with its rows; a right click shows one in the
// image viewer, and "Finalizar" writes each page as a JPEG of the scans
// folder and joins them through the report "GenerarPDF" into one PDF,
// "FTEMP" + Tipo + ".PDF" in the temporary folder, named in the main
// window's FicheroTempDigitalizacion. The screen of the kind (1 the issued
// invoices, 2 the received ones, 3 the entries, 4 the treasury documents,
// 5 the companies) is then found among the open screens and, when it takes
// scans itself, loads it (CargarImagenEscaneada); the others load it when
// the window returns. The pages live in memory only.

#include <QImage>
#include <QList>

#include "ledger/entries/CabeceraPantalla.h"
#include "ledger/invoices/TableroMiniaturas.h"
#include "platform/scan/Escaneo.h"

class TF183 : public TFormulario, public TTableroMiniaturas {
  Q_OBJECT

 public:
  explicit TF183(QWidget* Propietario = nullptr);
  ~TF183() override;

  int Tipo = 0;
  QList<QImage> FacturaEscaneada;
  QList<QLabel*> Miniaturas;
  QToolButton* BotonGrafico1 = nullptr;  // "Finalizar" (F1)
  QToolButton* BotonGrafico2 = nullptr;  // "Escanear" (F2)
  // The page table of the report: LIN, RUTA.
  TClientDataSet* FicTemp = nullptr;
  int Imagenes = 0;

  // Function 1 "Finalizar", 2 "Escanear".
  void Barra1Funcion(int Funcion);
  // The PDF of the pages written and handed to the screen of the kind;
  // true when it was.
  bool GenerarDocumento();
  // The page (from 0) in the image viewer, modally.
  void VerPagina(int Indice);
  // The screen number that takes the scans of kind Tipo (0 for none).
  static int PantallaDeTipo(int Tipo);
  // The options of the scans, as the options window last left them.
  TOpcionesEscaneo Opciones;

 protected:
  void keyPressEvent(QKeyEvent* Evento) override;

 private:
  void AnadirPagina(const QImage& Pagina);
};

// Installs the window as the scanning window of the screens.
void InstalarDialogoEscaneo();

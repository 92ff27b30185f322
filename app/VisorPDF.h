#pragma once
// Showing a PDF: in the desktop's PDF reader, or in the program's own
// viewer window, which the widget layer installs (a test installs one that
// records the requests).

#include <QString>
#include <functional>

// A viewer request; the fields mean what they mean for the viewer window.
struct TDatosVisorPDF {
  QString FicheroPDF;
  // 0 buttons by the flags below, 1 print only, 9 view only.
  int TipoPreview = 0;
  bool Grabar = false;
  bool Impresora = true;
  bool Excel = false;
  bool Mail = false;
  bool Acrobat = false;
  QString DirMail;
  QString Asunto;
  QString TitVentana;
  QString NombreDocumentoGrabar;
  // Always the external reader.
  bool VisorExterno = false;
};

// Strings empty, TipoPreview 0, every flag false but Impresora.
void InicializarDatosVisorPDF(TDatosVisorPDF& Datos);

using TVisorPDF = std::function<void(const TDatosVisorPDF& Datos)>;
// Installs the program's viewer (an empty one removes it).
void EstablecerVisorPDF(TVisorPDF Visor);

// The external reader when the workstation prefers it (PDFReader) and
// TipoPreview is not 9, or when VisorExterno is set; otherwise the
// program's viewer (with none installed, the desktop's reader). A missing
// file shows nothing.
void MostrarVisorPDF(const TDatosVisorPDF& Datos);

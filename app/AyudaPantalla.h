#pragma once
// The help document of a screen: a PDF kept in the program's help folder
// (DiscoPrograma + RutaRaiz + program code + "AYUDA"), where the program's
// own documents are installed, and shown in the PDF viewer. A document that
// is not there is fetched from the download server, when one is
// configured (IPDESCARGAS), under a temporary name "T" + its name, and
// kept for later.

#include <QString>

struct TDocumentoAyuda {
  QString Nombre;         // "MODELO347.pdf", "VZKF06.PDF"
  QString CarpetaRemota;  // "/AYUDAPROGRAMAS", "/AYUDAPROGRAMAS/DUVURO"
};

// The tax model whose document a screen of a program shares (0 none).
int ModeloAyuda(const QString& Aplicacion, const QString& Pantalla);
// The document of a screen ("F52") of a program; Velt picks the second
// brand's prefix.
TDocumentoAyuda DocumentoAyuda(const QString& Aplicacion, const QString& Pantalla, bool Velt);
// The message of a failed download with no copy kept ("" for none).
QString MensajeDescargaAyuda(int Resultado);

// Shows the help of the screen whose form is named Formulario.
void GenerarAyudaPantalla(const QString& Formulario);

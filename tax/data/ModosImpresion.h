#pragma once
// Where a draft, certificate or letter goes, as its record's ModoImpresion
// carries it. The print routines act on the first five values; a record
// with one of the last three is filled into its form and nothing is
// output. Ordinals are stored and compared: keep the order.

enum TModosImpresion {
  miPantalla = 0,     // the document viewer
  miImpresora = 1,    // the workstation's printer
  miPDF = 2,          // a PDF shown in the PDF viewer
  miMail = 3,         // a PDF sent by e-mail
  miGrabarPDF = 4,    // a PDF saved under a given folder and name
  miInicializar = 5,  // no output
  miPreparar = 6,     // no output
  miGesDoc = 7        // no output
};

// The mode a caller of the output-mode dialog gives its record for the
// dialog's TipoSalida: 1 screen, 2 printer, 3 PDF, 4 e-mail; any other
// value leaves the mode its initialiser set (Actual).
constexpr TModosImpresion ModoImpresionElegido(int TipoSalida, TModosImpresion Actual) {
  switch (TipoSalida) {
    case 1: return miPantalla;
    case 2: return miImpresora;
    case 3: return miPDF;
    case 4: return miMail;
    default: return Actual;
  }
}

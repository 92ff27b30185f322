#pragma once
// Qt's own print dialog worked by keys from a test, as a user without a
// mouse does: "Imprimir a archivo (PDF)" chosen in its printer list, the
// file name typed over the one proposed, the dialog accepted with Enter.

#include <QString>

class QWidget;

// Works the print dialog Ventana (the modal window AlMostrarseModal gives)
// so that it prints to the PDF file Fichero; the test fails, and the dialog
// is cancelled, when the dialog is not one or Enter does not accept it.
void ImprimirAArchivoConTeclas(QWidget* Ventana, const QString& Fichero);

// Presses Ctrl+P on the focus and works the print dialog it opens as
// above; false when no dialog opened.
bool CtrlPImprimeAArchivo(const QString& Fichero);

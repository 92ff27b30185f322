#pragma once
// The promissory notes for the matrix printer (models 3, 5, 6, 10, 12, 14
// and 15): each a fixed number of lines, every value at its line and
// column on the pre-printed stationery, one print job per document.

#include <QString>
#include <QStringList>

struct TValoresDocumento;

// True for the models printed as text.
bool ModeloTextoDocumento(int Modelo);
// The lines of a model's document, as composed (before the printer's
// replacements); empty for a model that is not a text layout.
QStringList LineasDocumentoTexto(int Modelo, const TValoresDocumento& Valores);
// Writes the lines to the text print file and sends it to printer
// Impresora of the system's list; false, with the reason in Error, when
// the document could not be printed.
bool ImprimirDocumentoTexto(int Modelo, const TValoresDocumento& Valores, int Impresora, QString& Error);

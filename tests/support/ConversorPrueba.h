#pragma once
// A stand-in for the word processor's converter in tests: a small shell
// script that writes a fixture PDF where the converter writes its output
// (the folder after --outdir, the document's name with ".pdf") and
// records each document it was given, one a line.

#include <QString>
#include <QStringList>

struct TConversorPrueba {
  QString Orden;     // the command for the ORDENSOFFICE setting
  QString Registro;  // the documents converted, one a line
};

// Writes the script and its fixture of Paginas blank pages in Carpeta;
// an empty Orden when they could not be written.
TConversorPrueba EscribirConversorPrueba(const QString& Carpeta, int Paginas);
// The documents the script was given, in order.
QStringList DocumentosConvertidos(const TConversorPrueba& Conversor);

#pragma once
// Checks an XML file the program wrote against its published schema with
// xmllint (Debian libxml2-utils), run with an argument vector.

#include <QString>

struct TResultadoValidacion {
  int Codigo = -1;      // xmllint's exit code: 0 valid, 3 invalid; -1 not run
  QString PrimerError;  // the first line xmllint wrote about a fault, or why it did not run
};

// The schemas kept beside the checkout (../shared/testdata).
QString RutaEsquema(const QString& Relativa);

// xmllint --noout --schema Esquema Fichero. A missing schema or a missing
// xmllint gives Codigo -1 and says which in PrimerError.
TResultadoValidacion ValidarXML(const QString& Fichero, const QString& Esquema);

// xmllint --noout Fichero: whether the file is well-formed XML, for the
// documents whose schema is not at hand. A missing xmllint gives Codigo -1.
TResultadoValidacion ComprobarXMLBienFormado(const QString& Fichero);

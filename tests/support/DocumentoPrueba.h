#pragma once
// Word-processing packages built for tests: a minimal .docx or .odt whose
// body is the XML the test gives (w:p paragraphs, or text:p paragraphs).

#include <QByteArray>
#include <QString>

QByteArray DocxPrueba(const QByteArray& Cuerpo);
QByteArray OdtPrueba(const QByteArray& Cuerpo);
// A paragraph of runs, each run's text as given (already XML).
QByteArray ParrafoDocx(const QList<QByteArray>& Runs);
// Writes the bytes to the file; false when it cannot.
bool EscribirFicheroPrueba(const QString& Fichero, const QByteArray& Datos);

#pragma once
// Joining PDF files into one and protecting a PDF with a password, with the
// PDF toolkit (the qpdf command of the ORDENQPDF setting, "qpdf" by
// default). The toolkit runs with an argument vector, waited for at most 30
// seconds; its exit code and its output are checked. A password is handed
// to it on its standard input, never on its command line.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Lets UnirFicherosPDF show its progress window (true at start); the
// report drivers clear it around their own calls.
extern bool MensajeUnirPDF;

// Protects the PDF in place with Clave as the password to open it (and a
// random owner password that is not kept). The protected copy is written
// beside the file and replaces it only once complete, so a failure leaves
// the file as it was and asks whether to send it unprotected. True when the
// caller may go on sending the file.
bool EncriptarPDF(const QString& Fichero, const QString& Clave);

// Joins every file matching Mascara (a path whose name may hold wildcards),
// in order of name (numbers by value: "C2" before "C10") and without
// Destino itself, into Destino. False when no
// file matched, the toolkit is not available, or it did not produce Destino.
bool UnirFicherosPDF(const QString& Mascara, const QString& Destino);
// Joins Ficheros, in the order given, into Destino (written beside it under
// a temporary name and renamed once whole), with no progress window of its
// own. False when the list is empty, the toolkit is not available, or it
// did not produce Destino.
bool UnirListaFicherosPDF(const QStringList& Ficheros, const QString& Destino);
// Writes the pages of Origen in Tramos (each a first and a last page, from
// 1, in the order given) as Destino, written beside it under a temporary
// name and renamed once whole. False when there is no page to write, the
// toolkit is not available, or it did not produce Destino.
bool ExtraerPaginasPDF(const QString& Origen, const QList<std::pair<int, int>>& Tramos, const QString& Destino);

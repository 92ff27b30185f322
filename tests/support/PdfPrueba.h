#pragma once
// Small PDF files for tests, written with QPdfWriter (no text, so no fonts
// are needed), and what qpdf says of a file.

#include <QPageLayout>
#include <QString>

// Paginas A4 pages in the orientation given, each with a rectangle.
void EscribirPdfPrueba(const QString& Ruta, int Paginas,
                       QPageLayout::Orientation Orientacion = QPageLayout::Portrait);
// The page count qpdf reads (-1 when it cannot read the file); with Clave
// the file is opened with that password.
int PaginasPdf(const QString& Ruta, const QString& Clave = QString());
// qpdf --requires-password: 0 a password is needed, 2 it is not.
int RequiereClavePdf(const QString& Ruta);

// Whether pdftotext (Debian poppler-utils) can be run here.
bool HayPdfATexto();
// The text pdftotext reads from a PDF in its layout order (empty when it
// cannot read the file).
QString TextoPdf(const QString& Ruta);
// Page Pagina (from 1) of a PDF drawn as the PNG file Png with pdftoppm
// (Debian poppler-utils), for a person to look at; false when it cannot.
bool PaginaPdfAPng(const QString& Pdf, int Pagina, const QString& Png);

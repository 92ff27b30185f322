#pragma once
// The report "GenerarPDF" of the program's report definitions: scanned
// pages joined into one PDF. The caller fills a page table ("I_LIN*,
// S200_RUTA": the page number and the full path of its picture) and the
// report lays out one page per row, in page-number order, with the picture
// fitted into the page's picture item "RUTA".

#include <QString>

class TClientDataSet;

// A new page table in memory named Nombre (owned by the caller).
TClientDataSet* CrearTablaPaginasPDF(const QString& Nombre);
// A page row: number Linea, picture Ruta.
void AnadirPaginaPDF(TClientDataSet* Paginas, int Linea, const QString& Ruta);
// The PDF of the pages written to Fichero, replaced only once whole. False
// (nothing written) when the definition cannot be read, a picture cannot be
// loaded, there are no pages or the file cannot be written.
bool GenerarPDFPaginas(TClientDataSet* Paginas, const QString& Fichero);

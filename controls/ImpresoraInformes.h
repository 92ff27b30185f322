#pragma once
// The printer of the report layer: laid-out report pages drawn on a
// QPrinter with the printer name, copies, duplex and paper bin the report
// driver asks for.

#include <QList>

#include "app/InformesRave.h"

class QPrinter;

// Sets up Impresora from Opciones and the first page's paper bin.
void PrepararImpresoraInforme(QPrinter& Impresora, const QList<TPaginaMaquetada>& Paginas,
                              const TOpcionesImpresion& Opciones);
// Draws the pages on Impresora, each at its own size; false when the
// printer cannot start.
bool ImprimirPaginasInforme(QPrinter& Impresora, const QList<TPaginaMaquetada>& Paginas);
// Makes the report driver print through QPrinter.
void InstalarImpresoraInformes();

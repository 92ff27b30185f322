#pragma once
// The pages of a banded report drawn by the report layer's one renderer:
// on any painter whose device is the page (a printer or a preview of the
// widget layer), to a PDF file and to a picture.

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QString>

#include "platform/report/MaquetaInforme.h"
#include "platform/report/MotorBandas.h"

void DibujarPaginaBandas(QPainter& Pintor, const TPaginaBandas& Pagina);
// Every page on a paged device; false when the device cannot start.
bool DibujarPaginasBandas(QPagedPaintDevice& Dispositivo, const QList<TPaginaBandas>& Paginas);
// False when the file cannot be written (nothing is left in its place).
bool EscribirPdfBandas(const QList<TPaginaBandas>& Paginas, const QString& Fichero);
QImage ImagenPaginaBandas(const TPaginaBandas& Pagina, int Ppp = 100);

// Pages laid out from a report definition as pages of the banded reports,
// so that the preview windows show them (numbered from 1, the page picture
// first as a picture over the whole page).
QList<TPaginaBandas> PaginasBandasDeMaquetadas(const QList<TPaginaMaquetada>& Paginas);

#pragma once
// The pages of a listing drawn by the report layer's one renderer: on any
// painter whose device is the page (a printer or a preview of the widget
// layer), to a PDF file and to a picture.

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QString>

#include "listings/data/MotorReport.h"

void DibujarPaginaListado(QPainter& Pintor, const TPaginaListado& Pagina);
// Every page on a paged device; false when the device cannot start.
bool DibujarPaginasListado(QPagedPaintDevice& Dispositivo, const QList<TPaginaListado>& Paginas);
// False when the file cannot be written (nothing is left in its place).
bool EscribirPdfListado(const QList<TPaginaListado>& Paginas, const QString& Fichero);
QImage ImagenPaginaListado(const TPaginaListado& Pagina, int Ppp = 100);

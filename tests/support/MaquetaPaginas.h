#pragma once
// The laid-out pages of a listing as text, one line per item, so that two
// layouts compare item by item: the page, then each mark's kind, band,
// control, box (to a thousandth of a unit), text, font and alignment.

#include <QList>
#include <QString>

#include "platform/report/MotorBandas.h"

QString MaquetaPaginas(const QList<TPaginaBandas>& Paginas);

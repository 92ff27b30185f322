#pragma once
// The PYME balance sheet of the 2014 forms (screen 250) as a member of the
// statement engine: the 2010 edition's document 5, kind 14, lines, totals,
// hidden breakdown boxes CA30 to CA39 and check of CA18 against CP34, with
// the captions of the 2014 form, lines 1 to 40 of each side transferred,
// page code 1, and its three pages of 750 pixels over "PBALANCE_PYME1" to
// "3" (assets, equity and non-current liabilities, current liabilities).

#include <QList>

#include "statements/data/Estados2014.h"

const TMiembroEstado& MiembroBalancePyme2014();
const TDisposicionPaginas& DisposicionBalancePyme2014();
// The rows of the three pages, in page order.
const QList<TFila2014>& FilasBalancePyme2014();

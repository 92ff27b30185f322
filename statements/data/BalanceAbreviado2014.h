#pragma once
// The abbreviated balance sheet of the 2014 forms (screen 253) as a member
// of the statement engine: the 2010 edition's document 7, kind 16, lines,
// totals, hidden breakdown boxes CA30 to CA39 and check of CA19 against
// CP37, with the captions of the 2014 form, lines 1 to 42 of each side
// transferred, page code 4, and its three pages of 750 pixels over
// "PBALANCE_ABREVIADO1" to "3".

#include <QList>

#include "statements/data/Estados2014.h"

const TMiembroEstado& MiembroBalanceAbreviado2014();
const TDisposicionPaginas& DisposicionBalanceAbreviado2014();
const QList<TFila2014>& FilasBalanceAbreviado2014();

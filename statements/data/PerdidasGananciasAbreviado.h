#pragma once
// The abbreviated profit and loss account of the 2010 forms as a member of
// the statement engine: document 6, definition kind 15, page code 5, one
// side (credit minus debit, reversed by "-"), the check and the sums over
// groups 6 and 7 with the profit-and-loss entries (ASITIP 4) left out of
// the sums, its 29 lines with their captions verbatim, the hidden
// breakdown boxes C30 to C65 (30 to 58 from definitions, 59 to 65 the
// dialog's subtotals), the six totals in order, and the breakdowns of the
// Modelo 200 dialog.

#include <QList>

#include "statements/data/CalculoEstado.h"
#include "statements/data/PerdidasGananciasPyme.h"

const TMiembroEstado& MiembroPerdidasGananciasAbreviado();
const QList<TDesglosePerdidas>& DesglosesPerdidasGananciasAbreviado();

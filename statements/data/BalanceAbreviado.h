#pragma once
// The abbreviated balance sheet of the 2010 forms as a member of the
// statement engine: document 7, definition kind 16, its 64 lines with
// their captions verbatim, the hidden breakdown boxes CA30 to CA39, the 13
// totals in order (CA21, CA22, CP40 and CP41 in none), the check of CA19
// against CP37, its breakdown buttons and its three printed pages.

#include <QList>

#include "statements/data/BalancePyme.h"

const TMiembroEstado& MiembroBalanceAbreviado();
// The five breakdowns of the current year (tags 1 to 5); tag + 10 is the
// same line in the previous year.
const QList<TDesgloseMiembro>& DesglosesBalanceAbreviado();

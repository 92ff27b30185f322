#pragma once
// The normal balance sheet of the 2010 forms as a member of the statement
// engine: document 8, definition kind 17, its 138 lines on four tabs of
// seven blocks with their captions verbatim, the 13 + 13 totals in order,
// the check of CA74 against CP64 and its five printed pages. The member
// always computes from the ledger, is opened by no return, keeps no change
// flag (a save writes all 414 boxes), offers no previous notes and has the
// screen preview.

#include "statements/data/CalculoEstado.h"

const TMiembroEstado& MiembroBalanceNormal();

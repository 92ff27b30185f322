#pragma once
// The official balance sheet of the 1990 chart (screen 38) as a member of
// the statement engine: definition kind 2 on four sides (1 and 3 assets,
// debit minus credit; 2 and 4 liabilities, credit minus debit), lines 1
// to 99 of each side, the closing entry (ASITIP 5) left out of the sums,
// the check over every account outside groups 6 and 7 with its one-line
// message. Nothing of it is stored as a document.

#include "statements/data/CalculoEstado.h"

const TMiembroEstado& MiembroBalanceOficial1990();

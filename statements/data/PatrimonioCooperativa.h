#pragma once
// The cooperatives' statements of changes in equity of the 2015
// abbreviated (screen 260) and PYME (screen 266) forms as members of the
// grid engine: boxes "Cas" + two digits of row + two of column (stored as
// row x 100 + column), 21 rows by 12 columns or 23 by 11 with the total
// last, definition kinds 27 and 30, documents 34 and 37; the balances A) to
// E) on rows 01/04/11/14/21 or 01/04/12/15/23, column 06 the result of the
// year; the formulas of each form as ordered steps; the 2014 grids' flow
// (every save stored with no notice, outputs stored first, the activity's
// series, the definitions on function 13 with page codes 18 and 21);
// printed on the one page of the ECPN_B_ABREVIADO or ECPN_B_PYME template
// of its pack.

#include "statements/data/CambiosPatrimonio.h"

const TMiembroPatrimonio& MiembroPatrimonioAbreviadoCooperativa();
const TMiembroPatrimonio& MiembroPatrimonioPymeCooperativa();

#pragma once
// The statements of changes in equity of the 2014 forms (screens 252 and
// 256): the 2010 PYME and abbreviated members (rows, columns, documents 2
// and 1, kinds 23 and 22, formulas: one list) with the 2014 captions
// (their blanks kept), the lettered rows and rows I to IV in bold, the
// column-13 boxes typed in rows 0514, 0611, 0614, 0531, 0532, 0631 and
// 0632, and the 2014 flow: no return link, every save stores with no
// notice, outputs store first and keep the grid, the activity's series,
// the definitions on function 13, printed over the 2014 packs.

#include "statements/data/CambiosPatrimonio.h"

const TMiembroPatrimonio& MiembroPatrimonioPyme2014();
// The 2014 grids' switches (also the cooperative grids'): no ledger-less
// mode of their own, no change mark, the boxes kept after an exit, no
// return link, the activity's series, the definitions on function 13.
void FlujoRejilla2014(TMiembroPatrimonio& m);
const TMiembroPatrimonio& MiembroPatrimonioAbreviado2014();

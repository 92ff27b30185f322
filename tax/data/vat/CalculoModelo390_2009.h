#pragma once
// The Modelo 390 of fiscal year 2009 as a box map: its totals and its
// calculation from the year's invoice entries (file 6) and VAT settlements
// (file 409), over the same sources and box map as 2010-2011. The 2009
// form knows the rates 4, 7 and 16 and takes a VAT line only when its base
// is not 0.

#include "tax/data/vat/CalculoModelo390_2010.h"

// The 21 totals of the 2009 form, in order, each rounded in Moneda. Box 99
// may come out negative and is kept so.
void CalcularTotales390_2009(TCasillas390& Casillas, TMoneda Moneda);

// The three passes over the sources, the detail boxes and then the totals.
// Boxes the calculation does not name keep their value.
void CalcularModelo390_2009(const TDatosCalculo390& Datos, const TFuentesModelo390& Fuentes, TCasillas390& Casillas);

// The sources of 2009 from the company's files: the invoice entries as for
// 2010-2011 and the year's settlements with CAS34 and PRO4, PRO7, PRO16
// (the last in the slot of 16 %), in one query each.
TFuentesModelo390 LeerFuentesModelo390_2009(int Ano);
// Both: read, then calculate.
void CalcularModelo390_2009(const TDatosCalculo390& Datos, TCasillas390& Casillas);

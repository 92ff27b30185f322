#pragma once
// The Modelo 390 of fiscal years 2012 and 2013 as a box map: the totals
// of the return in the 34 rows of the form's order, each row seeing the
// boxes computed before it, the volume of operations never below zero in
// its general regime, and box 999 as the working box of the common
// territory's share.

#include "common/TiposBasicos.h"
#include "tax/data/vat/CalculoModelo390_2010.h"

void CalcularTotales390_2012(TCasillas390& Casillas, TMoneda Moneda);

#pragma once
// The worked example of the 2014 statements with what the statement of
// recognised income and expense reads besides: the definition of kind 21
// (59100 "129", 50030 "940", 50070 "-8301") and, after the closing, three
// 2014 entries of groups 9 and 8 with their counterparts outside the
// definition: a grant of 400 credited to 94000000, a loss of 100 debited to
// 83010000, and their regularisation (kind 10) that reverses both.

#include <QList>

#include "support/EjemploEstados.h"

QList<TDefinicionEjemplo> DefinicionesIngresosGastos2014();
void AsientosIngresosGastos2014();

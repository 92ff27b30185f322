#pragma once
// The definitions of the cooperatives' abbreviated and PYME kinds on the
// accounts of the 2014 worked example (support/EjemploEstados2014.h): 24
// and 28 the balance sheets (43 customers, "*47" other debtors and other
// creditors, 57 cash, 100 capital, 11 reserves, 129 the result, 40
// suppliers), 25 and 29 the profit and loss (70 turnover, 60 supplies).

#include <QList>

#include "support/EjemploEstados.h"

QList<TDefinicionEjemplo> DefinicionesCooperativas2015();

#pragma once
// The definitions of the normal cooperative kinds on the accounts of the
// 2014 worked example (support/EjemploEstados2014.h): 31 the balance sheet
// (43, "*47" and 57 on the assets; 100, 113, 129, 40 and "*47" on equity
// and liabilities), 32 the profit and loss (700 turnover, 600 purchases),
// 34 the changes in equity (100, 113 and 129).

#include <QList>

#include "support/EjemploEstados.h"

QList<TDefinicionEjemplo> DefinicionesCooperativaNormal();

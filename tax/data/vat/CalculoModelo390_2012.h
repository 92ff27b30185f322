#pragma once
// The Modelo 390 of fiscal years 2012 and 2013 computed from the company's
// books: the year's issued and received invoice entries (file 6, read as
// the 2014 calculation reads them) and the VAT settlements of the year
// (file 409), into the box map; then the totals of the 2012-2013 form.
// Also the activity key of page 1 and the pro-rata row of page 7.

#include <QList>
#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/vat/CalculoModelo390_2010.h"
#include "tax/data/vat/CalculoModelo390_2014.h"

// One settlement of file 409 with the seven pro-rata regularisations:
// PRO4, PRO7, PRO8, PRO10, PRO16, PRO18, PRO21.
using TLiquidacion390_2012 = TLiquidacion409<7>;

struct TDatosCalculo390_2012 {
  int Ano = 0;
  double ProrrataFinal = 0;  // PROFIN of the period holding 31 December
  bool DevolucionMensual = false;
  bool ModelosMensuales = false;  // the last period is 12, else 4
  TMoneda Moneda = MoEuros;
};

struct TFuentesModelo390_2012 {
  QList<TFactura390_2014> Emitidas;
  QList<TFactura390_2014> Recibidas;
  QList<TLiquidacion390_2012> Liquidaciones;  // in ANO, PER order
};

// A surcharge rate's slot: 0.5, 1.4, 5.2 and 1.75 match when the rounded
// difference is 0, 1 and 4 only when equal; -1 when none matches. The
// slots are 0.5, 1, 1.4, 4, 5.2, 1.75 in that order.
int RanuraRecargo390_2012(double Porcentaje, TMoneda Moneda);

// The three passes, the boxes they name written (zeros included, apart
// from 85, 97 and 98, written only from a value that is not 0) and then
// the totals. Boxes the calculation does not name keep their value. The
// accrued boxes of a purchase take its whole quota; the pro-rata and the
// invoice's own percentage reduce only the deductible boxes.
void CalcularModelo390_2012(const TDatosCalculo390_2012& Datos, const TFuentesModelo390_2012& Fuentes,
                            TCasillas390& Casillas);

// The year's sources: the issued and received entries without a DOB mark,
// one query each, and the year's settlements in one more. Engine errors
// reach the caller; a year of 0 or below reads nothing.
TFuentesModelo390_2012 LeerFuentesModelo390_2012(int Ano);

// The columns of the settlements' read of file 409, by year and period
// (FiltroLiquidaciones390): payments, refunds, the amount carried over,
// boxes 41 and 36 and the pro-rata amounts per rate.
QString ColumnasLiquidaciones390_2012();
// Both, from the data the yearly screens pass: read, then calculate.
void CalcularModelo390_2012(const TDatosCalculo390& Datos, TCasillas390& Casillas);

// The key of an activity line of page 1: heading "862" or "861.2" gives
// "3"; otherwise kind 1 gives "1", kinds 2 and 3 "2", kind 4 "4"; any other
// kind keeps the key of the line before (Anterior).
QString ClaveActividad390_2012(int Tipo, const QString& Epigrafe, const QString& Anterior);

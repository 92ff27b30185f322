#pragma once
// The Modelo 390 of an accounting period of the fiscal years up to 2008 as
// a box map: its 13 totals and its calculation from the period's invoice
// entries (file 6, EJE the period code) and quarterly settlements (file
// 29). The forms of those years know the rates 4, 7 and 16 and take a VAT
// line only when its base is not 0; the currency is the period's (pesetas
// possible), read once by the caller.

#include <QList>

#include "tax/data/vat/CalculoModelo390_2010.h"

// The 13 totals of the forms up to 2008, in order, each rounded in Moneda.
// Box 99 may come out negative and is kept so.
void CalcularTotales390_2008(TCasillas390& Casillas, TMoneda Moneda);

// One quarterly settlement of file 29.
struct TLiquidacion390_2008 {
  int Periodo = 0;           // PER, the quarter
  double Ingreso = 0;        // IMPING
  double Devolucion = 0;     // DEV
  double Compensar = 0;      // IMPCOM
  double Compensacion = 0;   // COM, quotas of the previous year set off
  double Regularizacion = 0; // CASPRO, the final pro-rata's regularisation
};

struct TFuentesModelo390_2008 {
  QList<TFactura390> Emitidas;
  QList<TFactura390> Recibidas;
  // In the order of EJE, PER.
  QList<TLiquidacion390_2008> Liquidaciones;
};

// The four steps over the sources (issued and received invoices, the
// settlements, the boxes) and then the totals. Datos.PorcentajeProrrata is
// the period's final pro-rata and Datos.Moneda its currency; boxes the
// calculation does not name keep their value.
void CalcularModelo390_2008(const TDatosCalculo390& Datos, const TFuentesModelo390_2008& Fuentes,
                            TCasillas390& Casillas);

// The period's sources: its issued and received invoice entries of file 6
// (EJE the period code, no DOB mark) and its settlements of file 29 in the
// order of EJE, PER, every value bound. Engine errors reach the caller.
TFuentesModelo390_2008 LeerFuentesModelo390_2008(const QString& Periodo);
TCadenaFiltro FiltroFacturas390_2008(const QString& Periodo, int TipoAsiento);

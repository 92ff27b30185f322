#pragma once
// What the Modelo 390 calculations of the several years share: the
// rounding of a run, the sums of boxes, the rate slots and their
// accumulators, the reads of a query's columns, the issued-invoice pass of
// the forms of three rates (up to 2009) and the pass over the settlements
// of file 409 (2009 to 2011).

#include <initializer_list>

#include <QList>
#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/vat/CalculoModelo390_2010.h"

class TDataSet;

namespace calculo390 {

// Rounding in the currency read at the start of a run.
struct TRedondeo {
  TMoneda Moneda;
  double operator()(double x) const { return RedondearCasilla390(x, Moneda); }
};

// The plain sum of some boxes, in the order given.
double Suma(const TCasillas390& c, std::initializer_list<int> Casillas);
double NoNegativo(double x);

// The slot of a rate among Tipos (compared exactly); -1 when none.
template <int N>
int Ranura(const double (&Tipos)[N], double Porcentaje) {
  for (int i = 0; i < N; ++i)
    if (Porcentaje == Tipos[i]) return i;
  return -1;
}

// The rates of the forms up to 2009 (4, 7, 16) and the surcharge rates of
// the forms up to 2011 (0.5, 1, 4, 1.75).
inline constexpr double kTiposHasta2009[3] = {4, 7, 16};
inline constexpr double kRecargosHasta2011[4] = {0.5, 1, 4, 1.75};

// Accumulators per rate slot, each addition rounded.
template <int N>
struct TRanuras {
  double Base[N] = {};
  double Cuota[N] = {};
  void Sumar(const TRedondeo& R, int i, double B, double Q) {
    Base[i] = R(Base[i] + B);
    Cuota[i] = R(Cuota[i] + Q);
  }
  // The slots added together in order, then rounded.
  double Bases(const TRedondeo& R) const { return R(Total(Base)); }
  double Cuotas(const TRedondeo& R) const { return R(Total(Cuota)); }

 private:
  static double Total(const double (&x)[N]) {
    double s = x[0];
    for (int i = 1; i < N; ++i) s += x[i];
    return s;
  }
};

// The slots into their base and quota boxes; a slot whose boxes are 0 is
// not on the form.
template <int N>
void Escribir(TCasillas390& c, const TRanuras<N>& s, const int (&Grupo)[N][2]) {
  for (int i = 0; i < N; ++i) {
    if (Grupo[i][0] == 0) continue;
    c[Grupo[i][0]] = s.Base[i];
    c[Grupo[i][1]] = s.Cuota[i];
  }
}
// The same where several rates share boxes: the boxes start at 0 and each
// slot adds into them once more, rounded.
template <int N>
void Acumular(TCasillas390& c, const TRedondeo& R, const TRanuras<N>& s, const int (&Grupo)[N][2]) {
  for (int i = 0; i < N; ++i) c[Grupo[i][0]] = c[Grupo[i][1]] = 0;
  for (int i = 0; i < N; ++i) {
    c[Grupo[i][0]] = R(c[Grupo[i][0]] + s.Base[i]);
    c[Grupo[i][1]] = R(c[Grupo[i][1]] + s.Cuota[i]);
  }
}

// A column of the current row; 0 or empty when the query lacks it.
double Real(TDataSet* d, const QString& Columna);
int Entero(TDataSet* d, const QString& Columna);
QString Texto(TDataSet* d, const QString& Columna);

// A settlement record L of file 409 (the forms of 2009 to 2013) from the
// current row: the period given, the income, refund and amount to set
// off, boxes 41 and 36 and the pro-rata columns of its form.
template <typename L, int N>
L LiquidacionFila409(TDataSet* d, int Periodo, const char* const (&Prorratas)[N]) {
  L q;
  q.Periodo = Periodo;
  q.Ingreso = Real(d, QStringLiteral("IMPING"));
  q.Devolucion = Real(d, QStringLiteral("DEV"));
  q.Compensar = Real(d, QStringLiteral("IMPCOM"));
  q.Casilla41 = Real(d, QStringLiteral("CAS41"));
  q.Casilla36 = Real(d, QStringLiteral("CAS36"));
  for (int i = 0; i < N; ++i) q.Prorratas[i] = Real(d, QLatin1String(Prorratas[i]));
  return q;
}

// The issued invoices of the forms up to 2009: a line counts only with a
// base; the ordinary rates by slot, the surcharges by slot, the exempt,
// intra-community, export and investment-goods bases.
struct TEmitidasHasta2009 {
  TRanuras<3> Ordinario;
  TRanuras<4> Recargo;
  double EntregasIntra = 0, Exportaciones = 0, Exentas = 0, Inversion = 0;
};
TEmitidasHasta2009 SumarEmitidasHasta2009(const QList<TFactura390>& Emitidas, TMoneda Moneda);

// The settlements of file 409 of a year: the income (and, with monthly
// refunds, the refunds) and the CAS34 set-offs summed over every record;
// the previous year's quotas from the first period; the amounts to set off
// and to refund, the regularisation (CAS36) and the pro-rata amounts from
// the last period's record, a later record over an earlier one.
struct TLiquidacionesAno {
  double Ingresos = 0, Compensacion = 0, Devoluciones = 0, Anterior = 0;
  double CompensarUltimo = 0, DevolverUltimo = 0, Regularizacion = 0;
  double Prorratas[5] = {0, 0, 0, 0, 0};
};
TLiquidacionesAno SumarLiquidaciones(const TDatosCalculo390& Datos, const QList<TLiquidacion390>& Liquidaciones);

}  // namespace calculo390

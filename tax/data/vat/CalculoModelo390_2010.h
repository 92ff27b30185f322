#pragma once
// The Modelo 390 of fiscal years 2010 and 2011 as a box map: its totals,
// its calculation from the year's invoice entries (file 6) and VAT
// settlements (file 409), the pro-rata of the year from the accounting
// periods (file 20) and the pro-rata row the calculation proposes. The
// screen only moves values between its fields and the map.

#include <QList>
#include <QString>

#include "common/TiposBasicos.h"
#include "data/Condiciones.h"

// A return's boxes by number, as the output record numbers them.
struct TCasillas390 {
  TArreglo<double, 1, 1000> Importes;
  TArreglo<double, 1, 60> Numeros;
  TArreglo<QString, 1, 100> Textos;
  double& operator[](int Casilla) { return Importes[Casilla]; }
  double operator[](int Casilla) const { return Importes[Casilla]; }
};

// The law on the pro-rata: the buyer accrues the whole quota of a
// reverse-charge or intra-community purchase; the pro-rata limits only
// what is deducted. With false the accrued boxes would take the reduced
// quota as well.
inline constexpr bool kDevengoCuotaIntegra390 = true;

// An addition of the Modelo 390 calculations, rounded in Moneda.
double RedondearCasilla390(double x, TMoneda Moneda);

// The totals of the 2010-2011 form, written in order so that a later
// formula sees the totals before it, each sum rounded in Moneda.
void CalcularTotales390_2010(TCasillas390& Casillas, TMoneda Moneda);

// One VAT line of an invoice entry: base, rate and quota, and the
// surcharge's (issued invoices only).
struct TLineaIVA390 {
  double Base = 0, Porcentaje = 0, Cuota = 0;
  double BaseRecargo = 0, PorcentajeRecargo = 0, CuotaRecargo = 0;
};
struct TFactura390 {
  int TipoFactura = 0;
  bool ConProrrata = false;  // PROIVA "*": the quota is deducted by the pro-rata
  TLineaIVA390 Lineas[4];
};
// One settlement of file 409, with the pro-rata amounts of the N rates of
// its form.
template <int N>
struct TLiquidacion409 {
  int Periodo = 0;
  double Ingreso = 0;      // IMPING
  double Devolucion = 0;   // DEV
  double Compensar = 0;    // IMPCOM
  double Casilla41 = 0;    // CAS41
  double Casilla36 = 0;    // CAS36
  double Casilla34 = 0;    // CAS34 (read by the 2009 calculation)
  double Prorratas[N] = {};
};
// PRO4, PRO7, PRO8, PRO16, PRO18.
using TLiquidacion390 = TLiquidacion409<5>;

struct TDatosCalculo390 {
  int Ano = 0;
  double PorcentajeProrrata = 0;  // final pro-rata of the year (PROFIN)
  bool DevolucionMensual = false;
  bool ModelosMensuales = false;
  TMoneda Moneda = MoEuros;
};

// The year's sources.
struct TFuentesModelo390 {
  QList<TFactura390> Emitidas;
  QList<TFactura390> Recibidas;
  QList<TLiquidacion390> Liquidaciones;
};

// The three passes over the sources, the write of the detail boxes and
// then the totals. Boxes the calculation does not name keep their value.
void CalcularModelo390_2010(const TDatosCalculo390& Datos, const TFuentesModelo390& Fuentes, TCasillas390& Casillas);

// The sources of a year from the company's files: issued and received
// invoice entries of the year without a mark (DOB), each in one ordered
// query, and the year's settlements in one more. Engine errors reach the
// caller.
TFuentesModelo390 LeerFuentesModelo390(int Ano);
// The invoice entries of the year of one kind of entry (ASITIP 1 issued,
// 2 received), without a mark (DOB), ordered by EJE, FEC, SER, COD, in
// one query.
QList<TFactura390> LeerFacturas390(int Ano, int TipoAsiento);
// The invoice entries of file 6 that meet Filtro, in the order of EJE,
// FEC, SER, COD.
QList<TFactura390> LeerFacturas390(const TCadenaFiltro& Filtro);
// The conditions of the reads, every value bound: the year's entries of a
// kind without a DOB mark, and the year's settlements.
TCadenaFiltro FiltroFacturas390(int Ano, int TipoAsiento);
TCadenaFiltro FiltroLiquidaciones390(int Ano);
// Both: read, then calculate. Moneda is the currency read once by the
// caller at its start.
void CalcularModelo390_2010(const TDatosCalculo390& Datos, TCasillas390& Casillas);

// The pro-rata of a year: the first accounting period (by INI, COD) that
// holds 31 December gives the provisional (PRO) and final (PROFIN)
// percentages and the pro-rata kind (TIPPRO), all from that one period;
// zeros when none holds it.
struct TProrrata390 {
  double Inicial = 0;
  double Final = 0;
  int Tipo = 0;
  bool Encontrada = false;
};
TProrrata390 LeerProrrata390(int Ano);
// The pro-rata calculation kind (CALPRO) of the same period: 2 when the
// invoices' quotas are stored already reduced; 0 when there is none.
int LeerCalculoProrrata390(int Ano);

// The pro-rata row after a calculation (only with a final pro-rata): the
// activity's name and CNAE (its first three characters), 115 the total
// volume, 116 the operations with right to deduction, the kind "G" (1) or
// "E" (2), and the percentage into Numeros[47].
void RellenarProrrata390_2010(TCasillas390& Casillas, const TProrrata390& Prorrata, const QString& NombreActividad,
                              const QString& CNAEActividad, TMoneda Moneda);

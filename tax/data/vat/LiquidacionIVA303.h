#pragma once
// The VAT settlement from 2014 (files 440 and 441): the settlement lines
// computed from the invoice entries of file 6 and the cash-basis payments
// of file 76, the informative boxes, the box carried forward, then the
// boxes 1 to 88 of the Modelo 303 of those years and its result.
//
// The rules that the settlement up to 2013 shares (the prorrata of a
// quota, the table of lines, the rate rows and their merging) are those of
// CalculoLiquidacionIVA.h. Every working list grows as needed: nothing is
// dropped because a period holds many rates or kinds.

#include <QList>
#include <QString>

#include "common/TiposBasicos.h"
#include "data/Condiciones.h"
#include "tax/data/vat/CalculoLiquidacionIVA.h"

// One invoice entry of file 6 as this calculation reads it.
struct TFactura303 {
  QString Ejercicio;  // EJE
  QString Serie;      // SER
  int Codigo = 0;     // COD
  TFacturaLiquidacion Datos;  // date, kind, IMP2, PROIVA and the VAT and surcharge slots
  bool CriterioCaja = false;  // SUB2 "*"
  double TotalBase = 0, TotalCuota = 0, TotalFactura = 0;  // TOTBAS, TOTCUO, TOTFAC
  // Sum of the invoice's payments of the range read (file 76).
  double Pagado = 0;
};

// What the calculation is asked for.
struct TPeticion303 {
  int Ejercicio = 0;
  int Periodo = 0;
  int TipoDeclaracion = 1;
  int FechaInicial = 0, FechaFinal = 0;
  bool ModelosMensuales = false;  // the company's parameter (the earlier lines' prorrata)
  TProrrataLiquidacion Prorrata;
  // Year-to-date: read from 1 January and subtract the earlier periods'
  // boxes and lines. The screen passes the same value for both.
  bool Acumulado = false;
  bool AcumuladoLineas = false;
  int Desde() const { return Acumulado ? Ejercicio * 10000 + 101 : FechaInicial; }
};

// A rate slot of one side: the base, quota and prorrata amount of one rate.
struct TTipoLiquidacion303 {
  double Porcentaje = 0, Base = 0, Cuota = 0, Prorrata = 0;
};

// What the earlier periods of the year give (year-to-date only).
struct TAnteriores303 {
  double Casillas[7] = {0, 0, 0, 0, 0, 0, 0};  // 59, 60, 61, 62, 63, 74, 75
  QList<TLineaLiquidacion> Lineas;
};

// The informative boxes the calculation fills, in this order.
inline constexpr int kCasillasInformativas303[7] = {59, 60, 61, 62, 63, 74, 75};

struct TResultado303 {
  QList<TLineaLiquidacion> Lineas;  // side 1 first, each in order of first appearance
  // Rate lists by side (index 0 output, 1 input), compacted.
  QList<TTipoLiquidacion303> TiposIVA[2], TiposRecargo[2];
  double ImporteProrratas[7] = {0, 0, 0, 0, 0, 0, 0};  // by kTiposProrratas
  double Casillas[7] = {0, 0, 0, 0, 0, 0, 0};          // by kCasillasInformativas303
  double Casilla67 = 0;
  bool HayCriterioCaja = false;  // mark 11 when set, 12 otherwise
  double Casilla(int n) const;
};

// The lines, the rate lists, the regularisation and the informative boxes
// over invoices already read (each cash-basis one with its payments of the
// range in Pagado). Invoices dated before the range are taken only when
// they are on cash basis: their payments of the range settle them now.
// Box 67 is left at 0.
TResultado303 CalcularLineas303(const TPeticion303& Peticion, const QList<TFactura303>& Facturas,
                                const TAnteriores303& Anteriores);

// The queries of the invoice entries: the range's (every entry dated in it)
// and the earlier cash-basis ones; both with their columns, in key order.
QString ColumnasFacturas303();
TCadenaFiltro FiltroFacturas303(const TPeticion303& Peticion);
TCadenaFiltro FiltroFacturasCaja303(const TPeticion303& Peticion);
TCadenaFiltro FiltroPagos303(const TPeticion303& Peticion);

// True when file 440 holds an ordinary return of every period from 1 to
// Periodo - 1 of the year (one query).
bool OrdinariasAnterioresCompletas303(int Ejercicio, int Periodo);

// Box 67, the amount carried forward: period 1 of a year up to 2014 from
// file 409 (the previous year, period 12 else 4); period 1 of a later year
// from file 440 (the previous year's ordinary return, 12 else 4); any other
// period from the previous period's return in 440, the complementary one
// else the ordinary one. 0 when none is found.
double Casilla67Anterior(int Ejercicio, int Periodo);

// The whole calculation from the company's files: the earlier periods (in
// year-to-date mode, one query of 440 and one of 441), the invoice entries
// of file 6 (two queries), the payments of file 76 over the range (one
// query, grouped by invoice) and box 67. Engine errors reach the caller as
// ErrorBaseDatos.
TResultado303 CalcularLiquidacionIVA(const TPeticion303& Peticion);

// ---- The boxes of the form ----

struct TCasillas303 {
  TArreglo<double, 1, 88> Casilla{};
  double Prorratas[7] = {0, 0, 0, 0, 0, 0, 0};  // PRO4 ... PRO21
  double RecibidasTotal = 0;                     // RECTOT
  double AIngresar = 0;                          // IMPING
  double ACompensar = 0;                         // IMPCOM
  double ADevolver = 0;                          // IMPDEV
  bool SinActividad = false;                     // SINACT "*"
};

// What the result of box 71 depends on.
struct TContexto303 {
  int Periodo = 0;
  bool ModelosMensuales = false;
  bool DevolucionMensual = false;
};

// Boxes 1 to 42 and 44, RECTOT and the seven PRO fields from the lines,
// then CalculoModelo. The deductible amount of an input line is its PRO
// under a prorrata (TipoProrrata not 0), its quota otherwise. False, with
// the boxes left as they were and Error set, when the merged rates need
// more than the form's three output or three surcharge rows.
bool TraspasarLineasACasillas(const QList<TLineaLiquidacion>& Lineas, int TipoProrrata,
                              const double (&ImporteProrratas)[7], const TContexto303& Contexto,
                              TCasillas303& Casillas, QString& Error);

// Boxes 27, 45, 46, 64 to 66, 69 and 71 and the result (box 65 back to
// 100 on every run).
void CalculoModelo(TCasillas303& Casillas, const TContexto303& Contexto);
// Box 88, the year's volume of operations.
void CalculoActividades(TCasillas303& Casillas);
// Box 44 typed: its whole amount becomes the 21 % regularisation.
void Casilla44SalidaconCambio(TCasillas303& Casillas, const TContexto303& Contexto);
// The amount to compensate typed against a negative box 71: a positive
// amount compensates and nothing is refunded; 0 refunds the whole result.
// With box 71 not negative nothing is compensated.
void ACompensarSalidaconCambio(TCasillas303& Casillas);

// The result the settlement entry would post, walked over the lines:
// output quotas added; input lines without a prorrata subtract their
// quota for kinds 1, 2, 3, 7, 8, 10 and 13; with a prorrata the
// self-charged kinds 4, 5, 6 and 9 add quota less PRO, kind 13 subtracts
// its quota and the others their PRO; then box 67 is subtracted.
double ResultadoAsientoEsperado(const QList<TLineaLiquidacion>& Lineas, int TipoProrrata, double Casilla67);
// The expected result agrees with the return's amounts to pay, to refund
// and to compensate (in whole cents).
bool AsientoCoincide(double Esperado, const TCasillas303& Casillas);
// The prorrata amounts the entry posts: the first three input VAT rates
// and the first three input surcharge rates.
double ProrrataAsiento303(const TResultado303& Resultado);

#pragma once
// The VAT settlement up to 2013 (files 409 and 408): the settlement lines
// computed from the invoice entries of file 6, the boxes 1 to 48 of the
// Modelo 303 of those years filled from the lines, and the box arithmetic
// with the result to pay, to compensate or to return.
//
// The rules are pure functions over plain values; CalcularLiquidacionIVA
// reads what they need from the company's files in one query per file.
// Every working table grows as needed: no amount is dropped because a
// period holds many rates or kinds.

#include <QList>
#include <QString>

#include <cmath>

#include "common/TiposBasicos.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "tax/data/FilasCalculo.h"

class TDataSet;
struct TPeriodosLeidos;

// One line of a settlement (file 408).
struct TLineaLiquidacion {
  int TipoIVA = 0;      // TIPIVA: 1 output VAT, 2 input VAT
  int TipoFactura = 0;  // TIPFAC: line kind 1 to 10
  double Porcentaje = 0;  // POR
  double Base = 0;        // BAS
  double Cuota = 0;       // CUO
  double Prorrata = 0;    // PRO
};

// One invoice entry of file 6, as the calculation reads it.
struct TFacturaLiquidacion {
  int Fecha = 0;           // FEC
  int TipoAsiento = 0;     // ASITIP: 1 issued, 2 received
  int TipoFactura = 0;     // TIPFAC; 0 counts as 1
  double Deducible = 0;    // IMP2: percentage deductible; 0 and 100 mean all
  bool ConProrrata = false;  // PROIVA "*"
  double BaseIVA[4] = {0, 0, 0, 0};
  double PorcentajeIVA[4] = {0, 0, 0, 0};
  double CuotaIVA[4] = {0, 0, 0, 0};
  double BaseRecargo[4] = {0, 0, 0, 0};
  double PorcentajeRecargo[4] = {0, 0, 0, 0};
  double CuotaRecargo[4] = {0, 0, 0, 0};
};

// The prorrata settings of the settlement's accounting period.
struct TProrrataLiquidacion {
  double ProrrataInicial = 0;  // the period's PRO
  double ProrrataFinal = 0;    // PROFIN
  int TipoProrrata = 0;        // TIPPRO; 0 no prorrata
  int TipoCalculoProrrata = 0;  // CALPRO: 1 or 2
  double PorcentajeProrrata = 0;  // final in the last period of the year, else initial
};

// The rates of the regularisation by the final prorrata, in the order of
// the PRO4 ... PRO21 columns.
inline constexpr double kTiposProrratas[7] = {4, 7, 8, 10, 16, 18, 21};

// What the calculation is asked for.
struct TPeticionLiquidacionIVA {
  int Ejercicio = 0;
  int Periodo = 0;         // the period number typed, 1 to 4 or 1 to 12
  int FechaInicial = 0;    // first and last day of the period, yyyymmdd
  int FechaFinal = 0;
  QString EjercicioContable;  // code of the accounting period (file 20)
  bool ModelosMensuales = false;   // the company's parameter
  bool DevolucionMensual = false;  // the company's parameter
  TProrrataLiquidacion Prorrata;
  bool ConCabeceras = false;  // take the earlier settlements of the year into account
  bool ConLineas = false;     // and their lines
};

// A received rate row: the quota and the deductible amount of one rate.
struct TFilaTipoRecibido {
  double Porcentaje = 0;
  double Cuota = 0;
  double Prorrata = 0;
};

// What the earlier settlements of the year give the calculation.
struct TAnterioresLiquidacion {
  double Casilla42 = 0, Casilla43 = 0, Casilla44 = 0;
  QList<TLineaLiquidacion> Lineas;  // their lines, pro-rata amounts as each settlement counted them
};

struct TResultadoLiquidacionIVA {
  QList<TLineaLiquidacion> Lineas;  // side 1 first, rows in order of first appearance
  double Casilla41 = 0, Casilla42 = 0, Casilla43 = 0, Casilla44 = 0;
  double ImporteProrratas[7] = {0, 0, 0, 0, 0, 0, 0};  // by kTiposProrratas
  QList<TFilaTipoRecibido> FilasIVA;      // CuotaIVA / ProrrataIVA of the received side
  QList<TFilaTipoRecibido> FilasRecargo;  // CuotaRecargo / ProrrataRecargo
};

// Steps 4 to 7 of the calculation over entries already read: the lines,
// boxes 42 to 44, the regularisation and the received rate rows; box 41
// is left at 0.
TResultadoLiquidacionIVA CalcularLineasLiquidacion(const TPeticionLiquidacionIVA& Peticion,
                                                   const QList<TFacturaLiquidacion>& Facturas,
                                                   const TAnterioresLiquidacion& Anteriores);

// True when file 409 holds a settlement of every period from 1 to
// Periodo - 1 of the year (one query).
bool CabecerasAnterioresCompletas(int Ejercicio, int Periodo);

// The query of the invoice entries: its columns and its conditions (the
// period, or the year to its end with the earlier settlements; no doubled
// entries; issued and received invoices only).
QString ColumnasFacturasLiquidacion();
TCadenaFiltro FiltroFacturasLiquidacion(const TPeticionLiquidacionIVA& Peticion);

// The whole calculation from the company's files: the earlier settlements
// (with ConCabeceras and ConLineas), the invoice entries of file 6 in one
// query ordered by "SER,COD", and box 41 from the previous settlement.
// Engine errors reach the caller as ErrorBaseDatos.
TResultadoLiquidacionIVA CalcularLiquidacionIVA(const TPeticionLiquidacionIVA& Peticion);

// The boxes of the form and what goes with them in file 409.
struct TCasillasLiquidacion {
  TArreglo<double, 1, 48> Casilla{};
  double Prorratas[7] = {0, 0, 0, 0, 0, 0, 0};  // PRO4 ... PRO21
  double RecibidasTotal = 0;                     // RECTOT
  double ImporteIngresar = 0;                    // IMPING
  double ACompensar = 0;                         // IMPCOM
  double ADevolver = 0;                          // DEV
  bool SinActividad = false;                     // SINACT "*"
};

// What the result of box 48 depends on.
struct TContextoResultado {
  int Periodo = 0;  // the period number
  bool ModelosMensuales = false;
  bool DevolucionMensual = false;
};

// The group marker of an output rate (98 reduced 7, 8, 10; 99 general 16,
// 18, 21; 0 none) and of a surcharge rate (98 near 1 or 1.4, 99 near 4 or
// 5.2). The markers belong to their own group.
int GrupoTipoRepercutido(double Porcentaje);
int GrupoTipoRecargo(double Porcentaje);

// Rules both settlements share (up to 2013 and from 2014).
// The prorrata amount of a quota that is not partly deductible: 0 without a
// prorrata percentage, the quota itself for an invoice outside the
// prorrata, else the deductible share; with calculation 2 the entry holds
// only the deductible quota, rebuilt whole into Cuota.
double ProrrataCuotaLiquidacion(const TProrrataLiquidacion& p, bool ConProrrata, double& Cuota);
// The row of a table of lines with that side, kind and rate, opened when
// there is none (rows in order of first appearance).
TLineaLiquidacion& LineaDeTabla(QList<TLineaLiquidacion>& Tabla, int Lado, int Clase, double Porcentaje);
// The amounts added to that row, each sum rounded to the amount.
void SumarLineaDeTabla(QList<TLineaLiquidacion>& Tabla, int Lado, int Clase, double Porcentaje, double Base,
                       double Cuota, double Prorrata);
// The period's lines: the table less the earlier periods' lines of the same
// side, kind and rate, keeping those left with a base or a quota, the output
// side first and each side in the table's order.
QList<TLineaLiquidacion> LineasNetasLiquidacion(QList<TLineaLiquidacion> Tabla,
                                                const QList<TLineaLiquidacion>& Anteriores);
// The invoice entry of a query row of file 6: date, kinds, deductible share
// and the four VAT and surcharge slots (PROIVA is the caller's to read). A
// column the query does not hold reads as 0.
void LeerImportesFacturaLiquidacion(TDataSet* Fila, TFacturaLiquidacion& Factura);
// The number of different periods (column PER) among a query's rows.
int PeriodosDistintosLiquidacion(TDataSet* Consulta);
// The lines of a settlement's dataset of lines (TIPIVA, TIPFAC, POR, BAS,
// CUO, PRO) in its order; none without a dataset.
QList<TLineaLiquidacion> LineasLiquidacionDe(TDataSet* Lineas);
// The prorrata settings of the accounting period read: the final
// percentage in the last period of the year, else the initial one.
TProrrataLiquidacion ProrrataLiquidacionDelPeriodo(const TPeriodosLeidos& Periodo, bool UltimoPeriodo);
// The slot of ImporteProrratas of a rate: 21 and any other rate go to the last.
int IndiceProrrataLiquidacion(double Porcentaje);
// The earlier periods of a year: its column (ANO or EJE) equal to
// Ejercicio and PER from 1 to Periodo - 1, every value bound.
TCadenaFiltro FiltroPeriodosAnteriores(const QString& ColumnaAno, int Ejercicio, int Periodo);
// Whether the earlier quarters' lines count at the final percentage: in
// the fourth quarter of a quarterly year with a final pro-rata computed
// on the quotas (calculation 1).
bool ProrrataFinalAnteriores(const TProrrataLiquidacion& Prorrata, int Periodo, bool ModelosMensuales);
// The earlier periods' lines of an open query (TIPIVA, TIPFAC, BAS, POR,
// CUO, PRO) added row by row into Tabla by side, kind and rate; a row of
// side 0 is skipped. With AlFinal the pro-rata amount of a line (of the
// input side only, with SoloSoportado) is its quota at ProrrataFinal,
// otherwise its PRO.
void SumarLineasAnteriores(TDataSet* Consulta, QList<TLineaLiquidacion>& Tabla, bool AlFinal, bool SoloSoportado,
                           double ProrrataFinal);

// The readers of a column of a query row that both settlements use: empty
// or 0 when the query does not hold the column.
namespace campos_liquidacion {
// An amount rounded to cents, a sum rounded as it grows, and amounts
// compared as whole cents.
using filas_calculo::Centimos;
using filas_calculo::R;
using filas_calculo::Sumar;
inline bool EsCero(double x) { return Centimos(x) == 0; }
using filas_calculo::Entero;
using filas_calculo::Real;
using filas_calculo::Texto;
// The row of Tabla of that rate, appended empty when there is none.
template <typename TFila>
TFila& FilaDePorcentaje(QList<TFila>& Tabla, double Porcentaje) {
  for (TFila& f : Tabla)
    if (f.Porcentaje == Porcentaje) return f;
  TFila f;
  f.Porcentaje = Porcentaje;
  Tabla.append(f);
  return Tabla.last();
}
}  // namespace campos_liquidacion
// A rate row of the form: lines of one rate summed, then rows merged by
// their rate group (GrupoTipoRepercutido, GrupoTipoRecargo); a merged row
// shows the effective rate, 0 when its base is 0. The lists grow: the
// caller decides what to do with more rows than the form has.
struct TFilaModelo {
  double Porcentaje = 0, Base = 0, Cuota = 0;
  bool Marcado = false;
};
void SumarFilaModelo(QList<TFilaModelo>& Filas, const TLineaLiquidacion& Linea);
QList<TFilaModelo> FusionarFilasModelo(const QList<TFilaModelo>& Filas, int (*Grupo)(double));

// The message of a period whose rates do not fit the form's three output
// or three surcharge rows.
QString MensajeFilasModelo(bool Recargo);
// The output and surcharge rows of the form: Repercutido and Recargo
// merged by their rate groups. False, with Error set to MensajeFilasModelo,
// when either needs more than the form's three rows; else Error is cleared.
bool FilasFormularioLiquidacion(const QList<TFilaModelo>& Repercutido, const QList<TFilaModelo>& Recargo,
                                QList<TFilaModelo>& Filas, QList<TFilaModelo>& FilasRecargo, QString& Error);
// The regularisation amounts copied to the form's seven PRO fields; their
// sum, not rounded.
double TraspasarProrratas(const double (&Importes)[7], double (&Prorratas)[7]);

// Boxes 1 to 34, 36, RECTOT and the seven PRO columns from the lines, then
// CalculoModelo. False, with the boxes left as they were and Error set,
// when the merged rates need more than the three output rows or the three
// surcharge rows of the form.
bool TraspasarLineasACasillas(const QList<TLineaLiquidacion>& Lineas, int TipoProrrata,
                              const double (&ImporteProrratas)[7], const TContextoResultado& Contexto,
                              TCasillasLiquidacion& Casillas, QString& Error);

// The box arithmetic (boxes 21, 37 to 40, 46, 48) and the result.
void CalculoModelo(TCasillasLiquidacion& Casillas, const TContextoResultado& Contexto);
// From box 46 on: the exit of box 41 and of the PRO fields.
void Casilla41SalidaconCambio(TCasillasLiquidacion& Casillas, const TContextoResultado& Contexto);
// Box 36 typed: it becomes the 18 % regularisation, the other six PRO are
// zeroed, then the box arithmetic.
void Casilla36SalidaconCambio(TCasillasLiquidacion& Casillas, const TContextoResultado& Contexto);
// A row's base or rate typed (boxes 1, 4, 7, 10, 13, 16 and the rates
// beside them): the quota box of row Fila (1 to 6, in the order of boxes
// 3, 6, 9, 12, 15, 18) := R(base × rate / 100), then the box arithmetic.
void SalidaFilaCasillas(TCasillasLiquidacion& Casillas, int Fila, const TContextoResultado& Contexto);

// The last day of a settlement period: monthly, the month's last day;
// quarterly, the last day of month 3 × period.
int UltimoDiaPeriodoLiquidacion(int Ejercicio, int Periodo, bool Mensual);
int PrimerDiaPeriodoLiquidacion(int Ejercicio, int Periodo, bool Mensual);

// The period typed is one the company files: 1 to 12 monthly, 1 to 4
// quarterly.
bool PeriodoLiquidacionValido(int Periodo, bool Mensual);
// The code of the first accounting period (file 20, in the order
// "INI,COD") that holds the day; empty when none does.
QString EjercicioContableDelDia(int Dia);
// Printing from the agency's page is offered to a company that is not a
// company by shares, files quarterly and settles 2013 or later.
bool ImpresionAgenciaPermitida(bool EsSociedad, bool ModelosMensuales, int Ejercicio);
// The subject of the draft's mail: "Modelo 303. " with the month or the
// quarter of the stored period (none for a complementary return), then
// "Ejercicio " and the year.
QString AsuntoBorrador303(int PeriodoFichero, bool Mensual, int Ejercicio);

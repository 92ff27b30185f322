#pragma once
// The budget file (450) with no window: whether a period's budget is
// analytic, the comparison of the budget with the ledger's actual figures
// (annual, or monthly by month or accumulated), and the deletion and the
// transfer of a period's budget to another period.
//
// A budget line belongs to a period (EJE), an analytic group (GRU, "-" on
// every line of a budget that is not analytic) and subgroup (SUB, 999999
// for the whole group and on every line of a budget that is not analytic)
// and a chart code (CTA), with twelve months (MES1 January to MES12) and a
// total for the year (TOT); ANALIT is "*" on every line of an analytic
// budget.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "data/Condiciones.h"

inline constexpr int kFicheroPresupuesto = 450;
// The group of every line of a budget that is not analytic.
extern const char* const kGrupoSinAnalitica;
// The subgroup of a whole group's line and of every non-analytic line.
inline constexpr int kSubgrupoGrupo = 999999;

// "*" when the company keeps analytic accounting and file 450 holds a line
// of the period whose ANALIT is "*"; empty otherwise (without analytic
// accounting file 450 is not read). Needs no screen.
void ComprobarPeriodoActualConAnalitica(const QString& Ejercicio, QString& Resultado);
QString ComprobarPeriodoActualConAnalitica(const QString& Ejercicio);

// True when file 450 holds at least one line of the period.
bool PeriodoConPresupuesto(const QString& Ejercicio);

// The months added in order, rounded after each addition.
double SumaMesesPresupuesto(const double (&Meses)[12]);

// A line's subgroup as stored: 0 (none typed) stands for the whole group.
inline int SubgrupoGuardado(int Subgrupo) { return Subgrupo == 0 ? kSubgrupoGrupo : Subgrupo; }

// A code typed in a budget's code field: longer than the auxiliary
// accounts' digits (4 when there are none) it is an abbreviated
// subaccount, expanded to the chart's digits; shorter it stands as typed.
QString CodigoPresupuestoTecleado(const QString& Codigo, int DigitosAuxiliar, int DigitosPlan);

// One code of the chart look-up ("Plan_132").
struct TCodigoPlan {
  QString Codigo;
  QString Nombre;
  QString NombreComercial;
  QString NIF;
};
// Every group, subgroup, account, auxiliary account (of DigitosAuxiliar
// digits; none when 0) and subaccount of the chart files given (groups,
// subgroups, accounts, auxiliary accounts, subaccounts), in that order.
QList<TCodigoPlan> LeerPlanPresupuesto(int Grupos, int Subgrupos, int Cuentas, int Auxiliares, int Subcuentas,
                                       int DigitosAuxiliar);

// ---------------------------------------------------------------------
// Comparison with the ledger.

// Messages of the checks before a comparison.
extern const char* const kFaltaPeriodoComparativo;
extern const char* const kFaltaTipoComparativo;
extern const char* const kFaltaCalculoComparativo;

// The actual figures of a line whose subaccount begins with one of these
// count as credit minus debit.
bool EsCodigoIngresoPresupuesto(const QString& Subcuenta);

// The budgeted code that takes a subaccount's lines: the first budgeted
// code, in ascending order, that the subaccount begins with (so the
// shortest when codes overlap); empty when none. At most twelve look-ups.
QString CodigoPresupuestoDe(const QSet<QString>& Codigos, const QString& Subcuenta);

// The deviation percentage: Calculo 1 over the budget, 2 over the actual
// figure; 0 when the divisor is 0.
double DesviacionPresupuesto(int Calculo, double Presupuesto, double Real);

// A LIKE pattern that matches the texts beginning with Codigo, with "%",
// "_" and the escape character "!" escaped, and the condition "Columna
// LIKE pattern ESCAPE '!'" with the pattern bound.
QString PatronPrefijo(const QString& Codigo);
TCondicion CondicionPrefijo(const QString& Codigo);  // over CTA

// Up to this many budgeted codes the monthly comparison narrows the actual
// lines in the query with one LIKE each; above it, the lines of the code
// range are read in one ordered pass and matched in memory (the same rows,
// and no statement outgrows an engine's parameter or length limits).
inline constexpr int kMaximoPrefijosConsulta = 100;

struct TSeleccionComparativo {
  QString Periodo;
  int Tipo = 1;          // 1 monthly ("Mensual"), 2 annual ("Anual")
  int TipoListado = 1;   // 1 accumulated, 2 month by month
  int Mes = 12;          // last month of the monthly kind; 0 as 12
  QString SubcuentaInicial;
  QString SubcuentaFinal;
  int Calculo = 1;       // 1 over the budget, 2 over the actual figure
  int Doble = 1;         // 1 normal entries, 2 both, 3 'D' only
  QString Grupo;         // analytic group: actual figures from file 25
  int Subgrupo = 0;
  bool SiExcel = false;  // spreadsheet output: no spacing rows
};

// The first message of the checks that stop a comparison; empty when it
// may run.
QString ComprobarDatosComparativo(const TSeleccionComparativo& Seleccion);

// Each row of "Informe_133": the annual kind fills Presupuesto, Real and
// Desviacion (Linea 0); the monthly kind fills Linea 1 "Presupuestado",
// 2 "Contabilizado", 3 "% Desviación" (and 4 and 5, empty spacing rows)
// with the months in Meses[0..11] and the total in Meses[12].
struct TFilaComparativo {
  QString Cuenta;
  int Linea = 0;
  QString Nombre;
  QString Texto;
  double Presupuesto = 0.0;
  double Real = 0.0;
  double Desviacion = 0.0;
  double Meses[13] = {};
};

struct TComparativo {
  QList<TFilaComparativo> Filas;  // in "CTA" or "CTA,LIN" order
  int Codigos = 0;                // budgeted codes
  bool Cancelado = false;
};

// The progress texts; true to cancel.
using TProgresoPresupuesto = std::function<bool(const QString& Texto)>;

// The budgeted codes of a period with the name of each (file 450, "CTA"
// order, the first name read for a code).
QList<QPair<QString, QString>> CuentasPresupuestadas(const QString& Periodo);

// The conditions of the budget lines and of the actual lines (file 25 with
// a group, else file 7) of a comparison ending on FechaFinal; Prefijos the
// budgeted codes whose LIKE conditions narrow the monthly kind (none for
// the annual kind or above kMaximoPrefijosConsulta).
TCadenaFiltro FiltroPresupuestoComparativo(const TSeleccionComparativo& Seleccion);
TCadenaFiltro FiltroRealComparativo(const TSeleccionComparativo& Seleccion, int FechaInicial, int FechaFinal,
                                    const QStringList& Prefijos);

// The two comparisons. The period is made current first (its dates bound
// the actual lines); Nombres gives each code's name ("Plan_133"), the
// line's own name standing in for a code missing there.
TComparativo GenerarComparativoAnual(const TSeleccionComparativo& Seleccion, const QHash<QString, QString>& Nombres,
                                     const TProgresoPresupuesto& Progreso = {});
TComparativo GenerarComparativoMensual(const TSeleccionComparativo& Seleccion,
                                       const QHash<QString, QString>& Nombres,
                                       const TProgresoPresupuesto& Progreso = {});

// ---------------------------------------------------------------------
// Deletion and transfer.

extern const char* const kFaltanDatosTraspaso;
extern const char* const kFaltaOrigenTraspaso;
extern const char* const kFaltaDestinoTraspaso;
extern const char* const kOrigenSinPresupuesto;
extern const char* const kMismoPeriodoTraspaso;
extern const char* const kTraspasoConSinAnalitica;

// The lines of a period that a process takes: with the analytic panel
// shown, the group when given and the subgroup when not 0; without it,
// every line (deletion) or the lines of a budget that is not analytic
// (transfer: GRU "-", SUB 999999).
struct TSeleccionPresupuesto {
  QString Periodo;
  bool PanelAnalitica = false;
  QString Grupo;
  int Subgrupo = 0;
  bool SoloSinAnalitica = false;  // the transfer's rule without the panel
};
TCadenaFiltro FiltroSeleccionPresupuesto(const TSeleccionPresupuesto& Seleccion);

struct TResultadoPresupuesto {
  int Lineas = 0;
  bool Cancelado = false;
};

// Deletes the selected lines in one transaction; Progreso hears "Borrando
// datos ya existentes: " + CTA after each line and may stop the run (the
// lines deleted so far stay deleted).
TResultadoPresupuesto EliminarPresupuesto(const TSeleccionPresupuesto& Seleccion,
                                          const TProgresoPresupuesto& Progreso = {});

struct TPeticionTraspaso {
  QString Origen;
  QString Destino;
  double Porcentaje = 0.0;
  bool PanelAnalitica = false;
  QString Grupo;
  int Subgrupo = 0;
};

// The checks before the confirmation: the two lines of the message that
// stops the transfer (empty when it may go on) and the field to go to
// (1 origin, 2 destination).
struct TComprobacionTraspaso {
  QString Linea1;
  QString Linea2;
  int Campo = 0;
  bool Valida() const { return Linea1.isEmpty(); }
};
TComprobacionTraspaso ComprobarTraspaso(const TPeticionTraspaso& Peticion);

// A value revalued by the percentage: R(amount x (1 + p / 100)), or as it
// is when p is 0.
double RevalorizarPresupuesto(double Importe, double Porcentaje);

// Deletes the destination's selected lines, then copies the origin's
// selected lines into the destination, revalued, all in one transaction;
// Progreso hears "Borrando datos ya existentes: " and "Traspasando datos: "
// + CTA. A cancel keeps what was done (a cancel while deleting skips the
// copy). Refused, nothing done, when ComprobarTraspaso refuses.
struct TResultadoTraspaso {
  TComprobacionTraspaso Comprobacion;
  int Borradas = 0;
  int Copiadas = 0;
  bool Cancelado = false;
};
TResultadoTraspaso TraspasarPresupuesto(const TPeticionTraspaso& Peticion, const TProgresoPresupuesto& Progreso = {});

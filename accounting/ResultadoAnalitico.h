#pragma once
// The analytic result and the analytic journal with no window. The result
// sums the analytic lines of the journal (file 25) of a date range by
// analytic group, subgroup and account cut to a number of digits, a line
// that names a distribution table spread over the table's groups and
// subgroups (file 44) by its percentages, each share rounded. The journal
// lists the lines as stored, in one of four layouts; here are its
// conditions, its orders and the document text of its series column.

#include <QList>
#include <QString>
#include <functional>

#include "data/Condiciones.h"

// The message of a number of digits outside 1 to 12.
extern const char* const kDigitosResultadoFuera;
extern const char* const kFaltaPeriodoResultado;

struct TSeleccionResultado {
  int FechaInicial = 0;
  int FechaFinal = 0;
  int Digitos = 0;
  int Doble = 1;
  bool SoloGI = false;    // subaccounts of the chart's groups 6 and 7 only
  QString Tabla;          // distribution table (file 26)
  QString Grupo;          // analytic group (file 443)
  int Subgrupo = 0;
  QString Serie;
  int FicheroSubcuentas = 415;  // 415, or 5 for the former chart
};

// The subaccount file of the joined names: 5 for the former chart, 415
// otherwise (no other number reaches a column name).
int FicheroSubcuentasResultado(int Fichero);

// The conditions of the analytic lines read (file 25).
TCadenaFiltro FiltroResultadoExplotacion(const TSeleccionResultado& Seleccion);
// The joined names of the subaccount's name and chart group.
QString CampoNombreSubcuenta(int FicheroSubcuentas);
QString CampoGrupoSubcuenta(int FicheroSubcuentas);

// One row of "Informe13".
struct TFilaResultado {
  QString Grupo;
  int Subgrupo = 0;
  QString Cuenta;
  double Debe = 0.0;
  double Haber = 0.0;
  double Saldo = 0.0;
  QString Nombre;
};

struct TResultadoExplotacion {
  QList<TFilaResultado> Filas;  // in "GRU,SUB,CTA" order
  bool Cancelado = false;
  QString Error;  // a selection refused before reading (nothing read)
};

// Progreso hears "Fecha: " + dd/mm/yyyy of each line; true to cancel.
// The account names by level: Digitos 1, 2, 3 from files 411, 412, 413,
// the auxiliary accounts' digits from 449, the chart's digits the line's
// subaccount name; each name read once per run. The table lines are read
// once per table code for the run.
TResultadoExplotacion CalcularResultadoExplotacion(const TSeleccionResultado& Seleccion,
                                                   const std::function<bool(const QString&)>& Progreso = {});

// The title of the result and of the journal.
QString TituloResultadoAnalitico(int FechaInicial, int FechaFinal);
QString TituloDiarioAnalitico(int FechaInicial, int FechaFinal);

// The analytic journal's selection.
struct TSeleccionDiarioAnalitico {
  int FechaInicial = 0;
  int FechaFinal = 0;
  int Ordenacion = 1;  // 1 by date, 2 by document
  int Agrupacion = 1;  // 1 none, 2 group, 3 group and subgroup, 4 table
  int Doble = 1;
  QString Serie;
  QString GastosIngresos;
  QString ClienteProveedor;
  QString Grupo;
  int Subgrupo = 0;
  QString Tabla;
};
TCadenaFiltro FiltroDiarioAnalitico(const TSeleccionDiarioAnalitico& Seleccion);
QString OrdenDiarioAnalitico(int Agrupacion, int Ordenacion);
// The series column of each layout (1 to 4) in the listing's tags.
int ColumnaSerieDiarioAnalitico(int Agrupacion);
// The document text printed in the series column: "TE.125".
QString DocumentoAnalitico(const QString& Serie, qint64 Documento);

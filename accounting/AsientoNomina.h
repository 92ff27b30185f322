#pragma once
// The journal entry of one payroll run of the payroll program: the header,
// the fourteen kinds of line (one line per concept, or one per worker when
// the kind's account parameter is a prefix of up to three digits), the
// cost-centre splits of the debit lines, and the entry's key written back
// into the payroll-posting record (file 11). The payroll database must be
// attached (files 1002, 1013, 1018, 1019, 1043 and 1440 open, the payroll
// program's files 1000 + n, accounting/EmpresaAdjunta.h).
//
// The whole generation runs under one posting guard on the company (the
// save of the payroll-posting record joins it): the old entry deleted,
// the new one written and the key written back, or nothing. A refusal
// raises ErrorRechazo with its text, which rolls back the whole save.

#include <QList>
#include <QString>

#include "data/Condiciones.h"

// The amounts of the entry, one a kind of line, and the totals.
struct TImportesNomina {
  double SueldosySalarios = 0.0;  // DEBSS
  double Exento = 0.0;            // DEBDIE
  double Indemnizacion = 0.0;     // DEBIND
  double SSocialTrabajador = 0.0; // HABSS
  double IRPF = 0.0;              // HABIRP
  double Anticipos = 0.0;         // HABANT
  double CuotaSindical = 0.0;     // HABSIN
  double OtrasDeducciones = 0.0;  // HABOD
  double Remuneraciones = 0.0;    // HABRPP
  double PeriodificacionPagas = 0.0;  // DEBPP
  double ProrratasDebe = 0.0;         // DEBPRO
  double ProrratasHaber = 0.0;        // HABPRO
  double SSocialEmpresaDebe = 0.0;    // DEBSSE
  double SSocialEmpresaHaber = 0.0;   // HABSSE
  double TotalDebe = 0.0;             // TOTDEB
  double TotalHaber = 0.0;            // TOTHAB
};

// One generation: the run (year and Mes: 1 to 12 a month, 13 and above an
// extra pay, 1000 + n an arrears settlement), the entry's date, the key
// the payroll-posting record held before this save (read before the bar
// wrote it), whether the record is new, the amounts, the payroll
// companies (0 entries ignored), the run's description and the
// union-dues and advance concepts (0 when their accounts are not set).
struct TPeticionAsientoNomina {
  int Ano = 0;
  int Mes = 0;
  int Fecha = 0;
  QString Ejercicio;
  QString Serie;
  int Documento = 0;
  bool Insertar = false;
  TImportesNomina Importes;
  QList<int> Empresas;
  QString NombredelMes;
  int CuotaSindical = 0;
  int Anticipos = 0;
};

// The key of the entry written.
struct TAsientoNominaGenerado {
  QString Periodo;
  QString Serie;
  int Documento = 0;
};

// The texts of the refusals.
extern const char* const kNominaSinEjercicio;
extern const char* const kNominaEjercicioCerrado;
extern const char* const kNominaPeriodoCerrado;

// EMP equal to each payroll company of the list (0 ignored), joined by
// OR; none matches when the list has none.
TCondicion CondicionEmpresasNomina(const QList<int>& Empresas);

// The conditions of one run on the results (1018) and their lines (1019):
// its year, its month and the payroll companies, every value bound.
TCadenaFiltro FiltroEjecucionNomina(int Ano, int Mes, const QList<int>& Empresas);

// The columns the generation reads of the results and of their lines, the
// worker's name and account number joined from file 1013.
QString CamposResultadosNomina();
QString CamposLineasNomina();

// Generates the entry of the run under the progress window "Generando
// asiento de la nómina". Raises ErrorRechazo when the posting is refused
// (no period for the date, period closed or month locked, the old entry's
// period closed, more than 100 splits for one line or more than 100 rows
// in a split table), ErrorBaseDatos on an engine error; nothing is
// written then.
TAsientoNominaGenerado GenerarAsientoNomina(const TPeticionAsientoNomina& Peticion);

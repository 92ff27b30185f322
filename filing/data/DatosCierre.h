#pragma once
// The closing data of the annual accounts (file 414, one record per
// period): the figures a new record is proposed from the ledger, the
// previous period's record and the payroll program's contracts, the two
// totals, and the application of the result copied into document 27 of
// file 410 after every save.

#include <QList>
#include <QString>
#include <array>
#include <optional>

class TEmpresaAdjunta;

// Whether the program runs as the accounting program: its code is not
// "VEROVA" and the installation kind is neither 1 nor 3. Otherwise the
// closing data are typed, never computed from the ledger.
bool ProgramaContable(const QString& Aplicacion, int TipoInstalacion);

// One line of a profit-and-loss regularisation entry.
struct TLineaResultado {
  QString Cuenta;
  double Debe = 0;
  double Haber = 0;
};
// The result (accounts "129...") and the corporate tax ("630...") of the
// lines, credit minus debit, the running total rounded at each addition.
struct TResultadoCierre {
  double Resultado = 0;
  double Impuesto = 0;
};
TResultadoCierre SumarResultadoCierre(const QList<TLineaResultado>& Lineas);
// SIT5: result + tax + adjustments - offset of losses, rounded.
double BaseImponibleCierre(double Resultado, double Impuesto, double Ajustes, double Compensacion);
// APL8: the seven application lines, rounded.
double TotalAplicacionCierre(const std::array<double, 7>& Aplicacion);

// One payroll contract as the staff figures read it.
struct TContratoNomina {
  int Alta = 0;       // ALT, yyyymmdd
  int Fin = 0;        // FIN, 0 while open
  int Seguridad = 0;  // SEG of the contract type: 1 to 399 permanent
  double Peso = 0;    // PORTIE, 0 taken as 1
  int Minusvalia = 0; // TIPMIN of the employee, 33 or more counts
  int Sexo = 0;       // SEX of the employee, 2 women
  QString Autonomo;   // AUT of the employee, "*" left out
};
struct TPersonalCierre {
  double Fijo = 0;
  double NoFijo = 0;
  double Discapacidad = 0;
  int HombresFijo = 0;
  int HombresNoFijo = 0;
  int MujeresFijo = 0;
  int MujeresNoFijo = 0;
};
// The average staff of year Ano (each contract's share of the year,
// rounded to two decimals, times its weight, rounded again) and the staff
// alive on 31 December.
TPersonalCierre CalcularPersonalCierre(const QList<TContratoNomina>& Contratos, int Ano);

// The kind-4 lines of the period without a DOB mark, in date order: one
// query of file 7. Engine errors reach the caller.
QList<TLineaResultado> LeerLineasResultado(const QString& Periodo);

// The capital data of a 414 record.
struct TCapitalCierre {
  double Capital = 0;
  double Desembolsado = 0;
  qint64 Participaciones = 0;
  double Nominal = 0;
};

// The contracts of the linked payroll companies (codes 1 to 5 of the
// company's parameters, those not 0, as one condition of bound values) in
// the payroll database attached with its files 25, 8 and 13; none when
// code 1 is 0 or the database is not attached.
QList<TContratoNomina> LeerContratosNomina(const TEmpresaAdjunta& Nominas, const std::array<int, 5>& Empresas);

// What CalcularDatosCierre proposes for a new record.
struct TDatosCierreCalculados {
  TResultadoCierre Resultado;
  double BaseImponible = 0;  // SIT5 from the result and the tax alone
  int Ano = 0;               // year of the period's start; 0 without period
  std::optional<TCapitalCierre> Capital;
  std::optional<TPersonalCierre> Personal;
};
// The whole proposal of period Periodo: the ledger's result and tax, the
// capital of the previous period's record, and the staff from the payroll
// program when its database is reached (the progress window "Calculando
// datos de personal" around the contracts). The current period is left as
// it was. Writes nothing.
TDatosCierreCalculados CalcularDatosCierre(const QString& Periodo, bool ConNominas = true);

// Boxes 91005 to 91012 of document 27 from APL1 to APL8 (zeros too), then,
// for the accounting program while box 91004 is missing or 0, boxes 91000
// and 91004 with the ledger's result. Inside the caller's transaction;
// engine errors reach the caller as ErrorBaseDatos.
void GrabarAplicacionResultado(const QString& Periodo, const std::array<double, 8>& Aplicacion, bool Contable);

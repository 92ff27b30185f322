#pragma once
// The payment entry of a saved Modelo 111 (file 199): the amount to pay
// leaves the subaccount of the professionals' withholdings and goes to the
// payment account of the company's parameters, in a two-line entry dated
// on the period's last day; the entry's series and number are kept in the
// return, so that every later save re-posts it under them and the delete
// of the return deletes it.
//
// Posted inside the save's transaction under the posting guard: a refusal
// of the posting routines raises ErrorRechazo, and the save rolls back
// with the return and the entry.

#include <QString>
#include <QStringList>

// "Modelo 111 Trimestre 2", "Modelo 111 Mes 3".
QString ConceptoPago111(int Periodo, bool Mensual);
// The last day of the return's period (yyyymmdd); 0 for a period out of
// range.
int FechaAsientoPago111(int Ejercicio, int Periodo, bool Mensual);

// The posting parameters: the series of automatic entries, the
// withholdings' subaccount (debited) and the payment account (credited;
// empty: nothing is posted).
struct TParametrosPago111 {
  QString Serie;
  QString CuentaDebe;
  QString CuentaHaber;
};
// The refusal of the save, as the lines of its message; empty when none.
QStringList ComprobarParametrosPago111(const TParametrosPago111& Parametros);

// One line of the entry.
struct TApuntePago111 {
  QString Cuenta;
  double Debe = 0;
  double Haber = 0;
  QString Contra;
};
// The two lines, the debit first.
QList<TApuntePago111> ApuntesPago111(const TParametrosPago111& Parametros, double Importe);

struct TDatosPago111 {
  int Ejercicio = 0;
  int Periodo = 0;
  int TipoDeclaracion = 1;
  bool Mensual = false;
  QString EjercicioContable;  // the accounting period of the period's last day
  TParametrosPago111 Parametros;
};

struct TEnlacePago111 {
  QString Serie;
  int Documento = 0;
};

// Inside the save's transaction, after the return is written: with a
// payment account, the entry the stored return had is deleted and posted
// again under its series and number (or, for a first entry, the series of
// automatic entries and its next free number, taken by insert), header
// first, then the two lines, then SER and DOC written in the return.
// Without a payment account nothing changes. Returns the link written.
TEnlacePago111 ContabilizarPago111(const TDatosPago111& Datos);

// Inside the delete's transaction: the entry linked to the stored return.
void BorrarAsientoPago111(int Ejercicio, int Periodo, int TipoDeclaracion, const QString& EjercicioContable);

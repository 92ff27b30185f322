#pragma once
// What saving, deleting and recalculating a Modelo 303 from 2014 asks of
// the company's files: the locks of its accounting period, month and VAT
// subaccounts, read fresh each time (another workstation may have set
// them after the return was read), the parameters the settlement entry
// needs, and the removal of a stored return with its lines.

#include <QString>
#include <QStringList>

// The first refusal, as the lines of its message; empty when none.
// The accounting period closed, then the month of FechaFinal locked.
QStringList ComprobarBloqueos303(const QString& EjercicioContable, int FechaFinal);
// The same, then the first of the subaccounts locked on FechaFinal or later
// in file 451 ("La Subcuenta ... está bloqueada hasta el dd/mm/yyyy").
QStringList ComprobarRecalculo303(const QString& EjercicioContable, int FechaFinal, const QStringList& Subcuentas);
// Only the subaccounts' refusal (blank ones are passed over).
QStringList ComprobarSubcuentasBloqueadas(const QStringList& Subcuentas, int FechaFinal);

// The parameters of the settlement entry for a result of box 71: the
// series for automatic processes, then the debtor account for a negative
// result and the creditor account for a positive one.
struct TParametrosAsiento303 {
  QString SerieAutomatica;
  QString CuentaIVADeudor;
  QString CuentaIVAAcreedor;
  QString CuentaProrrata;
};
QStringList ComprobarParametros303(const TParametrosAsiento303& Parametros, double Casilla71);
// A prorrata or non-deductible amount to post needs the prorrata account.
QStringList ComprobarCuentaProrrata303(const TParametrosAsiento303& Parametros, double ProrrataAsiento);

// The return of the key and its lines deleted in one transaction, so that
// no line of an earlier calculation outlives its header.
void BorrarModelo303(int Ejercicio, int Periodo, int TipoDeclaracion);

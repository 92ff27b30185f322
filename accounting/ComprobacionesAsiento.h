#pragma once
// What the entry screen works out from an entry when it is saved or
// deleted: the expense and income total of its lines, whether it has VAT
// lines, the counterpart of every line, the month and subaccount locks
// (file 451), the old VAT rates, the origin word of a generated entry, and
// the matching with the bank statement (file 94) undone.

#include <QList>
#include <QString>
#include <QStringList>

#include "accounting/Periodos.h"

// One line of an entry, as the checks read it.
struct TApunteComprobado {
  QString Subcuenta;
  double Debe = 0.0;
  double Haber = 0.0;
};

// The sum over the lines whose subaccount begins with "6" or "7" of debit
// minus credit, rounded after every addition.
double TotalGastosIngresos(const QList<TApunteComprobado>& Lineas);
// True when a line's subaccount begins with "6" or "7".
bool HayGastosIngresos(const QList<TApunteComprobado>& Lineas);
// True when a line's subaccount begins with "472" or "477".
bool HayLineasIVA(const QList<TApunteComprobado>& Lineas);
// Two amounts differ when their difference, rounded to the currency, is
// not 0.
bool ImportesDistintos(double A, double B);

// The counterpart of every line, in line order: the debit subaccount is the
// subaccount of the first line with a debit, a blank when a later debit
// line has another; the credit subaccount likewise. A line with a debit
// gets the credit subaccount without blanks; then a line with a credit gets
// the debit subaccount without blanks (a line with both ends with that).
// A line with neither keeps Anteriores' value.
QStringList Contrapartidas(const QList<TApunteComprobado>& Lineas, const QStringList& Anteriores);

// The one month-lock rule of every save, delete and posting: the month of
// Fecha marked 1 ("*") is locked for every entry, marked 2 ("P") for the
// invoice entries only.
bool MesBloqueado(const TArreglo<int, 1, 12>& Bloqueos, int Fecha, bool EsFactura);
// The same over a period's MES text as file 20 keeps it.
bool MesBloqueado(const QString& Meses, int Fecha, bool EsFactura);
// The month of Fecha is locked for this entry: value 1, or value 2 when the
// movement type is not 0 (the entry screen's invoice entries).
bool MesBloqueadoAsiento(const TPeriodosLeidos& Periodo, int Fecha, int TipoMovimiento);
// "La modificación de datos del mes de " + the month's name + " está
// bloqueada".
QString TextoMesBloqueado(int Fecha);

// The first line, in order, whose subaccount has a lock record in file 451
// with Fecha on or before the lock's date: true, with that subaccount and
// the lock date.
bool BuscarSubcuentaBloqueada(const QStringList& Subcuentas, int Fecha, QString& Subcuenta, int& FechaBloqueo);

// A VAT percentage of 18 or 8 with an issue date of 1 September 2012 or
// later (an empty date passes).
bool TipoIVAAnterior2012(const QList<double>& Porcentajes, int FechaFactura);

// The word the entry screen names an origin (TIPINT) by; empty for 0.
QString OrigenAsiento(int TipoIntroduccion);

// The matchings of the entry's lines with the bank statement undone: for
// every stored line of the entry with LINPUN 1, every row of file 94 that
// stands for it (period, series, document, line, LIN above 100000): the
// bank movements of its group (same period, subaccount and NUMPUN, LIN
// below 100000) lose their mark and group, the row is deleted, and every
// other journal row of the group gives its file 7 line LINPUN 0 and is
// deleted; the entry's own line gets LINPUN 0 too. Engine errors reach the
// caller; the caller holds the transaction.
void DeshacerPunteo(const QString& Periodo, const QString& Serie, int Documento);

// The stored attached documents of an entry: the files of Carpeta whose
// names begin with the company code, period, series and document joined by
// "_", then "_" (case ignored). Plain names only.
QStringList DocumentosGuardadosAsiento(const QString& Carpeta, const QString& BaseDatos, const QString& Periodo,
                                       const QString& Serie, int Documento);

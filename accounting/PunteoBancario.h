#pragma once
// Pairing of a bank subaccount's journal lines with its bank's statement
// lines, kept per period and subaccount in file 94: the statement lines
// ("Banco", LIN 1 to 99999) and the journal lines of each saved pair
// ("ExtractoBanco", LIN 100000 + n). A journal line that belongs to a
// saved pair carries LINPUN 1 in file 7, the mark that every pairing
// screen honours.
//
// A pair is a group: every line of either table with the same non-zero
// NUMPUN, each marked PUN "*". The work lives in the two in-memory tables
// until it is saved; the save and the removal are one transaction each
// (the marks of the old pairs taken off, the rows of file 94 replaced, the
// marks of the new pairs set), so an engine error leaves file 94 and the
// marks as they were.

#include <QList>
#include <QString>

class TClientDataSet;
struct TMovimientoExtracto;

extern const char* const kDefinicionBanco;
extern const char* const kDefinicionExtractoBanco;

// File 94 keeps the journal lines of the pairs from this line number on,
// so the statement lines stay below it.
constexpr int kPrimeraLineaApunte = 100000;

// The two working tables, open and empty, owned by the caller.
TClientDataSet* CrearTablaBanco();
TClientDataSet* CrearTablaExtractoBanco();

// Empties both tables and fills them with the stored work of the period
// and subaccount: the statement lines, then the journal lines of the saved
// pairs with the contra subaccount's name from FicheroSubcuentas (5 or
// 415). The highest match number met. Engine errors as ErrorBaseDatos.
int CargarPunteoBancario(TClientDataSet* Banco, TClientDataSet* Extracto, const QString& Ejercicio,
                         const QString& Cuenta, int FicheroSubcuentas);

// The highest LIN of a table (0 when empty), whatever its filter.
int UltimaLineaPunteo(TClientDataSet* Tabla);

// True when Nuevos more statement lines fit below kPrimeraLineaApunte.
bool CabenLineasBanco(TClientDataSet* Banco, int Nuevos);
// The refusal of an import that would pass the last statement line.
extern const char* const kDemasiadasLineasBanco;

// Appends one movement as a statement line, unpaired: the charge in
// IMPPAG or the deposit in IMPING. False (nothing added) when no line
// number below kPrimeraLineaApunte is left.
bool GrabarMovimientoBanco(TClientDataSet* Banco, const TMovimientoExtracto& Movimiento);

// Drops the unpaired journal lines of the table, then appends the lines
// of the subaccount in the period whose LINPUN is not 1 (in date, series,
// entry and line order, one query), each with a new line number. The
// number of lines appended.
int IncorporarNoPunteados(TClientDataSet* Extracto, const QString& Ejercicio, const QString& Cuenta,
                          int FicheroSubcuentas);

// Pairs each unpaired statement line, in LIN order, with the first
// unpaired journal line in LIN order whose credit equals its charge (and
// whose debit equals its deposit), amounts as whole cents (units in
// pesetas); dates play no part. Each statement line takes the next match
// number; a journal line paired is not offered again. A line of no amount
// has no counterpart. The number of pairs made.
int PunteoAutomaticoBanco(TClientDataSet* Banco, TClientDataSet* Extracto, int& NumeroPunteo);

// Gives the lines of both tables with those LINs the next match number
// and PUN "*".
void PuntearLineas(TClientDataSet* Banco, const QList<int>& LineasBanco, TClientDataSet* Extracto,
                   const QList<int>& LineasExtracto, int& NumeroPunteo);

// Takes every line of the group off (PUN empty, NUMPUN 0) in both tables.
void DesmarcarGrupoPunteo(TClientDataSet* Banco, TClientDataSet* Extracto, int NumeroPunteo);

// The save: the marks of the stored pairs taken off, the file 94 rows of
// the period and subaccount replaced by the statement lines and the paired
// journal lines, and LINPUN 1 set on those. One transaction; false with the
// engine's text (nothing changed) when it fails.
bool GrabarPunteoBancario(TClientDataSet* Banco, TClientDataSet* Extracto, const QString& Ejercicio,
                          const QString& Cuenta, QString& TextoError);
// The removal of all the work of the period and subaccount: the marks of
// its stored pairs taken off and its file 94 rows deleted. One transaction.
bool BorrarPunteoBancario(const QString& Ejercicio, const QString& Cuenta, QString& TextoError);

// LINPUN 0 on the journal lines of the pairs stored in file 94 for the
// period and subaccount (within the caller's transaction).
void DesmarcarApuntesGrabados(const QString& Ejercicio, const QString& Cuenta);
// LINPUN 1 on the same lines: the marks put back from the stored pairs.
void MarcarApuntesGrabados(const QString& Ejercicio, const QString& Cuenta);

// An amount as whole cents, or whole units when the currency is pesetas:
// the form in which amounts are compared for equality.
qint64 ImporteEnUnidades(double Importe);

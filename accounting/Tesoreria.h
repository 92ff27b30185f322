#pragma once
// The journal entries of a treasury document (header in file 30, lines in
// file 31): one entry of two lines per line of the document, origin
// (TIPINT) 2 and treasury code (CLAOP) the document's number, written in
// the period, the header's series and the line's DOC.

#include <QString>

// The balance "Saldo a la fecha" of a subaccount: the lines of file 7 of
// the period, with Opcion 1 those dated on or before Fecha, with any other
// non-zero option the whole period; without Doble only lines outside the
// 'D' accounting. Each line adds DEB - HAB, rounded. 0 for Opcion 0.
double SaldoCuentaTesoreria(const QString& Periodo, const QString& Cuenta, int Fecha, int Opcion, bool Doble);

// Removes the entries produced by the lines stored in file 31 for the
// period and document number: an entry of the line's series and DOC is
// deleted only when it is this document's own (TIPINT 2, CLAOP the
// number), so an entry typed under a number reused meanwhile stays.
void BorrarAsientosTesoreria(const QString& Periodo, int Numero);

// Posts the entries of the lines stored in file 31 for the document, all
// in the caller's transaction, after BorrarAsientosTesoreria. A line whose
// number another entry holds (taken meanwhile on another workstation)
// takes the next free number of the series, and its DOC is updated in
// file 31; true is returned when any number changed. A refusal of the
// posting raises ErrorBaseDatos with its text.
bool ContabilizarTesoreria(const QString& Periodo, int Numero, const QString& CuentaBanco, bool Doble);

#pragma once
// What a new company starts with: the default records of the reference
// file CONN001.TXT, its first accounting periods, the official-book
// definitions and the chart of accounts of an official plan, copied from
// the shipped reference data into the company's files.
//
// Actual true writes into the open company; false into the company being
// created, opened as the second accounting database (file numbers + 8000).
// Rows are inserted when their key is missing and their columns then
// written, so a second run writes the defaults again. Each routine writes
// in one transaction on the ledger's connection; an engine error reaches
// the caller with nothing written.

#include <QString>

// SoloPeriodosAnteriores true, or TipoInstalacion other than 0: only the
// periods of the two previous years. Otherwise the CONN001.TXT defaults
// (their abbreviated accounts expanded to Digitos digits), the period of
// the current year and the official-book definitions. When CONN001.TXT is
// missing its download package "FICCONUTIL" is asked for first; without it
// the defaults are skipped and the rest is still written. Numbers in the
// file use "." as the decimal point, whatever the program's number format.
void InicializarDatosEmpresa(bool Actual, bool SoloPeriodosAnteriores, int Digitos, int TipoInstalacion);

// The groups, subgroups and accounts of plan 1 to 6 (any other number takes
// every row) from the official charts (system table 907), and for each
// three-digit account its subaccount of DigitosSubcuenta digits and, when
// DigitosAuxiliar is not 0, its auxiliary account of that many digits.
void CrearPlanContable(int Plan, int DigitosSubcuenta, int DigitosAuxiliar, bool Actual);

// The kind of the subaccount of a three-digit account: 3 fixed assets
// (subgroups 20 to 23), 5 goods, 2 suppliers, 1 customers, 4 cash and
// banks, 0 any other.
int TipoSubcuentaPlan(int Cuenta);

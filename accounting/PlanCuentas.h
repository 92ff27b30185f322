#pragma once
// The two charts of accounts a company keeps and the levels of a code.
//
// Periods that start in 2007 or earlier post to the subaccounts of the 1990
// chart (file 5); later periods to those of the 2008 chart (file 415).
// A subaccount code carries its upper levels as prefixes: its first digit
// is the group, the first two the subgroup, the first three the ledger
// account and the first DigitosAuxiliar the auxiliary account.

#include <QString>
#include <QtGlobal>

// Subaccount files of the two charts.
constexpr int FicheroSubcuentas1990 = 5;
constexpr int FicheroSubcuentas2008 = 415;

// The subaccount file of a period by its start year: 415 from 2008 on, 5
// before.
int FicheroSubcuentasPeriodo(int AnoInicial);
// The subaccount file of a date (yyyymmdd) by its year: 415 from 2008 on,
// 5 before; a date of 0 (none given) takes 415.
int FicheroSubcuentasFecha(int Fecha);
// The subaccount file of a screen that works on no period: 415 when it
// holds any subaccount, else 5.
int FicheroSubcuentasPorContenido();

// The levels of a code, as the chart files store them (GRU, SUB, CTA,
// CTAAUX). A level the code is too short for, or that holds anything but
// digits, is 0; so is the auxiliary account when DigitosAuxiliar is 0.
struct TNivelesCodigo {
  qint64 Grupo = 0;
  qint64 Subgrupo = 0;
  qint64 Cuenta = 0;
  qint64 Auxiliar = 0;
  bool operator==(const TNivelesCodigo&) const = default;
};
TNivelesCodigo NivelesCodigo(const QString& Codigo, int DigitosAuxiliar);

// The title a subaccount takes when a posting creates it: that of the
// longest account of the chart's accounts file FicheroCuentas (413, or 3
// for the 1990 chart) that its code begins with and that has a title there,
// an account of four or five digits before its three-digit one; failing
// those, the official title of its three-digit account (list Lista of
// system table 907). Empty when none has one.
QString TituloCuentaDeSubcuenta(int FicheroCuentas, int Lista, const QString& Codigo);

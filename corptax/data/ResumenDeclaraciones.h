#pragma once
// The summary of the corporate-tax program's returns of one year: for every
// company whose stored boxes (that program's file 30, reached as 14030
// through the link) hold a row of the year, the return counts as saved and
// carries its quota (box "C0599") and its net amount (box "C0621"). The
// year's saved companies and their two boxes are read in two ordered
// queries, whatever the number of companies.

#include <QHash>
#include <QString>

struct TDeclaracionResumen {
  bool Grabado = false;
  double Importe599 = 0.0;
  double Importe621 = 0.0;
};

// The saved returns of Ano by company code. A box that is missing, or whose
// text is not an amount, is 0. Engine errors reach the caller.
QHash<int, TDeclaracionResumen> LeerDeclaracionesResumen(int Ano);

// Whether a company's line prints under the option Resultado: 1 every
// return, 2 quota to pay, 3 quota to refund, 4 net to pay, 5 net to refund,
// 6 saved with net zero, 7 not saved.
bool ImprimeDeclaracionResumen(int Resultado, const TDeclaracionResumen& Declaracion);

// The text of listing column 3 ("*" when saved), 4 (the quota) or 5 (the net
// amount), amounts with thousands separators; empty when not saved.
QString ColumnaDeclaracionResumen(int Columna, const TDeclaracionResumen& Declaracion);

// The option's caption, the listing's first subtitle line (none for 1).
QString SubtituloResumenDeclaraciones(int Resultado);

#pragma once
// Amounts in the currency of the open company: pesetas (whole units) or
// euros (cents).

#include <QString>

// The amount rounded to the currency's unit; half a unit rounds away from
// zero. Never -0.
double RedondearImporte(double Importe);
// The amount as text in the program's number format: the currency's
// decimals at least (more are shown as they come), thousands separators
// when asked for.
QString ImporteATexto(bool ConSeparadores, double Importe);

#pragma once
// The official balance sheet of the 1990 chart (screen 38) as a member of
// the statement engine: definition kind 2 on four sides (1 and 3 assets,
// debit minus credit; 2 and 4 liabilities, credit minus debit), lines 1
// to 99 of each side, the closing entry (ASITIP 5) left out of the sums,
// the check over every account outside groups 6 and 7 with its one-line
// message. Nothing of it is stored as a document.

#include <QMap>
#include <QString>

#include "statements/data/CalculoEstado.h"

const TMiembroEstado& MiembroBalanceOficial1990();

// The base of the amount labels that print a definition line on the two
// page forms (the base + "Actual" and + "Anterior"): CampoDebeA, Campo1 to
// Campo25, Campo101, CampoHaberF and so on by the forms' rule; empty for a
// line that is computed but never printed.
QString EtiquetaLinea1990(int Numero);
// The page that prints a line: 1 for sides 1 and 2, 2 for sides 3 and 4,
// 0 for a line never printed.
int PaginaLinea1990(int Numero);

// The two grand totals of the forms, over the printed lines only and
// rounded: the assets (sides 1 and 3, "CampoDebe") and the liabilities
// (sides 2 and 4, "CampoHaber"); they are not compared with each other.
struct TTotalesBalance1990 {
  double Debe = 0;
  double Haber = 0;
};
TTotalesBalance1990 TotalesBalance1990(const QMap<int, double>& Importes, const TRedondeoEstado& Redondeo);

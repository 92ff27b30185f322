#pragma once
// The normal balance sheet of cooperatives (screen 271) as a member of the
// statement engine and of the page-image layout: document 38, definition
// kind 31, page code 1058, two sides (NUM 1 to 71 the assets, 101 to 177
// equity and liabilities, up to 40 items a line with "-" and "*"), the
// check of the accounts below group 6 over every entry kind and the sums
// of the exercise's own lines (EJE) without the closing entry, its 148
// lines declared page 2 first (so that CA32AC is the box a save always
// stores), the 34 totals in order, the check of CA71 against CP77, and the
// six template pages of BALANCE_NORMAL in the normal cooperative pack.
// The line table (texts, totals and their formulas) is the one the
// detailed-format listing of the same statement reads.

#include <QList>
#include <QString>

#include "statements/data/CalculoEstado.h"
#include "statements/data/PaginasPantalla.h"

// A line of a cooperative statement's table: its number on its side, its
// text verbatim (leading blanks kept) and whether it is a total.
struct TLineaCooperativa {
  int Numero;
  const char* Texto;
  bool Total;
};

// The lines of side 1 ("ACTIVO", 71) or side 2 ("PATRIMONIO NETO Y
// PASIVO", 77), in order.
const QList<TLineaCooperativa>& LineasBalanceNormalCooperativa(int Lado);
// The totals of a side in the order they are applied: each line with the
// lines it sums.
const QList<QPair<int, QList<int>>>& TotalesBalanceNormalCooperativa(int Lado);

const TMiembroEstado& MiembroBalanceNormalCooperativa();
// Four pages of 800, 1015, 750 and 1300 pixels over "PBALANCE_NORMAL1" to
// "4" of the cooperative pack, rows 22.5 pixels apart from 55, the boxes
// at 424, 546 and 667.
const TDisposicionPaginas& DisposicionBalanceNormalCooperativa();
// The page (1 to 6) of the template that prints a line (CA01, CP48).
int PaginaImpresaBalanceNormalCooperativa(const QString& Linea);

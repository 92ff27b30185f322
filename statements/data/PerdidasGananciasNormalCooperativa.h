#pragma once
// The normal profit and loss account of cooperatives (screen 272) as a
// member of the statement engine and of the page-image layout: document
// 39, definition kind 32, page code 23, one group "C" of 61 lines (credit
// minus debit, reversed by "-"), the check and the sums over groups 6 and
// 7 of the exercise's own journal lines (EJE) with the profit-and-loss
// entries (ASITIP 4) left out of the sums, definition lines 1 to 99 read
// (a line beyond 61 is summed and shown nowhere), the 2008 previous column
// from the previous exercise's regularisation balances (file 23 through
// file 404), the 18 totals in order, C02AC the box a save always stores,
// and its two template pages. The line table (texts, totals and their
// formulas) is the one the detailed-format listing of the same statement
// reads.

#include <QList>
#include <QPair>

#include "statements/data/BalanceNormalCooperativa.h"

// The 61 lines in order.
const QList<TLineaCooperativa>& LineasPerdidasGananciasNormalCooperativa();
// The totals in the order they are applied: each line with the lines it
// sums.
const QList<QPair<int, QList<int>>>& TotalesPerdidasGananciasNormalCooperativa();

const TMiembroEstado& MiembroPerdidasGananciasNormalCooperativa();
// Two pages of 960 and 760 pixels over "PPYG_NORMAL1" and "2" of the
// cooperative pack (lines 1 to 35 and 36 to 61), rows 24 pixels apart
// from 55, the boxes at 424, 546 and 667.
const TDisposicionPaginas& DisposicionPerdidasGananciasNormalCooperativa();
// The printed page (1 or 2) of a line (C01).
int PaginaImpresaPerdidasGananciasNormalCooperativa(const QString& Linea);

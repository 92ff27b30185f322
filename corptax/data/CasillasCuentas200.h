#pragma once
// The statement figures of a corporate-tax return: which box of pages 3 to
// 11 each line of a saved statement document (file 410) fills, as one
// table per statement and accounts model, and the loading of the period's
// documents into the "B" labels of those boxes. The tables are the year's
// design data: a year whose statements differ gives its own rows here.
//
// Models: 1 the SME accounts (TipodePlan not 2: balance sheet document 5,
// profit and loss 4, changes in equity 2; the income and expense statement
// is not read), 2 the abridged accounts (documents 7, 6, 3 and 1).

#include <QMap>

struct TContextoImpuesto200;

// Box -> statement line of each table (0 or absent: the box takes no
// line), by model (index 0 the SME model, 1 the abridged one).
struct TTablasCuentas200 {
  QMap<int, int> BalanceActivo[2];  // boxes 101 to 180, lines up to 3000
  QMap<int, int> BalancePasivo[2];  // boxes 185 to 252, line without its 3000
  QMap<int, int> PyG[2];            // boxes 255 to 333
  QMap<int, int> PatNet1;           // boxes 336 to 355 (abridged model only)
  QMap<int, int> PatNet2[2];        // boxes 380 to 742 (645 in 2012), cell 6RRCC
};

// The tables of a year's return (2013, and the years that share its
// statements; 2011 the 2010 assets and profit and loss with the 2012
// liabilities, income and expense and changes in equity).
const TTablasCuentas200& InicializarCasillasCuentas(int Ejercicio);
// The tables of the 2010 return, and of 2009 (the 2010 ones with the
// profit and loss result on box 329).
TTablasCuentas200 TablasCuentas2010();
TTablasCuentas200 TablasCuentas2009();

// The box of a document line: kind 1 the balance sheet (a line above 3000
// is a liability, searched without its 3000), 2 profit and loss, 3 income
// and expense (the model is not used), 4 changes in equity; the lowest box
// whose entry equals the line, 0 for none or another kind.
int BuscarCasillaDocumento(const TTablasCuentas200& Tablas, int Tipo, int Modelo, int Linea);

// The balance sheet and the profit and loss documents of the period into
// the labels "B" + box (non-zero amounts only, with thousands
// separators). While the profit and loss document is read, Importe175 to
// Importe179 take its lines 12, 8, 9, 11 and 42 whatever their amount and
// HayDocumentoPyG tells whether it has any row; when it has, the seven
// subtotal labels B0266 ... B0319 are recomputed from the labels just
// filled. One query per document, values bound.
void LeerDocumentosCuentas200(TContextoImpuesto200& Contexto);
// After the result: B0327 (and, for the abridged model, the box after the
// result) show the text of the year's result box (B0333, B0329 in 2009);
// the abridged model's income and expense document; the changes in equity
// into "B" + (box + 2000).
void LeerDocumentosPatrimonio200(TContextoImpuesto200& Contexto);

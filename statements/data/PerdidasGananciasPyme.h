#pragma once
// The profit and loss account PYME of the 2010 forms as a member of the
// statement engine: document 4, definition kind 13, one side (credit minus
// debit, reversed by "-"), the check and the sums over groups 6 and 7 with
// the profit-and-loss entries (ASITIP 4) left out of the sums, the 2008
// previous year from the previous exercise's profit-and-loss entry, its 28
// lines with their captions verbatim, the hidden breakdown boxes C30 to
// C64, the six totals in order, no balance check, and the breakdowns of
// the Modelo 200 dialog with their subtotal boxes.

#include <QList>
#include <QString>

#include "statements/data/CalculoEstado.h"
#include "statements/data/TablaMiembro.h"

const TMiembroEstado& MiembroPerdidasGananciasPyme();

// A box of a breakdown: the screen's hidden field (C30), its caption, and
// whether it is a subtotal of the ordinary boxes below it (NoActivas) or
// stands outside every subtotal (NoSumar).
struct TCasillaDesglose {
  QString Campo;
  QString Titulo;
  bool Total = false;
  bool NoSumar = false;
};
// A breakdown button: its tag (1 to 6, + 10 for the previous year), the
// line it splits, the dialog's caption and its boxes from the first.
struct TDesglosePerdidas {
  int Tag = 0;
  QString Linea;
  QString Titulo;
  QList<TCasillaDesglose> Casillas;
};
const QList<TDesglosePerdidas>& DesglosesPerdidasGananciasPyme();
// What the 2010 profit and loss accounts (PYME and abbreviated) share: the
// engine's settings above and the lines and totals of the member's table;
// and the breakdown dialogs of the table, each box with its line's caption.
TMiembroEstado MiembroPerdidasGanancias2010(const TTablaMiembro& Tabla);
QList<TDesglosePerdidas> DesglosesPerdidas(const TTablaMiembro& Tabla);
// The line's amount after a breakdown: the rounded sum of its boxes that
// are not subtotals, from Importes (by box name, C30).
double ImporteLineaDesglose(const TDesglosePerdidas& Desglose, const QMap<QString, double>& Importes,
                            const TRedondeoEstado& Redondeo);

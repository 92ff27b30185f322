#pragma once
// The abridged balance sheet of the 1990 chart (screen 108) as a member of
// the statement engine: definition kind 4 on four sides (1 and 3 assets,
// debit minus credit; 2 and 4 liabilities, credit minus debit), lines 1 to
// 40 of each side, the closing entry (ASITIP 5) left out of the sums, the
// check over every account outside groups 6 and 7. Then the boxes of the
// screen: the detail boxes fed by lines 1 to 13 and 101 to 111, the box
// CampoHaberA8 typed only (it counts in the totals and is never printed)
// and the totals of one column.

#include <QList>
#include <QMap>
#include <QString>

#include "statements/data/CalculoEstado.h"

const TMiembroEstado& MiembroBalanceAbreviado1990();

// A box of the screen: its base name without the column ("CampoDebeA"),
// its caption verbatim, the definition line that fills it (0 for none),
// whether it is computed and whether it prints.
struct TCasillaBalanceAbreviado {
  QString Nombre;
  QString Titulo;
  int Definicion = 0;
  bool Calculada = false;
  bool Impresa = true;
};
// Every box in print order (CampoDebeA ... CampoTotalActivo, CampoHaberA1
// ... CampoTotalPasivo), CampoHaberA8 after CampoHaberA7.
const QList<TCasillaBalanceAbreviado>& CasillasBalanceAbreviado1990();
TCasillaBalanceAbreviado CasillaBalanceAbreviado1990(const QString& Nombre);

// The totals of one column, Importes keyed by base name: the detail boxes
// (and CampoHaberA8) are read, the five computed boxes written, each
// rounded; every amount keeps its sign.
void CalcularTotalesBalanceAbreviado1990(QMap<QString, double>& Importes, const TRedondeoEstado& Redondeo);

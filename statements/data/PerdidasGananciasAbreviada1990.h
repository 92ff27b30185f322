#pragma once
// The abridged profit and loss account of the 1990 chart (screen 102) as a
// member of the statement engine: definition kind 3 on two sides (1 Debe,
// debit minus credit; 2 Haber, credit minus debit), the check and the sums
// over the accounts from 600 to 799, the profit-and-loss entry (ASITIP 4)
// left out of the sums, the one-line message of the check. Then the boxes
// of the screen: the 31 detail boxes fed by lines 1 to 19 and 101 to 112,
// the totals and the result pairs I to VI of one column.

#include <QMap>
#include <QString>
#include <QStringList>

#include "statements/data/CalculoEstado.h"

const TMiembroEstado& MiembroPerdidasGananciasAbreviada1990();

// A box of the screen: its base name without the column ("Campo1",
// "CampoIDebe"), its caption verbatim, the definition line that fills it
// (0 for a computed box).
struct TCasillaPyGAbreviada {
  QString Nombre;
  QString Titulo;
  int Definicion = 0;
};
// Every box in print order: Campo1 to Campo19, the debit totals and
// results, Campo101 to Campo112, the credit totals and results.
const QList<TCasillaPyGAbreviada>& CasillasPyGAbreviada1990();
// The box of a base name (an empty one when there is none).
TCasillaPyGAbreviada CasillaPyGAbreviada1990(const QString& Nombre);

// The totals and results of one column, Importes keyed by base name: the
// detail boxes are read, every computed box written, each value rounded
// and each comparison made on the rounded value. Of every result pair
// (CampoIDebe and CampoIHaber ...) at most one is not 0; a difference of
// exactly 0 leaves both at 0.
void CalcularTotalesPyGAbreviada1990(QMap<QString, double>& Importes, const TRedondeoEstado& Redondeo);

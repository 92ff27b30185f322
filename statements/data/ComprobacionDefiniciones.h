#pragma once
// The checks of the balance-sheet definitions after a save: an account
// group named by two lines of the same balance sheet is reported, one
// message per pair, in the order the lines are compared. Each check works
// on the rows of its kind as file 9 holds them and only reports.

#include <QList>
#include <QString>

#include "statements/data/DefinicionesLibro.h"

// One report: the first line of the information window and the kind's
// second line.
struct TAvisoDefinicion {
  QString Linea1;
  QString Linea2;
  bool operator==(const TAvisoDefinicion&) const = default;
};

// The check of a balance kind (14, 16, 17, 24, 28 or 31; none for any
// other kind): sides 1 (NUM 1 to 60) and 2 (NUM 101 to 160) compared over
// their first lines (29 in kinds 14 and 16, 60 in the others), every item
// against every item of the later lines, its own side first, then side 2;
// a pair is reported when one prefix begins the other within DigitosPlan
// characters, unless the shorter one carries "*" or the pair is the kind's
// exempt one (asset line 11 against line 21 in kind 14, 12 against 22 in
// kind 16). Empty items take no part.
QList<TAvisoDefinicion> ComprobarBalanceLibro(int Tipo, const QList<TFilaDefinicion>& Filas, int DigitosPlan);

QList<TAvisoDefinicion> ComprobarBalancePyme(const QList<TFilaDefinicion>& Filas, int DigitosPlan);
QList<TAvisoDefinicion> ComprobarBalanceAbreviado(const QList<TFilaDefinicion>& Filas, int DigitosPlan);
QList<TAvisoDefinicion> ComprobarBalanceNormal(const QList<TFilaDefinicion>& Filas, int DigitosPlan);
QList<TAvisoDefinicion> ComprobarBalanceAbrevCooperativa(const QList<TFilaDefinicion>& Filas, int DigitosPlan);
QList<TAvisoDefinicion> ComprobarBalancePymCooperativa(const QList<TFilaDefinicion>& Filas, int DigitosPlan);
QList<TAvisoDefinicion> ComprobarBalanceNorCooperativa(const QList<TFilaDefinicion>& Filas, int DigitosPlan);

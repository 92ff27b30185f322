#pragma once
// The official chart listing, with no window: the three-digit accounts of
// system table 907 (its level 3, in code order) with the group and the
// subgroup each belongs to, which the listing heads with their names from
// levels 1 and 2 of the same table.

#include <QList>
#include <QStringList>
#include <QtGlobal>

struct TCuentaPlanOficial {
  qint64 CTA = 0;
  qint64 GRU = 0;  // the code divided by 100
  qint64 SUB = 0;  // the code divided by 10
};

// The group and subgroup of an account code.
TCuentaPlanOficial NivelesPlanOficial(qint64 Cuenta);

// Table 907 read with TIP 3, ordered by COD.
QList<TCuentaPlanOficial> LeerPlanOficial();

// The listing's dataset "Informe" and its column design: the group and
// the subgroup as heading levels, the names joined from 907 levels 1, 2
// and 3.
QString DefinicionInformePlanOficial();
QStringList DisenoListadoPlanOficial();

/*
 * Reads the level 3 accounts of the official chart, works out the parents of each from its code
 * alone, and describes the columns that print them.
 */
#include "accounting/ListadoPlanOficial.h"

#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"

namespace {
constexpr int kPlanOficial = 907;
}  // namespace

// Integer division drops the last digits: account 430 gives group 4 and subgroup 43. This holds
// for three-digit codes only, and the values follow the field order CTA, GRU, SUB.
TCuentaPlanOficial NivelesPlanOficial(qint64 Cuenta) { return {Cuenta, Cuenta / 100, Cuenta / 10}; }

QList<TCuentaPlanOficial> LeerPlanOficial() {
  QList<TCuentaPlanOficial> r;
  const TConsultaAbierta q(AbrirConsulta(kPlanOficial, QStringLiteral("COD"), QStringLiteral("NOM"), 0,
                                         TCadenaFiltro("TIP=3"_sql)));
  if (!q) return r;
  for (q->First(); !q->Eof(); q->Next()) r << NivelesPlanOficial(q->FieldByName(QStringLiteral("COD"))->AsInteger());
  return r;
}

QString DefinicionInformePlanOficial() { return QStringLiteral("I_CTA*,I_GRU,I_SUB"); }

QStringList DisenoListadoPlanOficial() {
  return {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo{7}1{9}2{13}907{14}NOM{15}_1"),
          QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}60{9}2{13}907{14}NOM{15}_2{21}1"),
          QStringLiteral("{1}1{4}CTA{5}Cuenta{7}120{9}2{13}907{14}NOM{15}_3")};
}

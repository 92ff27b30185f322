// The official chart listing's engine: the group and subgroup of an
// account code, and the accounts read from the shipped table 907 (level 3
// only, in code order, each with its levels).

#include <gtest/gtest.h>

#include "accounting/ListadoPlanOficial.h"
#include "app/Aplicacion.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"

namespace {

struct CasoNivel {
  qint64 Cuenta, Grupo, Subgrupo;
};
class NivelesPlanOficialTest : public ::testing::TestWithParam<CasoNivel> {};

TEST_P(NivelesPlanOficialTest, GrupoYSubgrupoPorDivision) {
  const TCuentaPlanOficial c = NivelesPlanOficial(GetParam().Cuenta);
  EXPECT_EQ(c.CTA, GetParam().Cuenta);
  EXPECT_EQ(c.GRU, GetParam().Grupo);
  EXPECT_EQ(c.SUB, GetParam().Subgrupo);
}

INSTANTIATE_TEST_SUITE_P(Cuentas, NivelesPlanOficialTest,
                         ::testing::Values(CasoNivel{572, 5, 57}, CasoNivel{100, 1, 10}, CasoNivel{109, 1, 10},
                                           CasoNivel{999, 9, 99}, CasoNivel{430, 4, 43}));

TEST(ListadoPlanOficial, DisenoConLosTresNiveles) {
  EXPECT_EQ(DefinicionInformePlanOficial(), "I_CTA*,I_GRU,I_SUB");
  EXPECT_EQ(DisenoListadoPlanOficial(),
            (QStringList{"{1}1{3}1{4}GRU{5}Grupo{7}1{9}2{13}907{14}NOM{15}_1",
                         "{1}1{4}SUB{5}Subgrupo{7}60{9}2{13}907{14}NOM{15}_2{21}1",
                         "{1}1{4}CTA{5}Cuenta{7}120{9}2{13}907{14}NOM{15}_3"}));
}

TEST(ListadoPlanOficial, LasCuentasDeLaTablaInstalada) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  TAplicacion a;
  SituarEnRaiz(a, raiz);
  const QList<TCuentaPlanOficial> c = LeerPlanOficial();
  ASSERT_FALSE(c.isEmpty());
  qint64 anterior = 0;
  bool hay572 = false;
  for (const TCuentaPlanOficial& x : c) {
    // Three-digit accounts only, ascending, each with its levels.
    EXPECT_GE(x.CTA, 100);
    EXPECT_LE(x.CTA, 999);
    EXPECT_GT(x.CTA, anterior);
    EXPECT_EQ(x.GRU, x.CTA / 100);
    EXPECT_EQ(x.SUB, x.CTA / 10);
    anterior = x.CTA;
    hay572 = hay572 || x.CTA == 572;
  }
  EXPECT_TRUE(hay572);
}

}  // namespace

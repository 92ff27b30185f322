/*
 * Checks the shared period state and two conversions, from a text to locked months and from a
 * number to a currency. The current period, the array of periods read and its counter are all
 * changed through returned references, so the fixture resets them around each of its tests. The
 * conversions depend only on their argument.
 */
#include <gtest/gtest.h>

#include "common/Periodos.h"

namespace {

class PeriodosTest : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciarPeriodos(); }
  void TearDown() override { ReiniciarPeriodos(); }
};

TEST_F(PeriodosTest, InicializarVaciaLaCacheYSoloElCodigoActual) {
  PeriodoActual().Codigo = QStringLiteral("2015");
  PeriodoActual().Nombre = QStringLiteral("Ejercicio 2015");
  PeriodoActual().MesBloqueado[3] = 1;
  PeriodosLeidos()[1].Codigo = QStringLiteral("2015");
  NumeroPeriodosLeidos() = 1;
  InicializarPeriodosLeidos();
  EXPECT_EQ(NumeroPeriodosLeidos(), 0);
  EXPECT_TRUE(PeriodoActual().Codigo.isEmpty());
  // Only the code was cleared: an empty Codigo does not mean that the other fields are blank.
  EXPECT_EQ(PeriodoActual().Nombre, QStringLiteral("Ejercicio 2015"));
  EXPECT_EQ(PeriodoActual().MesBloqueado[3], 1);
}

TEST_F(PeriodosTest, ReiniciarDejaTodoComoAlEmpezar) {
  PeriodoActual().Codigo = QStringLiteral("2015");
  PeriodoActual().Prorrata = 80.0;
  // The full reset must also blank the entries themselves, not just set the counter to 0.
  PeriodosLeidos()[10].Nombre = QStringLiteral("x");
  NumeroPeriodosLeidos() = 10;
  ReiniciarPeriodos();
  EXPECT_TRUE(PeriodoActual().Codigo.isEmpty());
  EXPECT_EQ(PeriodoActual().Prorrata, 0.0);
  EXPECT_TRUE(PeriodosLeidos()[10].Nombre.isEmpty());
  EXPECT_EQ(NumeroPeriodosLeidos(), 0);
}

struct CasoMeses {
  const char* mes;
  int esperados[12];
};

class MesesBloqueadosTest : public ::testing::TestWithParam<CasoMeses> {};

TEST_P(MesesBloqueadosTest, UnCaracterPorMes) {
  const CasoMeses& c = GetParam();
  const TArreglo<int, 1, 12> meses = MesesBloqueados(QString::fromLatin1(c.mes));
  // The result is indexed from 1 and the expected C array from 0, hence mes - 1.
  for (int mes = 1; mes <= 12; ++mes) EXPECT_EQ(meses[mes], c.esperados[mes - 1]) << "mes " << mes;
}

// "*" gives 1, "P" gives 2 and other characters 0. In " * N S-P****P" the asterisk is in position
// 2, the P in 8 and four asterisks in 9 to 12; the final P is the thirteenth character and is
// ignored. A short text leaves the remaining months at 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, MesesBloqueadosTest,
    ::testing::Values(CasoMeses{"*P", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      // A lower-case p is dropped before the positions count.
                      CasoMeses{"*p*", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      CasoMeses{"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      CasoMeses{" * N S-P****P", {0, 1, 0, 0, 0, 0, 0, 2, 1, 1, 1, 1}},
                      CasoMeses{"************P", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}));

TEST(MonedaDePeriodoTest, UnoPesetasLoDemasEuros) {
  EXPECT_EQ(MonedaDePeriodo(1), MoPesetas);
  EXPECT_EQ(MonedaDePeriodo(2), MoEuros);
  // Zero takes the fallback too.
  EXPECT_EQ(MonedaDePeriodo(0), MoEuros);
}

}  // namespace

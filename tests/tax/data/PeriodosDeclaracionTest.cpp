// The periods of the periodic returns: days, texts, the last period, who
// files monthly and the period proposed on opening.

#include <gtest/gtest.h>

#include "tax/data/PeriodosDeclaracion.h"

namespace {

struct TCasoDias {
  int Ejercicio, Periodo;
  bool Mensual;
  int Primero, Ultimo;
  const char* Texto;
};

class DiasPeriodo : public ::testing::TestWithParam<TCasoDias> {};

TEST_P(DiasPeriodo, PrimerYUltimoDiaYTexto) {
  const TCasoDias& k = GetParam();
  EXPECT_EQ(PrimerDiaPeriodoDeclaracion(k.Ejercicio, k.Periodo, k.Mensual), k.Primero);
  EXPECT_EQ(UltimoDiaPeriodoDeclaracion(k.Ejercicio, k.Periodo, k.Mensual), k.Ultimo);
  EXPECT_EQ(TextoPeriodoDeclaracion(k.Periodo, k.Mensual), QString::fromUtf8(k.Texto));
}

INSTANTIATE_TEST_SUITE_P(Tabla, DiasPeriodo,
                         ::testing::Values(TCasoDias{2016, 2, true, 20160201, 20160229, "02"},
                                           TCasoDias{2015, 2, true, 20150201, 20150228, "02"},
                                           TCasoDias{2015, 5, true, 20150501, 20150531, "05"},
                                           TCasoDias{2015, 12, true, 20151201, 20151231, "12"},
                                           TCasoDias{2015, 1, false, 20150101, 20150331, "1T"},
                                           TCasoDias{2015, 2, false, 20150401, 20150630, "2T"},
                                           TCasoDias{2015, 3, false, 20150701, 20150930, "3T"},
                                           TCasoDias{2015, 4, false, 20151001, 20151231, "4T"}));

TEST(PeriodosDeclaracion, UltimoPeriodoYDeclarantesMensuales) {
  EXPECT_EQ(UltimoPeriodoDeclaracion(true), 12);
  EXPECT_EQ(UltimoPeriodoDeclaracion(false), 4);
  EXPECT_EQ(TextoPeriodoDeclaracion(0, false), QString());
  // The VAT returns count the monthly-refund register; the withholding
  // returns do not.
  EXPECT_TRUE(DeclaranteMensualIVA(false, true));
  EXPECT_TRUE(DeclaranteMensualIVA(true, false));
  EXPECT_FALSE(DeclaranteMensualIVA(false, false));
  EXPECT_FALSE(DeclaranteMensualRetenciones(false));
  EXPECT_TRUE(DeclaranteMensualRetenciones(true));
}

struct TCasoPropuesto {
  int Hoy;
  bool Mensual;
  int Ejercicio, Periodo;
};

class Propuesto : public ::testing::TestWithParam<TCasoPropuesto> {};

TEST_P(Propuesto, ElPeriodoQueSeProponeAlAbrir) {
  const TCasoPropuesto& k = GetParam();
  const TPeriodoPropuesto p = PeriodoPropuesto(k.Hoy, k.Mensual);
  EXPECT_EQ(p.Ejercicio, k.Ejercicio);
  EXPECT_EQ(p.Periodo, k.Periodo);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Propuesto,
                         ::testing::Values(TCasoPropuesto{20150715, false, 2015, 2},
                                           TCasoPropuesto{20160110, false, 2015, 4},
                                           TCasoPropuesto{20160110, true, 2015, 12},
                                           TCasoPropuesto{20150715, true, 2015, 6},
                                           TCasoPropuesto{20150228, false, 2015, 1},
                                           TCasoPropuesto{20150430, false, 2015, 1},
                                           TCasoPropuesto{20150801, false, 2015, 3},
                                           TCasoPropuesto{20151115, false, 2015, 4},
                                           TCasoPropuesto{20151231, false, 2015, 4}));

}  // namespace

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

// The day the proposal is made from, and the return proposed on it, for a
// company whose current exercise runs from Inicio to Final.
struct TCasoEjercicio {
  const char* nombre;
  int Hoy, Inicio, Final;
  int Dia;
  int EjercicioTrimestral, Trimestre, Mes, EjercicioAnual;
};

class PropuestoEjercicio : public ::testing::TestWithParam<TCasoEjercicio> {};

TEST_P(PropuestoEjercicio, ElEjercicioDeLaEmpresaManda) {
  const TCasoEjercicio& k = GetParam();
  const int dia = DiaPropuestaDeclaracion(k.Hoy, k.Inicio, k.Final);
  EXPECT_EQ(dia, k.Dia);
  const TPeriodoPropuesto trimestral = PeriodoPropuesto(dia, false);
  EXPECT_EQ(trimestral.Ejercicio, k.EjercicioTrimestral);
  EXPECT_EQ(trimestral.Periodo, k.Trimestre);
  EXPECT_EQ(PeriodoPropuesto(dia, true).Periodo, k.Mes);
  // The annual returns propose the year before the day's.
  EXPECT_EQ(dia / 10000 - 1, k.EjercicioAnual);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, PropuestoEjercicio,
    ::testing::Values(
        // Today within the exercise: today's proposal, January's included.
        TCasoEjercicio{"HoyDentro", 20240315, 20240101, 20241231, 20240315, 2024, 1, 2, 2023},
        TCasoEjercicio{"EneroDentro", 20250110, 20250101, 20251231, 20250110, 2024, 4, 12, 2024},
        // A company working on 2014 on a machine in 2024: 2014's last period.
        TCasoEjercicio{"EjercicioPasado", 20240315, 20140101, 20141231, 20150101, 2014, 4, 12, 2014},
        // An exercise still to come: today's proposal.
        TCasoEjercicio{"EjercicioFuturo", 20240315, 20260101, 20261231, 20240315, 2024, 1, 2, 2023},
        // An exercise from July to June, over: its closing quarter.
        TCasoEjercicio{"EjercicioPartido", 20240315, 20220701, 20230630, 20230701, 2023, 2, 6, 2022},
        // No exercise known: today.
        TCasoEjercicio{"SinEjercicio", 20240315, 0, 0, 20240315, 2024, 1, 2, 2023}),
    [](const ::testing::TestParamInfo<TCasoEjercicio>& i) { return std::string(i.param.nombre); });

}  // namespace

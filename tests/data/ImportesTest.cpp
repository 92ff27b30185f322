#include <gtest/gtest.h>

#include <cmath>

#include "app/Aplicacion.h"
#include "data/Importes.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

struct CasoRedondeo {
  TMoneda moneda;
  double importe;
  double esperado;
};

class Redondeo : public ::testing::TestWithParam<CasoRedondeo> {};

TEST_P(Redondeo, AlCentimoOALaUnidad) {
  TAplicacion aplicacion;
  aplicacion.Moneda = GetParam().moneda;
  const double r = RedondearImporte(GetParam().importe);
  EXPECT_EQ(r, GetParam().esperado) << GetParam().importe;
  EXPECT_FALSE(std::signbit(r) && r == 0.0) << "minus zero";
}

INSTANTIATE_TEST_SUITE_P(
    Importes, Redondeo,
    ::testing::Values(CasoRedondeo{MoEuros, 0.005, 0.01}, CasoRedondeo{MoEuros, -0.005, -0.01},
                      CasoRedondeo{MoEuros, 2.675, 2.68}, CasoRedondeo{MoEuros, -2.675, -2.68},
                      CasoRedondeo{MoEuros, 1.005, 1.01}, CasoRedondeo{MoEuros, 1.00498, 1.0},
                      CasoRedondeo{MoEuros, 0.0049, 0.0}, CasoRedondeo{MoEuros, -0.0049, 0.0},
                      CasoRedondeo{MoEuros, 1234567.894, 1234567.89},
                      CasoRedondeo{MoEuros, 0.1 + 0.2, 0.3}, CasoRedondeo{MoPesetas, 2.5, 3.0},
                      CasoRedondeo{MoPesetas, -2.5, -3.0}, CasoRedondeo{MoPesetas, 2.4999, 2.0},
                      CasoRedondeo{MoPesetas, -0.4, 0.0}));

struct CasoTexto {
  TMoneda moneda;
  bool separadores;
  double importe;
  const char* esperado;
};

class Texto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(Texto, ConElFormatoDelPrograma) {
  TAplicacion aplicacion;
  aplicacion.Moneda = GetParam().moneda;
  EXPECT_EQ(ImporteATexto(GetParam().separadores, GetParam().importe),
            QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Importes, Texto,
    ::testing::Values(CasoTexto{MoEuros, true, 1234567.5, "1.234.567,50"},
                      CasoTexto{MoEuros, false, 1234567.5, "1234567,50"},
                      CasoTexto{MoEuros, true, -0.5, "-0,50"}, CasoTexto{MoEuros, true, 3, "3,00"},
                      CasoTexto{MoEuros, true, 0, "0,00"}, CasoTexto{MoEuros, true, 12.345, "12,345"},
                      CasoTexto{MoEuros, true, 0.1 + 0.2, "0,30"},
                      CasoTexto{MoEuros, true, -1234567, "-1.234.567,00"},
                      CasoTexto{MoEuros, true, -123456, "-123.456,00"},
                      CasoTexto{MoEuros, true, 999.99, "999,99"},
                      CasoTexto{MoPesetas, true, 1500, "1.500"},
                      CasoTexto{MoPesetas, true, 100, "100"},
                      CasoTexto{MoPesetas, true, 1000, "1.000"},
                      CasoTexto{MoPesetas, false, 1000, "1000"},
                      CasoTexto{MoPesetas, true, 2.5, "2,5"},
                      CasoTexto{MoEuros, true, 1e12, "1.000.000.000.000,00"},
                      CasoTexto{MoEuros, true, 0.00005, "0,00005"},
                      CasoTexto{MoEuros, true, -0.00002, "-0,00002"}));

TEST(Importes, OtroFormatoDeNumeros) {
  TAplicacion aplicacion;
  aplicacion.Moneda = MoEuros;
  FormatoRegional().SeparadorDecimal = QLatin1Char('.');
  FormatoRegional().SeparadorMiles = QLatin1Char(',');
  EXPECT_EQ(ImporteATexto(true, -1234567.5), "-1,234,567.50");
}

TEST(Importes, SinAplicacionSonPesetas) {
  EXPECT_EQ(ObtenerAplicacion(), nullptr);
  EXPECT_EQ(RedondearImporte(2.5), 3.0);
  EXPECT_EQ(ImporteATexto(true, 1500), "1.500");
}

}  // namespace

// The 2010 year of the return engine: its design's screen switches (25
// panels, page 9 skipped only for the SME format, the window kept open
// without a period of the year, the page buttons of its catalogue) beside
// the other years', and the taxable base on the 2010 boxes.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/PasosImpuesto200.h"
#include "Impuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

struct TCasoReglas {
  int ano;
  int paneles;
  int salto9;
  bool cierra;
};

class ReglasPantalla : public ::testing::TestWithParam<TCasoReglas> {};

TEST_P(ReglasPantalla, DelAno) {
  const TDiseno200 d = DisenoSinCasillas200(GetParam().ano);
  EXPECT_EQ(d.Paginas.size(), GetParam().paneles);
  EXPECT_EQ(d.Reglas.SaltoPagina9, GetParam().salto9);
  EXPECT_EQ(d.Reglas.CierraSinPeriodo, GetParam().cierra);
  EXPECT_EQ(d.Paginas.last(), QStringLiteral("Ing./Dev."));
}

INSTANTIATE_TEST_SUITE_P(Anos, ReglasPantalla,
                         ::testing::Values(TCasoReglas{2009, 25, 0, false}, TCasoReglas{2010, 25, 1, false},
                                           TCasoReglas{2011, 23, 2, false}, TCasoReglas{2012, 24, 2, false},
                                           TCasoReglas{2013, 24, 2, true}),
                         [](const auto& i) { return std::to_string(i.param.ano); });

// The catalogue of 2010 lists its buttons (an empty list in 2009); the
// 2013 one does not, and its screen keeps its own.
TEST(Impuesto2010, LosBotonesVienenDelCatalogo) {
  EXPECT_TRUE(DisenoInstalado(2010).BotonesEnCatalogo);
  EXPECT_TRUE(DisenoInstalado(2009).BotonesEnCatalogo);
  EXPECT_TRUE(DisenoInstalado(2009).Botones.isEmpty());
  EXPECT_FALSE(DisenoInstalado(2013).BotonesEnCatalogo);
}

// B0550 1.000,00 and B0547 1.200,00: B0552 -200,00, C0027 marked and the
// payment page's C1361 showing the same text; 2010 has no pre-calculation
// page to copy it to.
TEST(Impuesto2010, LaBaseImponibleNegativaMarcaC0027) {
  auto a = std::make_unique<TAplicacion>();
  a->Moneda = MoEuros;
  TCasillasImpuesto c(DisenoInstalado(2010));
  TEstadoImpuesto200 estado;
  estado.Ejercicio = 2010;
  c.PonerTexto(QStringLiteral("B0550"), QStringLiteral("1.000,00"));
  c.PonerTexto(QStringLiteral("B0547"), QStringLiteral("1.200,00"));
  CalcularBaseImponible(c, estado);
  EXPECT_EQ(c.Texto(QStringLiteral("B0552")), QStringLiteral("-200,00"));
  EXPECT_EQ(c.Texto(QStringLiteral("C0027")), QStringLiteral("X"));
  EXPECT_EQ(c.Texto(QStringLiteral("C1361")), QStringLiteral("-200,00"));
  EXPECT_FALSE(c.Diseno().Reglas.PaginaPrecalculo);
  c.PonerTexto(QStringLiteral("B0547"), QStringLiteral("999,99"));
  CalcularBaseImponible(c, estado);
  EXPECT_EQ(c.Texto(QStringLiteral("B0552")), QStringLiteral("0,01"));
  EXPECT_EQ(c.Texto(QStringLiteral("C0027")), QString());
}

}  // namespace

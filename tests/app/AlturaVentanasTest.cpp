#include <gtest/gtest.h>

#include <memory>

#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"

namespace {

struct CasoAltura {
  bool cinta;
  int tipo;
  bool variante;
  int pantalla;
  int altura;
};

class AlturaVentanaTest : public ::testing::TestWithParam<CasoAltura> {};

TEST_P(AlturaVentanaTest, AlturaPorTipoBandaYMenu) {
  const CasoAltura& c = GetParam();
  TAplicacion aplicacion;
  aplicacion.AlturaPantalla = c.pantalla;
  aplicacion.MenuoRibbon = c.cinta;
  EXPECT_EQ(AlturaVentana(c.tipo, c.variante), c.altura);
}

INSTANTIATE_TEST_SUITE_P(
    Bandas, AlturaVentanaTest,
    ::testing::Values(
        // Classic menu: the band borders.
        CasoAltura{false, 0, false, 1001, 805}, CasoAltura{false, 0, false, 1000, 696},
        CasoAltura{false, 0, false, 900, 696}, CasoAltura{false, 0, false, 899, 607},
        CasoAltura{false, 0, false, 800, 607}, CasoAltura{false, 0, false, 799, 571},
        CasoAltura{false, 0, false, 760, 571}, CasoAltura{false, 0, false, 750, 571},
        CasoAltura{false, 0, false, 749, 551}, CasoAltura{false, 0, false, 700, 551},
        CasoAltura{false, 0, false, 699, 461}, CasoAltura{false, 0, true, 1001, 804},
        // Kinds 8, 9 and 13 move the D/E border to 768.
        CasoAltura{false, 8, false, 760, 550}, CasoAltura{false, 8, false, 768, 567},
        CasoAltura{false, 8, false, 767, 550}, CasoAltura{false, 9, true, 767, 547},
        CasoAltura{false, 13, false, 768, 577}, CasoAltura{false, 13, false, 750, 542},
        // Rows that depend on the variant, and those that do not.
        CasoAltura{false, 2, false, 950, 683}, CasoAltura{false, 2, true, 950, 688},
        CasoAltura{false, 7, true, 950, 704}, CasoAltura{false, 12, true, 950, 740},
        CasoAltura{false, 10, false, 950, 745}, CasoAltura{false, 15, false, 699, 462},
        CasoAltura{false, 1, true, 699, 447},
        // Ribbon: its own table, the last column for every display under 800.
        CasoAltura{true, 15, false, 700, 580}, CasoAltura{true, 15, true, 1001, 810},
        CasoAltura{true, 1, false, 799, 572}, CasoAltura{true, 1, true, 950, 694},
        CasoAltura{true, 3, false, 500, 579}, CasoAltura{true, 3, true, 500, 577},
        CasoAltura{true, 11, false, 850, 607}, CasoAltura{true, 11, true, 850, 597},
        CasoAltura{true, 14, false, 950, 696}, CasoAltura{true, 12, true, 700, 579},
        // Ribbon: kinds that keep the classic heights.
        CasoAltura{true, 0, false, 1001, 805}, CasoAltura{true, 8, false, 767, 550},
        CasoAltura{true, 13, true, 699, 452},
        // Out of range.
        CasoAltura{false, 16, false, 1001, 0}, CasoAltura{true, 16, true, 700, 0},
        CasoAltura{false, -1, false, 1001, 0}));

TEST(EsVersion2015Test, VersionDeLosProgramasAntiguos) {
  TAplicacion aplicacion;
  aplicacion.Aplicacion = QStringLiteral("DUVURO");
  aplicacion.VersionPrograma = 14999;
  EXPECT_FALSE(EsVersion2015());
  aplicacion.VersionPrograma = 15000;
  EXPECT_TRUE(EsVersion2015());
  aplicacion.Aplicacion = QStringLiteral("VZKLAT");
  aplicacion.VersionPrograma = 100;
  EXPECT_FALSE(EsVersion2015());
  aplicacion.Aplicacion = QStringLiteral("VZKNUE");
  EXPECT_TRUE(EsVersion2015());
}

TEST(EsVersion2015Test, SinObjetoAplicacion) {
  ASSERT_EQ(ObtenerAplicacion(), nullptr);
  EXPECT_TRUE(EsVersion2015());
}

}  // namespace

// The Modelo 390 from 2014 as a box map: the simplified activities' rows
// as a table, the general totals with the territory percentage and box 99
// clamped, boxes 653 and 654 with the volume of operations, the
// deduction-percentage lines, and the exemption of a company that only
// lets urban property.

#include <gtest/gtest.h>

#include "tax/data/vat/TotalesModelo390_2014.h"

namespace {

// Exercises the 2014 totals on a TCasillas390 changed in place, comparing amounts as text with two
// decimals. CalcularTotales390_2014 does the full calculation, while Calculo653_390,
// Calculo654_390 and CalculosPagina6_390 start from boxes such as 99 and 102 that the test fills
// itself. Several tests calculate again on the same map, so the later expectations depend on what
// the earlier calls left. ExentaModelo390 needs no map, only the list of activity codes.
QString I(double x) { return QString::number(x, 'f', 2); }

// Box 740 is the sum of seven boxes of 100, 700. With index 0.5 and 10 per cent, box 742 is (700 -
// 50) × 0.5 = 325 and box 744 is 700 × 0.5 × 10 % = 35, plus box 743. Box 745 is the greater of
// the two.
struct CasoActividad {
  const char* Nombre;
  // Zero means that no index applies, not a factor of zero: box 742 then stays at 650.
  double Indice;      // Numero20
  double Porcentaje;  // Numero21
  double Casilla743;
  double c740, c742, c744, c745;
};

class TotalesModelo390_2014Actividades : public ::testing::TestWithParam<CasoActividad> {};

TEST_P(TotalesModelo390_2014Actividades, LaPrimeraActividadDelRegimenSimplificado) {
  const CasoActividad& k = GetParam();
  TCasillas390 c;
  for (int n = 733; n <= 739; ++n) c[n] = 100;
  c[741] = 50;
  c[743] = k.Casilla743;
  c.Numeros[20] = k.Indice;
  c.Numeros[21] = k.Porcentaje;
  CalcularTotales390_2014(c, MoEuros);
  EXPECT_EQ(I(c[740]), I(k.c740));
  EXPECT_EQ(I(c[742]), I(k.c742));
  EXPECT_EQ(I(c[744]), I(k.c744));
  EXPECT_EQ(I(c[745]), I(k.c745));
  // No other regime has amounts here, so box 745 reaches 74, 79 and 84 unchanged.
  EXPECT_EQ(I(c[74]), I(k.c745));
  EXPECT_EQ(I(c[79]), I(k.c745));
  EXPECT_EQ(I(c[84]), I(k.c745));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesModelo390_2014Actividades,
    ::testing::Values(CasoActividad{"ConIndiceCorrector", 0.5, 10, 0, 700, 325, 35, 325},
                      CasoActividad{"SinIndiceCorrector", 0, 10, 0, 700, 650, 70, 650},
                      // The minimum above the result, and equal to it: 745 takes 744.
                      CasoActividad{"LaMinimaMayor", 0, 10, 600, 700, 650, 670, 670},
                      CasoActividad{"IgualesTomaLaMinima", 0, 10, 580, 700, 650, 650, 650}),
    [](const ::testing::TestParamInfo<CasoActividad>& i) { return std::string(i.param.Nombre); });

// Box 47 is 210 + 5.20 = 215.20, and box 85 takes 10 off only in box 86. At 40 per cent box 92 is
// 215.20 × 0.40 = 86.08, taken from the amount before box 85, and box 94 is 86.08 - 6 = 80.08.
TEST(TotalesModelo390_2014, LaCasilla1LlegaAlResultadoYAlTerritorio) {
  TCasillas390 c;
  c[1] = 1000;
  c[2] = 210;
  c[35] = 100;
  c[36] = 5.2;
  c[85] = 10;
  c.Numeros[1] = 0;
  CalcularTotales390_2014(c, MoEuros);
  EXPECT_EQ(I(c[33]), "1000.00");
  EXPECT_EQ(I(c[47]), "215.20");
  EXPECT_EQ(I(c[65]), "215.20");
  EXPECT_EQ(I(c[86]), "205.20");
  EXPECT_EQ(I(c[999]), "0.00");
  EXPECT_EQ(I(c[92]), "0.00");
  EXPECT_EQ(I(c[102]), "100.00");
  EXPECT_EQ(I(c[99]), "900.00");
  EXPECT_EQ(I(c[108]), "1000.00");
  c.Numeros[1] = 40;
  c[93] = 6;
  CalcularTotales390_2014(c, MoEuros);
  EXPECT_EQ(I(c[999]), "215.20");
  EXPECT_EQ(I(c[92]), "86.08");
  EXPECT_EQ(I(c[94]), "80.08");
  c[599] = 2000;  // surcharge bases above the general ones
  CalcularTotales390_2014(c, MoEuros);
  EXPECT_EQ(I(c[99]), "0.00");
}

// Box 108 is rebuilt from its parts each time: 300 + 20 + 1000 = 1320, then 300 + 20 + 400 = 720.
// Adding the new amount to the old total would give 1720.
TEST(TotalesModelo390_2014, La653PasaALa654YAlVolumenSinTocar99Ni102) {
  TCasillas390 c;
  c[99] = 300;
  c[102] = 20;
  c[653] = 1000;
  Calculo653_390(c, {}, MoEuros);
  EXPECT_EQ(I(c[654]), "1000.00");
  EXPECT_EQ(I(c[108]), "1320.00");
  EXPECT_EQ(I(c[99]), "300.00");
  EXPECT_EQ(I(c[102]), "20.00");
  // The copy also works the other way: box 654 now overwrites the 1000 in box 653.
  c[654] = 400;
  Calculo654_390(c, {}, MoEuros);
  EXPECT_EQ(I(c[653]), "400.00");
  EXPECT_EQ(I(c[108]), "720.00");
  EXPECT_EQ(I(c[115]), "0.00");
}

// The names go to Textos from 46 to 50, one for each line. Box 116 is 500 + 50 + 25 = 575.
TEST(TotalesModelo390_2014, SieteActividadesConProrrataDanCincoLineas) {
  TCasillas390 c;
  c[99] = 500;
  c[103] = 50;
  c[104] = 25;
  QList<TProrrataActividad390> a;
  for (int i = 1; i <= 7; ++i) a << TProrrataActividad390{QStringLiteral("ACTIVIDAD %1").arg(i), QStringLiteral("G"), 10.0 * i};
  CalculosPagina6_390(c, a, MoEuros);
  EXPECT_EQ(I(c[115]), I(c[108]));
  EXPECT_EQ(I(c[116]), "575.00");
  EXPECT_EQ(c.Textos[46], QStringLiteral("ACTIVIDAD 1"));
  EXPECT_EQ(c.Textos[50], QStringLiteral("ACTIVIDAD 5"));
  EXPECT_EQ(c.Textos[68], QStringLiteral("G"));
  // The fifth percentage is 10.0 × 5; the sixth, 60.0, must not spill into the next number.
  EXPECT_EQ(c.Numeros[51], 50.0);
  EXPECT_EQ(c.Numeros[52], 0.0);
}

struct CasoExencion {
  const char* Nombre;
  QStringList Epigrafes;
  bool Exenta;
};
class TotalesModelo390_2014Exencion : public ::testing::TestWithParam<CasoExencion> {};

TEST_P(TotalesModelo390_2014Exencion, SoloArrendamientosDeInmueblesUrbanos) {
  EXPECT_EQ(ExentaModelo390(GetParam().Epigrafes), GetParam().Exenta);
}

// The dot does not count, so 861.1 and 8612 are read alike, and digits after the fourth are
// ignored. An empty list is not exempt, and one activity of another kind is enough to lose the
// exemption.
INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesModelo390_2014Exencion,
    ::testing::Values(CasoExencion{"ViviendasYLocales", {"861.1", "8612"}, true},
                      CasoExencion{"TresCifrasSonOtroEpigrafe", {"861"}, false},
                      CasoExencion{"SinActividades", {}, false},
                      CasoExencion{"UnaQueNoArrienda", {"861.1", "659.4"}, false},
                      CasoExencion{"MasDeCuatroCifras", {"861.21"}, true}),
    [](const ::testing::TestParamInfo<CasoExencion>& i) { return std::string(i.param.Nombre); });

}  // namespace

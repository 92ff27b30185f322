// The totals of the Modelo 390 of 2012 and 2013: worked example C from the
// boxes its registers give, the common territory's share with box 999 as
// the working box, the general regime's volume never below zero, and a
// table of single boxes against the totals they move.

#include <gtest/gtest.h>

#include <map>

#include "tax/data/vat/TotalesModelo390_2012.h"

namespace {

// Runs CalcularTotales390_2012 on a TCasillas390 that each test fills by box number, and compares
// the results as text with two decimals. The calculation works in place: it reads the input boxes
// and Numeros[1] and writes the totals over whatever their boxes held, so a test can change one
// input and calculate again on the same map. EjemploC feeds the first two tests, and the
// parametrised test sets one box and checks the whole map.
QString Importe(double x) { return QString::number(x, 'f', 2); }

TCasillas390 EjemploC() {
  TCasillas390 c;
  const std::pair<int, double> cajas[] = {{529, 1000}, {530, 180}, {527, 100}, {528, 8},   {37, 100},   {38, 1},
                                          {629, 200},  {630, 42},  {25, 200},  {26, 42},   {605, 100},  {606, 10.5}};
  for (const auto& [n, v] : cajas) c[n] = v;
  return c;
}

TEST(TotalesModelo390_2012, EjemploC) {
  TCasillas390 c = EjemploC();
  c[99] = 5555;  // typed boxes that the totals recompute
  c[102] = 5555;
  CalcularTotales390_2012(c, MoEuros);
  // Box 99 is 1000.00, not 1300.00 - 100.00 = 1200.00: a further 200 of box 33 does not count as
  // volume. Box 999 is 0.00 because Numeros[1] is still 0.
  const std::map<int, const char*> esperadas{
      {33, "1300.00"}, {34, "230.00"}, {47, "231.00"}, {48, "100.00"},  {49, "10.50"},
      {56, "200.00"},  {57, "42.00"},  {64, "52.50"},  {65, "178.50"},  {84, "178.50"},
      {86, "178.50"},  {102, "100.00"}, {99, "1000.00"}, {108, "1100.00"}, {999, "0.00"}, {92, "0.00"}};
  for (const auto& [n, v] : esperadas) EXPECT_EQ(Importe(c[n]), QString::fromLatin1(v)) << "box " << n;
}

TEST(TotalesModelo390_2012, SinPorcentajeComunLa999YLa92SonCeroYLa94EsMenosLa93) {
  TCasillas390 c = EjemploC();
  c[93] = 12.34;
  // A stale value, which must go back to zero when there is no percentage.
  c[999] = 77;
  CalcularTotales390_2012(c, MoEuros);
  EXPECT_EQ(Importe(c[999]), "0.00");
  EXPECT_EQ(Importe(c[92]), "0.00");
  EXPECT_EQ(Importe(c[94]), "-12.34");
  // With a share of the common territory the working box takes box 84.
  c.Numeros[1] = 33.33;
  CalcularTotales390_2012(c, MoEuros);
  EXPECT_EQ(Importe(c[999]), "178.50");
  EXPECT_EQ(Importe(c[92]), "59.49");  // R(178.50 * 33.33 / 100) = R(59.49405)
  EXPECT_EQ(Importe(c[94]), "47.15");
}

// Box 99 would be 100 - 300 = -200 and is held at zero; box 108 adds the clamped value, so it is 0
// + 300 and not 100. Box 86 is -20 - 50 = -70, with no such floor.
TEST(TotalesModelo390_2012, ElVolumenDelRegimenGeneralNoBajaDeCeroYLosResultadosSi) {
  TCasillas390 c;
  c[1] = 100;
  c[35] = 300;  // surcharge bases above the sales
  c[85] = 50;
  c[62] = 20;
  CalcularTotales390_2012(c, MoEuros);
  EXPECT_EQ(Importe(c[102]), "300.00");
  EXPECT_EQ(Importe(c[99]), "0.00");
  EXPECT_EQ(Importe(c[108]), "300.00");
  EXPECT_EQ(Importe(c[64]), "20.00");
  EXPECT_EQ(Importe(c[65]), "-20.00");
  EXPECT_EQ(Importe(c[86]), "-70.00");
}

struct TCasoCasilla {
  const char* nombre;
  int casilla;
  double valor;
  std::map<int, double> esperadas;  // every other box stays 0
};
// GoogleTest finds this by argument lookup and prints the case's name when it fails.
void PrintTo(const TCasoCasilla& c, std::ostream* os) { *os << c.nombre; }

class TotalesModelo390_2012Casillas : public testing::TestWithParam<TCasoCasilla> {};

TEST_P(TotalesModelo390_2012Casillas, UnaCasillaMueveSusTotales) {
  const TCasoCasilla& p = GetParam();
  TCasillas390 c;
  c[p.casilla] = p.valor;
  // At 100 per cent boxes 999 and 92 both equal box 84, so the table can list them with the same
  // amount.
  c.Numeros[1] = 100;
  CalcularTotales390_2012(c, MoEuros);
  for (int n = 1; n <= 1000; ++n) {
    const auto i = p.esperadas.find(n);
    // The box typed must keep its value, so it is looked at before the map.
    const double esperado = n == p.casilla ? p.valor : (i == p.esperadas.end() ? 0.0 : i->second);
    EXPECT_EQ(Importe(c[n]), Importe(esperado)) << "box " << n;
  }
}

// In BaseRecargo14 box 99 is missing because 0 - 10 is clamped to zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesModelo390_2012Casillas,
    testing::Values(
        TCasoCasilla{"Base4", 1, 10, {{33, 10}, {99, 10}, {108, 10}}},
        TCasoCasilla{"Cuota4", 2, 4,
                     {{34, 4}, {47, 4}, {65, 4}, {84, 4}, {86, 4}, {999, 4}, {92, 4}, {94, 4}}},
        TCasoCasilla{"BaseAgenciasDeViajesAl18", 539, 10, {{33, 10}}},
        TCasoCasilla{"Recargo4", 40, 2,
                     {{47, 2}, {65, 2}, {84, 2}, {86, 2}, {999, 2}, {92, 2}, {94, 2}}},
        TCasoCasilla{"BaseRecargo14", 599, 10, {{102, 10}, {108, 10}}},
        TCasoCasilla{"CuotaRecargo14", 600, 1.4,
                     {{47, 1.4}, {65, 1.4}, {84, 1.4}, {86, 1.4}, {999, 1.4}, {92, 1.4}, {94, 1.4}}},
        TCasoCasilla{"CuotaDeducibleIntragrupoAl10", 608, 5,
                     {{513, 5}, {64, 5}, {65, -5}, {84, -5}, {86, -5}, {999, -5}, {92, -5}, {94, -5}}},
        TCasoCasilla{"Regularizacion522", 522, 3,
                     {{64, 3}, {65, -3}, {84, -3}, {86, -3}, {999, -3}, {92, -3}, {94, -3}}},
        TCasoCasilla{"EntregasDeInversion", 107, 10, {{108, -10}}},
        TCasoCasilla{"GrupoDeducible3", 187, 6, {{189, 6}}}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace

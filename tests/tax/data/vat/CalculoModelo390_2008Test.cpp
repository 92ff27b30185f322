// The Modelo 390 of an accounting period up to 2008 as a box map: the 13
// totals (box 99 kept negative, no 227 or 228, the deductible pairs left
// alone, pesetas rounded to units), each invoice line to its boxes, the
// pro-rata law on the accrued quotas, and the quarterly settlements with
// the final pro-rata's regularisation.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "app/Aplicacion.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "PruebaCalculo390.h"

#include "tax/data/vat/CalculoModelo390_2008.h"

namespace {

using namespace calculo390_prueba;

// Covers the calculation in three stages: the totals over a box map filled by hand, the whole
// calculation from sources built in memory, and the sources read from the company's files. Issued
// invoices, received invoices and quarterly settlements travel together in a
// TFuentesModelo390_2008, which either the test or LeerFuentesModelo390_2008 fills.
// CalcularModelo390_2008 then turns them into boxes, totals included, using the pro-rata and
// currency given here. The engine tests must insert their rows before reading, as the calculation
// itself works only on the sources it receives.
TDatosCalculo390 Datos2008(double Prorrata = 0, TMoneda Moneda = MoEuros) {
  TDatosCalculo390 d;
  d.Ano = 2008;
  d.PorcentajeProrrata = Prorrata;
  d.Moneda = Moneda;
  return d;
}

// The last four amounts are easy to swap. Compensar is read from IMPCOM and Compensacion from COM,
// two different columns of the settlement, and Caspro is the final pro-rata's regularisation.
TLiquidacion390_2008 Trimestre(int Per, double Ingreso, double Dev = 0, double Compensar = 0, double Com = 0,
                               double Caspro = 0) {
  TLiquidacion390_2008 q;
  q.Periodo = Per;
  q.Ingreso = Ingreso;
  q.Devolucion = Dev;
  q.Compensar = Compensar;
  q.Compensacion = Com;
  q.Regularizacion = Caspro;
  return q;
}

TEST(CalculoModelo390_2008Totales, LasTreceCasillasEnSuOrden) {
  TCasillas390 c;
  c[1] = 100;
  c[2] = 4;
  c[5] = 1000;
  c[6] = 160;
  c[500] = 10;
  c[501] = 1;
  c[35] = 700;
  c[36] = 3.5;
  c[41] = 500;
  c[42] = 8.75;
  c[49] = 50;
  c[48] = 5;  // typed: the totals leave it alone
  c[57] = 10;
  c[522] = 6;
  c[85] = 20;
  c[93] = 10;
  c[106] = 30;
  c[107] = 40;
  c[227] = 999;  // not a box of these years' volume
  c[228] = 999;
  // A percentage, not an amount: 60 % of 111.25 gives the 66.75 of box 92, and taking off the 10
  // of box 93 leaves 56.75 in box 94.
  c.Numeros[1] = 60;
  CalcularTotales390_2008(c, MoEuros);
  // Bases add up as 100 + 1000 + 10 and quotas as 4 + 160 + 1. Box 47 adds the surcharge quotas,
  // 165 + 3.50 + 8.75 = 177.25; the deductible side is 50 + 10 + 6 = 66, and box 65 is the
  // difference.
  EXPECT_EQ(Importe(c[33]), "1110.00");
  EXPECT_EQ(Importe(c[34]), "165.00");
  EXPECT_EQ(Importe(c[47]), "177.25");
  EXPECT_EQ(Importe(c[64]), "66.00");
  EXPECT_EQ(Importe(c[65]), "111.25");
  EXPECT_EQ(Importe(c[84]), "111.25");
  EXPECT_EQ(Importe(c[86]), "91.25");
  EXPECT_EQ(Importe(c[605]), "111.25");
  EXPECT_EQ(Importe(c[92]), "66.75");
  EXPECT_EQ(Importe(c[94]), "56.75");
  // The surcharge bases 700 + 500. Box 99 is the 1100 of boxes 1 and 5 less these 1200, which is
  // how it becomes negative.
  EXPECT_EQ(Importe(c[102]), "1200.00");
  EXPECT_EQ(Importe(c[99]), "-100.00");  // kept negative
  EXPECT_EQ(Importe(c[108]), "1030.00");  // −100 + 1200 − 30 − 40
  EXPECT_EQ(Importe(c[48]), "5.00");
}

TEST(CalculoModelo390_2008Totales, EnPesetasSeRedondeaALaUnidad) {
  TCasillas390 c;
  // The sum is rounded, not its terms: 1000.4 + 0.3 = 1000.7 gives 1001, whereas rounding each
  // term first would give 1000.
  c[2] = 1000.4;
  c[4] = 0.3;
  CalcularTotales390_2008(c, MoPesetas);
  EXPECT_EQ(Importe(c[34]), "1001.00");  // R(1000.7)
  EXPECT_EQ(Importe(c[47]), "1001.00");
  // Starts from an empty map so that box 4 and the earlier totals do not enter the second case.
  c = TCasillas390();
  c[2] = 1000.4;
  CalcularTotales390_2008(c, MoPesetas);
  EXPECT_EQ(Importe(c[34]), "1000.00");
}

// One invoice alone, received (R) or issued (E), and the boxes it fills;
// every box not named stays 0.
struct CasoLinea2008 {
  // Becomes the name of the test instance, so it must be unique and have only letters, digits or
  // underscores.
  const char* Nombre;
  bool Recibida;
  double Prorrata;
  TFactura390 Factura;
  // Only the boxes expected to be filled; a missing one is checked against 0, so a line that
  // spills into another box of the checked list fails.
  std::map<int, double> Casillas;
};

class CalculoModelo390_2008Lineas : public ::testing::TestWithParam<CasoLinea2008> {};

TEST_P(CalculoModelo390_2008Lineas, LaLineaVaASusCasillas) {
  const CasoLinea2008& k = GetParam();
  TFuentesModelo390_2008 f;
  (k.Recibida ? f.Recibidas : f.Emitidas) << k.Factura;
  TCasillas390 c;
  CalcularModelo390_2008(Datos2008(k.Prorrata), f, c);
  // The boxes that lines go to. The totals are left out of the list, since they change with nearly
  // any line and would have to be named in each case.
  for (int n : {1,  2,  3,  4,  5,  6,  21, 22, 23, 24, 25, 26,  27,  28,  35,  36,  37,  38, 39,
                40, 41, 42, 48, 49, 50, 51, 52, 53, 56, 57, 103, 104, 105, 107, 109, 190, 195, 214}) {
    const auto e = k.Casillas.find(n);
    EXPECT_EQ(Importe(c[n]), Importe(e == k.Casillas.end() ? 0.0 : e->second)) << "casilla " << n;
  }
}

// A slot reads base, rate, quota. The rate picks the pair of boxes: 4 goes to 1 and 2, 7 to 3 and
// 4, 16 to 5 and 6, and 18 to none. A surcharge without base takes the VAT one, 200, if it has a
// quota. The last flag applies the pro-rata, which cuts the quota and not the base: 100 at 80 %
// leaves 100 in box 48 and 80 in 49. A received kind 7 fills both the accrued pair 27 and 28 and
// the deductible pair 48 and 49.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoModelo390_2008Lineas,
    ::testing::Values(
        CasoLinea2008{"EmitidaAl4", false, 0, Factura(1, {{100, 4, 4}}), {{1, 100}, {2, 4}}},
        CasoLinea2008{"EmitidaAl7DeTipo0", false, 0, Factura(0, {{100, 7, 7}}), {{3, 100}, {4, 7}}},
        CasoLinea2008{"EmitidaExenta", false, 0, Factura(5, {{100, 0, 0}}), {{105, 100}}},
        CasoLinea2008{"EmitidaAl18NoEsDeEstosAnos", false, 0, Factura(1, {{100, 18, 18}}), {}},
        CasoLinea2008{"InversionAl16", false, 0, Factura(4, {{100, 16, 16}}), {{5, 100}, {6, 16}, {107, 100}}},
        CasoLinea2008{"InversionAl0SoloEn105", false, 0, Factura(4, {{100, 0, 0}}), {{105, 100}}},
        CasoLinea2008{"EntregaIntracomunitaria", false, 0, Factura(2, {{100, 0, 0}}), {{103, 100}}},
        CasoLinea2008{"EntregaIntracomunitariaDeTipo7", false, 0, Factura(7, {{100, 0, 0}}), {{103, 100}}},
        CasoLinea2008{"Exportacion", false, 0, Factura(3, {{100, 0, 0}}), {{104, 100}}},
        CasoLinea2008{"RecargoSinBaseTomaLaDelIva", false, 0, Factura(1, {{200, 16, 32}}, {{0, 4, 8}}),
                      {{5, 200}, {6, 32}, {39, 200}, {40, 8}}},
        CasoLinea2008{"RecargoSinBaseNiCuotaNoCuenta", false, 0, Factura(1, {{200, 16, 32}}, {{0, 4, 0}}),
                      {{5, 200}, {6, 32}}},
        CasoLinea2008{"SoloRecargoEnElTipo6", false, 0, Factura(6, {{100, 16, 16}}, {{100, 1.75, 1.75}}),
                      {{41, 100}, {42, 1.75}}},
        CasoLinea2008{"SinBaseNoCuentaNada", false, 0, Factura(1, {{0, 16, 16}}, {{100, 4, 4}}), {}},
        CasoLinea2008{"RecibidaInterior", true, 0, Factura(1, {{100, 7, 7}}), {{48, 100}, {49, 7}}},
        CasoLinea2008{"RecibidaConProrrata80", true, 80, Factura(1, {{100, 16, 100}}, {}, true),
                      {{48, 100}, {49, 80}}},
        CasoLinea2008{"RecibidaConProrrataCero", true, 0, Factura(1, {{100, 16, 100}}, {}, true), {{48, 100}}},
        CasoLinea2008{"InversionSujetoPasivoDeTipo7", true, 0, Factura(7, {{1000, 16, 160}}),
                      {{27, 1000}, {28, 160}, {48, 1000}, {49, 160}}},
        CasoLinea2008{"BienesDeInversion", true, 0, Factura(4, {{100, 4, 4}}), {{50, 100}, {51, 4}}},
        CasoLinea2008{"Importacion", true, 0, Factura(3, {{100, 16, 16}}), {{52, 100}, {53, 16}}},
        CasoLinea2008{"IntracomunitariaAl0", true, 0, Factura(2, {{300, 0, 0}}), {{109, 300}}},
        CasoLinea2008{"IntracomunitariaAl7", true, 0, Factura(2, {{300, 7, 21}}),
                      {{23, 300}, {24, 21}, {56, 300}, {57, 21}}},
        CasoLinea2008{"RecibidaDeOtroTipoNoCuenta", true, 0, Factura(8, {{100, 16, 16}}), {}}),
    [](const ::testing::TestParamInfo<CasoLinea2008>& i) { return std::string(i.param.Nombre); });

// The law on the pro-rata: a received kind 7 at 16 % with a pro-rata of
// 80 deducts 128.00 and accrues the whole 160.00; a kind 2 accrues in 21
// to 26 its whole quota while deducting the reduced one.
TEST(CalculoModelo390_2008, LaProrrataReduceLaCuotaDeducibleYNoLaDevengada) {
  // The figures below hold only while this constant is true. Pro-rata reduces what is deducted,
  // 160 × 80 % = 128 and 35 × 80 % = 28, and the accrued boxes keep 160 and 35; the result is
  // therefore 195 − 156 = 39 and not zero.
  ASSERT_TRUE(kDevengoCuotaIntegra390);
  TFuentesModelo390_2008 f;
  f.Recibidas << Factura(7, {{1000, 16, 160}}, {}, true) << Factura(2, {{500, 7, 35}}, {}, true);
  TCasillas390 c;
  CalcularModelo390_2008(Datos2008(80), f, c);
  EXPECT_EQ(Importe(c[49]), "128.00");
  EXPECT_EQ(Importe(c[28]), "160.00");
  EXPECT_EQ(Importe(c[24]), "35.00");
  EXPECT_EQ(Importe(c[57]), "28.00");
  EXPECT_EQ(Importe(c[34]), "195.00");  // 28 + 24
  EXPECT_EQ(Importe(c[64]), "156.00");  // 49 + 57
  EXPECT_EQ(Importe(c[65]), "39.00");
}

TEST(CalculoModelo390_2008, LaRegularizacionDelCuartoTrimestreSaleDeLa49YVaALa522) {
  TFuentesModelo390_2008 f;
  f.Recibidas << Factura(1, {{1000, 16, 160}, {100, 4, 4}});
  // In the third quarter the 99 is a Compensacion, which must not reach box 85. Payments add up
  // over the four quarters, 100 + 200 + 0 + 50 = 350, whereas boxes 97 and 522 come from the
  // fourth.
  f.Liquidaciones << Trimestre(1, 100, 0, 0, 25) << Trimestre(2, 200) << Trimestre(3, 0, 0, 0, 99)
                  << Trimestre(4, 50, 0, 12, 0, 150);
  TCasillas390 c;
  CalcularModelo390_2008(Datos2008(), f, c);
  EXPECT_EQ(Importe(c[49]), "14.00");  // 164 − 150
  EXPECT_EQ(Importe(c[522]), "150.00");
  // Moving the 150 from box 49 to box 522 keeps the deductible total at 14 + 150 = 164.
  EXPECT_EQ(Importe(c[64]), "164.00");  // unchanged by it
  EXPECT_EQ(Importe(c[85]), "25.00");   // COM of the first quarter only
  EXPECT_EQ(Importe(c[95]), "350.00");
  EXPECT_EQ(Importe(c[97]), "12.00");
  EXPECT_EQ(Importe(c[98]), "0.00");
}

TEST(CalculoModelo390_2008, DosCuartosTrimestresElPosteriorMandaSalvoUnaDevolucionCero) {
  TFuentesModelo390_2008 f;
  // Two settlements for the same quarter, in order. The later one replaces the amount to
  // compensate, 30 by 15, and the regularisation, 20 by 7; its refund of 0 does not erase the 40,
  // and the payments of both are added, 10 + 5.
  f.Liquidaciones << Trimestre(4, 10, 40, 30, 0, 20) << Trimestre(4, 5, 0, 15, 0, 7);
  TCasillas390 c;
  CalcularModelo390_2008(Datos2008(), f, c);
  EXPECT_EQ(Importe(c[97]), "15.00");
  EXPECT_EQ(Importe(c[98]), "40.00");
  EXPECT_EQ(Importe(c[522]), "7.00");
  EXPECT_EQ(Importe(c[95]), "15.00");
}

TEST(CalculoModelo390_2008, SinFuentesLasCasillasQuedanACeroYLasNoNombradasSeConservan) {
  TCasillas390 c;
  // Box 5 is one the calculation fills, so it is reset before adding and a second run over the
  // same map does not double it. Box 60 is not, and what was typed in it stays.
  c[5] = 500;
  c[60] = 7;
  CalcularModelo390_2008(Datos2008(), {}, c);
  EXPECT_EQ(Importe(c[5]), "0.00");
  EXPECT_EQ(Importe(c[60]), "7.00");
  EXPECT_EQ(Importe(c[65]), "0.00");
}

TEST(CalculoModelo390_2008, EnPesetasCadaSumaSeRedondeaALaUnidad) {
  TFuentesModelo390_2008 f;
  // Rounding happens at each addition: 1000.4 becomes 1000, and 1000 + 0.4 becomes 1000 again.
  // Rounding only the final 1000.8 would give 1001.
  f.Emitidas << Factura(1, {{1000.4, 16, 160.06}}) << Factura(1, {{0.4, 16, 0.06}});
  TCasillas390 c;
  CalcularModelo390_2008(Datos2008(0, MoPesetas), f, c);
  EXPECT_EQ(Importe(c[5]), "1000.00");
  EXPECT_EQ(Importe(c[6]), "160.00");
}

// The period's sources read from files 6 and 29 on each engine.
class CalculoModelo390_2008Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = EmpresaConFicheros390(GetParam(), kFicheros);
  }
  void Asiento(const char* Eje, int Asitip, int Cod, const TFactura390& f, const char* Doble = "") {
    // The date is the same for all entries, so what separates one period from another in these
    // tests is the code in Eje.
    e->Insertar(6, FilaFactura390(Eje, Asitip, Cod, 20070301, f, Doble));
  }
  static constexpr int kFicheros[] = {6, 29};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(CalculoModelo390_2008Motores, LasFuentesSonLasDelPeriodo) {
  Asiento("2007", 1, 1, Factura(1, {{1000, 16, 160}}, {{0, 4, 40}}));
  Asiento("2007", 2, 2, Factura(1, {{500, 16, 80}}, {}, true));
  // Left out: a doubled entry, another period (one whose code starts alike).
  Asiento("2007", 1, 3, Factura(1, {{999, 16, 159.84}}), "*");
  // The code 20071 begins with 2007, so the period has to be matched whole and not by its
  // beginning.
  Asiento("20071", 1, 4, Factura(1, {{999, 16, 159.84}}));
  // The fourth quarter is inserted before the first, so the order expected below must come from
  // the reading.
  e->Insertar(29, {{"EJE", "2007"}, {"PER", 4}, {"IMPING", 40.0}, {"DEV", 0.0}, {"IMPCOM", 30.0},
                   {"CASPRO", 150.0}});
  e->Insertar(29, {{"EJE", "2007"}, {"PER", 1}, {"IMPING", 100.0}, {"COM", 20.0}});
  e->Insertar(29, {{"EJE", "20071"}, {"PER", 1}, {"IMPING", 999.0}});
  const TFuentesModelo390_2008 f = LeerFuentesModelo390_2008(QStringLiteral("2007"));
  ASSERT_EQ(f.Emitidas.size(), 1);
  ASSERT_EQ(f.Recibidas.size(), 1);
  EXPECT_EQ(Importe(f.Emitidas[0].Lineas[0].Base), "1000.00");
  EXPECT_EQ(Importe(f.Emitidas[0].Lineas[0].CuotaRecargo), "40.00");
  EXPECT_TRUE(f.Recibidas[0].ConProrrata);
  ASSERT_EQ(f.Liquidaciones.size(), 2);
  // In the order of the quarter.
  EXPECT_EQ(f.Liquidaciones[0].Periodo, 1);
  EXPECT_EQ(Importe(f.Liquidaciones[0].Compensacion), "20.00");
  EXPECT_EQ(f.Liquidaciones[1].Periodo, 4);
  EXPECT_EQ(Importe(f.Liquidaciones[1].Ingreso), "40.00");
  EXPECT_EQ(Importe(f.Liquidaciones[1].Compensar), "30.00");
  EXPECT_EQ(Importe(f.Liquidaciones[1].Regularizacion), "150.00");
  TCasillas390 c;
  CalcularModelo390_2008(Datos2008(50), f, c);
  EXPECT_EQ(Importe(c[49]), "-110.00");  // R(80 × 50 %) − CASPRO 150
  EXPECT_EQ(Importe(c[522]), "150.00");
  // The payments of the two quarters of this period, 40 + 100; the 999 of period 20071 is not
  // among them.
  EXPECT_EQ(Importe(c[95]), "140.00");
  EXPECT_EQ(Importe(c[85]), "20.00");
}

// One read of each source whatever the period holds: the issued and the
// received entries and the settlements are walked in C++, never one
// statement per invoice or per quarter.
TEST_P(CalculoModelo390_2008Motores, LasSentenciasNoCrecenConLasFacturasNiLasLiquidaciones) {
  // The first count already has one settlement, so the settlements are read in both measurements.
  e->Insertar(29, {{"EJE", "2007"}, {"PER", 4}, {"IMPING", 10.0}, {"CASPRO", 1.0}});
  auto anadir = [this](int Desde, int Hasta) {
    // Groups the insertions of the batch in one transaction on file 6, which has to be confirmed
    // for them to stay.
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int n = Desde; n <= Hasta; ++n)
      Asiento("2007", n % 2 ? 1 : 2, n, Factura(n % 3 ? 1 : 2, {{100, 16, 16}, {50, 7, 3.5}}, {}, n % 5 == 0));
    t.Confirmar();
    // With the later invoices come the first three quarters' settlements.
    if (Desde > 1)
      for (int per = 1; per <= 3; ++per) e->Insertar(29, {{"EJE", "2007"}, {"PER", per}, {"IMPING", 10.0 * per}});
  };
  // The helper receives the two sizes, the function that adds entries and the calculation to
  // measure. Reading and calculating are both inside the lambda, so a statement issued by either
  // of them would count.
  SentenciasFijas390(*e, 20, GetParam() == mbLocal ? 1000 : 200, anadir, [this] {
    TCasillas390 c;
    CalcularModelo390_2008(Datos2008(80), LeerFuentesModelo390_2008(QStringLiteral("2007")), c);
  });
  // The second count walked every entry and the four quarters.
  const TFuentesModelo390_2008 f = LeerFuentesModelo390_2008(QStringLiteral("2007"));
  // Guards the comparison above: equal counts would prove nothing if the second batch had not
  // reached the sources.
  EXPECT_EQ(f.Emitidas.size() + f.Recibidas.size(), GetParam() == mbLocal ? 1000 : 200);
  EXPECT_EQ(f.Liquidaciones.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoModelo390_2008Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // Gives the instances the engine's name in place of a number.
                           return std::string(NombreMotorPantalla(i.param));
                         });

// The SQL Server path: the period code and the kind of entry bound, never
// written into the statement.
TEST(CalculoModelo390_2008SQLServer, LasLecturasLiganElPeriodo) {
  // The quote inside the code makes a pasted value easy to tell from a bound one: the code has to
  // come back unchanged among the values and be absent from the statement.
  const QString periodo = QStringLiteral("X'1");
  const QString campos = QStringLiteral("EJE,BIVA1");
  // Describes one read per kind of entry, with its table, order, columns, filter and the values
  // expected in binding order: the period first, then 1 for issued or 2 for received.
  ComprobarLecturasSQL390(
      {{"EMP1006", "EJE,FEC,SER,COD", campos, FiltroFacturas390_2008(periodo, 1), {periodo, 1}},
       {"EMP1006", "EJE,FEC,SER,COD", campos, FiltroFacturas390_2008(periodo, 2), {periodo, 2}}},
      periodo);
}

}  // namespace

// The Modelo 390 of 2009 as a box map: the 2009 totals (box 99 kept below
// zero, box 108 with 227 and 228, the administration share), the
// single-line cases of the calculation as one table, the pro-rata with the
// accrued quota in full, the settlements, and the sources read from the
// company's files on both engines with a statement count that does not
// grow with the invoices.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "PruebaCalculo390.h"
#include "tax/data/vat/CalculoModelo390_2009.h"

namespace {

using namespace calculo390_prueba;

// The flags for monthly filing and monthly refund keep their defaults here, so a test that needs
// them sets them itself. A pro-rata of 0 means that a marked invoice deducts nothing, not that it
// deducts in full.
TDatosCalculo390 Datos2009(double Prorrata = 0) {
  TDatosCalculo390 d;
  d.Ano = 2009;
  d.PorcentajeProrrata = Prorrata;
  return d;
}

// One map goes through the totals three times, each time with more boxes set, so every run must
// work its totals out again from the detail boxes. The first run has box 92 = 1000 × 60 / 100 =
// 600, while box 605 keeps the whole 1000.
TEST(CalculoModelo390_2009Totales, PorcentajeDeAdministracionYCasilla99Negativa) {
  TCasillas390 c;
  c[2] = 1000;
  c.Numeros[1] = 60;
  CalcularTotales390_2009(c, MoEuros);
  EXPECT_EQ(Importe(c[84]), "1000.00");
  EXPECT_EQ(Importe(c[605]), "1000.00");
  EXPECT_EQ(Importe(c[92]), "600.00");
  c[93] = 100;
  c[1] = 100;
  c[3] = 50;
  c[5] = 25;
  // These four are the surcharge bases that make box 102 = 400. Box 99 is then 100 + 50 + 25 − 400
  // = −225, and box 94 is 92 − 93 = 600 − 100 = 500.
  for (int n : {35, 37, 39, 41}) c[n] = 100;
  CalcularTotales390_2009(c, MoEuros);
  EXPECT_EQ(Importe(c[94]), "500.00");
  EXPECT_EQ(Importe(c[102]), "400.00");
  EXPECT_EQ(Importe(c[99]), "-225.00");  // kept below zero in 2009
  // 108 = 99 + 102 + 103 − 107 + 227 + 228.
  c[103] = 10;
  c[107] = 20;
  c[227] = 1000;
  c[228] = 300;
  CalcularTotales390_2009(c, MoEuros);
  // −225 + 400 + 10 − 20 + 1000 + 300 = 1465, so a box 99 cut off at zero would show up here as
  // 1690.
  EXPECT_EQ(Importe(c[108]), "1465.00");
  // With a share of 0 both 605 and 92 must drop to zero although box 2 still holds 1000. Box 605
  // is therefore not a plain copy of 84.
  c.Numeros[1] = 0;
  CalcularTotales390_2009(c, MoEuros);
  EXPECT_EQ(Importe(c[605]), "0.00");
  EXPECT_EQ(Importe(c[92]), "0.00");
}

// The amounts differ so that a missing addend can be told from the total. Accrued: 34 = 160 + 70 +
// 16 + 7 + 3 = 256, and 47 adds the surcharge of 5. Deductible: 49 = 40 + 1 + 2 = 43, 51 = 4, and
// 64 = 43 + 4 + 10 + 6 = 63. Result: 65 = 261 − 63 = 198, and 86 takes off the 20 of box 85.
TEST(CalculoModelo390_2009Totales, LasCuotasDeduciblesYElResultado) {
  TCasillas390 c;
  c[2] = 160;
  c[4] = 70;
  c[6] = 16;
  c[22] = 7;
  c[28] = 3;
  c[36] = 5;
  c[191] = 40;
  c[193] = 1;
  c[195] = 2;
  c[197] = 4;
  c[61] = 10;
  c[522] = 6;
  c[85] = 20;
  c[60] = 999;   // enters no total
  c[530] = 999;  // a box of the 2010 rates, unknown to 2009
  CalcularTotales390_2009(c, MoEuros);
  EXPECT_EQ(Importe(c[34]), "256.00");
  EXPECT_EQ(Importe(c[47]), "261.00");
  EXPECT_EQ(Importe(c[49]), "43.00");
  EXPECT_EQ(Importe(c[51]), "4.00");
  EXPECT_EQ(Importe(c[64]), "63.00");
  EXPECT_EQ(Importe(c[65]), "198.00");
  EXPECT_EQ(Importe(c[86]), "178.00");
}

// One invoice alone, received (R) or issued (E), and the boxes it fills;
// every box not named stays 0.
struct CasoLinea2009 {
  // It becomes the suffix of the test name, so it must be unique in the table and made of letters
  // and digits, as GoogleTest requires.
  const char* Nombre;
  bool Recibida;
  TFactura390 Factura;
  // Expected amount by box number. A box absent from this map is expected to be 0, so a case also
  // fails when its line lands in an extra box.
  std::map<int, double> Casillas;
};

class CalculoModelo390_2009Lineas : public ::testing::TestWithParam<CasoLinea2009> {};

TEST_P(CalculoModelo390_2009Lineas, LaLineaVaASusCasillas) {
  const CasoLinea2009& k = GetParam();
  TFuentesModelo390 f;
  (k.Recibida ? f.Recibidas : f.Emitidas) << k.Factura;
  TCasillas390 c;
  // All the cases run with a pro-rata of 80, yet an invoice without the mark keeps its whole
  // quota: RecibidaInterior still deducts 7.
  CalcularModelo390_2009(Datos2009(80), f, c);
  // The detail boxes the calculation writes (totals left out).
  for (int n : {1,   2,   3,   4,   5,   6,   21,  22,  23,  24,  25,  26,  27,  28,  35,  36,  37,  38,  39,
                40,  41,  42,  61,  103, 104, 105, 107, 109, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199,
                200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218,
                219, 220, 221, 222, 223, 224, 225}) {
    // A box is compared only if it is in the list above. A new case that names another box must
    // add it there too, or its expectation goes unchecked.
    const auto e = k.Casillas.find(n);
    EXPECT_EQ(Importe(c[n]), Importe(e == k.Casillas.end() ? 0.0 : e->second)) << "casilla " << n;
  }
}

// Factura takes the kind, the VAT lines as base, rate and quota, the surcharge lines in the same
// order, and the pro-rata mark. Quotas come from the invoice and are not worked out from the rate:
// 16.05 × 0.8 gives 12.84, where 16 % of the base would give 12.80. A surcharge without base
// borrows that of the VAT line, 200 in RecargoSinBaseTomaLaDelIva, but without a quota as well it
// is dropped. An issued line with base 0 takes its surcharge down with it.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoModelo390_2009Lineas,
    ::testing::Values(
        CasoLinea2009{"EmitidaAl4", false, Factura(1, {{100, 4, 4}}), {{1, 100}, {2, 4}}},
        CasoLinea2009{"EmitidaAl7", false, Factura(0, {{100, 7, 7}}), {{3, 100}, {4, 7}}},
        CasoLinea2009{"EmitidaAl16", false, Factura(5, {{100, 16, 16}}), {{5, 100}, {6, 16}}},
        CasoLinea2009{"EmitidaExenta", false, Factura(1, {{100, 0, 0}}), {{105, 100}}},
        CasoLinea2009{"EmitidaAl18NoEsDe2009", false, Factura(1, {{100, 18, 18}}), {}},
        CasoLinea2009{"InversionAl12SoloEn107", false, Factura(4, {{100, 12, 12}}), {{107, 100}}},
        CasoLinea2009{"InversionAl16", false, Factura(4, {{100, 16, 16}}), {{5, 100}, {6, 16}, {107, 100}}},
        CasoLinea2009{"EntregaIntracomunitaria", false, Factura(2, {{100, 0, 0}}), {{103, 100}}},
        CasoLinea2009{"ServicioIntracomunitario", false, Factura(7, {{100, 0, 0}}), {{103, 100}}},
        CasoLinea2009{"Exportacion", false, Factura(3, {{100, 0, 0}}), {{104, 100}}},
        CasoLinea2009{"RecargoEnUnaExportacion", false, Factura(3, {{100, 0, 0}}, {{100, 1, 1}}),
                      {{104, 100}, {37, 100}, {38, 1}}},
        CasoLinea2009{"RecargoSinBaseTomaLaDelIva", false, Factura(1, {{200, 16, 32}}, {{0, 4, 8}}),
                      {{5, 200}, {6, 32}, {39, 200}, {40, 8}}},
        CasoLinea2009{"RecargoSinBaseNiCuota", false, Factura(1, {{200, 16, 32}}, {{0, 4, 0}}), {{5, 200}, {6, 32}}},
        CasoLinea2009{"RecargosMedioYUnoSetentaYCinco", false,
                      Factura(1, {{100, 4, 4}, {100, 16, 16}}, {{100, 0.5, 0.5}, {100, 1.75, 1.75}}),
                      {{1, 100}, {2, 4}, {5, 100}, {6, 16}, {35, 100}, {36, 0.5}, {41, 100}, {42, 1.75}}},
        CasoLinea2009{"EmitidaSinBaseNoCuentaNada", false, Factura(1, {{0, 16, 16}}, {{100, 4, 4}}), {}},
        CasoLinea2009{"RecibidaSinBaseNoCuentaNada", true, Factura(6, {{0, 16, 16}}), {}},
        CasoLinea2009{"RecibidaInterior", true, Factura(1, {{100, 7, 7}}), {{192, 100}, {193, 7}}},
        CasoLinea2009{"RecibidaConProrrata", true, Factura(1, {{100, 16, 16.05}}, {}, true),
                      {{194, 100}, {195, 12.84}}},
        CasoLinea2009{"InversionSujetoPasivoAl16", true, Factura(6, {{1000, 16, 160}}),
                      {{194, 1000}, {195, 160}, {27, 1000}, {28, 160}}},
        CasoLinea2009{"InversionSujetoPasivoAl0", true, Factura(6, {{1000, 0, 0}}), {{27, 1000}}},
        CasoLinea2009{"IntracomunitariaAl0", true, Factura(2, {{300, 0, 0}}), {{109, 300}}},
        CasoLinea2009{"IntracomunitariaDeInversionAl0", true, Factura(8, {{300, 0, 0}}), {{109, 300}}},
        CasoLinea2009{"IntracomunitariaAl7", true, Factura(2, {{300, 7, 21}}),
                      {{216, 300}, {217, 21}, {23, 300}, {24, 21}}},
        CasoLinea2009{"IntracomunitariaDeInversionAl16", true, Factura(8, {{300, 16, 48}}),
                      {{224, 300}, {225, 48}, {25, 300}, {26, 48}}},
        CasoLinea2009{"BienesDeInversion", true, Factura(4, {{100, 4, 4}}), {{196, 100}, {197, 4}}},
        CasoLinea2009{"Importacion", true, Factura(3, {{100, 16, 16}}), {{206, 100}, {207, 16}}},
        CasoLinea2009{"ImportacionDeInversion", true, Factura(9, {{100, 7, 7}}), {{210, 100}, {211, 7}}},
        CasoLinea2009{"ImportacionExentaNoCuenta", true, Factura(3, {{100, 0, 0}}), {}},
        CasoLinea2009{"NoIncluidaEnLaDeclaracion", true, Factura(10, {{100, 16, 16}}), {}},
        CasoLinea2009{"CompensacionAgraria", true, Factura(11, {{100, 16, 16}}), {}}),
    [](const ::testing::TestParamInfo<CasoLinea2009>& i) { return std::string(i.param.Nombre); });

// The law on the pro-rata: a received kind 7 at 16 % with a pro-rata of
// 80 deducts 128.00 and accrues the whole 160.00; a kind 2 accrues in 21
// to 26 its whole quota while deducting the reduced one.
TEST(CalculoModelo390_2009, LaProrrataReduceLaCuotaDeducibleYNoLaDevengada) {
  // The accrued amounts below hold only while this constant is true, so the test stops here
  // instead of reporting a string of wrong boxes.
  ASSERT_TRUE(kDevengoCuotaIntegra390);
  TFuentesModelo390 f;
  f.Recibidas = {Factura(7, {{1000, 16, 160}}, {}, true), Factura(2, {{500, 7, 35}}, {}, true)};
  TCasillas390 c;
  CalcularModelo390_2009(Datos2009(80), f, c);
  // The pro-rata touches the quota and never the base: 194 keeps 1000 while 195 falls to 160 × 0.8
  // = 128.
  EXPECT_EQ(Importe(c[194]), "1000.00");
  EXPECT_EQ(Importe(c[195]), "128.00");
  EXPECT_EQ(Importe(c[27]), "1000.00");
  EXPECT_EQ(Importe(c[28]), "160.00");
  EXPECT_EQ(Importe(c[217]), "28.00");
  EXPECT_EQ(Importe(c[24]), "35.00");
  EXPECT_EQ(Importe(c[34]), "195.00");   // 28 + 24
  EXPECT_EQ(Importe(c[64]), "156.00");   // 195 + 217
  // 195 − 156 = 39 is just the fifth that cannot be deducted, 32 of the first invoice and 7 of the
  // second. Were the accrued side reduced as well, the difference would be 0.
  EXPECT_EQ(Importe(c[65]), "39.00");
  // With no pro-rata of the year a marked invoice deducts nothing.
  CalcularModelo390_2009(Datos2009(0), f, c);
  EXPECT_EQ(Importe(c[195]), "0.00");
  // The map still held the first run's boxes; 160.00 and not 320.00 shows that a second
  // calculation does not pile up on them.
  EXPECT_EQ(Importe(c[28]), "160.00");
}

// Boxes 34 and 36 and the pro-rata amounts have no argument here, so the callers set them on the
// returned settlement.
TLiquidacion390 Liquidacion(int Per, double Ingreso, double Dev = 0, double Compensar = 0, double Cas41 = 0) {
  TLiquidacion390 q;
  q.Periodo = Per;
  q.Ingreso = Ingreso;
  q.Devolucion = Dev;
  q.Compensar = Compensar;
  q.Casilla41 = Cas41;
  return q;
}

// The settlements: CAS34 summed into 61, 85 from period 1, the last
// period (4, or 12 for monthly filers) gives 97, 98, 522 and the pro-rata
// amounts that reduce 191, 193 and 195.
struct CasoLiquidaciones2009 {
  const char* Nombre;
  // Mensual moves the closing period from 4 to 12. DevolucionMensual sends the refunds of all the
  // periods to box 96 and leaves 97 and 98 at zero.
  bool Mensual, DevolucionMensual;
  std::map<int, double> Casillas;
};
class CalculoModelo390_2009Liquidaciones : public ::testing::TestWithParam<CasoLiquidaciones2009> {};

TEST_P(CalculoModelo390_2009Liquidaciones, LasCasillasDeLasLiquidaciones) {
  const CasoLiquidaciones2009& k = GetParam();
  TFuentesModelo390 f;
  // One line for each 2009 rate, so that 191, 193 and 195 start from 4, 7 and 160 and each
  // pro-rata amount can be seen coming off its own box.
  f.Recibidas = {Factura(1, {{100, 4, 4}, {100, 7, 7}, {1000, 16, 160}})};
  TLiquidacion390 p1 = Liquidacion(1, 100, 5, 0, 50);
  p1.Casilla34 = 3;
  TLiquidacion390 p2 = Liquidacion(2, 0, 0, 0, 70);  // 85 only from period 1
  p2.Casilla34 = 4;
  TLiquidacion390 p4 = Liquidacion(4, 200, 40, 30);
  p4.Casilla36 = 9;
  // The slots go by rate: 0 for 4 %, 1 for 7 %, 3 for 16 %. Each amount is subtracted from the
  // deductible quota, as in 4 − 1 = 3 for box 191.
  p4.Prorratas[0] = 1;
  p4.Prorratas[1] = 2;
  p4.Prorratas[3] = 10;
  p4.Prorratas[4] = 99;  // the 18 % slot, unknown to 2009
  // Periods 4 and 12 are both present in all three cases, so the calculation has to choose the
  // closing one by the filing mode and not by taking the last in the list.
  TLiquidacion390 p12 = Liquidacion(12, 10, 60, 80);
  p12.Casilla36 = 11;
  p12.Prorratas[3] = 20;
  f.Liquidaciones = {p1, p2, p4, p12};
  TDatosCalculo390 d = Datos2009();
  d.ModelosMensuales = k.Mensual;
  d.DevolucionMensual = k.DevolucionMensual;
  TCasillas390 c;
  CalcularModelo390_2009(d, f, c);
  // These three boxes do not depend on the filing mode: 95 = 100 + 0 + 200 + 10, 61 = 3 + 4, and
  // 85 is the 50 of period 1 without the 70 of period 2.
  EXPECT_EQ(Importe(c[95]), "310.00");
  EXPECT_EQ(Importe(c[61]), "7.00");
  EXPECT_EQ(Importe(c[85]), "50.00");
  for (const auto& [n, v] : k.Casillas) EXPECT_EQ(Importe(c[n]), Importe(v)) << "casilla " << n;
}

// The quarterly case takes 30, 40 and 9 from period 4, the monthly one 80, 60 and 11 from period
// 12, where 195 = 160 − 20 = 140. With the monthly refund, 96 = 5 + 0 + 40 + 60 = 105, while 522
// and the pro-rata amounts still come from period 4.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoModelo390_2009Liquidaciones,
    ::testing::Values(
        CasoLiquidaciones2009{"Trimestral",
                              false,
                              false,
                              {{96, 0}, {97, 30}, {98, 40}, {522, 9}, {191, 3}, {193, 5}, {195, 150}}},
        CasoLiquidaciones2009{"Mensual",
                              true,
                              false,
                              {{96, 0}, {97, 80}, {98, 60}, {522, 11}, {191, 4}, {193, 7}, {195, 140}}},
        CasoLiquidaciones2009{"DevolucionMensual",
                              false,
                              true,
                              {{96, 105}, {97, 0}, {98, 0}, {522, 9}, {195, 150}}}),
    [](const ::testing::TestParamInfo<CasoLiquidaciones2009>& i) { return std::string(i.param.Nombre); });

class CalculoModelo390_2009Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The parameters are shared by the whole process, so they are reset before the company is
  // opened, and again in TearDown once it is gone, to keep one test's values out of the next.
  void SetUp() override {
    ParametrosActual().Reiniciar();
    e = EmpresaConFicheros390(GetParam(), kFicheros);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  // Asitip is 1 for issued and 2 for received. The year passed to the row stays 2009 whatever the
  // date, so an entry dated in 2010 has to be left out by its date.
  void Asiento(int Asitip, int Cod, int Fecha, const TFactura390& f, const char* Doble = "") {
    e->Insertar(6, FilaFactura390(QStringLiteral("2009"), Asitip, Cod, Fecha, f, Doble));
  }
  static constexpr int kFicheros[] = {6, 20, 409};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(CalculoModelo390_2009Motores, LasFuentesLeidasDeLosFicheros) {
  // This entry and the next sit on the first and last day of the year, which checks that both ends
  // of the date range are included.
  Asiento(1, 1, 20090101, Factura(1, {{1000, 16, 160}}, {{0, 4, 40}}));
  Asiento(1, 2, 20091231, Factura(1, {{100, 7, 7}}));
  Asiento(2, 3, 20090601, Factura(7, {{1000, 16, 160}}, {}, true));
  // Left out: a doubled entry, another year, a plain entry.
  Asiento(1, 4, 20090301, Factura(1, {{999, 16, 159.84}}), "*");
  // One day past the year. If any of these three entries were counted, box 5 would show 1999.00
  // and not 1000.00.
  Asiento(1, 5, 20100101, Factura(1, {{999, 16, 159.84}}));
  Asiento(0, 6, 20090301, Factura(1, {{999, 16, 159.84}}));
  e->Insertar(409, {{"ANO", 2009}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 100.0}, {"CAS41", 25.0}, {"CAS34", 2.5}});
  // Period 4 closes the year for a quarterly filer, so 97, 522 and the PRO16 amount are taken from
  // this row.
  e->Insertar(409, {{"ANO", 2009}, {"PER", 4}, {"TIPDEC", 1}, {"IMPING", 50.0}, {"CAS34", 1.5}, {"IMPCOM", 12.0},
                    {"CAS36", 4.0}, {"PRO4", 0.0}, {"PRO7", 0.0}, {"PRO16", 8.0}});
  e->Insertar(409, {{"ANO", 2010}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 900.0}, {"CAS34", 90.0}});
  TCasillas390 c;
  // This overload receives no sources and reads them itself from the files of the open company.
  CalcularModelo390_2009(Datos2009(80), c);
  EXPECT_EQ(Importe(c[5]), "1000.00");
  EXPECT_EQ(Importe(c[3]), "100.00");
  EXPECT_EQ(Importe(c[39]), "1000.00");
  EXPECT_EQ(Importe(c[40]), "40.00");
  EXPECT_EQ(Importe(c[195]), "120.00");  // R(160 × 0.8) − PRO16
  EXPECT_EQ(Importe(c[28]), "160.00");
  EXPECT_EQ(Importe(c[61]), "4.00");
  EXPECT_EQ(Importe(c[95]), "150.00");
  EXPECT_EQ(Importe(c[85]), "25.00");
  EXPECT_EQ(Importe(c[97]), "12.00");
  EXPECT_EQ(Importe(c[522]), "4.00");
  EXPECT_EQ(Importe(c[99]), "100.00");  // 1 + 3 + 5 − 102
}

TEST_P(CalculoModelo390_2009Motores, LasSentenciasNoCrecenConLasFacturas) {
  // One settlement makes the read of file 409 return a row as well.
  e->Insertar(409, {{"ANO", 2009}, {"PER", 4}, {"TIPDEC", 1}, {"IMPING", 10.0}});
  auto anadir = [this](int Desde, int Hasta) {
    // Each batch goes through one transaction on file 6, confirmed after its last insert and
    // before the calculation reads the entries.
    TransaccionAsiento t(TFicheroTransaccion{6});
    // Odd numbers give issued entries and even ones received. The month comes from n % 12 and the
    // day from n % 28, so the day never passes 28 and the date exists in any month: n = 11 gives
    // 20091212.
    for (int n = Desde; n <= Hasta; ++n)
      Asiento(n % 2 ? 1 : 2, n, 20090101 + (n % 12) * 100 + n % 28, Factura(1, {{100, 16, 16}, {50, 7, 3.5}}));
    t.Confirmar();
  };
  SentenciasFijas390(*e, 20, GetParam() == mbLocal ? 2000 : 200, anadir, [this] {
    TCasillas390 c;
    CalcularModelo390_2009(Datos2009(), c);
  });
}

// The SQL Server path: the statements of the three reads of 2009, the
// year, the dates and the kind of entry bound, never written into the text.
TEST(CalculoModelo390_2009SQLServer, LasLecturasLiganSusValores) {
  const QString campos = QStringLiteral("ANO,PER,IMPING,CAS34,PRO16");
  // The invoices are read twice, once for each kind of entry, with the two ends of the year and
  // the kind bound in that order; the settlements bind the year alone.
  ComprobarLecturasSQL390(
      {{"EMP1006", "EJE,FEC,SER,COD", campos, FiltroFacturas390(2009, 1), {20090101, 20091231, 1}},
       {"EMP1006", "EJE,FEC,SER,COD", campos, FiltroFacturas390(2009, 2), {20090101, 20091231, 2}},
       {"EMP1409", "ANO,PER", campos, FiltroLiquidaciones390(2009), {2009}}},
      QStringLiteral("2009"));
}

// Each engine runs the whole fixture, so both must give the same boxes from the same rows.
INSTANTIATE_TEST_SUITE_P(Motores, CalculoModelo390_2009Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

// The Modelo 390 of 2010 and 2011 as a box map: worked example A from the
// invoices and settlements to the totals and the pro-rata row, the
// single-line cases of the calculation as one table, the totals' own
// cases, the pro-rata of the year from the accounting periods, and the
// sources read from the company's files on both engines with a statement
// count that does not grow with the invoices.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "PruebaCalculo390.h"
#include "tax/data/vat/CalculoModelo390_2010.h"

namespace {

using namespace calculo390_prueba;

// Pro18 goes to slot 4 of the pro-rata amounts, the one that Liquidar later writes as PRO18. The
// other slots and box 34 stay at their defaults.
TLiquidacion390 Liquidacion(int Per, double Ingreso, double Dev = 0, double Compensar = 0, double Cas41 = 0,
                            double Cas36 = 0, double Pro18 = 0) {
  TLiquidacion390 q;
  q.Periodo = Per;
  q.Ingreso = Ingreso;
  q.Devolucion = Dev;
  q.Compensar = Compensar;
  q.Casilla41 = Cas41;
  q.Casilla36 = Cas36;
  q.Prorratas[4] = Pro18;
  return q;
}

// Worked example A: a quarterly filer of 2010 with a final pro-rata of 80.
TFuentesModelo390 EjemploA() {
  TFuentesModelo390 f;
  // The first invoice and the kind 4 one share the 18 % boxes, 1000 + 100 = 1100 and 180 + 18 =
  // 198, and the latter's base also goes to 107. The surcharge line has no base and takes the 200
  // of its VAT line.
  f.Emitidas = {Factura(1, {{1000, 18, 180}}), Factura(1, {{200, 8, 16}}, {{0, 1, 2}}), Factura(2, {{500, 0, 0}}),
                Factura(3, {{300, 0, 0}}), Factura(4, {{100, 18, 18}})};
  // Only the kind 6 invoice carries the pro-rata mark. Box 558 is 72 + 180 × 0.8 − 12 = 204, where
  // the 12 is the pro-rata amount of the period 4 settlement.
  f.Recibidas = {Factura(1, {{400, 18, 72}}), Factura(6, {{1000, 18, 180}}, {}, true), Factura(2, {{250, 18, 45}})};
  // Period 3 is absent, which the calculation must accept: 95 is simply 100 + 200 + 0.
  f.Liquidaciones = {Liquidacion(1, 100, 0, 0, 50), Liquidacion(2, 200), Liquidacion(4, 0, 0, 30, 0, 10, 12)};
  return f;
}

TDatosCalculo390 DatosA() {
  TDatosCalculo390 d;
  d.Ano = 2010;
  d.PorcentajeProrrata = 80;
  return d;
}

TEST(CalculoModelo390_2010, EjemploAConLaCuotaDevengadaIntegra) {
  TCasillas390 c;
  CalcularModelo390_2010(DatosA(), EjemploA(), c);
  // The totals follow from the detail: 34 = 16 + 198 + 180 + 45 = 439, 47 adds the surcharge of 2,
  // 64 = 204 + 45 + 10 = 259, 65 = 441 − 259 = 182 and 86 = 182 − 50 = 132. For the volume of
  // operations, 99 = 200 + 1100 − 200 = 1100 and 108 = 1100 + 200 + 500 + 300 − 100 = 2000.
  const std::map<int, double> esperadas{
      {527, 200},  {528, 16},   {529, 1100}, {530, 198}, {37, 200},  {38, 2},    {103, 500},  {104, 300},
      {107, 100},  {557, 1400}, {558, 204},  {27, 1000}, {581, 250}, {582, 45},  {543, 250},  {544, 45},
      {95, 300},   {85, 50},    {97, 30},    {522, 10},  {33, 2550}, {48, 1400}, {49, 204},   {56, 250},
      {57, 45},    {64, 259},   {102, 200},  {99, 1100}, {108, 2000}, {96, 0},   {98, 0},
      // The accrued quota of the reverse charge is the invoice's 180, not
      // the deductible 144: 34, 47, 65, 84 and 86 follow it.
      {28, 180},   {34, 439},   {47, 441},   {65, 182},  {84, 182},  {86, 132}};
  for (const auto& [casilla, valor] : esperadas) EXPECT_EQ(Importe(c[casilla]), Importe(valor)) << "casilla " << casilla;
  ASSERT_TRUE(kDevengoCuotaIntegra390);

  TProrrata390 p;
  p.Final = 80;
  p.Tipo = 1;
  // The pro-rata row builds on boxes already in the map, so it has to come after the calculation:
  // 115 repeats the 2000 of box 108. The activity code 4711 is cut to its first three characters,
  // and type 1 is written as G.
  RellenarProrrata390_2010(c, p, QStringLiteral("COMERCIO AL POR MENOR"), QStringLiteral("4711"), MoEuros);
  EXPECT_EQ(Importe(c[115]), "2000.00");
  EXPECT_EQ(Importe(c[116]), "2100.00");
  EXPECT_EQ(c.Textos[64], QStringLiteral("G"));
  EXPECT_EQ(c.Textos[55], QStringLiteral("471"));
  EXPECT_EQ(c.Numeros[47], 80.0);
}

// One source and the boxes it must give (box=value; "0" boxes must stay 0).
struct CasoLinea {
  const char* Nombre;
  TDatosCalculo390 Datos;
  TFuentesModelo390 Fuentes;
  // Only the boxes named here are compared, unlike in the 2009 table. A case that must leave a box
  // empty has to list it with 0, as Al16 does with 105.
  std::map<int, double> Casillas;
};

// Without arguments this is a quarterly filer with no pro-rata and no monthly refund, the starting
// point of most cases.
TDatosCalculo390 Datos(double Prorrata = 0, bool DevMensual = false, bool Mensuales = false) {
  TDatosCalculo390 d;
  d.Ano = 2010;
  d.PorcentajeProrrata = Prorrata;
  d.DevolucionMensual = DevMensual;
  d.ModelosMensuales = Mensuales;
  return d;
}
// The braces fill the sources by position, issued, received and settlements, so these three
// helpers depend on the order of the fields in TFuentesModelo390.
TFuentesModelo390 Emitidas(QList<TFactura390> f) { return {std::move(f), {}, {}}; }
TFuentesModelo390 Recibidas(QList<TFactura390> f) { return {{}, std::move(f), {}}; }
TFuentesModelo390 Liquidaciones(QList<TLiquidacion390> l) { return {{}, {}, std::move(l)}; }

class CalculoModelo390_2010Lineas : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(CalculoModelo390_2010Lineas, LaLineaVaASusCasillas) {
  const CasoLinea& k = GetParam();
  TCasillas390 c;
  CalcularModelo390_2010(k.Datos, k.Fuentes, c);
  for (const auto& [casilla, valor] : k.Casillas) EXPECT_EQ(Importe(c[casilla]), Importe(valor)) << "casilla " << casilla;
}

// A line with base 0 but a quota still counts its quota here, 5 in box 530; one with all zeros is
// skipped. Exports are cut off at zero after adding them up: −500 + 200 gives 0, whereas cutting
// each line would give 200. A surcharge at 1.4 % has no box, yet its VAT line still fills 527. For
// the settlements, DevolucionMensual adds 40 + 60 + 70 = 170 into 96, and the other two cases use
// the closing period alone, 4 or 12.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoModelo390_2010Lineas,
    ::testing::Values(
        CasoLinea{"BaseCeroCuotaCinco", Datos(), Emitidas({Factura(1, {{0, 18, 5}})}), {{529, 0}, {530, 5}}},
        CasoLinea{"LineaVaciaSeSalta", Datos(), Emitidas({Factura(1, {{0, 0, 0}})}), {{105, 0}}},
        CasoLinea{"Al16", Datos(), Emitidas({Factura(1, {{100, 16, 16}})}), {{5, 100}, {6, 16}, {105, 0}}},
        CasoLinea{"AlCeroExenta", Datos(), Emitidas({Factura(1, {{100, 0, 0}})}), {{105, 100}}},
        CasoLinea{"RecargoSinBaseUsaLaBase", Datos(), Emitidas({Factura(1, {{100, 8, 8}}, {{0, 1, 1.4}})}),
                  {{37, 100}, {38, 1.4}}},
        CasoLinea{"RecargoAl1Coma4EnNingunaParte", Datos(), Emitidas({Factura(1, {{100, 8, 8}}, {{100, 1.4, 1.4}})}),
                  {{35, 0}, {36, 0}, {37, 0}, {38, 0}, {39, 0}, {40, 0}, {41, 0}, {42, 0}, {527, 100}}},
        CasoLinea{"EntregaIntraAlCeroNoEsExenta", Datos(), Emitidas({Factura(2, {{300, 0, 0}})}), {{103, 300}, {105, 0}}},
        CasoLinea{"ExportacionesNegativasDanCero", Datos(),
                  Emitidas({Factura(3, {{-500, 0, 0}}), Factura(3, {{200, 0, 0}})}), {{104, 0}}},
        CasoLinea{"InversionEmitidaAl18", Datos(), Emitidas({Factura(4, {{100, 18, 18}})}),
                  {{529, 100}, {530, 18}, {107, 100}}},
        CasoLinea{"RecibidaConProrrataAl18", Datos(80), Recibidas({Factura(1, {{100, 18, 21}}, {}, true)}),
                  {{557, 100}, {558, 16.8}}},
        CasoLinea{"InversionSujetoPasivoAlCero", Datos(), Recibidas({Factura(6, {{100, 0, 0}})}),
                  {{27, 100}, {230, 0}, {557, 0}}},
        CasoLinea{"IntraBienesAl8", Datos(50), Recibidas({Factura(2, {{100, 8, 8}}, {}, true)}),
                  {{579, 100}, {580, 4}, {541, 100}, {542, 8}}},
        CasoLinea{"IntraServiciosAl18", Datos(50), Recibidas({Factura(7, {{100, 18, 18}}, {}, true)}),
                  {{595, 100}, {596, 9}, {553, 100}, {554, 18}}},
        CasoLinea{"Tipo10EnNingunaParte", Datos(), Recibidas({Factura(10, {{100, 18, 18}})}),
                  {{557, 0}, {558, 0}, {230, 0}, {33, 0}, {48, 0}}},
        CasoLinea{"Compensacion", Datos(), Recibidas({Factura(11, {{100, 12, 12}})}), {{60, 100}, {61, 12}}},
        CasoLinea{"DevolucionMensual", Datos(0, true),
                  Liquidaciones({Liquidacion(1, 0, 40), Liquidacion(2, 0, 60), Liquidacion(4, 0, 70, 20)}),
                  {{96, 170}, {97, 0}, {98, 0}}},
        CasoLinea{"TrimestralSoloElCuarto", Datos(),
                  Liquidaciones({Liquidacion(3, 0, 40, 15, 0, 3), Liquidacion(4, 0, 70, 20, 0, 5),
                                 Liquidacion(12, 0, 90, 25, 0, 9)}),
                  {{96, 0}, {97, 20}, {98, 70}, {522, 5}}},
        CasoLinea{"MensualSoloElDoce", Datos(0, false, true),
                  Liquidaciones({Liquidacion(4, 0, 70, 20, 0, 5), Liquidacion(12, 0, 90, 25, 0, 9)}),
                  {{97, 25}, {98, 90}, {522, 9}}}),
    [](const ::testing::TestParamInfo<CasoLinea>& i) { return std::string(i.param.Nombre); });

// Box 99 would be 1000 − 5000 = −4000 and is held at 0, where the 2009 totals keep the negative
// amount.
TEST(CalculoModelo390_2010Totales, PorcentajeDeAdministracionYCasilla99SinNegativos) {
  TCasillas390 c;
  c[1] = 1000;
  c[2] = 40;
  c[35] = 5000;
  c.Numeros[1] = 0;
  CalcularTotales390_2010(c, MoEuros);
  EXPECT_EQ(Importe(c[99]), "0.00");
  EXPECT_EQ(Importe(c[605]), "0.00");
  EXPECT_EQ(Importe(c[92]), "0.00");
  c.Numeros[1] = 100;
  c[85] = 0.005;  // a hair that the totals round away
  CalcularTotales390_2010(c, MoEuros);
  EXPECT_EQ(Importe(c[605]), Importe(c[84]));
  EXPECT_EQ(Importe(c[92]), "40.00");
  // A share with decimals checks the rounding to cents: 40 × 33.33 / 100 = 13.332 becomes 13.33.
  c.Numeros[1] = 33.33;
  CalcularTotales390_2010(c, MoEuros);
  EXPECT_EQ(Importe(c[92]), "13.33");
  // An untouched map must give totals of zero, so the calculation of a year without any movement
  // needs no special case.
  TCasillas390 ceros;
  CalcularTotales390_2010(ceros, MoEuros);
  for (int n : {33, 34, 47, 64, 65, 84, 86, 92, 99, 102, 108, 155, 172, 189}) EXPECT_EQ(Importe(ceros[n]), "0.00");
}

class CalculoModelo390_2010Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The reset comes before the company is opened and TearDown repeats it after closing, because
  // the parameters outlive each test.
  void SetUp() override {
    ParametrosActual().Reiniciar();
    e = EmpresaConFicheros390(GetParam(), kFicheros);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  // The row carries 2010 whatever the date, so the entry dated 20110101 can only be told apart by
  // its date.
  void Asiento(int Asitip, int Cod, int Fecha, const TFactura390& f, const char* Doble = "") {
    e->Insertar(6, FilaFactura390(QStringLiteral("2010"), Asitip, Cod, Fecha, f, Doble));
  }
  // Of the pro-rata amounts only the 18 % one is stored, and box 34 is not stored at all. A test
  // that sets either of those must extend this row, or the value is lost on the way to the file.
  void Liquidar(const TLiquidacion390& q) {
    e->Insertar(409, {{"ANO", 2010}, {"PER", q.Periodo}, {"TIPDEC", 1}, {"IMPING", q.Ingreso}, {"DEV", q.Devolucion},
                      {"IMPCOM", q.Compensar}, {"CAS41", q.Casilla41}, {"CAS36", q.Casilla36}, {"PRO18", q.Prorratas[4]}});
  }
  static constexpr int kFicheros[] = {6, 20, 409};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(CalculoModelo390_2010Motores, ElEjemploALeidoDeLosFicheros) {
  const TFuentesModelo390 a = EjemploA();
  // One counter runs through both lists and the entries to be left out, so no two entries share a
  // code.
  int cod = 1;
  for (const TFactura390& f : a.Emitidas) Asiento(1, cod++, 20100301, f);
  for (const TFactura390& f : a.Recibidas) Asiento(2, cod++, 20100601, f);
  // Left out: a doubled entry, another year, a plain entry.
  Asiento(1, cod++, 20100301, Factura(1, {{999, 18, 179.82}}), "*");
  // Each of the three extra entries would raise box 529 from 1100 to 2099 if it were counted.
  Asiento(1, cod++, 20110101, Factura(1, {{999, 18, 179.82}}));
  Asiento(0, cod++, 20100301, Factura(1, {{999, 18, 179.82}}));
  for (const TLiquidacion390& q : a.Liquidaciones) Liquidar(q);
  // PRO and PROFIN differ on purpose of the check: with 70 in place of 80, box 558 would be 72 +
  // 126 − 12 = 186 and not 204.
  e->Insertar(20, {{"COD", "2010"}, {"NOM", "2010"}, {"INI", 20100101}, {"FIN", 20101231}, {"PRO", 70},
                   {"PROFIN", 80}, {"TIPPRO", 2}});
  TCasillas390 c;
  TDatosCalculo390 d = DatosA();
  CalcularModelo390_2010(d, c);
  EXPECT_EQ(Importe(c[529]), "1100.00");
  EXPECT_EQ(Importe(c[558]), "204.00");
  EXPECT_EQ(Importe(c[28]), "180.00");
  EXPECT_EQ(Importe(c[86]), "132.00");
  EXPECT_EQ(Importe(c[95]), "300.00");
  EXPECT_EQ(Importe(c[108]), "2000.00");
}

TEST_P(CalculoModelo390_2010Motores, LaProrrataYSuTipoDelPeriodoQueTieneElTreintaYUnoDeDiciembre) {
  // A period of the first half listed first by code: only the one that
  // holds 31 December gives PRO, PROFIN and TIPPRO alike.
  e->Insertar(20, {{"COD", "2010A"}, {"NOM", "A"}, {"INI", 20100101}, {"FIN", 20100630}, {"PRO", 10},
                   {"PROFIN", 20}, {"TIPPRO", 1}});
  e->Insertar(20, {{"COD", "2010B"}, {"NOM", "B"}, {"INI", 20100701}, {"FIN", 20101231}, {"PRO", 60},
                   {"PROFIN", 75}, {"TIPPRO", 2}});
  const TProrrata390 p = LeerProrrata390(2010);
  EXPECT_TRUE(p.Encontrada);
  EXPECT_EQ(p.Inicial, 60);
  EXPECT_EQ(p.Final, 75);
  EXPECT_EQ(p.Tipo, 2);
  // Neither period reaches 2011, so the result is marked as not found and its final percentage
  // stays 0, instead of falling back on the latest period.
  const TProrrata390 ninguna = LeerProrrata390(2011);
  EXPECT_FALSE(ninguna.Encontrada);
  EXPECT_EQ(ninguna.Final, 0);
}

TEST_P(CalculoModelo390_2010Motores, LasSentenciasNoCrecenConLasFacturas) {
  Liquidar(Liquidacion(4, 10));
  auto anadir = [this](int Desde, int Hasta) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    // The date is built from n and stays valid, since the day never passes 28: n = 27 gives
    // 20100428. Odd numbers are issued entries and even ones received, so both invoice reads grow
    // with the batch.
    for (int n = Desde; n <= Hasta; ++n)
      Asiento(n % 2 ? 1 : 2, n, 20100101 + (n % 12) * 100 + n % 28, Factura(1, {{100, 18, 18}, {50, 8, 4}}));
    t.Confirmar();
  };
  // The calculation handed over starts from an empty map on each call. The local engine is given
  // 2000 as the larger size and the other one 200.
  SentenciasFijas390(*e, 20, GetParam() == mbLocal ? 2000 : 200, anadir, [this] {
    TCasillas390 c;
    CalcularModelo390_2010(DatosA(), c);
  });
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoModelo390_2010Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

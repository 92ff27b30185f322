// The VAT settlement up to 2013: the lines from the invoice entries, the
// boxes from the lines and the box arithmetic, first as pure functions
// over the worked quarter and a table of single invoices, then read from
// the company's files on both engines (the earlier settlements, box 41,
// the cumulative fourth quarter and a statement count that does not grow
// with the invoices).

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/CalculoLiquidacionIVA.h"

namespace {

// Two decimals, fixed notation: amounts are compared as text, so binary noise such as 10.4 held as
// 10.4000000001 does not fail a test, while a difference of a whole cent does.
QString Importe(double x) { return QString::number(x, 'f', 2); }

// "TIPIVA|TIPFAC|POR|BAS|CUO|PRO".
QString Linea(const TLineaLiquidacion& l) {
  // The single-value calls fill %1 and %2 in turn, then one four-string call fills %3 to %6
  // together. All four amounts pass through Importe, the rate included, so 21 reads "21.00".
  return QStringLiteral("%1|%2|%3|%4|%5|%6")
      .arg(l.TipoIVA)
      .arg(l.TipoFactura)
      .arg(Importe(l.Porcentaje), Importe(l.Base), Importe(l.Cuota), Importe(l.Prorrata));
}
QStringList Lineas(const QList<TLineaLiquidacion>& l) {
  QStringList r;
  for (const TLineaLiquidacion& x : l) r << Linea(x);
  return r;
}

// Iva and Recargo rows are {base, rate, quota}, and row i goes to slot i. Slots without a row keep
// the defaults of TFacturaLiquidacion. No length check is made: the callers in these tests give
// two rows at most, and Asiento stores four slots. Imp2 is the deductible percentage, where 0
// counts as wholly deductible, the same as 100.
TFacturaLiquidacion Factura(int Asitip, int Tipfac, int Fecha, const QList<std::array<double, 3>>& Iva,
                            const QList<std::array<double, 3>>& Recargo = {}, double Imp2 = 0,
                            bool Prorrata = false) {
  TFacturaLiquidacion f;
  f.Fecha = Fecha;
  f.TipoAsiento = Asitip;
  f.TipoFactura = Tipfac;
  f.Deducible = Imp2;
  f.ConProrrata = Prorrata;
  for (int i = 0; i < Iva.size(); ++i) {
    f.BaseIVA[i] = Iva[i][0];
    f.PorcentajeIVA[i] = Iva[i][1];
    f.CuotaIVA[i] = Iva[i][2];
  }
  for (int i = 0; i < Recargo.size(); ++i) {
    f.BaseRecargo[i] = Recargo[i][0];
    f.PorcentajeRecargo[i] = Recargo[i][1];
    f.CuotaRecargo[i] = Recargo[i][2];
  }
  return f;
}

// The worked quarter: five issued and four received invoices of 2013 Q1.
QList<TFacturaLiquidacion> Trimestre() {
  // The second argument is the invoice's own type, which is not always the kind of the line it
  // yields: among the received ones, type 4 ends as kind 2 and type 2 as kind 4. The order matters
  // too, since the engine test writes these same invoices by their index.
  return {Factura(1, 1, 20130110, {{10000, 21, 2100}}),
          Factura(1, 1, 20130115, {{1000, 10, 100}, {500, 4, 20}}),
          Factura(1, 1, 20130120, {{200, 21, 42}}, {{200, 5.2, 10.40}}),
          Factura(1, 2, 20130125, {{3000, 0, 0}}),
          Factura(1, 3, 20130130, {{1500, 0, 0}}),
          Factura(2, 1, 20130205, {{4000, 21, 840}}),
          Factura(2, 4, 20130210, {{2000, 21, 420}}),
          Factura(2, 2, 20130215, {{1000, 21, 210}}),
          Factura(2, 1, 20130220, {{1000, 21, 210}}, {}, 50)};
}

// Quarterly request for 2013. Acumulado turns on both the earlier headers and the earlier lines,
// yet FechaInicial stays at the first day of the period itself; it is FiltroFacturasLiquidacion
// that then reads from 1 January. Prorrata is left at its default, so tests that need one set it
// on the result.
TPeticionLiquidacionIVA Peticion(int Periodo, bool Acumulado = false) {
  TPeticionLiquidacionIVA p;
  p.Ejercicio = 2013;
  p.Periodo = Periodo;
  p.FechaInicial = PrimerDiaPeriodoLiquidacion(2013, Periodo, false);
  p.FechaFinal = UltimoDiaPeriodoLiquidacion(2013, Periodo, false);
  p.EjercicioContable = QStringLiteral("2013");
  p.ConCabeceras = p.ConLineas = Acumulado;
  return p;
}

// Derived from Trimestre. Issued at 21 %: 10000 + 200 = 10200, and 2100 + 42 = 2142. Received kind
// 1 at 21 %: 4000 + 50 % of 1000 = 4500, and 840 + 50 % of 210 = 945. The 105.00 of PRO comes from
// the half-deductible invoice alone. The types 2 and 3 issued without quota give no line.
const QStringList kLineasTrimestre = {
    "1|1|21.00|10200.00|2142.00|0.00", "1|1|10.00|1000.00|100.00|0.00", "1|1|4.00|500.00|20.00|0.00",
    "1|3|5.20|200.00|10.40|0.00",      "2|1|21.00|4500.00|945.00|105.00", "2|2|21.00|2000.00|420.00|0.00",
    "2|4|21.00|1000.00|210.00|0.00"};

// Boxes "n=value" of the boxes that are not 0.
QString Casillas(const TCasillasLiquidacion& c) {
  QStringList r;
  // Box numbers are used directly as indexes, so position 0 is not looked at. The test against 0
  // is exact: a residue too small for two decimals would still appear, as "n=0.00".
  for (int i = 1; i <= 48; ++i)
    if (c.Casilla[i] != 0) r << QStringLiteral("%1=%2").arg(i).arg(Importe(c.Casilla[i]));
  return r.join(' ');
}

class LiquidacionIVA : public ::testing::Test {
 protected:
  // Runs before each test with a fresh application in euros. The functions under test do not
  // receive it as an argument; the fixture only keeps it alive until the test ends.
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

// One zero for each of the seven ImporteProrratas: with them a transfer carries no regularisation,
// so box 36 stays at 0.
const double kSinProrratas[7] = {0, 0, 0, 0, 0, 0, 0};

TEST_F(LiquidacionIVA, ElTrimestreResueltoLineaALineaYCasillaACasilla) {
  // The empty third argument means no earlier settlements: nothing is subtracted, and the lines
  // are the plain sums of the quarter.
  const TResultadoLiquidacionIVA r = CalcularLineasLiquidacion(Peticion(1), Trimestre(), {});
  EXPECT_EQ(Lineas(r.Lineas), kLineasTrimestre);
  // Box 42 gathers the base of the issued invoice of type 2 and box 43 that of type 3. Box 44
  // stays at 0 because no invoice of type 6 is among the nine.
  EXPECT_EQ(Importe(r.Casilla42), "3000.00");
  EXPECT_EQ(Importe(r.Casilla43), "1500.00");
  EXPECT_EQ(Importe(r.Casilla44), "0.00");
  // The received rate rows: R1 and R4 at 21 %, R2 (capital goods) is not there.
  ASSERT_EQ(r.FilasIVA.size(), 1);
  EXPECT_EQ(Importe(r.FilasIVA[0].Cuota), "945.00");
  EXPECT_EQ(Importe(r.FilasIVA[0].Prorrata), "105.00");

  TCasillasLiquidacion c;
  // Boxes 41 to 43 do not come from the lines, so they go in before the transfer. Box 41 has to be
  // there by then because the same call works out the result: 907.40 - 150 = 757.40.
  c.Casilla[41] = 150;
  c.Casilla[42] = r.Casilla42;
  c.Casilla[43] = r.Casilla43;
  QString error;
  ASSERT_TRUE(TraspasarLineasACasillas(r.Lineas, 0, r.ImporteProrratas, {1, false, false}, c, error));
  // Box 21 is 2142 + 100 + 20 + 10.40 + 210 = 2482.40 and box 37 is 945 + 420 + 210 = 1575, which
  // leaves 907.40 in box 38. The received line of kind 4 counts on both sides: 1000 and 210 are in
  // boxes 19 and 20 as accrued, and again in 30 and 31 as deductible.
  EXPECT_EQ(Casillas(c),
            "1=10200.00 2=21.00 3=2142.00 4=1000.00 5=10.00 6=100.00 7=500.00 8=4.00 9=20.00 10=200.00 11=5.20 "
            "12=10.40 19=1000.00 20=210.00 21=2482.40 22=4500.00 23=945.00 24=2000.00 25=420.00 30=1000.00 "
            "31=210.00 37=1575.00 38=907.40 39=100.00 40=907.40 41=150.00 42=3000.00 43=1500.00 46=757.40 "
            "48=757.40");
  EXPECT_EQ(Importe(c.RecibidasTotal), "1575.00");
  EXPECT_EQ(Importe(c.ImporteIngresar), "757.40");
  EXPECT_EQ(c.ACompensar, 0);
  EXPECT_EQ(c.ADevolver, 0);
  EXPECT_FALSE(c.SinActividad);
}

// ---- Single invoices: what line each one gives ----

struct TCasoLinea {
  const char* Nombre;
  TFacturaLiquidacion Factura;
  TProrrataLiquidacion Prorrata;
  // Quarter of 2013. It decides the dates of the request, and with 4 also whether the final
  // percentage regularises.
  int Periodo;
  QStringList Lineas;
  const char* Casillas4244;  // "42|43|44"
  const char* Regularizacion;  // the seven ImporteProrratas
};

// The third field is always 1 here. Porcentaje is the one applied to the lines, while Inicial and
// Final give the regularisation: with (80, 75, 1, 75) a quota of 210 has a PRO of 210 x 75 % =
// 157.50, and an earlier quota of 100 is corrected by 100 x (75 - 80) % = -5.00.
TProrrataLiquidacion Prorrata(double Inicial, double Final, int Calculo, double Porcentaje) {
  return {Inicial, Final, 1, Calculo, Porcentaje};
}

class LineaDeFactura : public ::testing::TestWithParam<TCasoLinea> {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

// Settles one invoice by itself with no earlier settlements, and checks the three outputs it can
// reach: its lines, boxes 42 to 44 and the seven regularisation amounts. An invoice that gives no
// line may still reach one of the other two.
TEST_P(LineaDeFactura, LaFacturaDaSuLinea) {
  const TCasoLinea& k = GetParam();
  TPeticionLiquidacionIVA p = Peticion(k.Periodo);
  p.Prorrata = k.Prorrata;
  const TResultadoLiquidacionIVA r = CalcularLineasLiquidacion(p, {k.Factura}, {});
  EXPECT_EQ(Lineas(r.Lineas), k.Lineas);
  EXPECT_EQ(QStringLiteral("%1|%2|%3").arg(Importe(r.Casilla42), Importe(r.Casilla43), Importe(r.Casilla44)),
            QString::fromUtf8(k.Casillas4244));
  // All seven amounts are joined in slot order, so an amount in the wrong slot fails as well as a
  // wrong amount.
  QStringList g;
  for (double x : r.ImporteProrratas) g << Importe(x);
  EXPECT_EQ(g.join(' '), QString::fromUtf8(k.Regularizacion));
}

const char* kCero = "0.00|0.00|0.00";
const char* kSinRegularizar = "0.00 0.00 0.00 0.00 0.00 0.00 0.00";

// Together the rows fix how the invoice type becomes the line kind. Received: 1 stays 1, 4 gives
// 2, 7 gives 6, 9 gives 8, 11 gives 10, and 10 gives nothing. Issued: 0 is read as 1, 2 and 6
// without quota only feed boxes 42 and 44, and 8 is dropped. A surcharge makes a line of its own,
// of kind 3. In ParcialEnProrrata the steps are 210 x 50 % = 105, then 105 x 80 % = 84; the other
// order would leave a different base and quota.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LineaDeFactura,
    ::testing::Values(
        TCasoLinea{"MitadDeducible", Factura(2, 1, 20130210, {{1000, 21, 210}}, {}, 50), {}, 1,
                   {"2|1|21.00|500.00|105.00|105.00"}, kCero, kSinRegularizar},
        // Wholly deductible either way: 100 and 0 both.
        TCasoLinea{"CienDeducible", Factura(2, 1, 20130210, {{1000, 21, 210}}, {}, 100), {}, 1,
                   {"2|1|21.00|1000.00|210.00|0.00"}, kCero, kSinRegularizar},
        TCasoLinea{"ExentaNoDaLinea", Factura(1, 1, 20130210, {{800, 0, 0}}), {}, 1, {}, kCero, kSinRegularizar},
        TCasoLinea{"EntregaIntracomunitariaSinCuota", Factura(1, 2, 20130210, {{3000, 0, 0}}), {}, 1, {},
                   "3000.00|0.00|0.00", kSinRegularizar},
        TCasoLinea{"InversionSujetoPasivoEmitida", Factura(1, 6, 20130210, {{700, 0, 0}}), {}, 1, {},
                   "0.00|0.00|700.00", kSinRegularizar},
        TCasoLinea{"TipoCeroCuentaComoUno", Factura(1, 0, 20130210, {{100, 21, 21}}), {}, 1,
                   {"1|1|21.00|100.00|21.00|0.00"}, kCero, kSinRegularizar},
        TCasoLinea{"BienesDeInversionRecibidos", Factura(2, 4, 20130210, {{100, 21, 21}}), {}, 1,
                   {"2|2|21.00|100.00|21.00|0.00"}, kCero, kSinRegularizar},
        TCasoLinea{"AdquisicionDeServicios", Factura(2, 7, 20130210, {{100, 21, 21}}), {}, 1,
                   {"2|6|21.00|100.00|21.00|0.00"}, kCero, kSinRegularizar},
        TCasoLinea{"ImportacionDeInversion", Factura(2, 9, 20130210, {{100, 21, 21}}), {}, 1,
                   {"2|8|21.00|100.00|21.00|0.00"}, kCero, kSinRegularizar},
        TCasoLinea{"CompensacionAgraria", Factura(2, 11, 20130210, {{100, 12, 12}}), {}, 1,
                   {"2|10|12.00|100.00|12.00|0.00"}, kCero, kSinRegularizar},
        TCasoLinea{"NoIncluirEnDeclaracion", Factura(2, 10, 20130210, {{100, 21, 21}}), {}, 1, {}, kCero,
                   kSinRegularizar},
        TCasoLinea{"EmitidaDeTipoOchoIgnorada", Factura(1, 8, 20130210, {{100, 21, 21}}), {}, 1, {}, kCero,
                   kSinRegularizar},
        // Calculation 2 keeps only the deductible quota: 168 at 80 % is 210.
        TCasoLinea{"CalculoDosAlOchenta", Factura(2, 1, 20130210, {{1000, 21, 168}}, {}, 0, true),
                   Prorrata(80, 80, 2, 80), 1, {"2|1|21.00|1000.00|210.00|168.00"}, kCero, kSinRegularizar},
        // Not under the prorrata: P is the whole quota.
        TCasoLinea{"SinMarcaDeProrrata", Factura(2, 1, 20130210, {{1000, 21, 210}}), Prorrata(80, 80, 1, 80), 1,
                   {"2|1|21.00|1000.00|210.00|210.00"}, kCero, kSinRegularizar},
        // The fourth quarter regularises by the final percentage the invoices
        // up to September: one of September makes no line of its own (the
        // year's lines are not read) but its regularisation stays.
        TCasoLinea{"RegularizacionDelCuarto", Factura(2, 1, 20131015, {{1000, 21, 210}}, {}, 0, true),
                   Prorrata(80, 75, 1, 75), 4, {"2|1|21.00|1000.00|210.00|157.50"}, kCero, kSinRegularizar},
        TCasoLinea{"RegularizacionDeSeptiembre", Factura(2, 1, 20130930, {{1000, 10, 100}}, {}, 0, true),
                   Prorrata(80, 75, 1, 75), 4, {}, kCero, "0.00 0.00 0.00 -5.00 0.00 0.00 0.00"},
        // IMP2 first, then the prorrata rule on the deductible share.
        TCasoLinea{"ParcialEnProrrata", Factura(2, 1, 20130210, {{1000, 21, 210}}, {}, 50, true),
                   Prorrata(80, 80, 1, 80), 1, {"2|1|21.00|500.00|105.00|84.00"}, kCero, kSinRegularizar},
        TCasoLinea{"RecargoRecibido", Factura(2, 1, 20130210, {{100, 21, 21}}, {{100, 5.2, 5.2}}), {}, 1,
                   {"2|1|21.00|100.00|21.00|0.00", "2|3|5.20|100.00|5.20|0.00"}, kCero, kSinRegularizar}),
    [](const ::testing::TestParamInfo<TCasoLinea>& i) { return std::string(i.param.Nombre); });

TEST_F(LiquidacionIVA, SinLineasAnterioresUnaFacturaDeOtroPeriodoNoDaLinea) {
  // An entry read from January while settling Q2 without the earlier
  // lines keeps its box-42 base but makes no line.
  TPeticionLiquidacionIVA p = Peticion(2);
  // Only the headers are asked for, ConLineas stays false. That is what separates this case from
  // the cumulative one, where the January invoice would have made a line at 21 %.
  p.ConCabeceras = true;
  const TResultadoLiquidacionIVA r = CalcularLineasLiquidacion(
      p, {Factura(1, 1, 20130110, {{100, 21, 21}}), Factura(1, 2, 20130110, {{50, 0, 0}}),
          Factura(1, 1, 20130410, {{200, 10, 20}})},
      {});
  // The 21 % invoice of January is before the first day of the second quarter, 1 April, and leaves
  // no trace. The April one at 10 % is the only line.
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"1|1|10.00|200.00|20.00|0.00"}));
  EXPECT_EQ(Importe(r.Casilla42), "50.00");
}

TEST_F(LiquidacionIVA, LasTablasCrecenSinPerderImportes) {
  // Thirty rates of imports on one side: every one keeps its line and
  // boxes 26 and 27 hold them all.
  QList<TFacturaLiquidacion> f;
  // Each invoice has a rate of its own, n %, so no two can share a line. The quotas are 1, 2, ...
  // 30.
  for (int n = 1; n <= 30; ++n) f << Factura(2, 3, 20130210, {{100, double(n), double(n)}});
  // And twelve received rates of domestic invoices in the rate rows.
  for (int n = 1; n <= 12; ++n) f << Factura(2, 1, 20130211, {{10, double(n) + 0.5, 1}});
  const TResultadoLiquidacionIVA r = CalcularLineasLiquidacion(Peticion(1), f, {});
  ASSERT_EQ(r.Lineas.size(), 42);
  EXPECT_EQ(r.FilasIVA.size(), 12);
  EXPECT_EQ(Importe(r.FilasIVA.last().Cuota), "1.00");
  TCasillasLiquidacion c;
  QString error;
  ASSERT_TRUE(TraspasarLineasACasillas(r.Lineas, 0, r.ImporteProrratas, {1}, c, error));
  // 30 x 100 = 3000 of base, and 1 + 2 + ... + 30 = 465 of quota.
  EXPECT_EQ(Importe(c.Casilla[26]), "3000.00");
  EXPECT_EQ(Importe(c.Casilla[27]), "465.00");
}

TEST_F(LiquidacionIVA, LasLineasAnterioresSeRestanYLasQueYaNoEstanNoSeArrastran) {
  // This local hides the fixture's application of the same name for the rest of the test. The
  // application itself stays alive.
  TAnterioresLiquidacion a;
  a.Casilla42 = 1000;
  // Fields in order: side, kind, rate, base, quota, PRO. The first line has a match in the year's
  // invoices. The second has none, and must not come out as a line of -50 and -5.
  a.Lineas = {{1, 1, 21, 4000, 840, 0}, {2, 7, 10, 50, 5, 0}};
  const TResultadoLiquidacionIVA r = CalcularLineasLiquidacion(
      Peticion(4, true), {Factura(1, 1, 20130220, {{5000, 21, 1050}}), Factura(1, 2, 20130301, {{1500, 0, 0}})},
      a);
  // Year less earlier: 5000 - 4000 = 1000 and 1050 - 840 = 210. Box 42 follows the same rule: 1500
  // - 1000 = 500.
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"1|1|21.00|1000.00|210.00|0.00"}));
  EXPECT_EQ(Importe(r.Casilla42), "500.00");
}

TEST_F(LiquidacionIVA, LaRegularizacionPorLaProrrataFinalLlegaALaCasilla36) {
  // A received invoice of July under the prorrata, settled in the
  // cumulative fourth quarter at 80 % provisional and 75 % final.
  TPeticionLiquidacionIVA p = Peticion(4, true);
  p.Prorrata = Prorrata(80, 75, 1, 75);
  const TResultadoLiquidacionIVA r =
      CalcularLineasLiquidacion(p, {Factura(2, 1, 20130715, {{1000, 21, 210}}, {}, 0, true)}, {});
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"2|1|21.00|1000.00|210.00|157.50"}));
  TCasillasLiquidacion c;
  QString error;
  // The prorrata type is 1 here, so the deductible amount of each received line is its PRO and not
  // its quota: box 23 takes 157.50 instead of 210.
  ASSERT_TRUE(TraspasarLineasACasillas(r.Lineas, 1, r.ImporteProrratas, {4}, c, error));
  EXPECT_EQ(Importe(c.Casilla[23]), "157.50");
  // The invoice is from before October, so it is corrected by the change of percentage: 210 x (75
  // - 80) % = -10.50. At 21 % that falls in the last of the seven slots, and box 36 shows their
  // sum.
  EXPECT_EQ(Importe(c.Casilla[36]), "-10.50");
  EXPECT_EQ(Importe(c.Prorratas[6]), "-10.50");
  // 157.50 - 10.50 = 147.00. RecibidasTotal keeps the full quota of 210, with neither the prorrata
  // nor the regularisation taken off.
  EXPECT_EQ(Importe(c.Casilla[37]), "147.00");
  EXPECT_EQ(Importe(c.RecibidasTotal), "210.00");
  // Box 48 is negative in the fourth quarter: returned.
  EXPECT_EQ(Importe(c.ADevolver), "147.00");
}

// The final pro-rata regularises in the year's last period: the fourth
// quarter of a quarterly filer and December of a monthly one, no other.
struct TCasoUltimoPeriodo {
  const char* Nombre;
  int Periodo;
  bool Mensual;
  const char* Regularizacion;  // the seven ImporteProrratas
};

// Joins the euro fixture with a parameter, so SetUp still comes from LiquidacionIVA and the cases
// run with the same application as the TEST_F ones.
class UltimoPeriodoLiquidacion : public LiquidacionIVA, public ::testing::WithParamInterface<TCasoUltimoPeriodo> {};

TEST_P(UltimoPeriodoLiquidacion, SoloElUltimoPeriodoRegulariza) {
  const TCasoUltimoPeriodo& k = GetParam();
  TPeticionLiquidacionIVA p = Peticion(k.Periodo);
  // Peticion works out its dates as quarters, which does not fit months 11 and 12. The flag and
  // both dates have to be replaced together, or the request would mix a monthly period with
  // quarterly dates.
  p.ModelosMensuales = k.Mensual;
  p.FechaInicial = PrimerDiaPeriodoLiquidacion(2013, k.Periodo, k.Mensual);
  p.FechaFinal = UltimoDiaPeriodoLiquidacion(2013, k.Periodo, k.Mensual);
  p.Prorrata = Prorrata(80, 75, 1, 75);
  // The same September invoice in each case: 100 x (75 - 80) % = -5.00, in the fourth slot because
  // its rate is 10 %. In the third quarter it is an invoice of the period itself, and in November
  // the year is not over, so both give seven zeros.
  const TResultadoLiquidacionIVA r =
      CalcularLineasLiquidacion(p, {Factura(2, 1, 20130930, {{1000, 10, 100}}, {}, 0, true)}, {});
  QStringList g;
  for (double x : r.ImporteProrratas) g << Importe(x);
  EXPECT_EQ(g.join(' ').toStdString(), k.Regularizacion);
}

// The names become part of the test names, so they must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Periodos, UltimoPeriodoLiquidacion,
    ::testing::Values(TCasoUltimoPeriodo{"CuartoTrimestre", 4, false, "0.00 0.00 0.00 -5.00 0.00 0.00 0.00"},
                      TCasoUltimoPeriodo{"DiciembreMensual", 12, true, "0.00 0.00 0.00 -5.00 0.00 0.00 0.00"},
                      TCasoUltimoPeriodo{"NoviembreMensual", 11, true, "0.00 0.00 0.00 0.00 0.00 0.00 0.00"},
                      TCasoUltimoPeriodo{"TercerTrimestre", 3, false, "0.00 0.00 0.00 0.00 0.00 0.00 0.00"}),
    [](const ::testing::TestParamInfo<TCasoUltimoPeriodo>& i) { return std::string(i.param.Nombre); });

// ---- Boxes from lines ----

TCasillasLiquidacion Traspasar(const QList<TLineaLiquidacion>& l, const TContextoResultado& x = {1},
                               int TipoProrrata = 0) {
  // Starts from empty boxes, so what a test reads afterwards comes from its lines alone, apart
  // from box 39, which the calculation sets to 100.
  TCasillasLiquidacion c;
  QString error;
  // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function that returns
  // the boxes cannot do. After a failure the boxes are still returned and the test goes on.
  EXPECT_TRUE(TraspasarLineasACasillas(l, TipoProrrata, kSinProrratas, x, c, error)) << error.toStdString();
  return c;
}

TEST_F(LiquidacionIVA, DieciseisYDieciochoEnUnaFila) {
  // Both rates belong to one group and share the first row. Its rate is then no longer 16 or 18
  // but the effective one: 340 / 2000 = 17 %.
  const TCasillasLiquidacion c = Traspasar({{1, 1, 16, 1000, 160, 0}, {1, 1, 18, 1000, 180, 0}});
  EXPECT_EQ(Casillas(c), "1=2000.00 2=17.00 3=340.00 21=340.00 38=340.00 39=100.00 40=340.00 46=340.00 48=340.00");
}

TEST_F(LiquidacionIVA, UnaFilaConservaSuTipoHastaQueSeUneOtroDeSuGrupo) {
  // 21 alone shows 21; a reverse-charge line at 21 joins the same slot.
  EXPECT_EQ(Traspasar({{1, 1, 21, 100, 21, 0}, {2, 9, 21, 100, 21, 0}}).Casilla[2], 21);
  // 10 and 8 merge into the reduced row, 4 stays a row of its own.
  const TCasillasLiquidacion c =
      Traspasar({{1, 1, 10, 300, 30, 0}, {1, 1, 4, 100, 4, 0}, {1, 2, 8, 100, 8, 0}});
  EXPECT_EQ(Importe(c.Casilla[1]), "400.00");
  // The effective rate of the merged row: (30 + 8) / (300 + 100) = 9.50 %. The issued line of kind
  // 2 joins by its rate, just as one of kind 1 would.
  EXPECT_EQ(Importe(c.Casilla[2]), "9.50");
  EXPECT_EQ(Importe(c.Casilla[4]), "100.00");
  EXPECT_EQ(Importe(c.Casilla[5]), "4.00");
}

TEST_F(LiquidacionIVA, UnaFilaUnidaDeBaseCeroMuestraTipoCero) {
  // The bases cancel out, 100 - 100, while the quotas add up to 34. The effective rate would
  // divide by zero, so the row shows rate 0 and keeps its quota.
  const TCasillasLiquidacion c = Traspasar({{1, 1, 16, 100, 16, 0}, {1, 1, 18, -100, 18, 0}});
  EXPECT_EQ(c.Casilla[1], 0);
  EXPECT_EQ(c.Casilla[2], 0);
  EXPECT_EQ(Importe(c.Casilla[3]), "34.00");
}

TEST_F(LiquidacionIVA, LosGruposDeRecargo) {
  const TCasillasLiquidacion c =
      Traspasar({{1, 3, 5.2, 100, 5.2, 0}, {1, 3, 4, 100, 4, 0}, {1, 3, 1.4, 100, 1.4, 0}, {1, 3, 0.5, 100, 0.5, 0}});
  // Only the first nine entries, boxes 10 to 18, are compared. 5.2 and 4 share a row: 9.20 / 200 =
  // 4.60 %. The rows of 1.4 and 0.5 hold one line each and keep their rate.
  EXPECT_EQ(Casillas(c).section(' ', 0, 8),
            "10=200.00 11=4.60 12=9.20 13=100.00 14=1.40 15=1.40 16=100.00 17=0.50 18=0.50");
  // 98 and 99 are group codes and 0 means that the rate is in no group. A code given as a rate
  // returns itself, so grouping something already grouped changes nothing. The edges count: 1.75
  // is still in 98, 1.9 is not.
  EXPECT_EQ(GrupoTipoRecargo(1), 98);
  EXPECT_EQ(GrupoTipoRecargo(1.75), 98);
  EXPECT_EQ(GrupoTipoRecargo(1.9), 0);
  EXPECT_EQ(GrupoTipoRecargo(4.9), 99);
  EXPECT_EQ(GrupoTipoRecargo(99), 99);
  EXPECT_EQ(GrupoTipoRepercutido(98), 98);
  EXPECT_EQ(GrupoTipoRepercutido(4), 0);
}

TEST_F(LiquidacionIVA, MasDeTresFilasSeRehusanSinTocarLasCasillas) {
  struct TCaso {
    QList<TLineaLiquidacion> Lineas;
    bool Recargo;
  };
  // Each list needs four rows where the form has three. In the first, 21 and 10 are in different
  // groups and 4 and 3 each want a row; in the second the four surcharge rates do not merge
  // either.
  for (const TCaso& k : {TCaso{{{1, 1, 21, 100, 21, 0}, {1, 1, 10, 100, 10, 0}, {1, 1, 4, 100, 4, 0},
                                {1, 1, 3, 100, 3, 0}},
                               false},
                         TCaso{{{1, 3, 5.2, 100, 5.2, 0}, {1, 3, 1.4, 100, 1.4, 0}, {1, 3, 0.5, 100, 0.5, 0},
                                {1, 3, 2.5, 100, 2.5, 0}},
                               true}}) {
    TCasillasLiquidacion c;
    // Marks left in the boxes beforehand. If the transfer cleared or filled anything before
    // refusing, one of these or box 1 would change.
    c.Casilla[10] = 7;
    c.Casilla[19] = 8;
    QString error;
    EXPECT_FALSE(TraspasarLineasACasillas(k.Lineas, 0, kSinProrratas, {1}, c, error));
    // The flag picks the message: issued rows when false, surcharge rows when true. Both refusals
    // have to tell the user which block is full.
    EXPECT_EQ(error, MensajeFilasModelo(k.Recargo));
    EXPECT_EQ(c.Casilla[10], 7);
    EXPECT_EQ(c.Casilla[19], 8);
    EXPECT_EQ(c.Casilla[1], 0);
  }
}

TEST_F(LiquidacionIVA, LasSumasDeLasRecibidasPorClase) {
  // With a prorrata the deductible amount is PRO; kind 10 goes to 34 by its quota.
  const TCasillasLiquidacion c =
      Traspasar({{2, 1, 21, 100, 21, 16.8}, {2, 5, 21, 200, 42, 33.6}, {2, 7, 10, 50, 5, 4},
                 {2, 8, 21, 10, 2.1, 1.68}, {2, 10, 12, 40, 4.8, 0}, {2, 3, 5.2, 100, 5.2, 4.16}},
                {1}, 1);
  // Box 23 is 16.80 + 4.16 = 20.96: the surcharge adds its PRO, but its base of 100 is not added
  // to box 22. The line of kind 5 is also accrued, in boxes 19 and 20 with its full quota. Box 37
  // is 20.96 + 4 + 1.68 + 33.60 + 4.80 = 65.04, and 42 - 65.04 = -23.04.
  EXPECT_EQ(Casillas(c),
            "19=200.00 20=42.00 21=42.00 22=100.00 23=20.96 26=50.00 27=4.00 28=10.00 29=1.68 32=200.00 33=33.60 "
            "34=4.80 37=65.04 38=-23.04 39=100.00 40=-23.04 46=-23.04 48=-23.04");
  // Full quotas and not PRO: 21 + 42 + 5 + 2.10 + 5.20 = 75.30. The 4.80 of kind 10 is not part of
  // this total, although box 37 does include it.
  EXPECT_EQ(Importe(c.RecibidasTotal), "75.30");
}

// ---- The result ----

struct TCasoResultado {
  const char* Nombre;
  double Casilla48;
  // Period, whether the filer is monthly, and whether the refund is monthly. Where a case gives
  // only the period, the other two keep their defaults.
  TContextoResultado Contexto;
  const char* Esperado;  // "IMPING|IMPCOM|DEV|SINACT"
};

class ResultadoModelo : public ::testing::TestWithParam<TCasoResultado> {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

// Only one of the three amounts can be other than 0, and it is given without sign: -200 in box 48
// comes out as 200.00 to compensate or to return.
TEST_P(ResultadoModelo, LaCasilla48DecideElResultado) {
  const TCasoResultado& k = GetParam();
  TCasillasLiquidacion c;
  // Box 48 is itself calculated, so the value goes in through box 40. With box 41 at 0 and nothing
  // else filled, it reaches box 48 unchanged.
  c.Casilla[40] = k.Casilla48;
  // Old values from an earlier calculation. The two amounts that do not apply must go back to 0,
  // not just stay as they were.
  c.ImporteIngresar = c.ACompensar = c.ADevolver = 9;
  Casilla41SalidaconCambio(c, k.Contexto);
  EXPECT_EQ(QStringLiteral("%1|%2|%3|%4")
                .arg(Importe(c.ImporteIngresar), Importe(c.ACompensar), Importe(c.ADevolver),
                     c.SinActividad ? QStringLiteral("*") : QString()),
            QString::fromUtf8(k.Esperado));
}

// A negative box 48 is returned only in the last period, 4 by quarters or 12 by months, or in any
// period with the monthly refund. That is why period 4 of a monthly filer, which is April, still
// compensates. An amount that rounds to 0.00, such as 0.004, counts as no activity.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ResultadoModelo,
    ::testing::Values(TCasoResultado{"Ingresar", 757.40, {1}, "757.40|0.00|0.00|"},
                      TCasoResultado{"CompensarEnElTercero", -200, {3}, "0.00|200.00|0.00|"},
                      TCasoResultado{"DevolverEnElCuarto", -200, {4}, "0.00|0.00|200.00|"},
                      TCasoResultado{"MensualCompensaEnElCuarto", -200, {4, true, false}, "0.00|200.00|0.00|"},
                      TCasoResultado{"MensualDevuelveEnDiciembre", -200, {12, true, false}, "0.00|0.00|200.00|"},
                      TCasoResultado{"DevolucionMensualSiempre", -200, {2, false, true}, "0.00|0.00|200.00|"},
                      TCasoResultado{"SinActividad", 0, {2}, "0.00|0.00|0.00|*"},
                      TCasoResultado{"MenosDeMedioCentimoEsCero", 0.004, {2}, "0.00|0.00|0.00|*"}),
    [](const ::testing::TestParamInfo<TCasoResultado>& i) { return std::string(i.param.Nombre); });

TEST_F(LiquidacionIVA, LaCasilla39VuelveACien) {
  TCasillasLiquidacion c;
  c.Casilla[3] = 100;
  // A 50 here would halve the result. The calculation puts 100 back before using it, so box 40 is
  // 100 x 100 % = 100.00.
  c.Casilla[39] = 50;
  CalculoModelo(c, {1});
  EXPECT_EQ(c.Casilla[39], 100);
  EXPECT_EQ(Importe(c.Casilla[40]), "100.00");
}

TEST_F(LiquidacionIVA, LaCasilla36TecleadaEsLaRegularizacionAlDieciocho) {
  TCasillasLiquidacion c;
  // Earlier amounts in all seven slots. A typed box 36 replaces the whole breakdown: they are
  // cleared and the sum goes into a single slot, the sixth. If one kept its 3, the slots would no
  // longer add up to box 36.
  for (double& p : c.Prorratas) p = 3;
  c.Casilla[3] = 100;
  c.Casilla[36] = -10.50;
  Casilla36SalidaconCambio(c, {4});
  EXPECT_EQ(Importe(c.Prorratas[5]), "-10.50");
  for (int i : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(c.Prorratas[i], 0) << i;
  // A negative regularisation lowers the deductible total and so raises the result: 100 - (-10.50)
  // = 110.50.
  EXPECT_EQ(Importe(c.Casilla[37]), "-10.50");
  EXPECT_EQ(Importe(c.Casilla[48]), "110.50");
}

TEST_F(LiquidacionIVA, LaBaseDeUnaFilaRecalculaSuCuota) {
  TCasillasLiquidacion c;
  c.Casilla[13] = 333.33;
  c.Casilla[14] = 1.4;
  // Row n covers boxes 3n - 2 to 3n, so row 5 is the surcharge row of boxes 13, 14 and 15. Its
  // quota is 333.33 x 1.4 % = 4.66662, shown as 4.67, and the totals are worked out again in the
  // same call.
  SalidaFilaCasillas(c, 5, {1});
  EXPECT_EQ(Importe(c.Casilla[15]), "4.67");
  EXPECT_EQ(Importe(c.Casilla[21]), "4.67");
}

TEST_F(LiquidacionIVA, UnPeriodoVacioNoDaLineasYQuedaSinActividad) {
  const TResultadoLiquidacionIVA r = CalcularLineasLiquidacion(Peticion(2), {}, {});
  EXPECT_TRUE(r.Lineas.isEmpty());
  const TCasillasLiquidacion c = Traspasar(r.Lineas, {2});
  // Box 39 holds its 100 even with no lines. It does not count as activity: with box 48 at 0 the
  // settlement is still marked as having none.
  EXPECT_EQ(Casillas(c), "39=100.00");
  EXPECT_TRUE(c.SinActividad);
}

TEST(PeriodosLiquidacion, PrimerYUltimoDia) {
  // Dates are yyyymmdd integers. The last argument decides what the number means: period 2 ends on
  // 30 June by quarters and on 29 February by months in a leap year.
  EXPECT_EQ(UltimoDiaPeriodoLiquidacion(2013, 1, false), 20130331);
  EXPECT_EQ(UltimoDiaPeriodoLiquidacion(2013, 2, false), 20130630);
  EXPECT_EQ(UltimoDiaPeriodoLiquidacion(2012, 2, true), 20120229);
  EXPECT_EQ(UltimoDiaPeriodoLiquidacion(2013, 4, false), 20131231);
  EXPECT_EQ(PrimerDiaPeriodoLiquidacion(2013, 3, false), 20130701);
  EXPECT_EQ(PrimerDiaPeriodoLiquidacion(2013, 11, true), 20131101);
}

// The SQL Server path: the invoice query as that engine's statement, every
// date bound, the doubled-entry and entry-kind conditions as fixed text.
TEST(LiquidacionIVASQLServer, LaConsultaDeFacturasLigaLasFechas) {
  // Both forms of the filter have to keep the same conditions; only the first date differs.
  for (const bool acumulado : {false, true}) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QStringLiteral("EMP1006");
    q.Orden = QStringLiteral("SER,COD");
    q.Campos = ColumnasFacturasLiquidacion();
    q.Filtro = FiltroFacturasLiquidacion(Peticion(2, acumulado));
    // No key columns are supplied. This test only builds the statement, so it needs neither a
    // connection nor a table.
    q.ClavesFichero = [](int) { return QStringList(); };
    const TSentenciaConsulta s = ConstruirConsulta(q);
    EXPECT_TRUE(s.SQL.contains(QStringLiteral("(DOB='' OR DOB=' ' OR DOB IS NULL)"))) << s.SQL.toStdString();
    EXPECT_TRUE(s.SQL.contains(QStringLiteral("(ASITIP=1 OR ASITIP=2)")));
    EXPECT_TRUE(s.SQL.contains(QStringLiteral("ORDER BY")));
    // With the year absent from the text, the dates can only travel as bound values. The table
    // name has no 2013 in it that would disturb this check.
    EXPECT_FALSE(s.SQL.contains(QStringLiteral("2013")));
    // Exactly two values, in this order. The cumulative request goes back to 1 January instead of
    // 1 April, and both end on 30 June.
    EXPECT_EQ(s.Valores, QVariantList({acumulado ? 20130101 : 20130401, 20130630}));
  }
}

// ---- On the engines ----

class LiquidacionIVAMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Parameters, periods and main data are shared by the whole process, so what an earlier test
    // left must go before the company is opened.
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // The tables have to exist on the engine being tested before the first Insertar, which is just
    // below.
    for (int f : kFicheros)
      for (const QString& s :
           SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f), tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // ANT names the previous accounting year, which is where the first period looks for box 41.
    // The years 2012 and 2008 are only named, they have no row of their own. 2009 is there for the
    // case before 2010.
    e->Insertar(20, {{"COD", "2013"}, {"NOM", "2013"}, {"INI", 20130101}, {"FIN", 20131231}, {"ANT", "2012"}});
    e->Insertar(20, {{"COD", "2009"}, {"NOM", "2009"}, {"INI", 20090101}, {"FIN", 20091231}, {"ANT", "2008"}});
  }
  void TearDown() override {
    // The company is closed first, and only then is the shared state it worked with cleared.
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Writes an invoice as an entry of 2013 in file 6. Cod serves as both the code and the entry
  // number, so it must not repeat within a series. A Doble other than blank makes the entry a
  // doubled one, which the settlement query leaves out.
  void Asiento(const char* Serie, int Cod, const TFacturaLiquidacion& f, const char* Doble = "") {
    QVariantMap m{{"EJE", "2013"},  {"SER", Serie},           {"COD", Cod},
                  {"ASI", Cod},     {"FEC", f.Fecha},         {"ASITIP", f.TipoAsiento},
                  {"DOB", Doble},   {"TIPFAC", f.TipoFactura}, {"IMP2", f.Deducible},
                  {"PROIVA", f.ConProrrata ? "*" : ""}};
    // The arrays count from 0 and the columns from 1: slot 0 goes to BIVA1, PIVA1, CIVA1 and their
    // surcharge counterparts. Empty slots are written too, with their zeros.
    for (int i = 0; i < 4; ++i) {
      const QString n = QString::number(i + 1);
      m.insert("BIVA" + n, f.BaseIVA[i]);
      m.insert("PIVA" + n, f.PorcentajeIVA[i]);
      m.insert("CIVA" + n, f.CuotaIVA[i]);
      m.insert("BREC" + n, f.BaseRecargo[i]);
      m.insert("PREC" + n, f.PorcentajeRecargo[i]);
      m.insert("CREC" + n, f.CuotaRecargo[i]);
    }
    e->Insertar(6, m);
  }
  // A saved settlement. Impcom is what the following period picks up as box 41, and Cas42 is what
  // a cumulative one subtracts from its own box 42.
  void Cabecera(int Ano, int Per, double Impcom, double Cas42 = 0) {
    e->Insertar(409, {{"ANO", Ano}, {"PER", Per}, {"TIPDEC", 1}, {"IMPCOM", Impcom}, {"CAS42", Cas42}});
  }
  // A saved line in file 408, tied to its header only by year and period. Nothing here checks that
  // the header exists, so tests write both.
  void LineaGuardada(int Per, int Lin, const TLineaLiquidacion& l) {
    e->Insertar(408, {{"EJE", 2013}, {"PER", Per}, {"LIN", Lin}, {"TIPIVA", l.TipoIVA}, {"TIPFAC", l.TipoFactura},
                      {"POR", l.Porcentaje}, {"BAS", l.Base}, {"CUO", l.Cuota}, {"PRO", l.Prorrata}});
  }
  // Entries, accounting years, the settlements of years before 2010, and the saved lines and
  // headers of the later ones.
  static constexpr int kFicheros[] = {6, 20, 29, 408, 409};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(LiquidacionIVAMotores, ElTrimestreResueltoDesdeLosFicheros) {
  // The worked invoices written last to first, so that only the query's
  // "SER,COD" order gives them back in the worked order; among them the
  // entries the query leaves out: a doubled entry, a plain entry, an
  // invoice of April.
  const QList<TFacturaLiquidacion> f = Trimestre();
  // Three entries that would each add 999 to the 21 % line if they got through. The last is dated
  // one day after the quarter ends, which tests the upper limit.
  Asiento("E", 50, Factura(1, 1, 20130110, {{999, 21, 209.79}}), "*");
  Asiento("E", 51, Factura(0, 1, 20130110, {{999, 21, 209.79}}));
  Asiento("E", 52, Factura(1, 1, 20130401, {{999, 21, 209.79}}));
  // The five issued invoices take codes 1 to 5 in series E and the four received 6 to 9 in series
  // R, so sorting by series and code gives the order of Trimestre.
  for (int i = f.size() - 1; i >= 0; --i) Asiento(i < 5 ? "E" : "R", i + 1, f[i]);
  // The quarter before the first of 2013 is the fourth of 2012: its amount to compensate becomes
  // box 41.
  Cabecera(2012, 4, 150);
  const TResultadoLiquidacionIVA r = CalcularLiquidacionIVA(Peticion(1));
  EXPECT_EQ(Lineas(r.Lineas), kLineasTrimestre);
  EXPECT_EQ(Importe(r.Casilla41), "150.00");
  EXPECT_EQ(Importe(r.Casilla42), "3000.00");
  EXPECT_EQ(Importe(r.Casilla43), "1500.00");
}

TEST_P(LiquidacionIVAMotores, LaCasilla41BuscaDiciembreAntesQueElCuarto) {
  Cabecera(2012, 4, 150);
  // With both periods saved for 2012, December wins over the fourth quarter: 80 and not 150.
  Cabecera(2012, 12, 80);
  EXPECT_EQ(Importe(CalcularLiquidacionIVA(Peticion(1)).Casilla41), "80.00");
  Cabecera(2013, 1, 33);
  EXPECT_EQ(Importe(CalcularLiquidacionIVA(Peticion(2)).Casilla41), "33.00");
  // The third quarter looks only at the second, which was not saved. It gives 0 and does not go
  // further back to the 33 of the first.
  EXPECT_EQ(Importe(CalcularLiquidacionIVA(Peticion(3)).Casilla41), "0.00");
  // Before 2010 the previous year is file 29, under the previous period's code.
  e->Insertar(29, {{"EJE", "2008"}, {"PER", 4}, {"IMPCOM", 41.5}});
  TPeticionLiquidacionIVA p = Peticion(1);
  // Peticion always builds 2013, so the year, both dates and the accounting year have to be moved
  // together. The accounting year is the one that leads to 2008 through ANT.
  p.Ejercicio = 2009;
  p.FechaInicial = 20090101;
  p.FechaFinal = 20090331;
  p.EjercicioContable = QStringLiteral("2009");
  EXPECT_EQ(Importe(CalcularLiquidacionIVA(p).Casilla41), "41.50");
}

TEST_P(LiquidacionIVAMotores, ElCuartoAcumuladoRecogeLaFacturaTardiaDeFebrero) {
  // Q1 to Q3 saved with their lines; a February invoice entered after Q1
  // was saved falls into Q4.
  Asiento("A", 1, Factura(1, 1, 20130115, {{1000, 21, 210}}));
  Asiento("A", 2, Factura(1, 2, 20130116, {{300, 0, 0}}));
  Asiento("A", 3, Factura(1, 1, 20130710, {{500, 21, 105}}));
  Asiento("A", 4, Factura(1, 1, 20131105, {{200, 21, 42}}));
  Asiento("A", 5, Factura(1, 1, 20130220, {{100, 10, 10}}));
  Cabecera(2013, 1, 0, 300);
  // The second quarter has a header and no lines. It still counts as saved, which the check on the
  // earlier headers needs.
  Cabecera(2013, 2, 0);
  Cabecera(2013, 3, 0);
  LineaGuardada(1, 1, {1, 1, 21, 1000, 210, 0});
  LineaGuardada(3, 1, {1, 1, 21, 500, 105, 0});
  LineaGuardada(3, 2, {0, 0, 0, 999, 99, 0});  // a line of no side counts nothing
  // For period 4 the headers 1 to 3 must be there, and they are. For 5 the fourth would be needed
  // too, and it is missing.
  ASSERT_TRUE(CabecerasAnterioresCompletas(2013, 4));
  EXPECT_FALSE(CabecerasAnterioresCompletas(2013, 5));
  const TResultadoLiquidacionIVA r = CalcularLiquidacionIVA(Peticion(4, true));
  // At 21 %, 1000 + 500 + 200 less the saved 1000 + 500 leaves 200, and 357 - 315 leaves 42. The
  // late February invoice at 10 % was in no saved line, so it stays whole. Box 42 is 300 - 300 =
  // 0.
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"1|1|21.00|200.00|42.00|0.00", "1|1|10.00|100.00|10.00|0.00"}));
  EXPECT_EQ(Importe(r.Casilla42), "0.00");
}

TEST_P(LiquidacionIVAMotores, LasLineasAnterioresDelCuartoCuentanAlPorcentajeFinal) {
  Asiento("A", 1, Factura(2, 1, 20130115, {{1000, 21, 210}}, {}, 0, true));
  Asiento("A", 2, Factura(2, 1, 20131110, {{100, 21, 21}}, {}, 0, true));
  Cabecera(2013, 1, 0);
  Cabecera(2013, 2, 0);
  Cabecera(2013, 3, 0);
  // Saved at the provisional percentage: 210 x 80 % = 168.
  LineaGuardada(1, 1, {2, 1, 21, 1000, 210, 168});
  TPeticionLiquidacionIVA p = Peticion(4, true);
  p.Prorrata = Prorrata(80, 75, 1, 75);
  const TResultadoLiquidacionIVA r = CalcularLiquidacionIVA(p);
  // The year's P at 75 % (157.50 + 15.75) less the first quarter's at 75 %
  // too (157.50, not its stored 168.00).
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"2|1|21.00|100.00|21.00|15.75"}));
  // Only the January invoice is corrected, 210 x (75 - 80) % = -10.50; the November one is already
  // at 75 %. Together, 15.75 - 10.50 = 5.25, the same as the year's 173.25 less the 168.00 already
  // deducted. Subtracting the stored 168.00 in the line as well would count the change of
  // percentage twice.
  EXPECT_EQ(Importe(r.ImporteProrratas[6]), "-10.50");
}

TEST_P(LiquidacionIVAMotores, LasSentenciasNoCrecenConLasFacturas) {
  Cabecera(2013, 1, 0);
  Cabecera(2013, 2, 0);
  Cabecera(2013, 3, 0);
  LineaGuardada(1, 1, {1, 1, 21, 100, 21, 0});
  auto anadir = [this](int Desde, int Hasta) {
    // All the invoices of one call go in a single transaction, confirmed at the end. The date
    // formula gives months 1 to 12 and days 1 to 28, so every date is valid whatever the month.
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int n = Desde; n <= Hasta; ++n)
      Asiento(n % 2 ? "E" : "R", n, Factura(n % 2 ? 1 : 2, 1, 20130101 + (n % 12) * 100 + n % 28,
                                            {{100, 21, 21}, {50, 10, 5}}, {{100, 5.2, 5.2}}));
    t.Confirmar();
  };
  // The difference of the connection's counter before and after one settlement, so the statements
  // that insert the invoices are not counted.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularLiquidacionIVA(Peticion(4, true));
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(1, 20);
  // The result of this first run is dropped: statements that run only the first time would
  // otherwise raise con20 and spoil the comparison.
  sentencias();
  const int con20 = sentencias();
  // Fewer invoices on the engine that is not local, but still ten times the first twenty. One
  // statement per invoice would show clearly with either number.
  anadir(21, GetParam() == mbLocal ? 2000 : 200);
  EXPECT_EQ(sentencias(), con20);
}

// Each engine test runs once for each engine, with a company of its own, and has to give the same
// figures on both.
INSTANTIATE_TEST_SUITE_P(Motores, LiquidacionIVAMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

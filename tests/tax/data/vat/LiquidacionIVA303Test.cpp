// The VAT settlement from 2014: the lines from the invoice entries and the
// cash-basis payments, the boxes 1 to 88 from the lines and the result,
// first as pure functions over the worked quarter and tables of single
// invoices, then read from the company's files on both engines (the
// earlier returns, box 67, cash-basis invoices of an earlier year and a
// statement count that does not grow with the invoices).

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
#include "tax/data/vat/GrabacionLiquidacion303.h"
#include "tax/data/vat/LiquidacionIVA303.h"
#include "tax/data/PeriodosDeclaracion.h"

namespace {

// Amounts are compared as text with two decimals, so a test fails on a difference of a cent and
// not on binary rounding noise such as 15.600000000000001.
QString Importe(double x) { return QString::number(x, 'f', 2); }

// "TIPIVA|TIPFAC|POR|BAS|CUO|PRO".
QStringList Lineas(const QList<TLineaLiquidacion>& l) {
  // The list keeps the order of the lines it is given, so a comparison against it checks the order
  // of the lines as well as their amounts.
  QStringList r;
  for (const TLineaLiquidacion& x : l)
    r << QStringLiteral("%1|%2|%3|%4|%5|%6")
             .arg(x.TipoIVA)
             .arg(x.TipoFactura)
             .arg(Importe(x.Porcentaje), Importe(x.Base), Importe(x.Cuota), Importe(x.Prorrata));
  return r;
}

// One rate slot of an invoice. The same shape serves VAT and surcharge, and a short brace list
// such as {1000, 21, 210} fills it in member order.
struct TSlot {
  double Base, Porcentaje, Cuota;
};

// Fecha is a yyyymmdd number, and its first four digits give the accounting year: 20150410 / 10000
// = 2015. Imp2 is the deductible percentage, where 0 leaves the invoice wholly deductible and 50
// halves it. Neither list is checked for length, and Asiento writes four slots of each kind, so
// four is the most a caller should pass.
TFactura303 Factura(int Asitip, int Tipfac, int Fecha, const QList<TSlot>& Iva, const QList<TSlot>& Recargo = {},
                    double Imp2 = 0, bool Prorrata = false) {
  TFactura303 x;
  x.Ejercicio = QString::number(Fecha / 10000);
  TFacturaLiquidacion& f = x.Datos;
  f.Fecha = Fecha;
  f.TipoAsiento = Asitip;
  f.TipoFactura = Tipfac;
  f.Deducible = Imp2;
  f.ConProrrata = Prorrata;
  for (int i = 0; i < Iva.size(); ++i) {
    f.BaseIVA[i] = Iva[i].Base;
    f.PorcentajeIVA[i] = Iva[i].Porcentaje;
    f.CuotaIVA[i] = Iva[i].Cuota;
    x.TotalBase += Iva[i].Base;
    x.TotalCuota += Iva[i].Cuota;
  }
  // The surcharge adds its quota to the totals but not its base, because it is charged on a base
  // the VAT slots have already counted. With 300 at 21 % and 5.2 % the totals are 300.00 of base,
  // 78.60 of quota and 378.60 for the invoice.
  for (int i = 0; i < Recargo.size(); ++i) {
    f.BaseRecargo[i] = Recargo[i].Base;
    f.PorcentajeRecargo[i] = Recargo[i].Porcentaje;
    f.CuotaRecargo[i] = Recargo[i].Cuota;
    x.TotalCuota += Recargo[i].Cuota;
  }
  x.TotalFactura = x.TotalBase + x.TotalCuota;
  return x;
}

// Takes the invoice by value, so the caller's copy stays on the ordinary basis. Pagado is the
// amount paid with VAT included, to be measured against TotalFactura: 605 of 1,210 is half the
// invoice.
TFactura303 Caja(TFactura303 x, double Pagado) {
  x.CriterioCaja = true;
  x.Pagado = Pagado;
  return x;
}

// The worked quarter: series FE issued, FR received, second quarter of 2015.
QList<TFactura303> Trimestre() {
  // One invoice for nearly every route into the return. Issued types 2, 3 and 6 give no line and
  // go to boxes 59, 60 and 61. Received types change class on the way to a line: 2 becomes 4, 6
  // becomes 9, 4 becomes 2 and 3 becomes 7. The expected lines and boxes below depend on these
  // amounts, so a change here must be carried into them.
  QList<TFactura303> f = {Factura(1, 1, 20150410, {{1000, 21, 210}}),
                          Factura(1, 1, 20150420, {{500, 10, 50}, {200, 4, 8}}),
                          Factura(1, 1, 20150505, {{300, 21, 63}}, {{300, 5.2, 15.60}}),
                          Factura(1, 2, 20150515, {{2000, 0, 0}}),
                          Factura(1, 6, 20150601, {{1500, 0, 0}}),
                          Factura(1, 3, 20150610, {{800, 0, 0}}),
                          Factura(2, 1, 20150415, {{400, 21, 84}}),
                          Factura(2, 2, 20150520, {{1000, 21, 210}}),
                          Factura(2, 6, 20150605, {{600, 21, 126}}),
                          Factura(2, 4, 20150620, {{2000, 21, 420}}),
                          Factura(2, 3, 20150625, {{500, 21, 105}})};
  // The first six invoices are the issued ones, so the split at index 6 must move if an issued
  // invoice is added. Each series is numbered from 1: index 6 becomes FR 1 and index 10 becomes FR
  // 5.
  for (int i = 0; i < f.size(); ++i) {
    f[i].Serie = i < 6 ? QStringLiteral("FE") : QStringLiteral("FR");
    f[i].Codigo = i < 6 ? i + 1 : i - 5;
  }
  return f;
}

// Invoices of the same side, class and rate are added up: the 21 % row is 1,000 + 300 = 1,300 of
// base and 210 + 63 = 273 of quota. The issued lines come first, then the received ones in the
// order in which the invoices bring them.
const QStringList kLineasTrimestre = {
    "1|1|21.00|1300.00|273.00|0.00", "1|1|10.00|500.00|50.00|0.00",  "1|1|4.00|200.00|8.00|0.00",
    "1|3|5.20|300.00|15.60|0.00",    "2|1|21.00|400.00|84.00|0.00",  "2|4|21.00|1000.00|210.00|0.00",
    "2|9|21.00|600.00|126.00|0.00",  "2|2|21.00|2000.00|420.00|0.00", "2|7|21.00|500.00|105.00|0.00"};

// The dates are those of the period alone even for a year-to-date request; the start on 1 January
// is worked out by the code that receives the request. The two year-to-date flags are set together
// here.
TPeticion303 Peticion(int Ejercicio, int Periodo, bool Acumulado = false) {
  TPeticion303 p;
  p.Ejercicio = Ejercicio;
  p.Periodo = Periodo;
  p.FechaInicial = PrimerDiaPeriodoDeclaracion(Ejercicio, Periodo, false);
  p.FechaFinal = UltimoDiaPeriodoDeclaracion(Ejercicio, Periodo, false);
  p.Acumulado = p.AcumuladoLineas = Acumulado;
  return p;
}

// Fills the structure in member order, with its third member fixed at 1 for all the cases. Inicial
// and Final are the percentages whose difference drives the regularisation.
TProrrataLiquidacion Prorrata(double Inicial, double Final, int Calculo, double Porcentaje) {
  return {Inicial, Final, 1, Calculo, Porcentaje};
}

// Boxes "n=value" of the boxes that are not 0.
QString Casillas(const TCasillas303& c) {
  // Boxes are indexed by their own number, so the loop starts at 1. The test against 0 is exact: a
  // remainder smaller than a cent would appear as "n=0.00" and break the comparison instead of
  // passing unseen.
  QStringList r;
  for (int i = 1; i <= 88; ++i)
    if (c.Casilla[i] != 0) r << QStringLiteral("%1=%2").arg(i).arg(Importe(c.Casilla[i]));
  return r.join(' ');
}
// Gives "to pay|to compensate|to refund|mark", with * in the last place when the return has no
// activity.
QString Resultado(const TCasillas303& c) {
  return QStringLiteral("%1|%2|%3|%4")
      .arg(Importe(c.AIngresar), Importe(c.ACompensar), Importe(c.ADevolver),
           c.SinActividad ? QStringLiteral("*") : QString());
}

// Seven zeros stand for a return without prorrata regularisation, one for each rate position in
// which such an amount can be kept.
const double kSinProrratas[7] = {0, 0, 0, 0, 0, 0, 0};

// For lines that must be accepted: a refusal fails the calling test and prints the message. The
// transfer also works out the result, so callers can read box 71 and the three final amounts
// without calling CalculoModelo first. EXPECT is used because an ASSERT cannot leave a function
// that returns a value.
TCasillas303 Traspasar(const QList<TLineaLiquidacion>& l, const TContexto303& x, int TipoProrrata = 0) {
  TCasillas303 c;
  QString error;
  EXPECT_TRUE(TraspasarLineasACasillas(l, TipoProrrata, kSinProrratas, x, c, error)) << error.toStdString();
  return c;
}

// Each test gets its own application object set to euros, destroyed when the test ends, so nothing
// typed into one reaches the next.
class Liquidacion303 : public ::testing::Test {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

// Box 27 adds the accrued quotas: 273 + 50 + 8 + 210 + 126 + 15.60 = 682.60. Box 45 adds the
// deductible ones: 210 + 420 + 105 + 210 = 945.00, and their difference is -262.40. Boxes 28 and
// 29 join the domestic purchases with the self-charged ones (400 + 600, 84 + 126). Box 65 is a
// percentage, so it shows 100.00 without any line behind it.
const char* kCasillasTrimestre =
    "1=1300.00 2=21.00 3=273.00 4=500.00 5=10.00 6=50.00 7=200.00 8=4.00 9=8.00 10=1000.00 11=210.00 "
    "12=600.00 13=126.00 16=300.00 17=5.20 18=15.60 27=682.60 28=1000.00 29=210.00 30=2000.00 31=420.00 "
    "32=500.00 33=105.00 36=1000.00 37=210.00 45=945.00 46=-262.40 64=-262.40 65=100.00 66=-262.40 "
    "69=-262.40 71=-262.40";

TEST_F(Liquidacion303, ElTrimestreResueltoLineaALineaYCasillaACasilla) {
  // The empty last argument means that no earlier return is subtracted.
  const TResultado303 r = CalcularLineas303(Peticion(2015, 2), Trimestre(), {});
  EXPECT_EQ(Lineas(r.Lineas), kLineasTrimestre);
  EXPECT_EQ(Importe(r.Casilla(59)), "2000.00");
  EXPECT_EQ(Importe(r.Casilla(60)), "800.00");
  EXPECT_EQ(Importe(r.Casilla(61)), "1500.00");
  // Without cash-basis invoices, the boxes that report them must be exactly 0 and not merely round
  // to it.
  for (int n : {62, 63, 74, 75}) EXPECT_EQ(r.Casilla(n), 0) << n;
  EXPECT_FALSE(r.HayCriterioCaja);

  const TCasillas303 c = Traspasar(r.Lineas, {2});
  EXPECT_EQ(Casillas(c), kCasillasTrimestre);
  EXPECT_EQ(Importe(c.RecibidasTotal), "945.00");
  EXPECT_EQ(Resultado(c), "0.00|262.40|0.00|");
  // The entry's result is worked out from the lines and not from the boxes, which makes it an
  // independent check on the same -262.40.
  EXPECT_EQ(Importe(ResultadoAsientoEsperado(r.Lineas, 0, 0)), "-262.40");
  EXPECT_TRUE(AsientoCoincide(-262.40, c));
}

// One declarant and period applied to the worked quarter. SinLin8 drops the 2|2 line with its
// 420.00 of deductible quota, which is enough to turn the result from negative to positive.
struct TCasoResultado {
  const char* Nombre;
  bool SinLin8;
  TContexto303 Contexto;
  const char* Esperado;  // to pay | to compensate | to refund | no activity
};

class ResultadoTrimestre303 : public ::testing::TestWithParam<TCasoResultado> {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

TEST_P(ResultadoTrimestre303, ElResultadoSegunPeriodoYDeclarante) {
  const TCasoResultado& k = GetParam();
  QList<TLineaLiquidacion> l;
  // The loop runs over a data member of the returned temporary, which the language keeps alive
  // until the loop ends. That would no longer hold if Lineas became a function returning a
  // reference.
  for (const TLineaLiquidacion& x : CalcularLineas303(Peticion(2015, 2), Trimestre(), {}).Lineas)
    if (!(k.SinLin8 && x.TipoIVA == 2 && x.TipoFactura == 2)) l << x;
  const TCasillas303 c = Traspasar(l, k.Contexto);
  EXPECT_EQ(Resultado(c), QString::fromUtf8(k.Esperado));
  // Without the 420.00, box 45 falls to 945 - 420 = 525.00 and the result rises to 682.60 - 525.00
  // = 157.60.
  if (k.SinLin8) {
    EXPECT_EQ(c.Casilla[31], 0);
    EXPECT_EQ(Importe(c.Casilla[45]), "525.00");
    EXPECT_EQ(Importe(c.Casilla[71]), "157.60");
  }
}

// A negative result is carried forward until the last period of the year and refunded there:
// period 4 for a quarterly declarant, 12 for a monthly one. For a monthly declarant, 4 is only
// April, so it still compensates. The third member of the context asks for the refund in any
// period.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ResultadoTrimestre303,
    ::testing::Values(TCasoResultado{"CompensaEnElSegundo", false, {2}, "0.00|262.40|0.00|"},
                      TCasoResultado{"DevuelveEnElCuarto", false, {4}, "0.00|0.00|262.40|"},
                      TCasoResultado{"DevolucionMensualSiempre", false, {2, false, true}, "0.00|0.00|262.40|"},
                      TCasoResultado{"MensualDevuelveEnDiciembre", false, {12, true, false}, "0.00|0.00|262.40|"},
                      TCasoResultado{"MensualCompensaEnElCuarto", false, {4, true, false}, "0.00|262.40|0.00|"},
                      TCasoResultado{"SinLaInversionIngresa", true, {2}, "157.60|0.00|0.00|"}),
    [](const ::testing::TestParamInfo<TCasoResultado>& i) { return std::string(i.param.Nombre); });

TEST_F(Liquidacion303, ResultadoCeroEsSinActividadEnCentimos) {
  // The sign of the result is judged on whole cents, so 0.004 and -0.004 count as nothing. The 9s
  // put in beforehand show that all three amounts are cleared, not just left alone.
  for (const double x : {0.0, 0.004, -0.004}) {
    TCasillas303 c;
    c.AIngresar = c.ACompensar = c.ADevolver = 9;
    c.Casilla[3] = x;
    CalculoModelo(c, {2});
    EXPECT_EQ(Resultado(c), "0.00|0.00|0.00|*") << x;
  }
}

// Box 65 is forced back to 100 from the 50 typed. Then box 69 is 66 - 67 + 68 = 100 - 10 + 5 = 95,
// and box 71 takes off box 70: 95 - 20 = 75.
TEST_F(Liquidacion303, LaCasilla65VuelveACienYLa44EsLaRegularizacionAlVeintiuno) {
  TCasillas303 c;
  c.Casilla[3] = 100;
  c.Casilla[65] = 50;
  c.Casilla[67] = 10;
  c.Casilla[68] = 5;
  c.Casilla[70] = 20;
  CalculoModelo(c, {2});
  EXPECT_EQ(c.Casilla[65], 100);
  EXPECT_EQ(Importe(c.Casilla[66]), "100.00");
  EXPECT_EQ(Importe(c.Casilla[69]), "95.00");
  EXPECT_EQ(Importe(c.Casilla[71]), "75.00");

  // A box 44 typed by hand has no breakdown by rate, so the whole 300 goes to the last position,
  // the one for 21 %, and the others are cleared. As it is deductible, it lowers the result by
  // 300, from 75 to -225.
  for (double& p : c.Prorratas) p = 3;
  c.Casilla[44] = 300;
  Casilla44SalidaconCambio(c, {2});
  EXPECT_EQ(Importe(c.Prorratas[6]), "300.00");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c.Prorratas[i], 0) << i;
  EXPECT_EQ(Importe(c.Casilla[45]), "300.00");
  EXPECT_EQ(Importe(c.Casilla[71]), "-225.00");
}

// The volume adds boxes 80, 81, 82 and 84 and subtracts box 87: 1,000 + 200 + 50 + 30 - 100 =
// 1,180.
TEST_F(Liquidacion303, CalculoActividadesSumaElVolumen) {
  TCasillas303 c;
  c.Casilla[80] = 1000;
  c.Casilla[81] = 200;
  c.Casilla[82] = 50;
  c.Casilla[84] = 30;
  c.Casilla[87] = 100;
  CalculoActividades(c);
  EXPECT_EQ(Importe(c.Casilla[88]), "1180.00");
}

// Compensation and refund exclude each other. Any compensation typed clears the refund, and the
// remaining 162.40 is not moved there. Typing 0 gives the whole 262.40 back as a refund. With a
// positive result there is nothing to compensate, so the 30 is wiped.
TEST_F(Liquidacion303, ACompensarFrenteAUnResultadoNegativo) {
  TCasillas303 c;
  c.Casilla[71] = -262.40;
  c.ACompensar = 100;
  c.ADevolver = 262.40;
  ACompensarSalidaconCambio(c);
  EXPECT_EQ(Importe(c.ACompensar), "100.00");
  EXPECT_EQ(c.ADevolver, 0);
  c.ACompensar = 0;
  ACompensarSalidaconCambio(c);
  EXPECT_EQ(Importe(c.ADevolver), "262.40");
  c.Casilla[71] = 50;
  c.ACompensar = 30;
  ACompensarSalidaconCambio(c);
  EXPECT_EQ(c.ACompensar, 0);
}

// ---- Rate rows ----

TLineaLiquidacion L(int Lado, int Clase, double Por, double Base, double Cuota, double Pro = 0) {
  // Lado is 1 for issued and 2 for received. Pro, the deductible part under a prorrata, stays 0
  // where a case does not use it.
  return {Lado, Clase, Por, Base, Cuota, Pro};
}

// A merged row shows the rate that its sums imply, not one of the rates that went in: 390 of quota
// on 2,000 of base is 19.50 %.
TEST_F(Liquidacion303, LosTiposDeUnaClaseSeFundenConElTipoEfectivo) {
  TCasillas303 c = Traspasar({L(1, 1, 18, 1000, 180), L(1, 1, 21, 1000, 210), L(1, 3, 4, 100, 4),
                              L(1, 3, 5.2, 100, 5.2), L(1, 3, 1.75, 100, 1.75), L(1, 3, 1.4, 100, 1.45),
                              L(1, 3, 0.5, 100, 0.5)},
                             {1});
  EXPECT_EQ(Importe(c.Casilla[1]), "2000.00");
  EXPECT_EQ(Importe(c.Casilla[2]), "19.50");
  EXPECT_EQ(Importe(c.Casilla[3]), "390.00");
  // Surcharge: 4 and 5.2 (marker 99), 1.75 with 1.4 (98), 0.5 alone.
  EXPECT_EQ(Importe(c.Casilla[16]), "200.00");
  // The rate comes from the quotas: (4 + 5.20) / 200 = 4.60 %. In the next row (1.75 + 1.45) / 200
  // = 1.60 %, where the plain average of 1.75 and 1.4 would be 1.575 %.
  EXPECT_EQ(Importe(c.Casilla[17]), "4.60");
  EXPECT_EQ(Importe(c.Casilla[19]), "200.00");
  EXPECT_EQ(Importe(c.Casilla[20]), "1.60");
  EXPECT_EQ(Importe(c.Casilla[22]), "100.00");
  EXPECT_EQ(Importe(c.Casilla[23]), "0.50");
}

// The first rate met takes boxes 1 to 3, the second 4 to 6 and the third 7 to 9. Nothing sorts
// them, so 10 % stays ahead of 4 % here.
TEST_F(Liquidacion303, LasFilasSiguenElOrdenDeAparicion) {
  const TCasillas303 c = Traspasar({L(1, 1, 10, 100, 10), L(1, 1, 4, 100, 4), L(1, 1, 21, 100, 21)}, {1});
  EXPECT_EQ(c.Casilla[2], 10);
  EXPECT_EQ(c.Casilla[5], 4);
  EXPECT_EQ(c.Casilla[8], 21);
}

// The form has three rows for VAT and three for the surcharge. Four rates that do not merge cannot
// be shown, so the transfer returns false with the message for that block. The 7 typed in box 1
// beforehand proves that the check comes before any box is written.
TEST_F(Liquidacion303, UnCuartoTipoSeRechazaEnLugarDePerderse) {
  for (const bool recargo : {false, true}) {
    const int clase = recargo ? 3 : 1;
    const QList<TLineaLiquidacion> l = {L(1, clase, 4, 100, 4), L(1, clase, 10, 100, 10), L(1, clase, 21, 100, 21),
                                        L(1, clase, recargo ? 0.5 : 12, 100, 12)};
    TCasillas303 c;
    c.Casilla[1] = 7;
    QString error;
    EXPECT_FALSE(TraspasarLineasACasillas(l, 0, kSinProrratas, {1}, c, error));
    EXPECT_EQ(error, MensajeFilasModelo(recargo));
    EXPECT_EQ(c.Casilla[1], 7);  // nothing written
  }
}

// The two bases cancel out, so there is no rate to divide out and the row shows 0. The quota left
// over, 18 - 21 = -3.00, is still kept and reaches the result.
TEST_F(Liquidacion303, UnaFilaFundidaDeBaseCeroMuestraTipoCero) {
  const TCasillas303 c = Traspasar({L(1, 1, 18, 100, 18), L(1, 1, 21, -100, -21)}, {1});
  EXPECT_EQ(c.Casilla[1], 0);
  EXPECT_EQ(c.Casilla[2], 0);
  EXPECT_EQ(Importe(c.Casilla[3]), "-3.00");
}

// One line on its own, the boxes it must fill and what it adds to RecibidasTotal. With
// TipoProrrata 1 the line's prorrata amount is deducted, with 0 its whole quota.
struct TCasoSoportado {
  const char* Nombre;
  TLineaLiquidacion Linea;
  int TipoProrrata;
  const char* Casillas;
  const char* Recibidas;
};

class LineaSoportada303 : public ::testing::TestWithParam<TCasoSoportado> {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

TEST_P(LineaSoportada303, CadaClaseVaASusCasillas) {
  const TCasoSoportado& k = GetParam();
  TCasillas303 c = Traspasar({k.Linea}, {1}, k.TipoProrrata);
  // Only the boxes the lines fill.
  QStringList r;
  // Box 27 is left out because it is a total: it would repeat the quota of each self-charged line.
  for (int i = 10; i <= 42; ++i)
    if (i != 27 && c.Casilla[i] != 0) r << QStringLiteral("%1=%2").arg(i).arg(Importe(c.Casilla[i]));
  EXPECT_EQ(r.join(' '), QString::fromUtf8(k.Casillas));
  EXPECT_EQ(Importe(c.RecibidasTotal), QString::fromUtf8(k.Recibidas));
}

// A prorrata of 80 changes the deduction in box 29 but not RecibidasTotal, which keeps the whole
// quota of 100. Intra-community lines fill an accrued pair and a deductible pair with the same
// amounts. A received surcharge adds only its quota to box 29, with no base in box 28. Agrarian
// compensation and rectified deductions have their own boxes and add nothing to RecibidasTotal.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LineaSoportada303,
    ::testing::Values(
        TCasoSoportado{"InterioresConProrrata", L(2, 1, 21, 476.19, 100, 80), 1, "28=476.19 29=80.00", "100.00"},
        TCasoSoportado{"InterioresSinProrrata", L(2, 1, 21, 476.19, 100, 80), 0, "28=476.19 29=100.00", "100.00"},
        TCasoSoportado{"Recargo", L(2, 3, 5.2, 100, 5.2), 0, "29=5.20", "5.20"},
        TCasoSoportado{"AdquisicionDeServicios", L(2, 6, 21, 100, 21), 0, "10=100.00 11=21.00 36=100.00 37=21.00",
                       "21.00"},
        TCasoSoportado{"AdquisicionDeInversion", L(2, 5, 21, 100, 21), 0, "10=100.00 11=21.00 38=100.00 39=21.00",
                       "21.00"},
        TCasoSoportado{"ImportacionDeInversion", L(2, 8, 21, 100, 21), 0, "34=100.00 35=21.00", "21.00"},
        // The self-charged quota is whole; only the deduction follows the prorrata.
        TCasoSoportado{"InversionSujetoPasivoConProrrata", L(2, 9, 21, 100, 21, 16.80), 1,
                       "12=100.00 13=21.00 28=100.00 29=16.80", "21.00"},
        TCasoSoportado{"CompensacionAgraria", L(2, 10, 12, 100, 12), 0, "42=12.00", "0.00"},
        TCasoSoportado{"RectificacionDeDeducciones", L(2, 13, 21, -100, -21), 0, "40=-100.00 41=-21.00", "0.00"},
        TCasoSoportado{"ModificacionEmitida", L(1, 11, 21, -100, -21), 0, "14=-100.00 15=-21.00", "0.00"},
        TCasoSoportado{"ModificacionRecargo", L(1, 12, 5.2, -100, -5.2), 0, "25=-100.00 26=-5.20", "0.00"}),
    [](const ::testing::TestParamInfo<TCasoSoportado>& i) { return std::string(i.param.Nombre); });

// ---- Single invoices: what line each one gives ----

struct TCasoLinea {
  // One invoice, the prorrata in force, the lines expected from it and the regularisation by rate.
  // An empty list means that the invoice must leave no line at all.
  const char* Nombre;
  TFactura303 Factura;
  TProrrataLiquidacion Prorrata;
  int Periodo;
  QStringList Lineas;
  const char* Regularizacion;  // the seven ImporteProrratas
};

class LineaDeFactura303 : public ::testing::TestWithParam<TCasoLinea> {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

TEST_P(LineaDeFactura303, LaFacturaDaSuLinea) {
  const TCasoLinea& k = GetParam();
  // The fourth quarter is run year to date because the regularisation looks back at the earlier
  // quarters: an invoice of March lies outside the last quarter's own dates.
  TPeticion303 p = Peticion(2015, k.Periodo, k.Periodo == 4);
  p.Prorrata = k.Prorrata;
  const TResultado303 r = CalcularLineas303(p, {k.Factura}, {});
  EXPECT_EQ(Lineas(r.Lineas), k.Lineas);
  QStringList g;
  for (double x : r.ImporteProrratas) g << Importe(x);
  EXPECT_EQ(g.join(' '), QString::fromUtf8(k.Regularizacion));
}

// The expected text when no earlier deduction has to be corrected, one amount for each of the
// seven positions.
const char* kSinRegularizar = "0.00 0.00 0.00 0.00 0.00 0.00 0.00";

// With calculation 2 the quota entered is already the deductible part, so 80 at 80 % is raised to
// 100. When the year's percentage moves from 80 to 90, an invoice of March with a quota of 100
// regularises 100 x (90 - 80) % = 10.00, while one of October is already deducted at 90 and gives
// nothing. The 10 goes to the fourth position for 10 % and to the last for 21 %; a rate of 5 % has
// no position here and joins the 21 %.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LineaDeFactura303,
    ::testing::Values(
        TCasoLinea{"CajaPagadaEnParte", Caja(Factura(2, 1, 20150410, {{1000, 21, 210}}), 605), {}, 2,
                   {"2|1|21.00|500.00|105.00|0.00"}, kSinRegularizar},
        // 1,000.00 of 1,210.00: 1,000 / 1.21 = 826.446 of base, the exact share
        // rounded once (a proportion cut to four decimals gave 826.40).
        TCasoLinea{"CajaPagadaSinIVA", Caja(Factura(2, 1, 20150410, {{1000, 21, 210}}), 1000), {}, 2,
                   {"2|1|21.00|826.45|173.55|0.00"}, kSinRegularizar},
        TCasoLinea{"CajaPagadaEntera", Caja(Factura(2, 1, 20150410, {{1000, 21, 210}}), 1210), {}, 2,
                   {"2|1|21.00|1000.00|210.00|0.00"}, kSinRegularizar},
        TCasoLinea{"CajaDosTiposPagadaMitad",
                   Caja(Factura(2, 1, 20150410, {{1000, 21, 210}, {500, 10, 50}}), 880), {}, 2,
                   {"2|1|21.00|500.00|105.00|0.00", "2|1|10.00|250.00|25.00|0.00"}, kSinRegularizar},
        TCasoLinea{"CajaSinPagoNoDaLinea", Caja(Factura(1, 1, 20150410, {{1000, 21, 210}}), 0), {}, 2, {},
                   kSinRegularizar},
        TCasoLinea{"CajaDeAntesPagadaAhora", Caja(Factura(1, 1, 20141220, {{1000, 21, 210}}), 1210), {}, 2,
                   {"1|1|21.00|1000.00|210.00|0.00"}, kSinRegularizar},
        TCasoLinea{"MitadDeducible", Factura(2, 1, 20150410, {{1000, 21, 210}}, {}, 50), {}, 2,
                   {"2|1|21.00|500.00|105.00|105.00"}, kSinRegularizar},
        // Under a prorrata a partly deducted invoice is taken whole with no prorrata amount.
        TCasoLinea{"MitadDeducibleConProrrata", Factura(2, 1, 20150410, {{1000, 21, 210}}, {}, 50, true),
                   Prorrata(80, 80, 1, 80), 2, {"2|1|21.00|1000.00|210.00|0.00"}, kSinRegularizar},
        TCasoLinea{"ProrrataCalculoUno", Factura(2, 1, 20150410, {{476.19, 21, 100}}, {}, 0, true),
                   Prorrata(80, 80, 1, 80), 2, {"2|1|21.00|476.19|100.00|80.00"}, kSinRegularizar},
        TCasoLinea{"ProrrataCalculoDos", Factura(2, 1, 20150410, {{476.19, 21, 80}}, {}, 0, true),
                   Prorrata(80, 80, 2, 80), 2, {"2|1|21.00|476.19|100.00|80.00"}, kSinRegularizar},
        TCasoLinea{"FueraDeProrrataTodoEsProrrata", Factura(2, 1, 20150410, {{476.19, 21, 100}}),
                   Prorrata(80, 80, 1, 80), 2, {"2|1|21.00|476.19|100.00|100.00"}, kSinRegularizar},
        TCasoLinea{"EmitidaSinProrrata", Factura(1, 1, 20150410, {{476.19, 21, 100}}, {}, 0, true),
                   Prorrata(80, 80, 1, 80), 2, {"1|1|21.00|476.19|100.00|0.00"}, kSinRegularizar},
        TCasoLinea{"RegularizaMarzo", Factura(2, 1, 20150315, {{476.19, 21, 100}}, {}, 0, true),
                   Prorrata(80, 90, 1, 90), 4, {"2|1|21.00|476.19|100.00|90.00"},
                   "0.00 0.00 0.00 0.00 0.00 0.00 10.00"},
        TCasoLinea{"OctubreNoRegulariza", Factura(2, 1, 20151015, {{476.19, 21, 100}}, {}, 0, true),
                   Prorrata(80, 90, 1, 90), 4, {"2|1|21.00|476.19|100.00|90.00"}, kSinRegularizar},
        TCasoLinea{"RegularizaAlDiez", Factura(2, 1, 20150315, {{1000, 10, 100}}, {}, 0, true),
                   Prorrata(80, 90, 1, 90), 4, {"2|1|10.00|1000.00|100.00|90.00"},
                   "0.00 0.00 0.00 10.00 0.00 0.00 0.00"},
        TCasoLinea{"RegularizaOtroTipoAlVeintiuno", Factura(2, 1, 20150315, {{2000, 5, 100}}, {}, 0, true),
                   Prorrata(80, 90, 1, 90), 4, {"2|1|5.00|2000.00|100.00|90.00"},
                   "0.00 0.00 0.00 0.00 0.00 0.00 10.00"},
        TCasoLinea{"IntracomunitariaDeServiciosEmitida", Factura(1, 9, 20150410, {{100, 21, 21}}, {{100, 5.2, 5.2}}),
                   {}, 2, {"1|11|21.00|100.00|21.00|0.00", "1|12|5.20|100.00|5.20|0.00"}, kSinRegularizar},
        TCasoLinea{"RectificacionRecibida", Factura(2, 12, 20150410, {{-100, 21, -21}}), {}, 2,
                   {"2|13|21.00|-100.00|-21.00|0.00"}, kSinRegularizar},
        TCasoLinea{"CertificacionComoInterior", Factura(2, 5, 20150410, {{100, 21, 21}}), {}, 2,
                   {"2|1|21.00|100.00|21.00|0.00"}, kSinRegularizar},
        TCasoLinea{"NoIncluidaNoDaLinea", Factura(2, 10, 20150410, {{100, 21, 21}}), {}, 2, {}, kSinRegularizar}),
    [](const ::testing::TestParamInfo<TCasoLinea>& i) { return std::string(i.param.Nombre); });

// The lines follow the payments and the boxes follow the invoice date. The lines add all of the
// December invoice and half of the April one: 1,000 + 500 and 210 + 105. Boxes 74 and 75 take only
// the April invoice, but whole. The issued one, still unpaid, gives no line and yet fills boxes 62
// and 63.
TEST_F(Liquidacion303, LasCasillasDeCajaTomanLaFacturaEnteraDelPeriodo) {
  TFactura303 antes = Caja(Factura(2, 1, 20141220, {{1000, 21, 210}}), 1210);
  TFactura303 ahora = Caja(Factura(2, 1, 20150410, {{1000, 21, 210}}), 605);
  TFactura303 emitida = Caja(Factura(1, 1, 20150412, {{200, 21, 42}}), 0);
  const TResultado303 r = CalcularLineas303(Peticion(2015, 2), {antes, ahora, emitida}, {});
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"2|1|21.00|1500.00|315.00|0.00"}));
  EXPECT_EQ(Importe(r.Casilla(74)), "1000.00");
  EXPECT_EQ(Importe(r.Casilla(75)), "210.00");
  EXPECT_EQ(Importe(r.Casilla(62)), "200.00");
  EXPECT_EQ(Importe(r.Casilla(63)), "42.00");
  EXPECT_TRUE(r.HayCriterioCaja);
}

// A cash-basis invoice partly collected accrues its base, quota and
// surcharge each in its share of what the customer owes: a withholding or a
// surcharge never lands in the VAT quota.
struct TCasoCobroParcial {
  const char* Nombre;
  // Recargo is a surcharge quota and Retencion an amount withheld from the total, both in euros
  // and not percentages. Cobrado is what the customer has paid so far.
  double Recargo, Retencion, Cobrado;
  const char* Casillas;  // boxes 1, 3, 16 and 18
};

// Takes the application in euros from Liquidacion303 and adds only the parameter, so it needs no
// SetUp of its own.
class CobroParcial303 : public Liquidacion303, public ::testing::WithParamInterface<TCasoCobroParcial> {};

TEST_P(CobroParcial303, CadaParteEnSuProporcion) {
  const TCasoCobroParcial& k = GetParam();
  QList<TSlot> recargo;
  // A case without surcharge passes an empty list instead of a slot of 0, so that boxes 16 and 18
  // stay empty because no surcharge line exists.
  if (k.Recargo != 0) recargo << TSlot{1000, 5.2, k.Recargo};
  TFactura303 x = Caja(Factura(1, 1, 20150410, {{1000, 21, 210}}, recargo), k.Cobrado);
  // The withholding comes off after the invoice is built, since Factura sets the total from base
  // and quotas. The customer then owes 1,210 - 150 = 1,060, and that is the amount the payment is
  // measured against.
  x.TotalFactura -= k.Retencion;
  const TCasillas303 c = Traspasar(CalcularLineas303(Peticion(2015, 2), {x}, {}).Lineas, {2});
  QStringList casillas;
  for (int n : {1, 3, 16, 18}) casillas << Importe(c.Casilla[n]);
  EXPECT_EQ(casillas.join(' ').toStdString(), k.Casillas);
}

// With the surcharge the customer owes 1,000 + 210 + 52 = 1,262, so 631 is half and accrues 500,
// 105 and 26. With the withholding, 530 of 1,060 is also half: 500 and 105, not the 43.80 % that
// 530 would be of 1,210.
INSTANTIATE_TEST_SUITE_P(
    Casos, CobroParcial303,
    ::testing::Values(TCasoCobroParcial{"RecargoEntero", 52, 0, 1262, "1000.00 210.00 1000.00 52.00"},
                      TCasoCobroParcial{"RecargoMitad", 52, 0, 631, "500.00 105.00 500.00 26.00"},
                      TCasoCobroParcial{"RetencionMitad", 0, 150, 530, "500.00 105.00 0.00 0.00"},
                      TCasoCobroParcial{"RetencionEntera", 0, 150, 1060, "1000.00 210.00 0.00 0.00"}),
    [](const ::testing::TestParamInfo<TCasoCobroParcial>& i) { return std::string(i.param.Nombre); });

// Index 1 is the received side. Half of the 210 cannot be deducted, and that 105 has to stay in
// the list of rates, because ProrrataAsiento303 takes from there the amount the entry posts as not
// deductible.
TEST_F(Liquidacion303, LaMitadDeducibleDejaSuProrrataEnLaListaDeTipos) {
  const TResultado303 r = CalcularLineas303(Peticion(2015, 2), {Factura(2, 1, 20150410, {{1000, 21, 210}}, {}, 50)}, {});
  ASSERT_EQ(r.TiposIVA[1].size(), 1);
  EXPECT_EQ(Importe(r.TiposIVA[1][0].Prorrata), "105.00");
  EXPECT_EQ(Importe(ProrrataAsiento303(r)), "105.00");
}

TEST_F(Liquidacion303, LasListasCrecenSinLimite) {
  QList<TFactura303> f;
  // The rates run from 1 to 30.75 in steps of 0.25, which a double holds exactly. All 120 are
  // therefore distinct and none is merged with another.
  for (int n = 0; n < 120; ++n) f << Factura(2, 1, 20150410, {{100, 1 + n * 0.25, 1 + n * 0.25}});
  const TResultado303 r = CalcularLineas303(Peticion(2015, 2), f, {});
  EXPECT_EQ(r.Lineas.size(), 120);
  EXPECT_EQ(r.TiposIVA[1].size(), 120);
}

TEST_F(Liquidacion303, AcumuladoRestaLoDeclaradoAntes) {
  // The year adds up to 1,500 and 315 at 21 %. Less the 1,200 and 252 already declared, it leaves
  // 300 and 63. The delivery of 800 was declared in full, so box 59 ends at 0.
  const QList<TFactura303> f = {Factura(1, 1, 20150210, {{1000, 21, 210}}), Factura(1, 1, 20150410, {{500, 21, 105}}),
                                Factura(1, 2, 20150301, {{800, 0, 0}})};
  // This local name hides the fixture's application inside the test.
  TAnteriores303 a;
  a.Casillas[0] = 800;  // box 59 of Q1
  // Q1 declared 1200 at 21 %: an invoice of 200 was deleted after filing.
  a.Lineas = {L(1, 1, 21, 1200, 252), L(1, 1, 10, 50, 5)};
  // The 10 % line declared before has no invoice left this year, and it produces no negative line:
  // only rates that still have invoices come out.
  const TResultado303 r = CalcularLineas303(Peticion(2015, 2, true), f, a);
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"1|1|21.00|300.00|63.00|0.00"}));
  EXPECT_EQ(r.Casilla(59), 0);
  // With nothing late, the two modes agree.
  const QList<TFactura303> solo = {Factura(1, 1, 20150410, {{500, 21, 105}})};
  EXPECT_EQ(Lineas(CalcularLineas303(Peticion(2015, 2, true), solo, {}).Lineas),
            Lineas(CalcularLineas303(Peticion(2015, 2), solo, {}).Lineas));
}

// A set of lines, the compensation brought from the previous period in box 67 and the result that
// the accounting entry should reach.
struct TCasoAsiento {
  const char* Nombre;
  QList<TLineaLiquidacion> Lineas;
  int TipoProrrata;
  double Casilla67;
  const char* Esperado;
};

class AsientoEsperado303 : public ::testing::TestWithParam<TCasoAsiento> {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

TEST_P(AsientoEsperado303, ElAsientoQueSeGeneraria) {
  const TCasoAsiento& k = GetParam();
  EXPECT_EQ(Importe(ResultadoAsientoEsperado(k.Lineas, k.TipoProrrata, k.Casilla67)), QString::fromUtf8(k.Esperado));
  // What the entry posts agrees with the boxes whenever the boxes come from the same lines.
  TCasillas303 c = Traspasar(k.Lineas, {2}, k.TipoProrrata);
  // Traspasar worked out the result with box 67 still at 0, so the model must be calculated again
  // after setting it. Otherwise the boxes would differ from the entry by the compensation.
  c.Casilla[67] = k.Casilla67;
  CalculoModelo(c, {2});
  EXPECT_TRUE(AsientoCoincide(ResultadoAsientoEsperado(k.Lineas, k.TipoProrrata, k.Casilla67), c));
}

// An intra-community purchase is charged and deducted for the same amount, so only the 210 of
// sales remains. Under a prorrata the self-charged 42 deducts just 33.60: 210 - 84 + 42 - 33.60 =
// 134.40. A rectified deduction is taken whole in both modes, 210 - 21 = 189, even when its line
// carries a prorrata amount of 16.80.
INSTANTIATE_TEST_SUITE_P(
    Tabla, AsientoEsperado303,
    ::testing::Values(
        TCasoAsiento{"Intracomunitaria", {L(1, 1, 21, 1000, 210), L(2, 4, 21, 500, 105)}, 0, 0, "210.00"},
        TCasoAsiento{"ConCompensacionAnterior", {L(1, 1, 21, 1000, 210), L(2, 1, 21, 100, 21)}, 0, 50, "139.00"},
        TCasoAsiento{"ProrrataConImportacionEInversion",
                     {L(1, 1, 21, 1000, 210), L(2, 7, 21, 500, 105, 84), L(2, 9, 21, 200, 42, 33.60)}, 1, 0,
                     "134.40"},
        TCasoAsiento{"RectificacionSinProrrata", {L(1, 1, 21, 1000, 210), L(2, 13, 21, 100, 21)}, 0, 0, "189.00"},
        TCasoAsiento{"RectificacionConProrrata", {L(1, 1, 21, 1000, 210), L(2, 13, 21, 100, 21, 16.80)}, 1, 0,
                     "189.00"}),
    [](const ::testing::TestParamInfo<TCasoAsiento>& i) { return std::string(i.param.Nombre); });

TEST_F(Liquidacion303, ElAsientoNoCoincideSiSeTecleaLaCompensacionOLaCasilla68) {
  const TResultado303 r = CalcularLineas303(Peticion(2015, 2), Trimestre(), {});
  TCasillas303 c = Traspasar(r.Lineas, {2});
  const double esperado = ResultadoAsientoEsperado(r.Lineas, 0, 0);
  // The entry is worked out from the lines and cannot know what is typed in the boxes. With 100 to
  // compensate instead of 262.40, the two no longer agree.
  c.ACompensar = 100;
  ACompensarSalidaconCambio(c);
  EXPECT_FALSE(AsientoCoincide(esperado, c));
  // The boxes are filled afresh, so the compensation typed above does not count in the second
  // case. Box 68 then raises the result by 50, to -212.40.
  c = Traspasar(r.Lineas, {2});
  c.Casilla[68] = 50;
  CalculoModelo(c, {2});
  EXPECT_EQ(Importe(c.ACompensar), "212.40");
  EXPECT_FALSE(AsientoCoincide(esperado, c));
}

// ---- The SQL Server path: dates bound, fixed texts fixed ----

TEST(Liquidacion303SQLServer, LasConsultasLiganLasFechas) {
  // A year-to-date request for the second quarter, so the invoices and the payments are both read
  // from 1 January to 30 June.
  const TPeticion303 p = Peticion(2015, 2, true);
  struct {
    TCadenaFiltro Filtro;
    QVariantList Valores;
  } casos[] = {{FiltroFacturas303(p), {20150101, 20150630}},
               {FiltroFacturasCaja303(p), {20150101, QStringLiteral("*")}},
               {FiltroPagos303(p), {20150101, 20150630}}};
  for (const auto& k : casos) {
    // The statement is only built, never run, so the table name just has to be some name and the
    // key lookup can return an empty list.
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QStringLiteral("EMP1006");
    q.Orden = QStringLiteral("EJE,SER,COD");
    q.Campos = ColumnasFacturas303();
    q.Filtro = k.Filtro;
    q.ClavesFichero = [](int) { return QStringList(); };
    const TSentenciaConsulta s = ConstruirConsulta(q);
    // A year in the text would mean that a date had been written into it. The values must travel
    // apart, in the order of their placeholders, and the text is then the same for all periods.
    EXPECT_FALSE(s.SQL.contains(QStringLiteral("2015"))) << s.SQL.toStdString();
    EXPECT_EQ(s.Valores, k.Valores) << s.SQL.toStdString();
  }
}

// ---- On the engines ----

class Liquidacion303Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // Parameters, periods and main data are shared by the whole process, so they are emptied before
  // the company is created. A value left by the previous test could otherwise be taken for this
  // company's.
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // 2015 names 2014 as its previous year. Both are needed because a cash-basis invoice of
    // December 2014 is settled in 2015.
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "2014"}, {"INI", 20140101}, {"FIN", 20141231}});
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"ANT", "2014"}});
  }
  void TearDown() override {
    // The company is destroyed before the shared state is emptied, so nothing read from its tables
    // stays for the next test.
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Writes the invoice as one row of file 6, with the entry number equal to the invoice number.
  // Year, series and number must differ from those of the other rows. Pagado is not written: on
  // the engines, what has been paid comes only from the rows that Pago adds.
  void Asiento(const TFactura303& x, const QVariant& Doble = QString()) {
    const TFacturaLiquidacion& f = x.Datos;
    QVariantMap m{{"EJE", x.Ejercicio},   {"SER", x.Serie},         {"COD", x.Codigo},
                  {"ASI", x.Codigo},      {"FEC", f.Fecha},         {"ASITIP", f.TipoAsiento},
                  {"DOB", Doble},         {"TIPFAC", f.TipoFactura}, {"IMP2", f.Deducible},
                  {"PROIVA", f.ConProrrata ? "*" : ""}, {"SUB2", x.CriterioCaja ? "*" : ""},
                  {"TOTBAS", x.TotalBase}, {"TOTCUO", x.TotalCuota}, {"TOTFAC", x.TotalFactura}};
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
  // The payment finds its invoice by year, series and number. The year is the invoice's, not the
  // payment's: one made in January 2015 for an invoice of 2014 is stored under 2014. Lin tells
  // apart the payments of one invoice.
  void Pago(const TFactura303& x, int Lin, int Fecha, double Importe) {
    e->Insertar(76, {{"EJE", x.Ejercicio}, {"SER", x.Serie}, {"DOC", x.Codigo}, {"LIN", Lin}, {"FECPAG", Fecha},
                     {"IMPPAG", Importe}});
  }
  // Tipo 1 is the ordinary return and 2 the complementary one. Impcom is the amount left to
  // compensate, which the next period picks up as its box 67.
  void Modelo(int Ano, int Per, int Tipo, double Impcom, double Cas59 = 0) {
    e->Insertar(440, {{"ANO", Ano}, {"PER", Per}, {"TIPDEC", Tipo}, {"IMPCOM", Impcom}, {"CAS59", Cas59}});
  }
  // A line belongs to the return with the same year, period and type. The year is EJE in this file
  // and ANO in the file of the returns.
  void LineaGuardada(int Ano, int Per, int Tipo, int Lin, const TLineaLiquidacion& l) {
    e->Insertar(441, {{"EJE", Ano}, {"PER", Per}, {"TIPDEC", Tipo}, {"LIN", Lin}, {"TIPIVA", l.TipoIVA},
                      {"TIPFAC", l.TipoFactura}, {"POR", l.Porcentaje}, {"BAS", l.Base}, {"CUO", l.Cuota},
                      {"PRO", l.Prorrata}});
  }
  // SetUp creates the tables of these files. A test that needs a further one has to add its number
  // here.
  static constexpr int kFicheros[] = {6, 20, 76, 409, 440, 441, 451};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(Liquidacion303Motores, ElTrimestreResueltoDesdeLosFicheros) {
  // Written last to first, so that only the query's key order gives them
  // back in the worked order; then the entries the query leaves out: one
  // marked for the second books, a plain entry and one of July. Blank and
  // null marks count as unmarked.
  const QList<TFactura303> f = Trimestre();
  // The third invoice gets a null mark and the fourth a single space; the others get an empty
  // text. All of them must be read as unmarked.
  for (int i = f.size() - 1; i >= 0; --i) Asiento(f[i], i == 2 ? QVariant() : QVariant(i == 3 ? " " : ""));
  // If any of these extra entries got through, its 999.00 would show at once in the 21 % line. The
  // numbers from 50 on keep them clear of the keys of the worked quarter.
  TFactura303 doble = Factura(1, 1, 20150410, {{999, 21, 209.79}});
  doble.Serie = QStringLiteral("FE");
  doble.Codigo = 50;
  Asiento(doble, QStringLiteral("D"));
  // The copy does not carry the D mark, which is an argument of Asiento and not part of the
  // invoice. Only the date can leave this one out, as only the entry type can leave out the next.
  TFactura303 julio = doble;
  julio.Codigo = 51;
  julio.Datos.Fecha = 20150701;
  Asiento(julio);
  TFactura303 normal = doble;
  normal.Codigo = 52;
  normal.Datos.TipoAsiento = 0;
  Asiento(normal);
  const TResultado303 r = CalcularLiquidacionIVA(Peticion(2015, 2));
  EXPECT_EQ(Lineas(r.Lineas), kLineasTrimestre);
  EXPECT_EQ(Importe(r.Casilla(59)), "2000.00");
  EXPECT_EQ(Importe(r.Casilla(60)), "800.00");
  EXPECT_EQ(Importe(r.Casilla(61)), "1500.00");
  EXPECT_EQ(r.Casilla67, 0);
  EXPECT_FALSE(r.HayCriterioCaja);
}

TEST_P(Liquidacion303Motores, LaFacturaDeCajaDeDiciembreSeLiquidaAlPagarse) {
  TFactura303 f = Caja(Factura(2, 1, 20141220, {{1000, 21, 210}}), 0);
  f.Serie = QStringLiteral("FR");
  f.Codigo = 6;
  Asiento(f);
  Pago(f, 1, 20150110, 1210);
  // In its own quarter the unpaid invoice gives no line, but it is still reported whole in boxes
  // 74 and 75.
  const TResultado303 cuarto = CalcularLiquidacionIVA(Peticion(2014, 4));
  EXPECT_TRUE(cuarto.Lineas.isEmpty());
  EXPECT_EQ(Importe(cuarto.Casilla(74)), "1000.00");
  EXPECT_EQ(Importe(cuarto.Casilla(75)), "210.00");
  EXPECT_TRUE(cuarto.HayCriterioCaja);
  // Paid in January, it is settled in the first quarter of 2015 in both modes. Box 74 stays at 0
  // because the invoice is not of that period, yet the cash-basis flag is set by the payment.
  for (const bool acumulado : {false, true}) {
    const TResultado303 primero = CalcularLiquidacionIVA(Peticion(2015, 1, acumulado));
    EXPECT_EQ(Lineas(primero.Lineas), QStringList({"2|1|21.00|1000.00|210.00|0.00"})) << acumulado;
    EXPECT_EQ(primero.Casilla(74), 0);
    EXPECT_TRUE(primero.HayCriterioCaja);
  }
  // Paid in two halves, in the first and the second quarter: the second
  // quarter's year-to-date run subtracts what the first declared.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(76));
  Pago(f, 1, 20150110, 605);
  Pago(f, 2, 20150410, 605);
  EXPECT_EQ(Lineas(CalcularLiquidacionIVA(Peticion(2015, 1)).Lineas),
            QStringList({"2|1|21.00|500.00|105.00|0.00"}));
  EXPECT_EQ(Lineas(CalcularLiquidacionIVA(Peticion(2015, 2)).Lineas),
            QStringList({"2|1|21.00|500.00|105.00|0.00"}));
  // The first quarter's return is stored by hand with its 500 and 105. The year to date has 1,000
  // and 210 paid, so the second quarter keeps the other half.
  Modelo(2015, 1, 1, 0);
  LineaGuardada(2015, 1, 1, 1, L(2, 1, 21, 500, 105));
  ASSERT_TRUE(OrdinariasAnterioresCompletas303(2015, 2));
  EXPECT_EQ(Lineas(CalcularLiquidacionIVA(Peticion(2015, 2, true)).Lineas),
            QStringList({"2|1|21.00|500.00|105.00|0.00"}));
}

// Of the year's three invoices, the first return declared the 1,000 at 21 % and the delivery of
// 300. Only the late invoice of 100 at 10 % is left to declare. The 21 % line comes to nothing and
// is dropped, not shown with zeros.
TEST_P(Liquidacion303Motores, ElAcumuladoRecogeLaFacturaTardiaYRestaLasCasillas) {
  TFactura303 enero = Factura(1, 1, 20150115, {{1000, 21, 210}});
  enero.Serie = QStringLiteral("A");
  enero.Codigo = 1;
  TFactura303 tardia = Factura(1, 1, 20150210, {{100, 10, 10}});
  tardia.Serie = QStringLiteral("A");
  tardia.Codigo = 2;
  TFactura303 entrega = Factura(1, 2, 20150120, {{300, 0, 0}});
  entrega.Serie = QStringLiteral("A");
  entrega.Codigo = 3;
  for (const TFactura303& x : {enero, tardia, entrega}) Asiento(x);
  Modelo(2015, 1, 1, 0, 300);
  // A complementary return of Q1 counts instead of the ordinary one.
  Modelo(2015, 1, 2, 0, 300);
  LineaGuardada(2015, 1, 1, 1, L(1, 1, 21, 1000, 210));
  LineaGuardada(2015, 1, 1, 2, L(0, 0, 0, 999, 99));  // a line of no side counts nothing
  LineaGuardada(2015, 1, 2, 1, L(1, 1, 21, 5000, 1050));  // the complementary's lines are not read
  // The third quarter needs the ordinary returns of the first two, and the second has not been
  // stored.
  EXPECT_FALSE(OrdinariasAnterioresCompletas303(2015, 3));
  const TResultado303 r = CalcularLiquidacionIVA(Peticion(2015, 2, true));
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"1|1|10.00|100.00|10.00|0.00"}));
  EXPECT_EQ(r.Casilla(59), 0);
}

// The first period of a year looks back at the end of the year before. For 2013 the row of period
// 12 is taken ahead of that of period 4, hence 12.00. For 2014 period 12 has no ordinary return,
// so the fourth quarter's 44.00 is used. When a period has both returns, the complementary one
// counts: 52.00 and not 51.00. With no earlier return the box is 0.
TEST_P(Liquidacion303Motores, LaCasilla67VieneDelPeriodoAnterior) {
  e->Insertar(409, {{"ANO", 2013}, {"PER", 4}, {"IMPCOM", 11}});
  e->Insertar(409, {{"ANO", 2013}, {"PER", 12}, {"IMPCOM", 12}});
  Modelo(2014, 4, 1, 44);
  Modelo(2014, 12, 2, 99);  // not an ordinary return
  Modelo(2015, 1, 1, 51);
  Modelo(2015, 1, 2, 52);
  Modelo(2015, 2, 1, 61);
  const struct {
    int Ano, Per;
    const char* Esperado;
  } casos[] = {{2014, 1, "12.00"}, {2015, 1, "44.00"}, {2015, 2, "52.00"}, {2015, 3, "61.00"}, {2015, 4, "0.00"},
               {2016, 1, "0.00"}};
  for (const auto& k : casos)
    EXPECT_EQ(Importe(Casilla67Anterior(k.Ano, k.Per)), k.Esperado) << k.Ano << "/" << k.Per;
}

TEST_P(Liquidacion303Motores, LasSentenciasNoCrecenConLasFacturasNiLosPagos) {
  // The three earlier returns exist, so the year-to-date run of the fourth quarter has something
  // to read and subtract.
  Modelo(2015, 1, 1, 0);
  Modelo(2015, 2, 1, 0);
  Modelo(2015, 3, 1, 0);
  LineaGuardada(2015, 1, 1, 1, L(1, 1, 21, 100, 21));
  // Captured by reference and never set back, so that the second batch goes on from the first
  // one's numbers and no key is repeated.
  int codigo = 0;
  auto anadir = [&](int Facturas, int DeCaja) {
    // The whole batch goes in one transaction, committed at the end.
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int n = 0; n < Facturas; ++n) {
      ++codigo;
      // The sum always gives a real date: the month runs from 1 to 12 and the day from 1 to 28.
      // Number 13, for example, gives 20150101 + 100 + 13 = 20150214.
      TFactura303 x = Factura(codigo % 2 ? 1 : 2, 1, 20150101 + (codigo % 12) * 100 + codigo % 28,
                              {{100, 21, 21}, {50, 10, 5}}, {{100, 5.2, 5.2}});
      x.Serie = codigo % 2 ? QStringLiteral("E") : QStringLiteral("R");
      x.Codigo = codigo;
      if (n < DeCaja) {
        x.CriterioCaja = true;
        // Every second cash-basis invoice moves to December 2014, so invoices of an earlier year
        // are part of the count. Its accounting year must then be worked out again from the new
        // date.
        if (n % 2) x.Datos.Fecha = 20141201 + n % 28;
        x.Ejercicio = QString::number(x.Datos.Fecha / 10000);
      }
      Asiento(x);
      if (n < DeCaja) Pago(x, 1, 20151105, 50);
    }
    t.Confirmar();
  };
  auto sentencias = [this] {
    // The connection's counter only grows, so the cost of one run is the difference between the
    // readings before and after it.
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularLiquidacionIVA(Peticion(2015, 4, true));
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(20, 5);
  // A first run whose count is thrown away: statements needed only once must not enter the
  // comparison.
  sentencias();
  const int con20 = sentencias();
  const bool local = GetParam() == mbLocal;
  // Brings the total to 2,000 invoices with 500 on the cash basis on the local engine, and to 200
  // with 50 on the other. One statement per invoice or per payment would show in either case.
  anadir(local ? 1980 : 180, local ? 495 : 45);
  EXPECT_EQ(sentencias(), con20);
}

TEST_P(Liquidacion303Motores, LosBloqueosSeLeenAlGrabarAunqueLosPongaOtroPuesto) {
  // This first call matters: had the period been remembered from it, the lock set next by the
  // other workstation would go unnoticed.
  EXPECT_TRUE(ComprobarBloqueos303(QStringLiteral("2015"), 20150630).isEmpty());
  // Another workstation locks June after the return was read.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '     *' WHERE COD = '2015'"));
  EXPECT_EQ(ComprobarBloqueos303(QStringLiteral("2015"), 20150630),
            QStringList({QStringLiteral("La modificación de datos del mes de Junio está bloqueada")}));
  EXPECT_TRUE(ComprobarBloqueos303(QStringLiteral("2015"), 20150331).isEmpty());
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET CER = '*' WHERE COD = '2015'"));
  const QStringList cerrado = {QStringLiteral("El periodo contable está cerrado"),
                               QStringLiteral("No es posible realizar ninguna modificación")};
  // A closed year stops every date, including the March that was open a moment ago, and the
  // recalculation gives the same answer as the saving.
  EXPECT_EQ(ComprobarBloqueos303(QStringLiteral("2015"), 20150331), cerrado);
  EXPECT_EQ(ComprobarRecalculo303(QStringLiteral("2015"), 20150331, {}), cerrado);
  EXPECT_EQ(ComprobarBloqueos303(QStringLiteral("2099"), 20990331), cerrado);  // no such period
}

TEST_P(Liquidacion303Motores, ElRecalculoMiraLasSubcuentasDeHacienda) {
  const QStringList cuentas = {QStringLiteral("47500000"), QStringLiteral("47000000")};
  EXPECT_TRUE(ComprobarRecalculo303(QStringLiteral("2015"), 20150630, cuentas).isEmpty());
  e->OtroPuesto(451, QStringLiteral("INSERT INTO %1 (CTA, FEC) VALUES ('47000000', 20150630)"));
  // The lock includes its own date: locked up to 30 June, the account cannot be used for a period
  // that ends that day. The message names the account found, which is the second in the list.
  EXPECT_EQ(ComprobarRecalculo303(QStringLiteral("2015"), 20150630, cuentas),
            QStringList({QStringLiteral("La Subcuenta 47000000 está bloqueada hasta el 30/06/2015")}));
  // Locked up to an earlier day: the period's last day is free.
  EXPECT_TRUE(ComprobarRecalculo303(QStringLiteral("2015"), 20150930, cuentas).isEmpty());
}

TEST_P(Liquidacion303Motores, BorrarElModeloSeLlevaSusLineas) {
  Modelo(2015, 2, 1, 0);
  Modelo(2015, 2, 2, 0);
  // Nine lines for the return to be deleted and one for the complementary return of the same
  // period. The type must be part of the condition for that last one to survive.
  for (int lin = 1; lin <= 9; ++lin) LineaGuardada(2015, 2, 1, lin, L(1, 1, 21, 100, 21));
  LineaGuardada(2015, 2, 2, 1, L(1, 1, 21, 100, 21));
  BorrarModelo303(2015, 2, 1);
  EXPECT_EQ(e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")).size(), 1);
  const QList<QVariantMap> lineas = e->Filas(441, QStringLiteral("EJE,PER,TIPDEC,LIN"));
  ASSERT_EQ(lineas.size(), 1);
  EXPECT_EQ(lineas.first().value(QStringLiteral("TIPDEC")).toInt(), 2);
}

struct TCasoParametros {
  const char* Nombre;
  TParametrosAsiento303 Parametros;
  double Casilla71;
  const char* Mensaje;
};

class ParametrosAsiento303 : public ::testing::TestWithParam<TCasoParametros> {};

// The messages are joined with |, so an extra one would also break the comparison and not only a
// missing one.
TEST_P(ParametrosAsiento303, LosParametrosDelAsiento) {
  const TCasoParametros& k = GetParam();
  EXPECT_EQ(ComprobarParametros303(k.Parametros, k.Casilla71).join('|'), QString::fromUtf8(k.Mensaje));
}

// In order: the series for automatic entries, the tax office's debtor account, its creditor
// account and the one for VAT that cannot be deducted.
const TParametrosAsiento303 kCompletos = {"AUT", "47000000", "47500000", "63400000"};

// The sign of box 71 decides which account is required: the debtor one when negative, the creditor
// one when positive. With 0.004, nothing once rounded to cents, neither is asked for. The fourth
// parameter is missing in several cases without a message, because ComprobarCuentaProrrata303
// checks it separately.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ParametrosAsiento303,
    ::testing::Values(
        TCasoParametros{"Completos", kCompletos, -262.40, ""},
        TCasoParametros{"SinSerie", {"", "47000000", "47500000", ""}, 0,
                        "No asignada serie para procesos automáticos en parámetros"},
        TCasoParametros{"NegativoSinDeudora", {"AUT", "", "47500000", ""}, -262.40,
                        "No asignada Cuenta Hacienda Pública deudora por I.V.A. en parámetros"},
        TCasoParametros{"PositivoSinAcreedora", {"AUT", "47000000", "", ""}, 157.60,
                        "No asignada Cuenta Hacienda Pública acreedora por I.V.A. en parámetros"},
        TCasoParametros{"PositivoNoPideDeudora", {"AUT", "", "47500000", ""}, 157.60, ""},
        TCasoParametros{"CeroNoPideCuentas", {"AUT", "", "", ""}, 0.004, ""}),
    [](const ::testing::TestParamInfo<TCasoParametros>& i) { return std::string(i.param.Nombre); });

// The account is demanded only when there is an amount to post to it, so a company without
// prorrata can leave it empty.
TEST(CuentaProrrata303, UnImporteNoDeducibleNecesitaLaCuenta) {
  EXPECT_EQ(ComprobarCuentaProrrata303({"AUT", "47000000", "47500000", ""}, 105).join('|'),
            QStringLiteral("No asignada cuenta de Prorrata / I.V.A. no deducible en parámetros"));
  EXPECT_TRUE(ComprobarCuentaProrrata303({"AUT", "47000000", "47500000", ""}, 0).isEmpty());
  EXPECT_TRUE(ComprobarCuentaProrrata303(kCompletos, 105).isEmpty());
}

// Runs each engine test twice, once on the local files and once on Firebird, with the engine's
// name as the suffix of the test.
INSTANTIATE_TEST_SUITE_P(Motores, Liquidacion303Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

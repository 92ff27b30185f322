// The amounts block of the invoice registers as the handlers compute it:
// the worked invoices (by lines, by the total, with surcharge, withholding,
// disbursements, pro-rata and self-assessed kinds) to the cent, the
// surcharge pairs, the sums of issued and received invoices, the surcharge
// bases total kept in step, and the guards of the back-computation.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "accounting/ImportesFactura.h"
#include "app/Aplicacion.h"

namespace {

// Amounts are compared as whole cents, so binary noise in a double cannot fail a test: 20.13 * 100
// may land just beside 2013, and llround brings it back. Checks that must see the noise compare
// the doubles directly instead.
qint64 C(double v) { return std::llround(v * 100.0); }

// The company's pairs: 21/5.2, 10/1.4, 4/0.5.
void Pares(TImportesFactura& d) {
  // Pairs are filled from index 1 and slot 0 keeps its default. The same index in both arrays ties
  // a VAT rate to its surcharge.
  d.TiposIVA[1] = 21.0;
  d.TiposRecargo[1] = 5.2;
  d.TiposIVA[2] = 10.0;
  d.TiposRecargo[2] = 1.4;
  d.TiposIVA[3] = 4.0;
  d.TiposRecargo[3] = 0.5;
}

// Recibida stays at its default here, which the tests treat as issued. The pairs are loaded even
// without the surcharge regime, so a surcharge of zero then comes from the flag and not from an
// empty table.
TImportesFactura Emitida(bool recargo = false) {
  TImportesFactura d;
  d.RecargoEquivalencia = recargo;
  Pares(d);
  return d;
}

// Starts from Emitida() without surcharge; a test that wants a received invoice with surcharge
// sets RecargoEquivalencia afterwards.
TImportesFactura Recibida(int clasificacion = 1) {
  TImportesFactura d = Emitida();
  d.Recibida = true;
  d.ClasificacionFactura = clasificacion;
  return d;
}

// The total typed after leaving the first rate without a base.
void PorTotal(TImportesFactura& d, double p, double T) {
  // The rate must be in place before the exit runs, because that exit also proposes the surcharge
  // rate that the breakdown of the total needs. A failed ASSERT leaves only this helper, not the
  // test that called it, and it needs a void function, hence the invoice passed by reference.
  d.PorcentajeIVA[0] = p;
  ASSERT_FALSE(SalidaTiposIVA(d, 1)) << "the focus goes to Total";
  ASSERT_TRUE(TotalSalidaconCambio(d, T));
}

// The line number n counts from 1, as in the handlers, while the arrays count from 0. The rate is
// stored first because leaving the base computes the quota from it; the base itself goes in as an
// argument.
void Linea(TImportesFactura& d, int n, double b, double p) {
  d.PorcentajeIVA[static_cast<std::size_t>(n - 1)] = p;
  SalidaBasesIVA(d, n, b);
}

// Zero is a real expected amount in many rows, so the marker is a value no invoice here reaches.
// It is copied unchanged into the row, which makes the exact comparison with it reliable.
constexpr double kNo = -1e9;  // not checked

// One row of the table. The invoice is held as a function rather than a value so that it is
// computed inside the running test, after SetUp has set the currency; expectations placed in the
// function then count for that same case.
struct CasoImportes {
  const char* nombre;
  std::function<TImportesFactura()> factura;
  double base1, cuota1, recargo1, totalBases, totalCuotas, total, baseRetencion, cuotaRetencion, importePro;
};

class ImportesFactura : public ::testing::TestWithParam<CasoImportes> {
 protected:
  // The currency is set before any handler runs. GoogleTest builds a new fixture for each case, so
  // every case has its own TAplicacion.
  void SetUp() override { aplicacion.Moneda = MoEuros; }
  TAplicacion aplicacion;
};

TEST_P(ImportesFactura, AlCentimo) {
  const CasoImportes& c = GetParam();
  const TImportesFactura d = c.factura();
  const auto comprobar = [](const char* campo, double valor, double esperado) {
    if (esperado != kNo) {
      EXPECT_EQ(C(valor), C(esperado)) << campo;
    }
  };
  comprobar("BaseIVA1", d.BaseIVA[0], c.base1);
  comprobar("CuotaIVA1", d.CuotaIVA[0], c.cuota1);
  comprobar("CuotaRecargo1", d.CuotaRecargo[0], c.recargo1);
  comprobar("TotalBasesIVA", d.TotalBasesIVA, c.totalBases);
  comprobar("TotalCuotas", d.TotalCuotas, c.totalCuotas);
  comprobar("Total", d.Total, c.total);
  comprobar("BaseRetencion", d.BaseRetencion, c.baseRetencion);
  comprobar("CuotaRetencion", d.CuotaRetencion, c.cuotaRetencion);
  // Not a stored field: the amount is worked out from the finished invoice.
  comprobar("ImportePro", ImporteProrrata(d), c.importePro);
}

// The last argument names each case after its row, so nombre must be unique and hold only
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Casos, ImportesFactura,
    ::testing::Values(
        CasoImportes{"TotalA21",
                     [] {
                       TImportesFactura d = Emitida();
                       PorTotal(d, 21.0, 121.0);
                       return d;
                     },
                     100.0, 21.0, 0.0, 100.0, 21.0, 121.0, kNo, kNo, kNo},
        CasoImportes{"TotalA21ConRecargo",
                     [] {
                       // 121.00 / 1.262 gives a base of 95.88; 21% of it is 20.13, and the
                       // surcharge is 4.99, so the three add up to 121.00 again.
                       TImportesFactura d = Emitida(true);
                       PorTotal(d, 21.0, 121.0);
                       return d;
                     },
                     95.88, 20.13, 4.99, 95.88, 25.12, 121.0, kNo, kNo, kNo},
        CasoImportes{"TotalMilA21ConRecargo",
                     [] {
                       // This row shows that the surcharge takes the remainder. The base is 1000 /
                       // 1.262 = 792.39 and the VAT 166.40; 5.2% of the base would be 41.20, but
                       // 1000 - 792.39 - 166.40 leaves 41.21. Computing it from the rate would
                       // lose a cent of the typed total.
                       TImportesFactura d = Emitida(true);
                       PorTotal(d, 21.0, 1000.0);
                       return d;
                     },
                     792.39, 166.40, 41.21, 792.39, 207.61, 1000.0, kNo, kNo, kNo},
        CasoImportes{"TotalCienA10ConRecargo",
                     [] {
                       // The remainder can also go down: 1.4% of 89.77 rounds to 1.26, yet 100 -
                       // 89.77 - 8.98 leaves 1.25.
                       TImportesFactura d = Emitida(true);
                       PorTotal(d, 10.0, 100.0);
                       return d;
                     },
                     89.77, 8.98, 1.25, 89.77, 10.23, 100.0, kNo, kNo, kNo},
        CasoImportes{"TresLineasConRecargo",
                     [] {
                       // VAT of 21.00 + 5.00 + 1.20 and surcharge of 5.20 + 0.70 + 0.15 make the
                       // 33.25 of quotas.
                       TImportesFactura d = Emitida(true);
                       Linea(d, 1, 100.0, 21.0);
                       Linea(d, 2, 50.0, 10.0);
                       Linea(d, 3, 30.0, 4.0);
                       EXPECT_EQ(C(d.CuotaIVA[1]), 500);
                       EXPECT_EQ(C(d.CuotaIVA[2]), 120);
                       EXPECT_EQ(C(d.CuotaRecargo[1]), 70);
                       EXPECT_EQ(C(d.CuotaRecargo[2]), 15);
                       return d;
                     },
                     100.0, 21.0, 5.2, 180.0, 33.25, 213.25, kNo, kNo, kNo},
        CasoImportes{"RedondeoPorLinea",
                     [] {
                       TImportesFactura d = Emitida();
                       // Each quota is 1.005 and rounds to 1.01 before adding, giving 3.03.
                       // Rounding once over the summed base of 30.15 would give 3.02.
                       for (int n = 1; n <= 3; ++n) Linea(d, n, 10.05, 10.0);
                       EXPECT_EQ(C(d.CuotaIVA[1]), 101);
                       EXPECT_EQ(C(d.CuotaIVA[2]), 101);
                       return d;
                     },
                     10.05, 1.01, 0.0, 30.15, 3.03, 33.18, kNo, kNo, kNo},
        CasoImportes{"RetencionProfesional15",
                     [] {
                       TImportesFactura d = Emitida();
                       // Type and percentage go in before the line, so leaving the base also
                       // computes the withholding: 1000 + 210 - 150 = 1060.
                       d.TipoRetencion = 1;
                       d.PorcentajeRetencion = 15.0;
                       Linea(d, 1, 1000.0, 21.0);
                       return d;
                     },
                     1000.0, 210.0, 0.0, 1000.0, 210.0, 1060.0, 1000.0, 150.0, kNo},
        CasoImportes{"RetencionArrendamiento19",
                     [] {
                       TImportesFactura d = Emitida();
                       d.TipoRetencion = 2;
                       d.PorcentajeRetencion = 19.0;
                       Linea(d, 1, 1000.0, 21.0);
                       return d;
                     },
                     1000.0, 210.0, 0.0, 1000.0, 210.0, 1020.0, 1000.0, 190.0, kNo},
        CasoImportes{"REAGPCompensacionEnLaBaseDeRetencion",
                     [] {
                       TImportesFactura d = Recibida(11);
                       // With REAGP the 12% compensation joins the withholding base: 1000 + 120 =
                       // 1120, 2% of that is 22.40, and the total is 1120 - 22.40 = 1097.60.
                       d.REAGP = true;
                       d.TipoRetencion = 4;
                       d.PorcentajeRetencion = 2.0;
                       Linea(d, 1, 1000.0, 12.0);
                       return d;
                     },
                     1000.0, 120.0, 0.0, 1000.0, 120.0, 1097.60, 1120.0, 22.40, kNo},
        CasoImportes{"RecibidaInversionSujetoPasivo",
                     [] {
                       // The quota is still computed and counted in TotalCuotas, but it is not
                       // added to what is owed, so the total equals the base.
                       TImportesFactura d = Recibida(6);
                       Linea(d, 1, 1000.0, 21.0);
                       return d;
                     },
                     1000.0, 210.0, 0.0, 1000.0, 210.0, 1000.0, kNo, kNo, 0.0},
        CasoImportes{"RecibidaInterior",
                     [] {
                       TImportesFactura d = Recibida(1);
                       Linea(d, 1, 1000.0, 21.0);
                       return d;
                     },
                     1000.0, 210.0, 0.0, 1000.0, 210.0, 1210.0, kNo, kNo, 0.0},
        CasoImportes{"ProrrataCuarenta",
                     [] {
                       TImportesFactura d = Recibida(1);
                       // CuotaIVA keeps the deductible 40% of 21.00, which is 8.40, while
                       // TotalCuotas and Total keep the full 21.00. The other 12.60 is what
                       // ImporteProrrata returns.
                       d.AplicaProrrata = true;
                       d.PorProrrata = 40.0;
                       Linea(d, 1, 100.0, 21.0);
                       return d;
                     },
                     100.0, 8.40, 0.0, 100.0, 21.0, 121.0, kNo, kNo, 12.60},
        CasoImportes{"ProrrataSetentaYTres",
                     [] {
                       TImportesFactura d = Recibida(1);
                       d.AplicaProrrata = true;
                       d.PorProrrata = 73.0;
                       Linea(d, 1, 33.33, 21.0);
                       return d;
                     },
                     33.33, 5.11, 0.0, 33.33, 7.0, 40.33, kNo, kNo, 1.89},
        CasoImportes{"Suplidos",
                     [] {
                       TImportesFactura d = Emitida();
                       Linea(d, 1, 1000.0, 21.0);
                       // Disbursements enter the total alone, 1210 + 50, and leave bases and
                       // quotas untouched. The field is set first because the handler takes only
                       // the invoice.
                       d.Suplidos = 50.0;
                       SuplidosSalidaconCambio(d);
                       return d;
                     },
                     1000.0, 210.0, 0.0, 1000.0, 210.0, 1260.0, kNo, kNo, kNo},
        CasoImportes{"RetencionSinTipo",
                     [] {
                       TImportesFactura d = Emitida();
                       Linea(d, 1, 1000.0, 21.0);
                       // With no withholding type, the exit returns false and clears the base
                       // typed here, so the total stays at 1210.00.
                       d.BaseRetencion = 1000.0;
                       d.PorcentajeRetencion = 15.0;
                       EXPECT_FALSE(SalidaRetencion(d));
                       return d;
                     },
                     1000.0, 210.0, 0.0, 1000.0, 210.0, 1210.0, 0.0, 0.0, kNo}),
    [](const ::testing::TestParamInfo<CasoImportes>& i) { return std::string(i.param.nombre); });

class ReglasImportes : public ::testing::Test {
 protected:
  void SetUp() override { aplicacion.Moneda = MoEuros; }
  TAplicacion aplicacion;
};

TEST_F(ReglasImportes, LasCuotasAutoliquidadasQuedanFueraDelTotalSoloEnRecibidas) {
  for (int k = 1; k <= 12; ++k) {
    TImportesFactura r = Recibida(k);
    Linea(r, 1, 1000.0, 21.0);
    // For received invoices these four kinds leave the quotas out of the total; issued invoices
    // with the same kind number keep them in.
    const bool fuera = k == 2 || k == 6 || k == 7 || k == 8;
    EXPECT_EQ(C(r.Total), fuera ? 100000 : 121000) << "received kind " << k;
    EXPECT_EQ(C(r.TotalCuotas), 21000) << k;
    TImportesFactura e = Emitida();
    e.ClasificacionFactura = k;
    Linea(e, 1, 1000.0, 21.0);
    EXPECT_EQ(C(e.Total), 121000) << "issued kind " << k;
  }
}

TEST_F(ReglasImportes, ParDeRecargoPrimeroIgualADosDecimales) {
  TImportesFactura d = Emitida();
  d.TiposIVA[5] = 21.0;  // a later pair of the same rate is never reached
  d.TiposRecargo[5] = 4.0;
  EXPECT_EQ(BuscarTipoRecargo(21.0, d.TiposIVA, d.TiposRecargo), 5.2);
  EXPECT_EQ(BuscarTipoRecargo(21.0000000001, d.TiposIVA, d.TiposRecargo), 5.2);
  EXPECT_EQ(BuscarTipoRecargo(0.1 + 0.2 + 9.7, d.TiposIVA, d.TiposRecargo), 1.4);
  // A rate without a pair yields zero, not an error.
  EXPECT_EQ(BuscarTipoRecargo(7.0, d.TiposIVA, d.TiposRecargo), 0.0);
  // The tolerance for rates lies between these two cases: 0.00004 apart is equal, 0.0001 apart is
  // not.
  EXPECT_TRUE(IgualTipo(5.2, 5.20004));
  EXPECT_FALSE(IgualTipo(5.2, 5.2001));
  // 0.1 + 0.2 is not exactly 0.3 in binary, so amounts need a tolerance, yet one that still tells
  // a single cent apart.
  EXPECT_TRUE(IgualImporte(0.1 + 0.2, 0.3));
  EXPECT_FALSE(IgualImporte(0.30, 0.31));
}

TEST_F(ReglasImportes, ElTipoDeRecargoSeProponeAlSalirDelTipoDeIVA) {
  TImportesFactura d = Emitida(true);
  // A rate without a pair has no surcharge.
  Linea(d, 2, 100.0, 7.0);
  EXPECT_EQ(d.PorcentajeRecargo[1], 0.0);
  EXPECT_EQ(d.CuotaRecargo[1], 0.0);
  // A rate typed by hand on a 21 line is replaced when the rate is left.
  Linea(d, 1, 100.0, 21.0);
  // SalidaRecargo respects the typed 4% and gives 4.00; leaving the VAT rate looks the pair up
  // again and overwrites it with 5.2.
  d.PorcentajeRecargo[0] = 4.0;
  SalidaRecargo(d);
  EXPECT_EQ(C(d.CuotaRecargo[0]), 400);
  ASSERT_TRUE(SalidaTiposIVA(d, 1));
  EXPECT_EQ(d.PorcentajeRecargo[0], 5.2);
  EXPECT_EQ(C(d.CuotaRecargo[0]), 520);
  // Outside the surcharge regime nothing is proposed.
  TImportesFactura s = Emitida(false);
  Linea(s, 1, 100.0, 21.0);
  EXPECT_EQ(s.PorcentajeRecargo[0], 0.0);
  EXPECT_EQ(s.BaseRecargo[0], 0.0);
}

TEST_F(ReglasImportes, SumaDeBasesRedondeadaEnEmitidasSimpleEnRecibidas) {
  TImportesFactura e = Emitida();
  Linea(e, 1, 0.10, 21.0);
  Linea(e, 2, 0.20, 21.0);
  // Doubles are compared exactly on purpose, since C() would hide the difference: the issued sum
  // is rounded to 0.30, while the received one stays at 0.1 + 0.2, slightly above it.
  EXPECT_EQ(e.TotalBasesIVA, 0.30);
  TImportesFactura r = Recibida();
  Linea(r, 1, 0.10, 21.0);
  Linea(r, 2, 0.20, 21.0);
  EXPECT_EQ(r.TotalBasesIVA, 0.1 + 0.2);
  EXPECT_NE(r.TotalBasesIVA, 0.30);
}

// The header stores TotalBasesRecargo: every exit that moves a surcharge
// base keeps it the sum of the four.
TEST_F(ReglasImportes, TotalBasesRecargoAlDiaTrasTipoYTotal) {
  // Adds the four bases in cents, independently of the stored total it is compared with.
  const auto suma = [](const TImportesFactura& d) {
    return C(d.BaseRecargo[0]) + C(d.BaseRecargo[1]) + C(d.BaseRecargo[2]) + C(d.BaseRecargo[3]);
  };
  TImportesFactura d = Emitida(true);
  Linea(d, 2, 50.0, 0.0);  // a base typed before its rate: no surcharge base yet
  EXPECT_EQ(C(d.TotalBasesRecargo), 0);
  d.PorcentajeIVA[1] = 10.0;
  ASSERT_TRUE(SalidaTiposIVA(d, 2));
  EXPECT_EQ(C(d.BaseRecargo[1]), 5000);
  EXPECT_EQ(C(d.TotalBasesRecargo), suma(d));
  PorTotal(d, 21.0, 121.0);
  EXPECT_EQ(C(d.BaseRecargo[0]), 9588);
  EXPECT_EQ(C(d.TotalBasesRecargo), suma(d));
  EXPECT_EQ(C(d.TotalBasesRecargo), 14588);
}

TEST_F(ReglasImportes, ElTotalSoloSeDesglosaConTipoSinBaseYDivisor) {
  // A base already typed: the typed total stands, nothing else moves.
  TImportesFactura d = Emitida();
  Linea(d, 1, 100.0, 21.0);
  EXPECT_FALSE(TotalSalidaconCambio(d, 500.0));
  EXPECT_EQ(C(d.Total), 50000);
  EXPECT_EQ(C(d.BaseIVA[0]), 10000);
  EXPECT_EQ(C(d.CuotaIVA[0]), 2100);
  // No rate.
  TImportesFactura s = Emitida();
  EXPECT_FALSE(TotalSalidaconCambio(s, 121.0));
  EXPECT_EQ(s.BaseIVA[0], 0.0);
  // Rates adding up to -100 leave nothing to divide by.
  TImportesFactura z = Emitida(true);
  // Both rates are written directly: leaving the VAT rate would look up -90, find no pair and
  // reset the surcharge to zero. The divisor is then 1 + (-90 - 10) / 100 = 0, which must be
  // caught before dividing, or the base and quota would not be finite.
  z.PorcentajeIVA[0] = -90.0;
  z.PorcentajeRecargo[0] = -10.0;
  EXPECT_FALSE(TotalSalidaconCambio(z, 121.0));
  EXPECT_EQ(z.BaseIVA[0], 0.0);
  EXPECT_EQ(C(z.Total), 12100);
  EXPECT_TRUE(std::isfinite(z.CuotaIVA[0]));
}

TEST_F(ReglasImportes, CuotaTecleadaSeMantieneYEntraEnElTotal) {
  TImportesFactura d = Emitida();
  Linea(d, 1, 100.0, 21.0);
  // The typed 20.00 is not recomputed from the 21% rate; the totals are rebuilt around it.
  d.CuotaIVA[0] = 20.0;
  SalidaCuotaIVA(d);
  EXPECT_EQ(C(d.TotalCuotas), 2000);
  EXPECT_EQ(C(d.Total), 12000);
  // Under pro-rata a typed quota leaves the full quotas total alone.
  TImportesFactura p = Recibida();
  p.AplicaProrrata = true;
  p.PorProrrata = 40.0;
  Linea(p, 1, 100.0, 21.0);
  // The typed 5.00 replaces the deductible 8.40, so the non-deductible part becomes 21.00 - 5.00 =
  // 16.00.
  p.CuotaIVA[0] = 5.0;
  SalidaCuotaIVA(p);
  EXPECT_EQ(C(p.TotalCuotas), 2100);
  EXPECT_EQ(C(ImporteProrrata(p)), 1600);
}

TEST_F(ReglasImportes, BajoProrrataCadaRecargoSeReduceDeSuPropioImporte) {
  TImportesFactura d = Recibida();
  d.RecargoEquivalencia = true;
  d.AplicaProrrata = true;
  d.PorProrrata = 50.0;
  Linea(d, 1, 100.0, 21.0);
  Linea(d, 2, 100.0, 10.0);
  d.PorcentajeRecargo[1] = 1.4;
  SalidaRecargo(d);
  EXPECT_EQ(C(d.CuotaRecargo[0]), 260);  // 5.20 full
  EXPECT_EQ(C(d.CuotaRecargo[1]), 70);   // 1.40 full
  // The total holds the full amounts, 37.60, while each stored quota is halved on its own; the
  // next check expects the other half, 18.80.
  EXPECT_EQ(C(d.TotalCuotas), 2100 + 1000 + 520 + 140);
  EXPECT_EQ(C(ImporteProrrata(d)), 1050 + 500 + 260 + 70);
}

TEST_F(ReglasImportes, CuotaDeRetencionTecleadaOSinTipo) {
  TImportesFactura d = Emitida();
  d.TipoRetencion = 1;
  d.PorcentajeRetencion = 15.0;
  Linea(d, 1, 1000.0, 21.0);
  // Replaces the computed 150.00, so the total becomes 1210 - 100 = 1110.
  d.CuotaRetencion = 100.0;
  EXPECT_TRUE(CuotaRetencionSalidaconCambio(d));
  EXPECT_EQ(C(d.Total), 111000);
  // Removing the type makes the same exit return false, clear both withholding amounts and restore
  // the total to 1210.00.
  d.TipoRetencion = 0;
  EXPECT_FALSE(CuotaRetencionSalidaconCambio(d));
  EXPECT_EQ(d.CuotaRetencion, 0.0);
  EXPECT_EQ(d.BaseRetencion, 0.0);
  EXPECT_EQ(C(d.Total), 121000);
}

}  // namespace

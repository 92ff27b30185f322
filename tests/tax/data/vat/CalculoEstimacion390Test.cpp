// The Modelo 390 from 2014 in the estimation program: the rows of the
// volume of income, the module activities with their figures and the
// module table's version, the invoice passes of the invoice company and
// its activities (cash basis, surcharges, the activity's own pro-rata and
// the whole accrued quota of self-charged purchases), the program's
// returns, the pro-rata lines, the exemption, and the sources read from
// the program's files on both engines with every value bound.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/RaizTemporal.h"
#include "support/TablasPrograma.h"
#include "PruebaCalculo390.h"
#include "tax/data/vat/CalculoEstimacion390.h"
#include "tax/data/vat/CeldasModelo390.h"
#include "tax/data/vat/SalidaModelo390.h"

namespace {

// Builds activities, invoices, module data and periodic returns in memory, runs
// CalculoEstimacion390 over them and compares the resulting boxes as amounts with two decimals.
// Small builders make the sources, and Calcular runs them on an empty set of boxes; tests about
// earlier contents call the calculation directly. The later tests fill the tables of a company on
// each database engine, read them with LeerFuentesEstimacion390 and put the result through the
// same calculation. Other tests cover the module version, the exemption, the bound values of the
// queries and the stored cells.
QString Importe(double x) { return QString::number(x, 'f', 2); }

// The company that declares. The tests use 8 and 9 for companies that must be kept apart from it
// or that are related to it.
constexpr int kEmpresa = 7;

TActividadEstimacion390 Actividad(int Codigo, int Tipo, const char* Epigrafe, int Empresa = kEmpresa) {
  TActividadEstimacion390 a;
  a.Empresa = Empresa;
  a.Codigo = Codigo;
  a.Nombre = QStringLiteral("Actividad %1").arg(Codigo);
  a.Tipo = Tipo;
  a.Epigrafe = QLatin1String(Epigrafe);
  return a;
}
// An activity of kind 4 that takes a row in the volume of income. The row shows the first two
// characters of the heading, so "0121" gives "01".
TActividadEstimacion390 Volumen(int Codigo, double Indice, const char* Epigrafe = "0111") {
  TActividadEstimacion390 a = Actividad(Codigo, 4, Epigrafe);
  a.Volumen = true;
  a.IndiceIVA = Indice;
  return a;
}

struct TLinea {
  double Base, Porcentaje, Cuota, Recargo = 0, CuotaRecargo = 0;
};
// Fills the rate slots in the order given and derives the totals from them. The list must not be
// longer than the slots of the invoice, as the index is not checked.
TFacturaEstimacion390 Factura(int Actividad, int Tipo, std::initializer_list<TLinea> Lineas, int Fecha = 20150310,
                              int Empresa = kEmpresa) {
  // Keeps counting over the whole run, so no two invoices built here share a number.
  static int numero = 0;
  TFacturaEstimacion390 f;
  f.Empresa = Empresa;
  f.Actividad = Actividad;
  f.Numero = ++numero;
  f.Fecha = Fecha;
  f.Tipo = Tipo;
  int n = 0;
  for (const TLinea& l : Lineas) {
    f.Base[n] = l.Base;
    f.Porcentaje[n] = l.Porcentaje;
    f.Cuota[n] = l.Cuota;
    f.Recargo[n] = l.Recargo;
    f.CuotaRecargo[n] = l.CuotaRecargo;
    f.TotalBase += l.Base;
    // The quota total includes the surcharge: the lines {1000, 21, 210} and {100, 10, 10, 1.4,
    // 1.4} give a base of 1100.00, quotas of 221.40 and a total of 1321.40.
    f.TotalCuota += l.Cuota + l.CuotaRecargo;
    ++n;
  }
  f.Total = f.TotalBase + f.TotalCuota;
  return f;
}
// An invoice with totals but no rate slots, for the calculations that look only at the totals.
// Total itself is not worked out again from the two values.
TFacturaEstimacion390 Totales(int Actividad, int Tipo, double TotalBase, double TotalCuota, int Fecha = 20150310) {
  TFacturaEstimacion390 f = Factura(Actividad, Tipo, {}, Fecha);
  f.TotalBase = TotalBase;
  f.TotalCuota = TotalCuota;
  return f;
}

// The list names the activities whose invoices enter the rate boxes. Datos({}) passes an empty
// list instead of the default activity 1, which leaves the volume or module rows on their own.
TDatosEstimacion390 Datos(QList<int> Actividades = {1}) {
  TDatosEstimacion390 d;
  d.Ano = 2015;
  d.Empresa = kEmpresa;
  d.TipoRegimen = 1;
  d.Actividades1 = Actividades;
  return d;
}

// Starts from empty boxes each time. The pro-rata lines go to the caller's list if one is given
// and are dropped otherwise.
TCasillas390 Calcular(const TFuentesEstimacion390& f, const TDatosEstimacion390& d = Datos(),
                      QList<TProrrataActividad390>* Prorratas = nullptr) {
  TCasillas390 c;
  QList<TProrrataActividad390> p;
  CalculoEstimacion390(d, f, c, Prorratas ? *Prorratas : p);
  return c;
}

// The worked row: a volume of 10,000.00 at an index of 0.02 and 50.00 of
// supported VAT.
TEST(CalculoEstimacion390, LaFilaDelVolumenDeIngresos) {
  TFuentesEstimacion390 f;
  f.Actividades = {Volumen(1, 0.02, "0121")};
  // The first two make the volume of 10,000.00; the others would change it if the kind or the date
  // were not looked at.
  f.Emitidas = {Totales(1, 1, 6000, 1260), Totales(1, 0, 4000, 840),
                Totales(1, 6, 999, 0),                 // investment goods: not in the volume
                Totales(1, 1, 999, 0, 20141231)};      // another year's date
  // Only the 50.00 of the first counts. Kinds 6 and 4 carry 99.00 each, so either would be
  // noticed.
  f.Recibidas = {Totales(1, 1, 300, 50), Totales(1, 6, 500, 99), Totales(1, 4, 500, 99)};
  const TCasillas390 c = Calcular(f, Datos({}));
  EXPECT_EQ(c.Textos[77], "01");
  EXPECT_EQ(Importe(c[685]), "10000.00");
  EXPECT_EQ(c.Numeros[42], 0.02);
  EXPECT_EQ(Importe(c[690]), "200.00");
  // 50.00 of supported quota plus one hundredth of the 200.00 accrued gives 52.00, and 200.00 -
  // 52.00 leaves the 148.00 checked next.
  EXPECT_EQ(Importe(c[695]), "52.00");
  EXPECT_EQ(Importe(c[700]), "148.00");
}

TEST(CalculoEstimacion390, ElResultadoNegativoQuedaACero) {
  TFuentesEstimacion390 f;
  f.Actividades = {Volumen(1, 0.02)};
  f.Emitidas = {Totales(1, 1, 10000, 2100)};
  f.Recibidas = {Totales(1, 7, 1000, 250)};
  const TCasillas390 c = Calcular(f, Datos({}));
  // 250.00 plus 2.00 is more than the 200.00 accrued. The difference of -52.00 is not carried to
  // the result, which stops at zero.
  EXPECT_EQ(Importe(c[695]), "252.00");
  EXPECT_EQ(Importe(c[700]), "0.00");
}

TEST(CalculoEstimacion390, UnaActividadSinMovimientosNoOcupaFila) {
  TFuentesEstimacion390 f;
  f.Actividades = {Volumen(1, 0.02, "1111"), Volumen(2, 0.03, "2222"), Volumen(3, 0.04, "3333")};
  f.Emitidas = {Totales(1, 1, 100, 21), Totales(3, 1, 300, 63)};
  TCasillas390 c;
  // Two of the three activities have invoices, so the calculation fills rows 1 and 2. Row 3 must
  // keep what it held, which is why this test does not go through Calcular.
  c[687] = 55;  // row 3 from an earlier calculation
  c.Textos[79] = QStringLiteral("xx");
  QList<TProrrataActividad390> p;
  CalculoEstimacion390(Datos({}), f, c, p);
  EXPECT_EQ(c.Textos[77], "11");
  // Activity 3 moves up to the second row, with its own volume and index, because activity 2 has
  // no invoices.
  EXPECT_EQ(c.Textos[78], "33");
  EXPECT_EQ(Importe(c[686]), "300.00");
  EXPECT_EQ(c.Numeros[43], 0.04);
  EXPECT_EQ(c.Textos[79], "xx");
  EXPECT_EQ(Importe(c[687]), "55.00");
}

TEST(CalculoEstimacion390, UnaSextaActividadNoSustituyeLaQuinta) {
  TFuentesEstimacion390 f;
  for (int a = 1; a <= 6; ++a) {
    // The headings run from "11" to "66" and the volumes from 100 to 600, so a sixth activity
    // written over the fifth would show as "66" and 600.00.
    f.Actividades << Volumen(a, 0.01, QByteArray::number(a * 11).constData());
    f.Emitidas << Totales(a, 1, a * 100, 0);
  }
  const TCasillas390 c = Calcular(f, Datos({}));
  EXPECT_EQ(c.Textos[81], "55");
  EXPECT_EQ(Importe(c[689]), "500.00");
}

struct TCasoVersion {
  int Ano, FechaFin, Version;
};
class CalculoEstimacion390Version : public ::testing::TestWithParam<TCasoVersion> {};
TEST_P(CalculoEstimacion390Version, LaVersionDeLaTablaDeModulos) {
  EXPECT_EQ(VersionModulos390(GetParam().Ano, GetParam().FechaFin), GetParam().Version);
}
// For 2010 and 2012 the end date of the activity decides the version. In 2010 an activity that
// ended on 15 September uses the table of 2010, while one that ended on 1 October, or has no end
// date, uses 2000. In 2012 the other table is 2001. The cases for 2013 and 2015 give the year
// itself.
INSTANTIATE_TEST_SUITE_P(Casos, CalculoEstimacion390Version,
                         ::testing::Values(TCasoVersion{2010, 0, 2000}, TCasoVersion{2010, 20100915, 2010},
                                           TCasoVersion{2010, 20101001, 2000}, TCasoVersion{2012, 20120915, 2012},
                                           TCasoVersion{2012, 0, 2001}, TCasoVersion{2012, 20121231, 2001},
                                           TCasoVersion{2013, 20130915, 2013}, TCasoVersion{2015, 0, 2015}));

// The units fill the modules in order and pair by position with the quotas per unit of Epigrafe.
TModulosEstimacion390 Modulos(int Actividad, std::initializer_list<double> Unidades, double Indice = 0) {
  TModulosEstimacion390 m;
  m.Empresa = kEmpresa;
  m.Actividad = Actividad;
  int i = 0;
  for (double u : Unidades) m.Unidades[i++] = u;
  m.IndiceCorrector = Indice;
  return m;
}
// A heading belongs to one version of the table, so the same code can exist in several versions
// with different quotas.
TEpigrafeModulos390 Epigrafe(int Version, const char* Epi, std::initializer_list<double> Cuotas, double Minimo = 0) {
  TEpigrafeModulos390 e;
  e.Version = Version;
  e.Epigrafe = QLatin1String(Epi);
  int i = 0;
  for (double q : Cuotas) e.CuotaUnidad[i++] = q;
  e.PorcentajeMinimo = Minimo;
  return e;
}

TEST(CalculoEstimacion390, LasActividadesDeModulosLlenanCuatroEpigrafes) {
  TFuentesEstimacion390 f;
  for (int a = 1; a <= 5; ++a) {
    const QByteArray epi = "E" + QByteArray::number(a);
    TActividadEstimacion390 x = Actividad(a, 1, epi.constData());
    if (a == 2) x.FechaFin = 20120915;  // looked up under the 2012 table
    f.Actividades << x;
    f.Modulos << Modulos(a, {1});
    // Heading E2 exists only in version 2012. If the end date of its activity were ignored, the
    // search in 2001 would not find it and the second row would be wrong.
    f.Epigrafes << Epigrafe(a == 2 ? 2012 : 2001, epi.constData(), {10, 0});
  }
  f.Actividades << Actividad(6, 1, "E6");  // no module data
  f.Epigrafes << Epigrafe(2001, "E6", {10});
  TDatosEstimacion390 d = Datos({});
  d.Ano = 2012;
  const TCasillas390 c = Calcular(f, d);
  // Five activities have complete data but there are four rows, so E5 is left out without
  // replacing E4. Each row accrues 1 unit at 10, which is 10.00.
  EXPECT_EQ(c.Textos[73], "E1");
  EXPECT_EQ(c.Textos[74], "E2");
  EXPECT_EQ(c.Textos[75], "E3");
  EXPECT_EQ(c.Textos[76], "E4");
  EXPECT_EQ(Importe(c[733]), "10.00");
  EXPECT_EQ(Importe(c[746]), "10.00");
  EXPECT_EQ(Importe(c[659]), "10.00");
  EXPECT_EQ(Importe(c[672]), "10.00");
}

TEST(CalculoEstimacion390, UnModuloSinCuotaPorUnidadTomaLasBasesTrimestrales) {
  TCasillas390 c;
  TSumasModulos390 s;
  // The two quarters of activity 3 add up to a base of 300.005 and a quota of 30.005. The quarter
  // of activity 4 must stay out.
  const QList<TTrimestreEstimacion390> t{{kEmpresa, 3, 1, 100, 10}, {kEmpresa, 3, 2, 200.005, 20.005},
                                         {kEmpresa, 4, 1, 999, 99}};
  // Calls the step for one row directly, here the third. The third module has a quota per unit of
  // 0, which is what makes it take the quarterly figures.
  CalcularModulos390(3, Modulos(3, {2, 4, 5, 6, 7}, 0.8), Epigrafe(2015, "E", {100.005, 50, 0, 9, 9}, 20), t, {}, s,
                     c, MoEuros);
  EXPECT_EQ(c.Numeros[24], 2);
  // 2 units at 100.005 are 200.01, and 4 units at 50 are 200.00 in the next pair.
  EXPECT_EQ(Importe(c[659]), "200.01");
  EXPECT_EQ(c.Numeros[25], 4);
  EXPECT_EQ(Importe(c[660]), "200.00");
  EXPECT_EQ(Importe(c.Numeros[26]), "300.01");
  EXPECT_EQ(Importe(c[661]), "30.01");
  // Modules 4 and 5 have units and quotas, but nothing after the module that took the quarterly
  // figures is calculated.
  for (int m = 27; m <= 30; ++m) EXPECT_EQ(c.Numeros[m], 0) << m;
  for (int b = 662; b <= 665; ++b) EXPECT_EQ(c[b], 0) << b;
  // Accrued 200.01 + 200.00 + 30.01 = 430.02; one hundredth 4.30.
  EXPECT_EQ(Importe(c[667]), "4.30");
  EXPECT_EQ(c.Numeros[31], 0.8);
  EXPECT_EQ(c.Numeros[32], 20);
}

TEST(CalculoEstimacion390, LaCuotaSoportadaConUnCentesimoDeLaDevengada) {
  TCasillas390 c;
  TSumasModulos390 s;
  // Starts above zero to show that the step adds to the sums and does not replace them: 1 plus the
  // 8 of kind 8 gives 9.00.
  s.SopInversiones = 1;
  // Each quota is different, so the sums reveal which kinds were taken. Kind 2 and the invoice of
  // activity 2 carry 99 and must appear nowhere.
  const QList<TFacturaEstimacion390> r{Totales(1, 1, 0, 150), Totales(1, 0, 0, 30), Totales(1, 3, 0, 20),
                                       Totales(1, 5, 0, 4),   Totales(1, 7, 0, 7),  Totales(1, 8, 0, 8),
                                       Totales(1, 2, 0, 99),  Totales(2, 1, 0, 99)};
  CalcularModulos390(1, Modulos(1, {100}), Epigrafe(2015, "E", {10}), {}, r, s, c, MoEuros);
  EXPECT_EQ(Importe(c[733]), "1000.00");
  EXPECT_EQ(c.Numeros[6], 100);
  // Current quotas 150 + 30 + 20 + 4 = 204 and 1 % of 1,000.00.
  EXPECT_EQ(Importe(c[741]), "214.00");
  EXPECT_EQ(Importe(s.SopInversiones), "9.00");
  EXPECT_EQ(Importe(s.SopIntracomunitarias), "20.00");
  // Kinds 5 and 7, 4.00 plus 7.00. Kind 5 is therefore in two places, here and in the 204 of
  // current quotas.
  EXPECT_EQ(Importe(s.SujetoPasivo), "11.00");
}

TEST(CalculoEstimacion390, LasFacturasEmitidas) {
  TFuentesEstimacion390 f;
  f.Actividades = {Actividad(1, 1, "6591")};
  TFacturaEstimacion390 caja = Factura(1, 1, {{1000, 21, 210}});
  caja.CriterioCaja = true;
  // Half of the total of 1210.00, so half of the base and half of the quota count as collected.
  caja.Cobrado = 605;
  TFacturaEstimacion390 excluida = Factura(1, 1, {{999, 21, 209.79}});
  excluida.Excluida = true;
  f.Emitidas = {Factura(1, 1, {{1000, 21, 210}, {100, 10, 10, 1.4, 1.4}}),
                Factura(1, 6, {{500, 4, 20, 0.5, 2.5}, {300, 0, 0}}),
                Factura(1, 0, {{0, 21, 50}}),  // a slot without base is skipped
                Factura(1, 4, {{200, 21, 42, 5.2, 10.4}}),
                Factura(1, 3, {{70, 0, 0, 5.2, 3.64}}),  // no surcharge outside kinds 0, 1 and 6
                Factura(1, 2, {{80, 0, 0}}),
                Factura(1, 5, {{11, 0, 0}}),
                Factura(1, 7, {{12, 0, 0}}),
                Factura(1, 8, {{13, 21, 2.73}}),
                Factura(2, 1, {{999, 21, 209.79}}),  // an activity outside the list
                excluida,
                caja};
  const TCasillas390 c = Calcular(f);
  // The ordinary invoice alone. The excluded one, the one outside the list and the cash-basis one
  // have a base at 21 too and would raise this box.
  EXPECT_EQ(Importe(c[5]), "1000.00");
  EXPECT_EQ(Importe(c[6]), "210.00");
  EXPECT_EQ(Importe(c[3]), "100.00");
  EXPECT_EQ(Importe(c[4]), "10.00");
  EXPECT_EQ(Importe(c[1]), "500.00");
  EXPECT_EQ(Importe(c[2]), "20.00");
  EXPECT_EQ(Importe(c[599]), "100.00");
  EXPECT_EQ(Importe(c[600]), "1.40");
  EXPECT_EQ(Importe(c[35]), "500.00");
  EXPECT_EQ(Importe(c[36]), "2.50");
  // Stays at zero although two invoices carry a surcharge of 5.2: that of kind 4 goes to boxes 43
  // and 44, and that of kind 3 is not taken.
  EXPECT_EQ(Importe(c[601]), "0.00");
  EXPECT_EQ(Importe(c[105]), "300.00");
  EXPECT_EQ(Importe(c[107]), "500.00");
  EXPECT_EQ(Importe(c[29]), "200.00");
  EXPECT_EQ(Importe(c[30]), "42.00");
  EXPECT_EQ(Importe(c[43]), "200.00");
  EXPECT_EQ(Importe(c[44]), "10.40");
  EXPECT_EQ(Importe(c[103]), "70.00");
  EXPECT_EQ(Importe(c[104]), "80.00");
  // 11.00 of kind 5 plus 12.00 of kind 7; the 13.00 of kind 8 is not part of it.
  EXPECT_EQ(Importe(c[110]), "23.00");
  // The cash-basis invoice: half collected, one rate.
  EXPECT_EQ(Importe(c[647]), "500.00");
  EXPECT_EQ(Importe(c[648]), "105.00");
  // These three boxes take the cash-basis invoice whole, 1000.00 and 210.00, whatever has been
  // collected.
  EXPECT_EQ(Importe(c[653]), "1000.00");
  EXPECT_EQ(Importe(c[654]), "1000.00");
  EXPECT_EQ(Importe(c[655]), "210.00");
}

// The activity's own pro-rata of 60 on a purchase marked for it.
TEST(CalculoEstimacion390, LaProrrataDeLaActividad) {
  // The percentage is applied in the same way for both types; the type changes only the letter, G
  // for 1 and E for 2.
  for (int tipo : {1, 2}) {
    TFuentesEstimacion390 f;
    TActividadEstimacion390 a = Actividad(1, 1, "6591");
    a.Prorrata = 60;
    a.TipoProrrata = tipo;
    f.Actividades = {a};
    TFacturaEstimacion390 r = Factura(1, 1, {{500, 21, 100}});
    // Only a marked invoice is reduced. The other purchase of the activity keeps its whole quota.
    r.ConProrrata = true;
    f.Recibidas = {r, Factura(1, 1, {{100, 21, 21}})};
    QList<TProrrataActividad390> p;
    const TCasillas390 c = Calcular(f, Datos(), &p);
    EXPECT_EQ(Importe(c[605]), "600.00");
    // 60 % of 100.00 plus the whole 21.00 is 81.00. The base above is not reduced: 500.00 plus
    // 100.00.
    EXPECT_EQ(Importe(c[606]), "81.00");
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Tipo, tipo == 2 ? "E" : "G");
    EXPECT_EQ(c.Textos[46], "Actividad 1");
    EXPECT_EQ(c.Textos[64], tipo == 2 ? "E" : "G");
    EXPECT_EQ(c.Numeros[47], 60);
    EXPECT_EQ(Importe(c[115]), Importe(c[108]));
  }
}

// The buyer accrues the whole quota of an intra-community or reverse-charge
// purchase; the activity's pro-rata reduces only what is deducted.
TEST(CalculoEstimacion390, LaCuotaDevengadaDeLaAutorrepercusionEsEntera) {
  TFuentesEstimacion390 f;
  TActividadEstimacion390 a = Actividad(1, 1, "6591");
  a.Prorrata = 60;
  f.Actividades = {a};
  // Takes the invoice by value and returns the marked copy, so that it can wrap Factura inside the
  // list.
  auto prorrata = [](TFacturaEstimacion390 r) {
    r.ConProrrata = true;
    return r;
  };
  f.Recibidas = {prorrata(Factura(1, 3, {{1000, 21, 210}})), prorrata(Factura(1, 7, {{200, 21, 42}})),
                 prorrata(Factura(1, 5, {{300, 10, 30}}))};
  const TCasillas390 c = Calcular(f);
  EXPECT_EQ(Importe(c[629]), "1000.00");
  // 60 % of the quota of 210.00, while box 26 keeps the 210.00 accrued. The other two purchases
  // follow the same pattern: 25.20 against 42.00 and 18.00 against 30.00.
  EXPECT_EQ(Importe(c[630]), "126.00");
  EXPECT_EQ(Importe(c[25]), "1000.00");
  EXPECT_EQ(Importe(c[26]), "210.00");
  EXPECT_EQ(Importe(c[605]), "200.00");
  EXPECT_EQ(Importe(c[606]), "25.20");
  EXPECT_EQ(Importe(c[27]), "200.00");
  EXPECT_EQ(Importe(c[28]), "42.00");
  EXPECT_EQ(Importe(c[635]), "300.00");
  EXPECT_EQ(Importe(c[636]), "18.00");
  EXPECT_EQ(Importe(c[547]), "300.00");
  EXPECT_EQ(Importe(c[548]), "30.00");
}

struct TCasoRecibida {
  const char* Nombre;
  int Tipo;
  double Porcentaje;
  // A list of four is a purchase that the buyer also accrues: first the deductible pair, then the
  // accrued pair.
  std::vector<int> Casillas;  // base box, quota box, ...
};
class CalculoEstimacion390Recibidas : public ::testing::TestWithParam<TCasoRecibida> {};
TEST_P(CalculoEstimacion390Recibidas, LaFamiliaDeLaFactura) {
  const TCasoRecibida& k = GetParam();
  TFuentesEstimacion390 f;
  f.Actividades = {Actividad(1, 1, "6591")};
  // With a base of 100 the quota equals the rate, so the case needs no separate quota.
  f.Recibidas = {Factura(1, k.Tipo, {{100, k.Porcentaje, k.Porcentaje}})};
  const TCasillas390 c = Calcular(f);
  // Even positions are bases and expect 100.00; odd ones are quotas and expect the rate, such as
  // 4.00 for a rate of 4. The exempt cases have a rate of 0 and a single box for the base.
  for (std::size_t i = 0; i < k.Casillas.size(); ++i)
    EXPECT_EQ(Importe(c[k.Casillas[i]]), i % 2 == 0 || k.Porcentaje == 0 ? "100.00" : Importe(k.Porcentaje))
        << k.Casillas[i];
}
// The kinds share boxes by family: an exempt purchase of kind 1 or 6 goes to box 230, one of kind
// 5 to 109 and one of kind 9 to 231.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoEstimacion390Recibidas,
    ::testing::Values(TCasoRecibida{"Interior4", 1, 4, {190, 191}}, TCasoRecibida{"SinTipo7", 0, 7, {192, 193}},
                      TCasoRecibida{"Interior16", 11, 16, {194, 195}}, TCasoRecibida{"Inversion8", 6, 8, {563, 564}},
                      TCasoRecibida{"Importacion10", 2, 10, {619, 620}},
                      TCasoRecibida{"ImportacionInversion18", 9, 18, {577, 578}},
                      TCasoRecibida{"IntraBienes4", 3, 4, {214, 215, 21, 22}},
                      TCasoRecibida{"IntraInversion8", 8, 8, {583, 584, 23, 24}},
                      TCasoRecibida{"IntraServicios16", 5, 16, {593, 594, 551, 552}},
                      TCasoRecibida{"Compensacion", 4, 12, {60, 61}}, TCasoRecibida{"Tipo10", 10, 12, {639, 62}},
                      TCasoRecibida{"InteriorExenta", 1, 0, {230}}, TCasoRecibida{"InversionExenta", 6, 0, {230}},
                      TCasoRecibida{"IntraExenta", 5, 0, {109}}, TCasoRecibida{"ImportacionExenta", 9, 0, {231}}),
    [](const ::testing::TestParamInfo<TCasoRecibida>& i) { return std::string(i.param.Nombre); });

TEST(CalculoEstimacion390, LasDeclaracionesDelPrograma) {
  TFuentesEstimacion390 f;
  f.Actividades = {Actividad(1, 1, "6591")};
  f.Recibidas = {Factura(1, 1, {{1000, 21, 210}})};
  // The figures are not all treated alike. The amounts to pay are added, 100 + 200 + 50 = 350.00,
  // while boxes 97, 98 and 522 come from the last period and box 85 takes the 20 of the first, not
  // the 99 of the second.
  f.Declaraciones = {{1, 100, 10, 0, 3, 20}, {2, 200, 20, 0, 0, 99}, {4, 50, 30, 40, 12.5, 0}};
  TCasillas390 c = Calcular(f);
  EXPECT_EQ(Importe(c[95]), "350.00");
  EXPECT_EQ(Importe(c[96]), "0.00");
  EXPECT_EQ(Importe(c[97]), "40.00");
  EXPECT_EQ(Importe(c[98]), "30.00");
  EXPECT_EQ(Importe(c[85]), "20.00");
  EXPECT_EQ(Importe(c[522]), "12.50");
  // The quota of 210.00 less the 12.50 of box 522.
  EXPECT_EQ(Importe(c[606]), "197.50");
  TDatosEstimacion390 d = Datos();
  d.DevolucionMensual = true;
  c = Calcular(f, d);
  // With the monthly refund the figures of all the periods are added, 10 + 20 + 30 = 60.00, and
  // the two boxes taken from the last period become zero.
  EXPECT_EQ(Importe(c[96]), "60.00");
  EXPECT_EQ(Importe(c[98]), "0.00");
  EXPECT_EQ(Importe(c[97]), "0.00");
}

TEST(CalculoEstimacion390, ElRegimen2SinEmpresaRelacionadaNoLeeFacturas) {
  TFuentesEstimacion390 f;
  f.Actividades = {Volumen(1, 0.02)};
  f.Emitidas = {Totales(1, 1, 10000, 0), Factura(1, 1, {{100, 21, 21}})};
  f.Recibidas = {Factura(1, 1, {{100, 21, 21}})};
  f.Declaraciones = {{1, 100, 0, 0, 0, 0}};
  TDatosEstimacion390 d = Datos();
  d.TipoRegimen = 2;
  TCasillas390 c;
  // Values from an earlier calculation. The boxes of the invoice passes must return to zero even
  // though no invoice is read, unlike the unused rows of the volume, which are kept.
  c[5] = c[605] = 777;
  QList<TProrrataActividad390> p;
  CalculoEstimacion390(d, f, c, p);
  // The volume row and the periodic returns are still calculated in this regime: 10,000.00 plus
  // 100.00 here.
  EXPECT_EQ(Importe(c[685]), "10100.00");
  EXPECT_EQ(Importe(c[95]), "100.00");
  EXPECT_EQ(Importe(c[5]), "0.00");
  EXPECT_EQ(Importe(c[605]), "0.00");
}

TEST(CalculoEstimacion390, LaEmpresaRelacionadaDaLasFacturas) {
  TFuentesEstimacion390 f;
  f.Actividades = {Actividad(1, 1, "6591"), Actividad(5, 1, "6591", 9)};
  // The 100 belongs to the declaring company and the 999 to an activity of company 9 that is not
  // in its list, so only the 300 may reach the box.
  f.Emitidas = {Factura(1, 1, {{100, 21, 21}}), Factura(5, 1, {{300, 21, 63}}, 20150310, 9),
                Factura(1, 1, {{999, 21, 209.79}}, 20150310, 9)};
  TDatosEstimacion390 d = Datos({1});
  d.Modelo370 = 9;
  // Activities of the related company, kept apart from Actividades1 because both companies number
  // theirs from their own codes.
  d.Actividades2 = {5};
  const TCasillas390 c = Calcular(f, d);
  EXPECT_EQ(Importe(c[5]), "300.00");
}

struct TCasoExencionEst {
  const char* Nombre;
  int TipoRegimen, Modelo370;
  std::vector<TActividadEstimacion390> Actividades;
  bool Exenta;
};
// Returns a copy with its dates and its surcharge mark set; a date of 0 stands for no date.
TActividadEstimacion390 Desde(TActividadEstimacion390 a, int Inicio, int Fin = 0, bool Recargo = false) {
  a.FechaInicio = Inicio;
  a.FechaFin = Fin;
  a.Recargo = Recargo;
  return a;
}
class CalculoEstimacion390Exencion : public ::testing::TestWithParam<TCasoExencionEst> {};
TEST_P(CalculoEstimacion390Exencion, LaExencionDeLaEmpresa) {
  const TCasoExencionEst& k = GetParam();
  EXPECT_EQ(ExentaEstimacion390(2015, kEmpresa, k.Modelo370, k.TipoRegimen,
                                QList<TActividadEstimacion390>(k.Actividades.begin(), k.Actividades.end())),
            k.Exenta);
}
// In regime 1 a company is exempt when every activity that counts has a heading beginning with
// 861, with or without the point, and at least one does. The last four cases leave just the rental
// one to count. Regime 2 looks at the activities of the related company and is exempt if it has
// none.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoEstimacion390Exencion,
    ::testing::Values(
        TCasoExencionEst{"Regimen2SinRelacionada", 2, 0, {Actividad(1, 1, "6591")}, true},
        TCasoExencionEst{"SoloArrendamientos", 1, 0, {Actividad(1, 1, "861.1"), Actividad(2, 1, "8612")}, true},
        TCasoExencionEst{"UnaQueNoArrienda", 1, 0, {Actividad(1, 1, "861.1"), Actividad(2, 1, "6591")}, false},
        TCasoExencionEst{"SinActividades", 1, 0, {}, false},
        TCasoExencionEst{"Regimen2SinActividades", 2, 9, {Actividad(1, 1, "6591")}, true},
        TCasoExencionEst{"Regimen2MiraLaRelacionada", 2, 9, {Actividad(1, 1, "8611"), Actividad(2, 1, "6591", 9)},
                         false},
        TCasoExencionEst{"LaDadaDeBajaNoCuenta", 1, 0,
                         {Actividad(1, 1, "8611"), Desde(Actividad(2, 1, "6591"), 20100101, 20141231)}, true},
        TCasoExencionEst{"LaQueEmpiezaDespuesNoCuenta", 1, 0,
                         {Actividad(1, 1, "8611"), Desde(Actividad(2, 1, "6591"), 20160101)}, true},
        TCasoExencionEst{"ConRecargoNoCuenta", 1, 0,
                         {Actividad(1, 1, "8611"), Desde(Actividad(2, 1, "6591"), 0, 0, true)}, true},
        TCasoExencionEst{"DeTipo5NoCuenta", 1, 0, {Actividad(1, 1, "8611"), Actividad(2, 5, "6591")}, true}),
    [](const ::testing::TestParamInfo<TCasoExencionEst>& i) { return std::string(i.param.Nombre); });

TEST(CalculoEstimacion390SQLServer, LasLecturasLiganSusValores) {
  const QString emp = QStringLiteral("EMP");
  // Each entry ends with the values expected to be bound, in order. A related company of 0 adds no
  // value, as in the second one, where the year also gives the first and last day for the dates.
  // The last binds two versions, since in 2012 either may be needed.
  calculo390_prueba::ComprobarLecturasSQL390(
      {{"EMP1009", "EMP", emp, FiltroAnoEmpresas390(2015, 7, 9), {2015, 7, 9}},
       {"EMP1040", "EMP", emp, FiltroCobrosEstimacion390(2015, 7, 0), {2015, 7, 20150101, 20151231}},
       {"EMP1002", "EMP", emp, FiltroActividadesEstimacion390(7, 9), {7, 9}},
       {"T99917", "EMP", emp, FiltroVersionesModulos390(2012), {2012, 2001}}},
      QStringLiteral("2015"));
}

class CalculoEstimacion390Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    QMap<int, QList<TColumnaCatalogo>> columnas;
    for (int f : kFicheros) {
      columnas[f] = tablas_programa::ColumnasPrograma(QStringLiteral("VZKEST"), f);
      // A failed assertion in SetUp ends it and the test body is not run, so no test works with a
      // table that has no columns.
      ASSERT_FALSE(columnas[f].isEmpty()) << f;
    }
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    // Makes the temporary folder the root of the program, where the tests then write the module
    // table for the calculation to find.
    SituarEnRaiz(e->App(), raiz);
    e->App().Aplicacion = QStringLiteral("VZKEST");
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f), columnas[f], false))
        e->Conexion()->Ejecutar(s);
  }
  void TearDown() override { e.reset(); }
  static constexpr int kFicheros[] = {2, 3, 9, 10, 40, 55, 82, 408, 412};
  // Declared before the company, so it is destroyed after it.
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(CalculoEstimacion390Motores, LasFuentesDeLaEmpresaYElAno) {
  // The activity to be read, with a pro-rata of 60 and type 2. The one of company 8 below has the
  // same code and must not be mixed with it.
  e->Insertar(2, {{"EMP", 7}, {"COD", 1}, {"NOM", "Comercio"}, {"TIP", 4}, {"EPI", "6591"}, {"PROFI4", 60},
                  {"TIPPR4", 2}, {"NO310", "*"}, {"INDIVA", 0.02}});
  e->Insertar(2, {{"EMP", 8}, {"COD", 1}, {"NOM", "Otra"}, {"TIP", 1}, {"EPI", "6591"}});
  // The date is built from the year, so 2015 gives 20150310. Every invoice has a base of 1000 and
  // a total of 1210, which lets the checks count invoices by their amounts.
  auto factura = [this](int Fichero, int Ano, int Emp, int Num, const char* Caja, const char* No303) {
    QVariantMap m{{"ANO", Ano},      {"EMP", Emp},   {"ACT", 1},     {"NUM", Num},   {"FEC", Ano * 10000 + 310},
                  {"TIP", 1},        {"CRICAJ", Caja}, {"NO303", No303}, {"BAS1", 1000}, {"IVA1", 21},
                  {"CUO1", 210},     {"TOT", 1210},  {"TOTBAS", 1000}, {"TOTCUO", 210}};
    if (Fichero == 10) m.insert("PROIVA", "");
    e->Insertar(Fichero, m);
  };
  factura(9, 2015, 7, 1, "", "");
  factura(9, 2015, 7, 2, "*", "");
  // Marked as left out of the returns. It is still read, with Excluida set, because the volume of
  // income needs it.
  factura(9, 2015, 7, 3, "", "*");
  factura(9, 2014, 7, 4, "", "");
  factura(9, 2015, 8, 5, "", "");
  factura(10, 2015, 7, 1, "*", "");
  // Collections of the cash-basis invoices: two of the year for the issued
  // one, one of 2016, and the received one's payment.
  e->Insertar(40, {{"TIP", 1}, {"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"NUM", 2}, {"PAG", 1}, {"FECPAG", 20150401},
                   {"IMPPAG", 400}});
  // The last day of the year is included: 400 + 205 = 605, half of the invoice. The 605 of January
  // 2016 is not.
  e->Insertar(40, {{"TIP", 1}, {"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"NUM", 2}, {"PAG", 2}, {"FECPAG", 20151231},
                   {"IMPPAG", 205}});
  e->Insertar(40, {{"TIP", 1}, {"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"NUM", 2}, {"PAG", 3}, {"FECPAG", 20160105},
                   {"IMPPAG", 605}});
  e->Insertar(40, {{"TIP", 2}, {"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"NUM", 1}, {"PAG", 1}, {"FECPAG", 20150601},
                   {"IMPPAG", 1210}});
  e->Insertar(55, {{"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"TRI", 1}, {"BAS", 300}, {"IVA", 30}});
  e->Insertar(55, {{"ANO", 2014}, {"EMP", 7}, {"ACT", 1}, {"TRI", 1}, {"BAS", 999}, {"IVA", 99}});
  e->Insertar(408, {{"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"FINIV1", 3}, {"INDTEM", 0.9}});
  // The module table: the heading in the year's version, and in another.
  QStringList modulos{"2015", "6591"}, otra{"2014", "6591"};
  // Twenty fields: version, heading, seven zeros, seven quotas of which the first is 10, and four
  // more ending in the minimum percentage of 5. The row of 2014 has 99 everywhere, so taking the
  // wrong version would show.
  for (int i = 0; i < 7; ++i) modulos << "0";
  for (int i = 0; i < 7; ++i) modulos << (i == 0 ? "10" : "0");
  modulos << "0" << "0" << "0" << "5";
  for (int i = 0; i < 18; ++i) otra << "99";
  raiz.Escribir("VZKUTIL/FICHEROS/ESTN013.TXT", {modulos.join(QChar(0x00FF)), otra.join(QChar(0x00FF))});
  e->Insertar(412, {{"ANO", 2015}, {"EMP", 7}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 50}, {"CAS67", 20}});
  // A return of type 2 is not read, which leaves one declaration and keeps the 999 out.
  e->Insertar(412, {{"ANO", 2015}, {"EMP", 7}, {"PER", 4}, {"TIPDEC", 2}, {"IMPING", 999}});
  TDatosEstimacion390 d = Datos();
  const TFuentesEstimacion390 f = LeerFuentesEstimacion390(d);
  ASSERT_EQ(f.Actividades.size(), 1);
  EXPECT_EQ(f.Actividades[0].Prorrata, 60);
  EXPECT_EQ(f.Actividades[0].TipoProrrata, 2);
  EXPECT_TRUE(f.Actividades[0].Volumen);
  // The invoices of 2014 and of company 8 are gone. The checks by position below rely on the order
  // of the invoice numbers.
  ASSERT_EQ(f.Emitidas.size(), 3);
  EXPECT_TRUE(f.Emitidas[1].CriterioCaja);
  EXPECT_EQ(Importe(f.Emitidas[1].Cobrado), "605.00");
  EXPECT_TRUE(f.Emitidas[2].Excluida);
  ASSERT_EQ(f.Recibidas.size(), 1);
  EXPECT_EQ(Importe(f.Recibidas[0].Cobrado), "1210.00");
  ASSERT_EQ(f.Trimestres.size(), 1);
  ASSERT_EQ(f.Modulos.size(), 1);
  EXPECT_EQ(f.Modulos[0].Unidades[0], 3);
  ASSERT_EQ(f.Epigrafes.size(), 1);
  EXPECT_EQ(f.Epigrafes[0].Version, 2015);
  EXPECT_EQ(f.Epigrafes[0].CuotaUnidad[0], 10);
  EXPECT_EQ(f.Epigrafes[0].PorcentajeMinimo, 5);
  ASSERT_EQ(f.Declaraciones.size(), 1);
  EXPECT_EQ(Importe(f.Declaraciones[0].Casilla67), "20.00");
  const TCasillas390 c = Calcular(f, d);
  EXPECT_EQ(Importe(c[5]), "1000.00");
  EXPECT_EQ(Importe(c[647]), "500.00");
  EXPECT_EQ(Importe(c[605]), "1000.00");
  EXPECT_EQ(Importe(c[85]), "20.00");
  // Three invoices of 1000.00: the volume takes the cash-basis one whole and also the one left out
  // of the returns, unlike box 5, which holds only the first.
  EXPECT_EQ(Importe(c[685]), "3000.00");
  // The module row: 3 units at 10.00, then the quarter's 300.00 / 30.00;
  // the received quota 210.00 and 1 % of 60.00.
  EXPECT_EQ(c.Textos[73], "6591");
  EXPECT_EQ(Importe(c[733]), "30.00");
  EXPECT_EQ(Importe(c.Numeros[7]), "300.00");
  EXPECT_EQ(Importe(c[734]), "30.00");
  EXPECT_EQ(Importe(c[741]), "210.60");
  EXPECT_EQ(c.Numeros[20], 0.9);
  EXPECT_EQ(c.Numeros[21], 5);
}

TEST_P(CalculoEstimacion390Motores, LasActividadesDeUnaEmpresa) {
  // Inserted before activity 1, to show that the list comes back in the order of the codes.
  e->Insertar(2, {{"EMP", 7}, {"COD", 2}, {"TIP", 1}, {"EPI", "8611"}, {"REC", ""}});
  e->Insertar(2, {{"EMP", 7}, {"COD", 1}, {"TIP", 1}, {"EPI", "6591"}, {"REC", "*"}});
  e->Insertar(2, {{"EMP", 9}, {"COD", 1}, {"TIP", 1}, {"EPI", "6591"}});
  const QList<TActividadEstimacion390> a = LeerActividadesEstimacion390(7);
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ(a[0].Codigo, 1);
  EXPECT_TRUE(a[0].Recargo);
  EXPECT_FALSE(a[1].Recargo);
  // Activity 1 would prevent the exemption by its heading, but its surcharge leaves it out and
  // only the rental activity counts.
  EXPECT_TRUE(ExentaEstimacion390(2015, 7, 0, 1, a));
}

TEST_P(CalculoEstimacion390Motores, LosRepresentantesYLasRecibidasDeCriterioDeCaja) {
  // The second is inserted first and the representatives must come back by number. The third has
  // no mark, so it is not one of them.
  e->Insertar(3, {{"EMP", 7}, {"NUM", 2}, {"REP", "*"}, {"NIF", "B"}, {"NOMCOM", "SEGUNDO"}, {"POS", 8001}});
  e->Insertar(3, {{"EMP", 7}, {"NUM", 1}, {"REP", "*"}, {"NIF", "A"}, {"NOMCOM", "PRIMERO"}, {"POD", 20100101}});
  e->Insertar(3, {{"EMP", 7}, {"NUM", 3}, {"REP", ""}, {"NIF", "C"}, {"NOMCOM", "SOCIO"}});
  e->Insertar(3, {{"EMP", 8}, {"NUM", 1}, {"REP", "*"}, {"NIF", "D"}, {"NOMCOM", "OTRA"}});
  const QList<TRepresentante390> r = LeerRepresentantesEstimacion390(7);
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(r[0].Nombre, "PRIMERO");
  EXPECT_EQ(r[0].FechaPoder, 20100101);
  EXPECT_EQ(r[1].CodigoPostal, 8001);

  // The last value is a QVariant so that both a null and an empty text can be stored; either one
  // means that the invoice is not left out.
  auto recibida = [this](int Emp, int Num, const char* Caja, const QVariant& No303) {
    e->Insertar(10, {{"ANO", 2015}, {"EMP", Emp}, {"ACT", 1}, {"NUM", Num}, {"CRICAJ", Caja}, {"NO303", No303}});
  };
  recibida(7, 1, "", QVariant());
  recibida(7, 2, "*", "*");  // left out of the periodic returns
  recibida(9, 1, "*", QVariant());
  // Company 7 has one invoice without cash basis and one with it that is left out, so neither
  // counts. Company 9 answers only when it is passed as the related one.
  EXPECT_FALSE(HayRecibidasCriterioCajaEstimacion390(2015, 7, 0));
  EXPECT_TRUE(HayRecibidasCriterioCajaEstimacion390(2015, 7, 9));
  EXPECT_FALSE(HayRecibidasCriterioCajaEstimacion390(2014, 7, 9));
  recibida(7, 3, "*", "");
  EXPECT_TRUE(HayRecibidasCriterioCajaEstimacion390(2015, 7, 0));
}

TEST_P(CalculoEstimacion390Motores, LasSentenciasNoCrecenConLasFacturas) {
  e->Insertar(2, {{"EMP", 7}, {"COD", 1}, {"TIP", 1}, {"EPI", "6591"}});
  e->Insertar(408, {{"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"FINIV1", 1}});
  QStringList modulos{"2015", "6591"};
  for (int i = 0; i < 18; ++i) modulos << "1";
  raiz.Escribir("VZKUTIL/FICHEROS/ESTN013.TXT", {modulos.join(QChar(0x00FF))});
  // Adds issued and received invoices with the numbers given. Every third one is on a cash basis
  // and has a collection, so that reading the payments is part of what is measured.
  auto anadir = [this](int Desde, int Hasta) {
    TransaccionAsiento t(TFicheroTransaccion{9});
    for (int n = Desde; n <= Hasta; ++n)
      for (int fichero : {9, 10}) {
        e->Insertar(fichero, {{"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"NUM", n}, {"FEC", 20150310},
                              {"CRICAJ", n % 3 == 0 ? "*" : ""}, {"BAS1", 100}, {"IVA1", 21}, {"CUO1", 21},
                              {"TOT", 121}});
        if (n % 3 == 0)
          e->Insertar(40, {{"TIP", fichero == 9 ? 1 : 2}, {"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"NUM", n},
                           {"PAG", 1}, {"FECPAG", 20150601}, {"IMPPAG", 50}});
      }
    t.Confirmar();
  };
  // Counts the statements of one full read and calculation, as the difference between the counter
  // before and after; the inserts stay outside.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    TCasillas390 c;
    QList<TProrrataActividad390> p;
    CalculoEstimacion390(Datos(), LeerFuentesEstimacion390(Datos()), c, p);
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(1, 10);
  // The result of this first run is dropped, so that anything executed only once does not enter
  // the reference count.
  sentencias();
  const int con10 = sentencias();
  // Far more invoices than the ten measured, so one extra statement per invoice, or per cash-basis
  // invoice, would change the count.
  anadir(11, GetParam() == mbLocal ? 400 : 60);
  EXPECT_EQ(sentencias(), con10);
}

// The cells of file 82: each company's return of a year and declaration
// type keeps its own.
TEST_P(CalculoEstimacion390Motores, LasCeldasDeCadaEmpresa) {
  const TAlmacenCeldas390 a = AlmacenCeldasProgramas390(82);
  // The key is the year, the declaration type and the company; both returns here differ only in
  // the last.
  GrabarCeldas390(a, {2015, 1, 7}, {{tcImporte390, 1, 100.0}, {tcTexto390, 77, QStringLiteral("01")}});
  GrabarCeldas390(a, {2015, 1, 8}, {{tcImporte390, 1, 200.0}});
  auto celdas = [&a](int Empresa) {
    QStringList r;
    for (const TCelda390& c : LeerCeldas390(a, {2015, 1, Empresa}))
      r << NombreCampo390(c.Tipo, c.Numero) + "=" + c.Valor.toString();
    return r;
  };
  // The text comes first although the amount was saved before it, so the order is that of the read
  // and not that of the saving.
  EXPECT_EQ(celdas(7), (QStringList{"Texto77=01", "Importe1=100"}));
  EXPECT_EQ(celdas(8), QStringList{"Importe1=200"});
  // Saving replaces the whole return: the text 77 and the amount 1 disappear, and company 8 is not
  // touched.
  GrabarCeldas390(a, {2015, 1, 7}, {{tcImporte390, 2, 5.0}});
  EXPECT_EQ(celdas(7), QStringList{"Importe2=5"});
  EXPECT_EQ(celdas(8), QStringList{"Importe1=200"});
  BorrarCeldas390(a, {2015, 1, 8});
  EXPECT_TRUE(celdas(8).isEmpty());
  EXPECT_EQ(celdas(7), QStringList{"Importe2=5"});
  // A company 0 names no return.
  BorrarCeldas390(a, {2015, 1, 0});
  EXPECT_EQ(celdas(7), QStringList{"Importe2=5"});
}

// The whole fixture is run once for each engine, with the name of the engine in the test name.
INSTANTIATE_TEST_SUITE_P(Motores, CalculoEstimacion390Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

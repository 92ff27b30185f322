// The Modelo 390 from 2014 in the taxes program: the year's periodic
// returns added up into the annual boxes (the boxes each return box feeds,
// the rates matched exactly, the last period of quarterly and monthly
// filers, replaced returns, the monthly refund register), the exemption of
// such a company, and the returns read from file 412 on both engines with
// every value bound.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasPrograma.h"
#include "tax/data/vat/CalculoImpuestos390.h"

namespace {

// Amounts are compared as text with two decimals, so binary noise in a double such as 5.25 or 441
// can't fail a test, while a box left at its stale 777 shows up as "777.00".
QString Importe(double x) { return QString::number(x, 'f', 2); }

// Builds a return with its header amounts only; its boxes are added by Con. Tipo 1 is an ordinary
// return and 2 one that replaces it, so a test that gives just a period gets an ordinary return
// with zero amounts.
TDeclaracionIVA390 Declaracion(int Periodo, int Tipo = 1, double Ingreso = 0, double Devolucion = 0,
                               double Compensar = 0) {
  TDeclaracionIVA390 d;
  d.Periodo = Periodo;
  d.TipoDeclaracion = Tipo;
  d.Ingreso = Ingreso;
  d.Devolucion = Devolucion;
  d.Compensar = Compensar;
  return d;
}
// The return comes in by value, so the boxes go into a copy and the calls can be nested inside a
// list. A box number given twice keeps its last value.
TDeclaracionIVA390 Con(TDeclaracionIVA390 d, std::initializer_list<std::pair<int, double>> Casillas) {
  for (const auto& [n, v] : Casillas) d.Casillas[n] = v;
  return d;
}

// Runs the step on the list exactly as given. Nothing is sorted here, so a test must write its
// returns in period and then type order, as the replacement rule expects. With both flags false
// the company is a quarterly filer outside the monthly refund register.
TCasillas390 Calcular(const QList<TDeclaracionIVA390>& Declaraciones, bool DevolucionMensual = false,
                      bool DeclaracionMensual = false) {
  TDatosImpuestos390 d;
  d.DevolucionMensual = DevolucionMensual;
  d.DeclaracionMensual = DeclaracionMensual;
  TCasillas390 c;
  // Boxes the step writes start from a stale value, so that a missed
  // write shows.
  for (int n : {1, 2, 5, 6, 25, 26, 85, 95, 96, 97, 98, 103, 522, 605, 606, 633, 634}) c[n] = 777;
  CalculoImpuestos390(d, Declaraciones, c);
  return c;
}

// Each rate goes to its own pair of boxes: 21 % to 5 and 6 (1000 + 500 and 210 + 105), 10 % to 3
// and 4 (300 + 200 and 30 + 20), 4 % to 1 and 2. Box 95 adds the payments of the whole year, 100 +
// 200 + 0 + 50.
TEST(CalculoImpuestos390, UnTrimestralConSusCuatroDeclaraciones) {
  const TCasillas390 c = Calcular({
      Con(Declaracion(1, 1, 100), {{1, 1000}, {2, 21}, {3, 210}, {67, 15}, {44, 9}}),
      Con(Declaracion(2, 1, 200, 0, 40), {{1, 500}, {2, 21}, {3, 105}, {4, 300}, {5, 10}, {6, 30}}),
      Con(Declaracion(3, 1, 0, 60), {{7, 100}, {8, 4}, {9, 4}, {67, 99}}),
      Con(Declaracion(4, 1, 50, 70, 80), {{4, 200}, {5, 10}, {6, 20}, {44, 12.5}, {28, 400}, {29, 84}}),
  });
  EXPECT_EQ(Importe(c[5]), "1500.00");
  EXPECT_EQ(Importe(c[6]), "315.00");
  EXPECT_EQ(Importe(c[3]), "500.00");
  EXPECT_EQ(Importe(c[4]), "50.00");
  EXPECT_EQ(Importe(c[1]), "100.00");
  EXPECT_EQ(Importe(c[2]), "4.00");
  EXPECT_EQ(Importe(c[95]), "350.00");
  EXPECT_EQ(Importe(c[85]), "15.00");  // period 1 only
  EXPECT_EQ(Importe(c[96]), "0.00");
  EXPECT_EQ(Importe(c[97]), "80.00");   // period 4 only
  // The refund of 60 in period 3 is left out, because outside the monthly register only the last
  // period's refund counts.
  EXPECT_EQ(Importe(c[98]), "70.00");
  // Box 44 is also taken from the last period alone: the 9 of period 1 must not make this 21.50.
  EXPECT_EQ(Importe(c[522]), "12.50");
  EXPECT_EQ(Importe(c[605]), "400.00");
  EXPECT_EQ(Importe(c[606]), "84.00");
  // The totals ran: the accrued quotas of the form.
  EXPECT_EQ(Importe(c[34]), "369.00");
}

// For a monthly filer period 4 is an ordinary month, so its 70, 80 and 5 are ignored and period 12
// supplies boxes 97, 98 and 522. Payments are still added over both returns, 10 + 20.
TEST(CalculoImpuestos390, UnMensualTomaElPeriodo12) {
  const TCasillas390 c = Calcular(
      {
          Con(Declaracion(4, 1, 10, 70, 80), {{44, 5}}),
          Con(Declaracion(12, 1, 20, 30, 40), {{44, 6}}),
      },
      false, true);
  EXPECT_EQ(Importe(c[95]), "30.00");
  EXPECT_EQ(Importe(c[97]), "40.00");
  EXPECT_EQ(Importe(c[98]), "30.00");
  EXPECT_EQ(Importe(c[522]), "6.00");
}

TEST(CalculoImpuestos390, LaDeclaracionSustituidaNoCuenta) {
  // In PER, TIPDEC order: the ordinary return of period 2 has been
  // replaced; the replacing one counts, and so does an ordinary one alone.
  const TCasillas390 c = Calcular({
      Con(Declaracion(1, 1, 30), {{1, 100}, {2, 21}, {3, 21}}),
      Con(Declaracion(2, 1, 500), {{1, 1000}, {2, 21}, {3, 210}}),
      Con(Declaracion(2, 2, 40), {{1, 200}, {2, 21}, {3, 42}}),
  });
  // 100 + 200, without the 1000 of the replaced return; the payments likewise give 30 + 40 and
  // drop the 500.
  EXPECT_EQ(Importe(c[5]), "300.00");
  EXPECT_EQ(Importe(c[6]), "63.00");
  EXPECT_EQ(Importe(c[95]), "70.00");
}

// The replacing return brings a zero, and that zero has to be written. Skipping zero values would
// leave the 30 of the replaced return or the stale 777.
TEST(CalculoImpuestos390, LaCasilla67DelPrimerPeriodoAunqueSeaCero) {
  const TCasillas390 c = Calcular({
      Con(Declaracion(1, 1), {{67, 30}}),
      Con(Declaracion(1, 2), {{67, 0}}),
  });
  EXPECT_EQ(Importe(c[85]), "0.00");
}

// In the register every period's refund is added into box 96, 10 + 20 + 30, and box 98 stays at
// zero even though period 4 has a refund. The amount to offset still comes from period 4 alone.
TEST(CalculoImpuestos390, EnElRegistroDeDevolucionMensual) {
  const TCasillas390 c = Calcular(
      {Declaracion(1, 1, 0, 10), Declaracion(2, 1, 0, 20), Declaracion(4, 1, 0, 30, 5)}, true, false);
  EXPECT_EQ(Importe(c[96]), "60.00");
  EXPECT_EQ(Importe(c[98]), "0.00");
  EXPECT_EQ(Importe(c[97]), "5.00");
}

TEST(CalculoImpuestos390, LosTiposQueNoCasanNoSuman) {
  // An accrued line at 7 % and a surcharge line at 4 %.
  const TCasillas390 c = Calcular({Con(Declaracion(1), {{1, 100}, {2, 7}, {3, 7}, {16, 100}, {17, 4}, {18, 4},
                                                      {19, 300}, {20, 1.75}, {21, 5.25}, {22, 50}, {23, 0.5},
                                                      {24, 0.25}})});
  for (int n : {1, 2, 3, 4, 5, 6, 599, 600, 601, 602}) EXPECT_EQ(Importe(c[n]), "0.00") << n;
  EXPECT_EQ(Importe(c[41]), "300.00");
  EXPECT_EQ(Importe(c[42]), "5.25");
  EXPECT_EQ(Importe(c[35]), "50.00");
  EXPECT_EQ(Importe(c[36]), "0.25");
}

// With no returns the loop over them does nothing, so this holds only if the step clears the boxes
// itself beforehand.
TEST(CalculoImpuestos390, UnAnoSinDeclaracionesDejaLasCasillasACero) {
  const TCasillas390 c = Calcular({});
  for (int n : {1, 2, 5, 6, 25, 26, 85, 95, 96, 97, 98, 103, 522, 605, 606, 633, 634})
    EXPECT_EQ(Importe(c[n]), "0.00") << n;
}

// Every box of the return that is summed, and the boxes of the summary it
// feeds: two returns of 10.005 and 20.01 each, rounded at each addition.
struct TCasoSuma {
  int Casilla;
  std::vector<int> Destinos;
};
class CalculoImpuestos390Sumas : public ::testing::TestWithParam<TCasoSuma> {};
// The first addition rounds 10.005 to 10.01 and the second gives 30.02. Boxes 38 and 39 each feed
// two destinations, and both must receive the full sum.
TEST_P(CalculoImpuestos390Sumas, LaCasillaDeLaDeclaracionLlegaASuCasilla) {
  const TCasoSuma& k = GetParam();
  const TCasillas390 c = Calcular({Con(Declaracion(1), {{k.Casilla, 10.005}}), Con(Declaracion(2), {{k.Casilla, 20.01}})});
  for (int d : k.Destinos) EXPECT_EQ(Importe(c[d]), "30.02") << k.Casilla << " -> " << d;
}
INSTANTIATE_TEST_SUITE_P(Casillas, CalculoImpuestos390Sumas,
                         ::testing::Values(TCasoSuma{14, {29}}, TCasoSuma{15, {30}}, TCasoSuma{25, {43}},
                                           TCasoSuma{26, {44}}, TCasoSuma{38, {25, 633}}, TCasoSuma{39, {26, 634}},
                                           TCasoSuma{28, {605}}, TCasoSuma{29, {606}}, TCasoSuma{30, {613}},
                                           TCasoSuma{31, {614}}, TCasoSuma{32, {621}}, TCasoSuma{33, {622}},
                                           TCasoSuma{34, {625}}, TCasoSuma{35, {626}}, TCasoSuma{36, {629}},
                                           TCasoSuma{37, {630}}, TCasoSuma{40, {639}}, TCasoSuma{41, {62}},
                                           TCasoSuma{42, {61}}, TCasoSuma{43, {63}}, TCasoSuma{59, {103}}),
                         [](const ::testing::TestParamInfo<TCasoSuma>& i) {
                           // GoogleTest needs unique names of letters, digits and underscores, so
                           // a return box may appear only once in the table above.
                           return "CAS" + std::to_string(i.param.Casilla);
                         });

struct TCasoExencion {
  const char* Nombre;
  int TipoRegimen;
  const char* Epigrafe;
  bool Exenta;
};
class CalculoImpuestos390Exencion : public ::testing::TestWithParam<TCasoExencion> {};
// Regime 3 exempts whatever the activity code. Under regime 1 the code decides, and it matches
// with or without its dot: 861.1 and 8612 are exempt, 862 is not.
TEST_P(CalculoImpuestos390Exencion, LaExencionDeLaEmpresa) {
  TEmpresaActual e;
  e.TipoRegimen = GetParam().TipoRegimen;
  e.EpigrafeActividad = QLatin1String(GetParam().Epigrafe);
  EXPECT_EQ(ExentaImpuestos390(e), GetParam().Exenta);
}
INSTANTIATE_TEST_SUITE_P(Casos, CalculoImpuestos390Exencion,
                         ::testing::Values(TCasoExencion{"Regimen3", 3, "6591", true},
                                           TCasoExencion{"Viviendas", 1, "861.1", true},
                                           TCasoExencion{"Locales", 1, "8612", true},
                                           TCasoExencion{"Comercio", 1, "6591", false},
                                           TCasoExencion{"OtroArrendamiento", 1, "862", false},
                                           TCasoExencion{"SinEpigrafe", 1, "", false}),
                         [](const ::testing::TestParamInfo<TCasoExencion>& i) { return std::string(i.param.Nombre); });

// Only the built statement is examined; it isn't run. The year must be absent from the text and
// the values must come in the filter's order, year and then company.
TEST(CalculoImpuestos390SQLServer, LaLecturaLigaSusValores) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1412");
  q.Orden = QStringLiteral("PER,TIPDEC");
  q.Campos = QStringLiteral("PER");
  q.Filtro = FiltroDeclaracionesIVA390(2015, 7);
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("ORDER BY"))) << s.SQL.toStdString();
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("2015"))) << s.SQL.toStdString();
  EXPECT_EQ(s.Valores, (QVariantList{2015, 7}));
}

class CalculoImpuestos390Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    const QList<TColumnaCatalogo> columnas = tablas_programa::ColumnasPrograma(QStringLiteral("VZKIMP"), 412);
    // A fatal failure here skips the test body but still runs TearDown, where resetting the empty
    // pointer is harmless.
    ASSERT_FALSE(columnas.isEmpty());
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Aplicacion = QStringLiteral("VZKIMP");
    e->App().Moneda = MoEuros;
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(412), columnas, false))
      e->Conexion()->Ejecutar(s);
  }
  void TearDown() override { e.reset(); }
  // The quota is derived from the base at 21 %, so a base of 100 stores 21 and always matches the
  // rate in CAS2. Every row carries 5 in CAS59.
  void Declarar(int Ano, int Emp, int Per, int Tipo, double Ingreso, double Cas1, double Cas67 = 0) {
    e->Insertar(412, {{"ANO", Ano}, {"EMP", Emp}, {"PER", Per}, {"TIPDEC", Tipo}, {"IMPING", Ingreso},
                      {"CAS1", Cas1}, {"CAS2", 21}, {"CAS3", Cas1 * 0.21}, {"CAS67", Cas67}, {"CAS59", 5}});
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

// Rows go in out of order, period 2 before period 1, so the order checked below has to come from
// the reading.
TEST_P(CalculoImpuestos390Motores, LasDeclaracionesDeLaEmpresaYElAno) {
  Declarar(2015, 7, 2, 1, 200, 1000);
  Declarar(2015, 7, 1, 1, 100, 100, 12);
  Declarar(2015, 7, 2, 2, 250, 2000);
  Declarar(2015, 8, 1, 1, 999, 999);  // another company
  Declarar(2014, 7, 4, 1, 999, 999);  // another year
  const QList<TDeclaracionIVA390> d = LeerDeclaracionesIVA390(2015, 7);
  // Fatal on purpose, since the lines below index three elements.
  ASSERT_EQ(d.size(), 3);
  EXPECT_EQ(d[0].Periodo, 1);
  EXPECT_EQ(d[1].TipoDeclaracion, 1);
  EXPECT_EQ(d[2].TipoDeclaracion, 2);
  EXPECT_EQ(Importe(d[0].Casillas[67]), "12.00");
  EXPECT_EQ(Importe(d[0].Casillas[59]), "5.00");
  TCasillas390 c;
  CalculoImpuestos390(TDatosImpuestos390{}, d, c);
  // The replaced 1000 is out: 100 + 2000, with quotas 21 + 420. Box 103 shows the same, 5 + 5 from
  // two returns and not 15 from three.
  EXPECT_EQ(Importe(c[5]), "2100.00");
  EXPECT_EQ(Importe(c[6]), "441.00");
  EXPECT_EQ(Importe(c[95]), "350.00");
  EXPECT_EQ(Importe(c[85]), "12.00");
  EXPECT_EQ(Importe(c[103]), "10.00");
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoImpuestos390Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

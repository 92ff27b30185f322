// The Modelo 202 rules from the third period of 2013: the periods the
// layout takes, the proposals by month and payment mode, the rate code and
// reduced mark from the characteristics, the blocks of boxes and the
// result, the rate texts, the file name and the writer's box order; and,
// on both engines, the base and the start date read for a new declaration.

#include <gtest/gtest.h>

#include <QList>
#include <cmath>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/corporate/CalculoModelo202.h"
#include "tax/data/corporate/DatosModelo202.h"

namespace {

// Follows a Modelo 202 instalment from its proposals to its result. Proposals give the period, the
// dates, the payment mode and the rate code; the box routines then work on one TCasillas202, each
// reading the boxes typed so far and refreshing the derived ones and ImporteIngreso. The engine
// tests at the end read the starting figures from real tables and feed them into the same
// routines. Amounts are compared as whole cents through this helper, so binary fractions in the
// doubles cannot upset an equality.
qint64 Cts(double x) { return std::llround(x * 100.0); }

// The amounts round to cents: an application object in euros.
class Modelo202 : public ::testing::Test {
 protected:
  Modelo202() : a(std::make_unique<TAplicacion>()) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
};

// Nombre becomes the suffix of the generated test's name, so it must be unique in the list and
// hold only letters, digits or underscores.
struct TCasoPeriodo {
  const char* Nombre;
  int Ejercicio, Periodo;
  bool Admitido;
};

class PeriodoModelo202 : public ::testing::TestWithParam<TCasoPeriodo> {};

TEST_P(PeriodoModelo202, ElDisenoEmpiezaEn2013TercerPeriodo) {
  EXPECT_EQ(PeriodoModelo202Admitido(GetParam().Ejercicio, GetParam().Periodo), GetParam().Admitido);
}

// The cases sit on both sides of the limit. 2014/1 is admitted though 1 is below 3, so the year
// decides first and the period counts only within 2013.
INSTANTIATE_TEST_SUITE_P(Casos, PeriodoModelo202,
                         ::testing::Values(TCasoPeriodo{"P1de2011", 2011, 1, false}, TCasoPeriodo{"P2de2011", 2011, 2, false},
                                           TCasoPeriodo{"P3de2011", 2011, 3, false}, TCasoPeriodo{"P1de2012", 2012, 1, false},
                                           TCasoPeriodo{"P2de2012", 2012, 2, false}, TCasoPeriodo{"P3de2012", 2012, 3, false},
                                           TCasoPeriodo{"P1de2013", 2013, 1, false}, TCasoPeriodo{"P2de2013", 2013, 2, false},
                                           TCasoPeriodo{"P3de2013", 2013, 3, true}, TCasoPeriodo{"P1de2014", 2014, 1, true},
                                           TCasoPeriodo{"P2de2015", 2015, 2, true}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Modelo202, PropuestasPorMesYFechas) {
  // Indexed by month, with element 0 as filler: January to April propose period 1, May to October
  // 2, November and December 3.
  const int esperado[13] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(PeriodoPropuestoModelo202(m), esperado[m]) << m;
  EXPECT_EQ(FechaPeriodoModelo202(2015, 1), 20150420);
  EXPECT_EQ(FechaPeriodoModelo202(2015, 2), 20151020);
  EXPECT_EQ(FechaPeriodoModelo202(2015, 3), 20151220);
  // There is no fourth instalment, and 0 stands for no date.
  EXPECT_EQ(FechaPeriodoModelo202(2015, 4), 0);
  // The April instalment looks two years back and the later ones a single year, so 2015/1 uses
  // 2013 and 2015/2 uses 2014.
  EXPECT_EQ(EjercicioBaseModelo202(2015, 1), 2013);
  EXPECT_EQ(EjercicioBaseModelo202(2015, 2), 2014);
  EXPECT_EQ(EjercicioBaseModelo202(2015, 3), 2014);
  EXPECT_EQ(FormaPagoPropuestaModelo202(3, QString()), 2);
  EXPECT_EQ(FormaPagoPropuestaModelo202(2, QString()), 1);
  // With 0 as first argument the account decides: a filled one proposes 1, while one made of
  // blanks counts as no account and proposes 0.
  EXPECT_EQ(FormaPagoPropuestaModelo202(0, QStringLiteral("ES9121000418450200051332")), 1);
  EXPECT_EQ(FormaPagoPropuestaModelo202(0, QStringLiteral("  ")), 0);
}

struct TCasoGravamen {
  const char* Nombre;
  QList<int> Marcas;  // positions holding "*"
  int Longitud;       // the text's length before padding
  int Codigo;
  bool Reducida;
};

class GravamenModelo202Caso : public ::testing::TestWithParam<TCasoGravamen> {};

TEST_P(GravamenModelo202Caso, LaPrimeraReglaQueSeCumple) {
  const TCasoGravamen& k = GetParam();
  QString t(k.Longitud, QLatin1Char(' '));
  // Marks are counted from 1 and the text from 0. A case must not list a mark beyond its Longitud,
  // as the index would fall outside the text.
  for (int p : k.Marcas) t[p - 1] = QLatin1Char('*');
  const TGravamenModelo202 g = GravamenModelo202(t);
  EXPECT_EQ(g.TipoGravamen, k.Codigo);
  EXPECT_EQ(g.Reducida, k.Reducida);
}

// Rule order matters, not position: 56 alone gives code 7, but 18 beside it gives 0 and 63 beside
// it gives 13. Mark 6 sets the reduced flag whatever the code is: 10 alone, 4 together with mark
// 5. Texts of length 0 and 40 give the same code 5 as 60 blanks.
INSTANTIATE_TEST_SUITE_P(
    Casos, GravamenModelo202Caso,
    ::testing::Values(TCasoGravamen{"UnoYTreintaYCuatro", {1, 34}, 60, 2, false},
                      TCasoGravamen{"SoloSeis", {6}, 60, 10, true}, TCasoGravamen{"Ninguna", {}, 60, 5, false},
                      TCasoGravamen{"VacioEsTreinta", {}, 0, 5, false}, TCasoGravamen{"CincoEsVeinticinco", {5, 6}, 60, 4, true},
                      TCasoGravamen{"CuatroEsUno", {4}, 60, 1, false}, TCasoGravamen{"DieciochoSinTipo", {18, 56}, 60, 0, false},
                      TCasoGravamen{"CincuentaYSeis", {56}, 60, 7, false},
                      TCasoGravamen{"SesentaYTresEnTextoLargo", {63, 56}, 70, 13, false},
                      TCasoGravamen{"CuarentaCaracteres", {}, 40, 5, false}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Modelo202, PrimerBloque) {
  TCasillas202 c;
  c.Casilla[1] = 12000;
  Casilla1SalidaconCambio(c);
  // Box 3 is 18% of box 1 less box 2: 12,000 gives 2,160. Once box 2 takes all of it away the
  // result is 0, and a result of exactly 0 already sets Negativa.
  EXPECT_EQ(Cts(c.Casilla[3]), 216000);
  EXPECT_EQ(Cts(c.ImporteIngreso), 216000);
  EXPECT_FALSE(c.Negativa);
  c.Casilla[2] = 2160;
  Casilla1SalidaconCambio(c);
  EXPECT_EQ(Cts(c.Casilla[3]), 0);
  EXPECT_EQ(Cts(c.ImporteIngreso), 0);
  EXPECT_TRUE(c.Negativa);
  c.Casilla[2] = 3000;  // never below 0
  Casilla1SalidaconCambio(c);
  EXPECT_EQ(Cts(c.Casilla[3]), 0);
}

TEST_F(Modelo202, AjustesDeLaBase) {
  TCasillas202 c;
  const double v[] = {0, 0, 0, 0, 1000, 200, 50, 30, 10, 5};
  for (int n = 4; n <= 9; ++n) c.Casilla[n] = v[n];
  c.Casilla[36] = 7.25;
  c.Casilla[37] = 2.10;
  SalidaBloqueB(c);
  // Box 38 gathers the increases, boxes 5, 36 and 7: 200 + 7.25 + 30 = 237.25. Box 39 does the
  // same with the decreases, boxes 6, 37 and 8: 62.10. Box 13 is then box 4 plus 38 less 39 plus
  // box 9, which is 1,180.15.
  EXPECT_EQ(Cts(c.Casilla[38]), 20000 + 725 + 3000);
  EXPECT_EQ(Cts(c.Casilla[39]), 5000 + 210 + 1000);
  EXPECT_EQ(Cts(c.Casilla[13]), 100000 + 20000 - 5000 + 725 - 210 + 3000 - 1000 + 500);
  EXPECT_EQ(Cts(c.ImporteIngreso), 0);  // box 13 feeds no other box
}

// One set of boxes runs through the whole test, so every step starts from what the previous one
// left and the order of the steps cannot be changed.
TEST_F(Modelo202, TercerBloqueYResultado) {
  TCasillas202 c;
  c.Casilla[19] = 400000;
  c.Casilla[20] = 300000;
  c.Casilla[29] = 80;
  SalidaBloque3(c);
  // Box 23 is the rest of the base, 400,000 - 300,000. The empty percentages are filled with 17
  // and 21, so box 26 adds 51,000 and 21,000.
  EXPECT_EQ(Cts(c.Casilla[23]), 10000000);
  EXPECT_EQ(Cts(c.Casilla[21]), 1700);
  EXPECT_EQ(Cts(c.Casilla[24]), 2100);
  EXPECT_EQ(Cts(c.Casilla[22]), 5100000);
  EXPECT_EQ(Cts(c.Casilla[25]), 2100000);
  EXPECT_EQ(Cts(c.Casilla[26]), 7200000);
  EXPECT_EQ(Cts(c.Casilla[29]), 10000);  // a typed percentage does not survive
  EXPECT_EQ(Cts(c.Casilla[32]), 7200000);
  EXPECT_EQ(Cts(c.Casilla[34]), 7200000);
  EXPECT_EQ(Cts(c.ImporteIngreso), 7200000);
  // Typed percentages stay.
  c.Casilla[21] = 25;
  SalidaBloque3(c);
  EXPECT_EQ(Cts(c.Casilla[21]), 2500);
  EXPECT_EQ(Cts(c.Casilla[22]), 7500000);
  // A non-zero box 18 wins over a larger box 26.
  c.Casilla[16] = 1000;
  c.Casilla[17] = 25;
  SalidaBloque2(c);
  EXPECT_EQ(Cts(c.Casilla[18]), 25000);
  // Box 26 would be 96,000 by now (75,000 + 21,000), yet box 32 takes the 250 of box 18.
  EXPECT_EQ(Cts(c.Casilla[32]), 25000);
  EXPECT_EQ(Cts(c.ImporteIngreso), 25000);
  // Box 33 above box 32 becomes box 34; below, box 32 stays.
  c.Casilla[33] = 300;
  Casilla33SalidaconCambio(c);
  EXPECT_EQ(Cts(c.Casilla[34]), 30000);
  EXPECT_EQ(Cts(c.ImporteIngreso), 30000);
  c.Casilla[33] = 100;
  Casilla33SalidaconCambio(c);
  EXPECT_EQ(Cts(c.Casilla[34]), 25000);
  // Deductions above the base leave box 32 at 0.
  c.Casilla[33] = 0;
  c.Casilla[30] = 999999;
  CalculoModelo(c);
  EXPECT_EQ(Cts(c.Casilla[32]), 0);
  EXPECT_TRUE(c.Negativa);
  // With box 3 the second and third blocks do not count.
  c.Casilla[1] = 10000;
  Casilla1SalidaconCambio(c);
  // Box 2 is empty, so box 3 is 18% of 10,000. The huge deduction still in box 30 no longer
  // matters, and box 34 goes back to 0 so that the amount for the file comes from box 3.
  EXPECT_EQ(Cts(c.ImporteIngreso), 180000);
  EXPECT_EQ(Cts(c.Casilla[34]), 0);
  EXPECT_EQ(Cts(AIngresarFicheroModelo202(c)), 180000);
}

TEST_F(Modelo202, TextosDelTipoNombreYOrdenDelFichero) {
  // Code 12 is a real rate whose text is zero, whereas code 0 means no rate and gives an empty
  // text; the two must stay distinct.
  EXPECT_EQ(GravamenFicheroModelo202(12), "00");
  EXPECT_EQ(GravamenBorradorModelo202(12), "0");
  EXPECT_EQ(GravamenFicheroModelo202(1), "01");
  EXPECT_EQ(GravamenBorradorModelo202(10), "25/30");
  EXPECT_TRUE(GravamenFicheroModelo202(0).isEmpty());
  EXPECT_TRUE(GravamenBorradorModelo202(0).isEmpty());
  EXPECT_EQ(NombreFicheroModelo202(QStringLiteral("EMP1"), false, 2015, 2), "EMP1_202_2015_2P.202");
  EXPECT_EQ(NombreFicheroModelo202(QStringLiteral("EMP1"), true, 2015, 2), "EMP1_C202_2015_2P.202");
  // The array counts from 0 while the boxes of the agency file's record count from 1, so element 9
  // here is that record's element 10.
  EXPECT_EQ(kCasillasFicheroModelo202[9], 13);
  EXPECT_EQ(kCasillasFicheroModelo202[26], 36);
  EXPECT_EQ(kCasillasFicheroModelo202[31], 42);
  // Percentages such as 17, 21, 24 and 29 must stay out of the list of amounts; a box added to it
  // by mistake would shift those after it.
  for (int n : kCasillasFicheroModelo202)
    for (int x : {10, 11, 12, 15, 17, 21, 24, 29, 35, 41}) EXPECT_NE(n, x);
}

}  // namespace

// ---- On both engines: the base and the start date read for a new one ----

namespace {

class Modelo202Motor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Company parameters and periods are global state, so they are reset before the company is
    // built and again after it is destroyed; otherwise one engine's run could leak into the next.
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    for (int f : {20, 140, 431}) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : {20, 140, 431})
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(Modelo202Motor, LaBaseDelUltimoImpuestoYElInicioDelPeriodo) {
  e->Insertar(140, {{"ANO", "2014"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "12.000,00"}});
  e->Insertar(140, {{"ANO", "2013"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "8.500,50"}});
  // A decoy with another box name and DAT value: it shares the year 2014 and must not be picked up
  // as the base.
  e->Insertar(140, {{"ANO", "2014"}, {"DAT", 2}, {"NOMCAS", "C0600"}, {"TEX", "99,00"}});
  double base = -1;
  ASSERT_TRUE(LeerBaseModelo202(2015, 2, base));
  EXPECT_EQ(Cts(base), 1200000);
  ASSERT_TRUE(LeerBaseModelo202(2015, 1, base));
  EXPECT_EQ(Cts(base), 850050);
  // No row exists for 2016, so the read returns false and must leave the caller's value as it was.
  base = 7;
  EXPECT_FALSE(LeerBaseModelo202(2017, 2, base));
  EXPECT_EQ(base, 7);
  TCasillas202 c;
  // The base is read straight into box 1, as for a new declaration, and then goes through the 18%
  // rule.
  ASSERT_TRUE(LeerBaseModelo202(2015, 2, c.Casilla[1]));
  Casilla1SalidaconCambio(c);
  EXPECT_EQ(Cts(c.Casilla[3]), 216000);
  EXPECT_EQ(Cts(c.ImporteIngreso), 216000);

  // A company whose year runs from July: the October instalment falls in
  // the period started on 1 July 2015.
  e->Insertar(20, {{"COD", "2014"}, {"NOM", "2014"}, {"INI", 20140701}, {"FIN", 20150630}});
  e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150701}, {"FIN", 20160630}});
  int inicio = 0;
  ASSERT_TRUE(LeerInicioModelo202(2015, 1, inicio));
  // 20 April 2015 still belongs to the year that began in July 2014, so the start date is not
  // simply taken from the year of the declaration.
  EXPECT_EQ(inicio, 20140701);
  ASSERT_TRUE(LeerInicioModelo202(2015, 2, inicio));
  EXPECT_EQ(inicio, 20150701);
  inicio = 5;
  // October 2017 lies beyond both stored years, and the caller's value again stays untouched.
  EXPECT_FALSE(LeerInicioModelo202(2017, 2, inicio));
  EXPECT_EQ(inicio, 5);
}

// Every engine test runs once on the local engine and once on Firebird, with the engine's name as
// the suffix.
INSTANTIATE_TEST_SUITE_P(Motores, Modelo202Motor, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

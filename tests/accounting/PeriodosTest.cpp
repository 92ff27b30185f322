#include <gtest/gtest.h>

#include "accounting/Periodos.h"

namespace {

class PeriodosTest : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciarPeriodos(); }
  void TearDown() override { ReiniciarPeriodos(); }
};

TEST_F(PeriodosTest, InicializarVaciaLaCacheYSoloElCodigoActual) {
  PeriodoActual().Codigo = QStringLiteral("2015");
  PeriodoActual().Nombre = QStringLiteral("Ejercicio 2015");
  PeriodoActual().MesBloqueado[3] = 1;
  PeriodosLeidos()[1].Codigo = QStringLiteral("2015");
  NumeroPeriodosLeidos() = 1;
  InicializarPeriodosLeidos();
  EXPECT_EQ(NumeroPeriodosLeidos(), 0);
  EXPECT_TRUE(PeriodoActual().Codigo.isEmpty());
  EXPECT_EQ(PeriodoActual().Nombre, QStringLiteral("Ejercicio 2015"));
  EXPECT_EQ(PeriodoActual().MesBloqueado[3], 1);
}

TEST_F(PeriodosTest, ReiniciarDejaTodoComoAlEmpezar) {
  PeriodoActual().Codigo = QStringLiteral("2015");
  PeriodoActual().Prorrata = 80.0;
  PeriodosLeidos()[10].Nombre = QStringLiteral("x");
  NumeroPeriodosLeidos() = 10;
  ReiniciarPeriodos();
  EXPECT_TRUE(PeriodoActual().Codigo.isEmpty());
  EXPECT_EQ(PeriodoActual().Prorrata, 0.0);
  EXPECT_TRUE(PeriodosLeidos()[10].Nombre.isEmpty());
  EXPECT_EQ(NumeroPeriodosLeidos(), 0);
}

struct CasoMeses {
  const char* mes;
  int esperados[12];
};

class MesesBloqueadosTest : public ::testing::TestWithParam<CasoMeses> {};

TEST_P(MesesBloqueadosTest, UnCaracterPorMes) {
  const CasoMeses& c = GetParam();
  const TArreglo<int, 1, 12> meses = MesesBloqueados(QString::fromLatin1(c.mes));
  for (int mes = 1; mes <= 12; ++mes) EXPECT_EQ(meses[mes], c.esperados[mes - 1]) << "mes " << mes;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MesesBloqueadosTest,
    ::testing::Values(CasoMeses{"*P", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      // A lower-case p is dropped before the positions count.
                      CasoMeses{"*p*", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      CasoMeses{"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      CasoMeses{" * N S-P****P", {0, 1, 0, 0, 0, 0, 0, 2, 1, 1, 1, 1}},
                      CasoMeses{"************P", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}));

TEST(MonedaDePeriodoTest, UnoPesetasLoDemasEuros) {
  EXPECT_EQ(MonedaDePeriodo(1), MoPesetas);
  EXPECT_EQ(MonedaDePeriodo(2), MoEuros);
  EXPECT_EQ(MonedaDePeriodo(0), MoEuros);
}

}  // namespace

#include <QMap>

namespace {

// File 20 in memory, counting the reads.
class LeerPeriodoTest : public PeriodosTest {
 protected:
  void SetUp() override {
    PeriodosTest::SetUp();
    for (int ano = 2005; ano <= 2016; ++ano)
      fichero.insert(QString::number(ano), {{"NOM", QStringLiteral("Ejercicio %1").arg(ano)},
                                            {"INI", ano * 10000 + 101}, {"FIN", ano * 10000 + 1231}});
  }
  bool Leer(const QString& codigo) {
    return LeerPeriodoDe(codigo, [this](const QString& c, QVariantMap& fila) {
      ++lecturas;
      if (!fichero.contains(c)) return false;
      fila = fichero.value(c);
      return true;
    });
  }
  void CambiarNombre(const QString& codigo, const QString& nombre) {
    fichero[codigo].insert(QStringLiteral("NOM"), nombre);
  }
  QMap<QString, QVariantMap> fichero;
  int lecturas = 0;
};

TEST_F(LeerPeriodoTest, ElMismoCodigoSeLeeUnaSolaVez) {
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  EXPECT_EQ(lecturas, 1);
  EXPECT_EQ(PeriodoActual().Codigo, QStringLiteral("2015"));
  EXPECT_EQ(NumeroPeriodosLeidos(), 1);
}

TEST_F(LeerPeriodoTest, LaCacheSirveElNombreViejoHastaInicializar) {
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  CambiarNombre(QStringLiteral("2015"), QStringLiteral("Nuevo"));
  ASSERT_TRUE(Leer(QStringLiteral("2014")));
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  EXPECT_EQ(PeriodoActual().Nombre, QStringLiteral("Ejercicio 2015"));
  EXPECT_EQ(lecturas, 2);
  InicializarPeriodosLeidos();
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  EXPECT_EQ(PeriodoActual().Nombre, QStringLiteral("Nuevo"));
  EXPECT_EQ(NumeroPeriodosLeidos(), 1);
}

TEST_F(LeerPeriodoTest, LaUndecimaLecturaVaciaLaCache) {
  for (int ano = 2005; ano <= 2014; ++ano) ASSERT_TRUE(Leer(QString::number(ano)));
  EXPECT_EQ(NumeroPeriodosLeidos(), 10);
  CambiarNombre(QStringLiteral("2005"), QStringLiteral("Cambiado"));
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  EXPECT_EQ(NumeroPeriodosLeidos(), 1);
  EXPECT_EQ(PeriodosLeidos()[1].Codigo, QStringLiteral("2015"));
  ASSERT_TRUE(Leer(QStringLiteral("2005")));
  EXPECT_EQ(PeriodoActual().Nombre, QStringLiteral("Cambiado"));
  EXPECT_EQ(lecturas, 12);
}

TEST_F(LeerPeriodoTest, ConLaCacheLlenaElPeriodoActualSeReLee) {
  for (int ano = 2005; ano <= 2014; ++ano) ASSERT_TRUE(Leer(QString::number(ano)));
  CambiarNombre(QStringLiteral("2014"), QStringLiteral("Cambiado"));
  ASSERT_TRUE(Leer(QStringLiteral("2014")));
  EXPECT_EQ(PeriodoActual().Nombre, QStringLiteral("Cambiado"));
  EXPECT_EQ(lecturas, 11);
}

TEST_F(LeerPeriodoTest, UnCodigoDesconocidoNoCambiaNada) {
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  EXPECT_FALSE(Leer(QStringLiteral("1999")));
  EXPECT_EQ(PeriodoActual().Codigo, QStringLiteral("2015"));
  EXPECT_EQ(PeriodoActual().Nombre, QStringLiteral("Ejercicio 2015"));
  EXPECT_EQ(NumeroPeriodosLeidos(), 1);
  EXPECT_FALSE(Leer(QString()));
  EXPECT_EQ(PeriodoActual().Codigo, QStringLiteral("2015"));
}

TEST_F(LeerPeriodoTest, UnCodigoDesconocidoConLaCacheLlenaLaDejaVacia) {
  for (int ano = 2005; ano <= 2014; ++ano) ASSERT_TRUE(Leer(QString::number(ano)));
  EXPECT_FALSE(Leer(QStringLiteral("1999")));
  EXPECT_EQ(NumeroPeriodosLeidos(), 0);
  EXPECT_TRUE(PeriodoActual().Codigo.isEmpty());
}

TEST_F(LeerPeriodoTest, UnCodigoEnBlancoEnLaCacheSeLeeDeNuevo) {
  ASSERT_TRUE(Leer(QStringLiteral("2014")));
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  CambiarNombre(QStringLiteral("2015"), QStringLiteral("Cambiado"));
  // A screen drops its copies of a period it changed.
  PeriodosLeidos()[2].Codigo.clear();
  PeriodoActual().Codigo.clear();
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  EXPECT_EQ(PeriodoActual().Nombre, QStringLiteral("Cambiado"));
  EXPECT_EQ(NumeroPeriodosLeidos(), 3);
}

TEST_F(LeerPeriodoTest, CadaCampoDeSuColumna) {
  fichero.insert(QStringLiteral("E15"),
                 {{"NOM", "Ejercicio 2015"}, {"INI", 20150701}, {"FIN", 20160630}, {"SERAPE", "AP"},
                  {"SERPER", "PG"}, {"SERPGB", "PB"}, {"SERCIE", "CI"}, {"SERCIB", "CB"}, {"SEREXI", "EX"},
                  {"SER89", "89"}, {"DOCAPE", 1}, {"DOCAPB", 2}, {"DOCPER", 3}, {"DOCPGB", 4},
                  {"DOCCIE", 5}, {"DOCCIB", 6}, {"DOC89", 7}, {"DOCEXI", 8}, {"ANT", "E14"},
                  {"BDANT", "EMP2"}, {"MON", 1}, {"CER", "*"}, {"PRO", 87.5}, {"PROFIN", 90.25},
                  {"CALPRO", 2}, {"TIPPRO", 3}, {"MES", "*P"}});
  ASSERT_TRUE(Leer(QStringLiteral("E15")));
  const TPeriodosLeidos& p = PeriodoActual();
  EXPECT_EQ(p.Codigo, QStringLiteral("E15"));
  EXPECT_EQ(p.Nombre, QStringLiteral("Ejercicio 2015"));
  EXPECT_EQ(p.FechaInicial, 20150701);
  EXPECT_EQ(p.DiaInicial, 1);
  EXPECT_EQ(p.MesInicial, 7);
  EXPECT_EQ(p.AnoInicial, 2015);
  EXPECT_EQ(p.FechaFinal, 20160630);
  EXPECT_EQ(p.DiaFinal, 30);
  EXPECT_EQ(p.MesFinal, 6);
  EXPECT_EQ(p.AnoFinal, 2016);
  EXPECT_EQ(p.SerieApertura, QStringLiteral("AP"));
  EXPECT_EQ(p.SeriePyG, QStringLiteral("PG"));
  EXPECT_EQ(p.SeriePyGB, QStringLiteral("PB"));
  EXPECT_EQ(p.SerieCierre, QStringLiteral("CI"));
  EXPECT_EQ(p.SerieCierreB, QStringLiteral("CB"));
  EXPECT_EQ(p.SerieExistencias, QStringLiteral("EX"));
  EXPECT_EQ(p.Serie89, QStringLiteral("89"));
  EXPECT_EQ(p.DocumentoApertura, 1);
  EXPECT_EQ(p.DocumentoAperturaB, 2);
  EXPECT_EQ(p.DocumentoPyG, 3);
  EXPECT_EQ(p.DocumentoPyGB, 4);
  EXPECT_EQ(p.DocumentoCierre, 5);
  EXPECT_EQ(p.DocumentoCierreB, 6);
  EXPECT_EQ(p.DocumentoCierre89, 7);
  EXPECT_EQ(p.DocumentoExistencias, 8);
  EXPECT_EQ(p.PeriodoAnterior, QStringLiteral("E14"));
  EXPECT_EQ(p.BDAnterior, QStringLiteral("EMP2"));
  EXPECT_EQ(p.Moneda, 1);
  EXPECT_TRUE(p.Cerrado);
  EXPECT_EQ(p.Prorrata, 87.5);
  EXPECT_EQ(p.ProrrataFinal, 90.25);
  EXPECT_EQ(p.TipoCalculoProrrata, 2);
  EXPECT_EQ(p.TipoProrrata, 3);
  EXPECT_EQ(p.MesBloqueado[1], 1);
  EXPECT_EQ(p.MesBloqueado[2], 2);
  EXPECT_EQ(p.MesBloqueado[3], 0);
}

TEST_F(LeerPeriodoTest, MonedaCeroEsEurosYCerradoSoloConAsterisco) {
  fichero[QStringLiteral("2015")].insert(QStringLiteral("MON"), 0);
  fichero[QStringLiteral("2015")].insert(QStringLiteral("CER"), QStringLiteral("S"));
  ASSERT_TRUE(Leer(QStringLiteral("2015")));
  EXPECT_EQ(PeriodoActual().Moneda, 2);
  EXPECT_FALSE(PeriodoActual().Cerrado);
  EXPECT_EQ(MonedaDePeriodo(PeriodoActual().Moneda), MoEuros);
}

}  // namespace

// The summarised journal screen on the tiny ledger: the working file 48
// filled by year, slot, side and account at the chosen level, and listed
// grouped by slot with the grand totals.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "support/RegistrosPrueba.h"
#include "support/TablasCatalogo.h"
#include "ledger/books/P90.h"
#include "listings/data/SalidasListado.h"
#include "support/ImprimirQt.h"
#include "support/AnoTrabajo.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// The working database with table 48 as the catalogue declares it.
std::unique_ptr<registros_prueba::TTemporalesPrueba> TrabajoResumen(TAplicacion& App) {
  auto t = std::make_unique<registros_prueba::TTemporalesPrueba>(App);
  t->Sql("CREATE TABLE EMP1048 (ANO INTEGER, MES INTEGER, DEBHAB VARCHAR(1), CTA VARCHAR(12), "
         "NOMMES VARCHAR(20), NOM VARCHAR(60), DEB DOUBLE, HAB DOUBLE, PRIMARY KEY (ANO, MES, DEBHAB, CTA))");
  int orden = 0;
  for (const auto& [c, tipo, l] : QList<std::tuple<const char*, int, int>>{{"ANO", 2, 0},     {"MES", 2, 0},
                                                                          {"DEBHAB", 1, 1},  {"CTA", 1, 12},
                                                                          {"NOMMES", 1, 20}, {"NOM", 1, 60},
                                                                          {"DEB", 14, 0},    {"HAB", 14, 0}}) {
    ++orden;
    t->Catalogo(48, orden, QLatin1String(c), tipo, l, orden <= 4 ? QStringLiteral("*") : QString());
  }
  // The company's files keep the shipped catalogue's columns.
  for (int f : FicherosLibroMinimo()) {
    if (f == 6) continue;  // the working database's own catalogue holds it
    int n = 0;
    for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(f))
      t->Catalogo(f, ++n, c.Campo, c.Tipo, c.Longitud, c.Clave ? QStringLiteral("*") : QString());
  }
  App.FicherosTemporalesSqlIte << 48;
  return t;
}

class F90Resumido : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    temporales = TrabajoResumen(e->App());
    EstablecerPreviewListado([this](const TDatosReport& d) { previews << d; });
    p = std::make_unique<TF90>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    p.reset();
    temporales.reset();
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  QStringList Filas48() {
    QStringList r;
    QSqlQuery q(QSqlDatabase::database(e->App().ConexionTemporales));
    EXPECT_TRUE(q.exec("SELECT ANO, MES, DEBHAB, CTA, NOMMES, NOM, DEB, HAB FROM EMP1048 ORDER BY ANO, MES, DEBHAB, CTA"));
    while (q.next())
      r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
               .arg(q.value(0).toInt())
               .arg(q.value(1).toInt())
               .arg(q.value(2).toString(), q.value(3).toString(), q.value(4).toString(), q.value(5).toString())
               .arg(q.value(6).toDouble(), 0, 'f', 2)
               .arg(q.value(7).toDouble(), 0, 'f', 2);
    return r;
  }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;
  std::unique_ptr<TF90> p;
  QList<TDatosReport> previews;
};

TEST_F(F90Resumido, LosDefectosYLaAlturaSinOtrosDatos) {
  EXPECT_EQ(p->Nivel->Valor().toInt(), 3);
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(p->Fechafinal->Valor().toInt(), 20151231);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Diario resumido Ejercicio 2015");
  EXPECT_EQ(p->height(), 304);
}

TEST_F(F90Resumido, ElNivelDeCuentaSumaPorHuecoYLado) {
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QStringList f = Filas48();
  ASSERT_EQ(f.size(), 14) << f.join('\n').toStdString();
  EXPECT_EQ(f.first(), "2015 0 D 570 Apertura Caja, euros 1000.00 0.00");
  EXPECT_EQ(f.at(2), "2015 2 D 430 Febrero Clientes 121.00 0.00");
  EXPECT_EQ(f.at(7), "2015 13 D 700 Pérdidas y Ganancias Ventas de mercaderías 100.00 0.00");
  EXPECT_EQ(f.last(), "2015 14 H 570 Cierre Caja, euros 0.00 1071.00");
  ASSERT_EQ(previews.size(), 1);
  QStringList t;
  for (const TPaginaBandas& pagina : previews.last().Paginas) t << pagina.Textos();
  EXPECT_TRUE(t.contains("2.413,00")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("Apertura"));
}

TEST_F(F90Resumido, ElNivelDeGrupoJuntaLasCuentas) {
  p->Nivel->setValor(1);
  p->Barra1Funcion(1);
  const QStringList f = Filas48();
  EXPECT_TRUE(f.contains("2015 14 H 4 Cierre Acreedores y deudores 0.00 50.00")) << f.join('\n').toStdString();
  EXPECT_TRUE(f.contains("2015 14 D 4 Cierre Acreedores y deudores 21.00 0.00"));
  EXPECT_TRUE(f.contains("2015 14 D 1 Cierre Financiación básica 1100.00 0.00"));
}

// The sums of the working year's first block and of 60 blocks: the same
// statements, whatever the number of lines.
int SentenciasResumen(int Bloques) {
  LeerCatalogoAnoTrabajo();
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  auto e = std::make_unique<TEmpresaPantalla>(mbLocal);
  e->App().Moneda = MoEuros;
  e->App().AnchuraPantalla = 1920;
  e->App().AlturaPantalla = 1080;
  CrearAnoTrabajo(*e, {.Bloques = Bloques, .Subcuentas = 60, .Terceros = 20});
  auto temporales = TrabajoResumen(e->App());
  EstablecerPreviewListado([](const TDatosReport&) {});
  auto p = std::make_unique<TF90>();
  EXPECT_TRUE(MostrarActiva(p.get()));
  p->Barra1Funcion(1);  // the files are opened on the first run
  const int antes = e->Conexion()->SentenciasEjecutadas;
  p->Barra1Funcion(1);
  const int n = e->Conexion()->SentenciasEjecutadas - antes;
  EstablecerPreviewListado({});
  p.reset();
  temporales.reset();
  e.reset();
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  return n;
}

TEST(F90Volumen, LasSentenciasNoCrecenConLasLineas) { EXPECT_EQ(SentenciasResumen(1), SentenciasResumen(60)); }

}  // namespace

// The last quarter's information of a company that only lets property:
// the activities' keys, epigraphs and names, the year's issued invoices in
// boxes 80 to 88, and any other activity leaving everything untouched;
// first over lists, then read from the company's files on both engines.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/ArrendadoresLiquidacion303.h"

namespace {

QString Nombre(int Tipo, const QString& Epigrafe) {
  if (Tipo == 1 && Epigrafe == QLatin1String("861.1")) return QStringLiteral("Alquiler de viviendas");
  return QString();
}

QString Hueco(const TActividad303& h) { return h.Clave + "|" + h.Epigrafe + "|" + h.Texto; }

struct TCasoActividades {
  const char* Nombre;
  QList<TActividadEmpresa303> Actividades;
  bool Aplica;
  QStringList Huecos;  // the first slots
};

class ActividadesArrendador : public ::testing::TestWithParam<TCasoActividades> {};

TEST_P(ActividadesArrendador, ClavesEpigrafesYNombres) {
  const TCasoActividades& k = GetParam();
  TActividad303 huecos[6];
  huecos[0].Texto = QStringLiteral("tecleado");
  EXPECT_EQ(ActividadesArrendador303(k.Actividades, &Nombre, huecos), k.Aplica);
  QStringList r;
  for (int i = 0; i < k.Huecos.size(); ++i) r << Hueco(huecos[i]);
  EXPECT_EQ(r, k.Huecos);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ActividadesArrendador,
    ::testing::Values(
        TCasoActividades{"ViviendasTipo1", {{1, "861.1"}}, true, {"1|861.1|Alquiler de viviendas", "||"}},
        TCasoActividades{"LocalesClave3SeaCualSeaElTipo", {{4, "861.2"}}, true, {"3|861.2|"}},
        TCasoActividades{"Tipo2y3Clave2", {{2, "861.1"}, {3, "861.1"}}, true, {"2|861.1|", "2|861.1|"}},
        TCasoActividades{"Tipo4SinEpigrafe", {{4, "861.1"}}, true, {"4||"}},
        TCasoActividades{"OtraActividadDespues", {{1, "861.1"}, {1, "631"}}, false, {"||tecleado"}},
        TCasoActividades{"OtraActividadAntes", {{1, "631"}, {1, "861.1"}}, false, {"||tecleado"}},
        TCasoActividades{"SinActividades", {}, false, {"||tecleado"}},
        TCasoActividades{"LaSeptimaPisaLaSexta",
                         {{1, "861.1"}, {1, "861.1"}, {1, "861.1"}, {1, "861.1"}, {1, "861.1"}, {1, "861.1"},
                          {4, "861.2"}},
                         true,
                         {"1|861.1|Alquiler de viviendas", "1|861.1|Alquiler de viviendas",
                          "1|861.1|Alquiler de viviendas", "1|861.1|Alquiler de viviendas",
                          "1|861.1|Alquiler de viviendas", "3|861.2|"}}),
    [](const ::testing::TestParamInfo<TCasoActividades>& i) { return std::string(i.param.Nombre); });

TEST(VolumenesArrendador, LasFacturasDelAnoEnSusCasillas) {
  TCasillas303 c;
  c.Casilla[83] = 10;
  VolumenesArrendador303({{1, 1000, false}, {4, 500, false}, {2, 300, false}, {6, 200, false}, {1, 400, true},
                          {8, 999, false}},
                         c);
  EXPECT_DOUBLE_EQ(c.Casilla[80], 1500);
  EXPECT_DOUBLE_EQ(c.Casilla[81], 400);
  EXPECT_DOUBLE_EQ(c.Casilla[82], 300);
  EXPECT_DOUBLE_EQ(c.Casilla[83], 10);  // not touched
  EXPECT_DOUBLE_EQ(c.Casilla[84], 200);
  EXPECT_DOUBLE_EQ(c.Casilla[87], 500);
  EXPECT_DOUBLE_EQ(c.Casilla[88], 1910);
}

TEST(Arrendadores303SQLServer, LaConsultaDelAnoLigaSusValores) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1006");
  q.Orden = QStringLiteral("EJE,SER,COD");
  q.Campos = QStringLiteral("EJE,SER,COD,TIPFAC,TOTBAS,SUB2");
  q.Filtro = FiltroVolumenesArrendador303(2015);
  q.ClavesFichero = [](int) { return QStringList(); };
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("2015"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("DOB IS NULL"))) << s.SQL.toStdString();
  EXPECT_EQ(s.Valores, QVariantList({20150101, 20151231, 1})) << s.SQL.toStdString();
}

class Arrendadores303Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  static constexpr int kFicheros[] = {6, 49};
  void SetUp() override {
    ParametrosActual().Reiniciar();
    DatosPrincipal().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    int cod = 0;
    auto factura = [&](int Fecha, int Asitip, int Tipfac, double Base, const char* Sub2 = "", const char* Dob = "") {
      e->Insertar(6, {{"EJE", QString::number(Fecha / 10000)}, {"SER", "FE"}, {"COD", ++cod}, {"FEC", Fecha},
                      {"ASITIP", Asitip}, {"TIPFAC", Tipfac}, {"TOTBAS", Base}, {"SUB2", Sub2}, {"DOB", Dob}});
    };
    factura(20150110, 1, 1, 1000);
    factura(20150320, 1, 4, 500);
    factura(20150601, 1, 2, 300);
    factura(20151115, 1, 6, 200);
    factura(20151231, 1, 1, 400, "*");
    // Left out: a received invoice, the second books, another year.
    factura(20150210, 2, 1, 7000);
    factura(20150211, 1, 1, 7000, "", "D");
    factura(20141231, 1, 1, 7000);
    factura(20160101, 1, 1, 7000);
    e->Insertar(49, {{"COD", 1}, {"TIP", 1}, {"EPI", "861.1"}, {"NOM", "Alquiler"}});
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(Arrendadores303Motores, ElCuartoTrimestreDeUnArrendador) {
  TCasillas303 c;
  TActividad303 h[6];
  ASSERT_TRUE(InformacionArrendadores303(2015, c, h, &Nombre));
  EXPECT_EQ(Hueco(h[0]), "1|861.1|Alquiler de viviendas");
  EXPECT_EQ(QString::number(c.Casilla[80], 'f', 2), "1500.00");
  EXPECT_EQ(QString::number(c.Casilla[81], 'f', 2), "400.00");
  EXPECT_EQ(QString::number(c.Casilla[82], 'f', 2), "300.00");
  EXPECT_EQ(QString::number(c.Casilla[84], 'f', 2), "200.00");
  EXPECT_EQ(QString::number(c.Casilla[87], 'f', 2), "500.00");
  EXPECT_EQ(QString::number(c.Casilla[88], 'f', 2), "1900.00");
}

TEST_P(Arrendadores303Motores, OtraActividadLoDejaTodoIntacto) {
  e->Insertar(49, {{"COD", 2}, {"TIP", 1}, {"EPI", "631"}, {"NOM", "Comercio"}});
  TCasillas303 c;
  c.Casilla[80] = 12.34;
  TActividad303 h[6];
  h[0].Clave = QStringLiteral("9");
  EXPECT_FALSE(InformacionArrendadores303(2015, c, h, &Nombre));
  EXPECT_DOUBLE_EQ(c.Casilla[80], 12.34);
  EXPECT_DOUBLE_EQ(c.Casilla[88], 0);
  EXPECT_EQ(h[0].Clave, "9");
}

INSTANTIATE_TEST_SUITE_P(Motores, Arrendadores303Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

// The start-up's non-visual steps: design years, the product menu, the
// legislation versions of CONN000.TXT, the layout file names and the count
// of entry headers.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ProcesosInicio.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "support/EmpresaPrueba.h"
#include "support/AplicacionPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/RaizTemporal.h"

namespace {

using namespace empresa_prueba;

struct TCasoAnos {
  int Version, Ano, Prog, Cuentas, V1, V2, V3;
};

class AnosDisenoCasos : public ::testing::TestWithParam<TCasoAnos> {};

TEST_P(AnosDisenoCasos, PorVersion) {
  TDatosPrincipal d;
  AnosDiseno(GetParam().Version, d);
  EXPECT_EQ(d.VersionAno, GetParam().Ano);
  EXPECT_EQ(d.VersionProg, GetParam().Prog);
  EXPECT_EQ(d.AnoCuentas, GetParam().Cuentas);
  EXPECT_EQ(d.AnoLibros, GetParam().Cuentas);
  EXPECT_EQ(d.AnoVersion1, GetParam().V1);
  EXPECT_EQ(d.AnoVersion2, GetParam().V2);
  EXPECT_EQ(d.AnoVersion3, GetParam().V3);
}

INSTANTIATE_TEST_SUITE_P(Versiones, AnosDisenoCasos,
                         ::testing::Values(TCasoAnos{15300, 15, 3, 2014, 2014, 2015, 2015},
                                           TCasoAnos{15100, 15, 1, 2013, 2014, 2014, 2014},
                                           TCasoAnos{15000, 15, 0, 2013, 2013, 2014, 2014},
                                           TCasoAnos{15200, 15, 2, 2014, 2014, 2015, 2014},
                                           TCasoAnos{16500, 16, 5, 2015, 2015, 2016, 2016}));

TEST(TipoProducto, PorLasMarcasDelProducto) {
  int tipo = -1;
  QString menu = "X";
  TipoProducto(true, true, tipo, menu);
  EXPECT_EQ(tipo, 3);
  EXPECT_EQ(menu, "VZKDYS");
  TipoProducto(true, false, tipo, menu);
  EXPECT_EQ(tipo, 1);
  EXPECT_EQ(menu, "VZKCUE");
  TipoProducto(false, true, tipo, menu);
  EXPECT_EQ(tipo, 2);
  EXPECT_EQ(menu, "VZKSOD");
  TipoProducto(false, false, tipo, menu);
  EXPECT_EQ(tipo, 0);
  EXPECT_EQ(menu, "");
}

TEST(VersionLegislacion, SinLineaVersionEs100) {
  EXPECT_EQ(VersionLegislacion(""), 100);
  EXPECT_EQ(VersionLegislacion("OTRA=5\r\nFECHA=20150101"), 100);
}

TEST(VersionLegislacion, CuentaLaUltimaLineaVersion) {
  EXPECT_EQ(VersionLegislacion(QStringLiteral("VERSION=120\u00FFA\r\nVERSION=130\u00FFB,C\r\n")), 130);
}

TEST(VersionLegislacion, GuardaLosCambiosNuevosHastaTreinta) {
  TDatosPrincipal d;
  QStringList cambios;
  for (int i = 1; i <= 35; ++i) cambios << QStringLiteral("Cambio %1").arg(i);
  const QString texto = QStringLiteral("VERSION=110\u00FFViejo\r\nVERSION=130\u00FF") + cambios.join(',') +
                        QStringLiteral(",\r\n");
  EXPECT_EQ(VersionLegislacion(texto, 120, &d), 130);
  EXPECT_EQ(d.LineasActualizacion, 30);
  EXPECT_EQ(d.LineaActualizacion[1], "Cambio 1");
  EXPECT_EQ(d.LineaActualizacion[30], "Cambio 30");
  const QString aviso = TextoModificacionesLegislacion(d);
  EXPECT_TRUE(aviso.startsWith(
      "_____________ MODIFICACIONES DE LEGISLACION INSTALADAS AUTOMATICAMENTE _____________ \r\r* Cambio 1\r"))
      << aviso.toStdString();
  EXPECT_TRUE(aviso.endsWith("* Cambio 30\r"));
}

TEST(VersionLegislacion, LaInstaladaEsLaBase) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  TAplicacion a;
  SituarEnRaiz(a, raiz);
  EXPECT_EQ(VersionLegislacionInstalada(a), 100);
  // No download server configured: nothing newer.
  EXPECT_EQ(LeerVersionInternetFicheros(100), 100);
}

TEST(NombreFicheroFastReport, ConYSinNumeroDeModelo) {
  EXPECT_EQ(NombreFicheroFastReport("DUVURO", 1, "X"), "DUVURO_X.fr3");
  EXPECT_EQ(NombreFicheroFastReport("DUVURO", 7, "X"), "DUVURO007_X.fr3");
}

class ContarAsientosMotor : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ContarAsientosMotor, PorPeriodoOTodos) {
  if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
  TBaseDatosPrueba bd(GetParam(), "EMP1");
  bd.CrearTabla("EMP1006", {Texto("EJE", 4), Texto("SER", 2), Entero("COD")}, {"EJE", "SER", "COD"});
  for (const QVariantList& f : {QVariantList{"2014", "A", 1}, QVariantList{"2014", "A", 2}, QVariantList{"2015", "A", 1}})
    InsertarColumnas(bd, "EMP1006", {"EJE", "SER", "COD"}, f);
  TAplicacion a;
  a.Aplicacion = QStringLiteral("DUVURO");
  a.BDatos = QStringLiteral("EMP1");
  a.RutaRaiz = QStringLiteral("/VZK");
  bd.AbrirEn(a);
  if (GetParam() == mbLocal) a.SepFicheros = QStringLiteral("\"");
  EXPECT_EQ(ContarAsientos(""), 3);
  EXPECT_EQ(ContarAsientos("2014"), 2);
  EXPECT_EQ(ContarAsientos("2014' OR '1'='1"), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ContarAsientosMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace

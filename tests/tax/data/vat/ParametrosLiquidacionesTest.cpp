// The settlement settings kept in parameter groups 13, 15 and 30 on both
// engines: missing groups created with the values, the other columns of a
// group kept, a rolled-back save leaving nothing, the values read back by
// the company's parameters; the folder and payment-mode checks; the
// standard Modelo 347 letter's file.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/ParametrosLiquidaciones.h"

namespace {

// Saves the settlement settings with GrabarParametrosLiquidaciones and checks them twice: as raw
// rows of table 12, picked by group code, and as the global parameters LeerParametrosEmpresa fills
// from those rows. The engine tests share process-wide state (current parameters, periods, main
// data), so the fixture resets it before building a company. The folder, payment-mode and letter
// tests call plain functions and need no engine.
constexpr int kFicheros[] = {12, 20, 33, 49, 428};

class ParametrosLiquidacionesMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // Group 1 carries the company's name in NOMEMP, while group 15 uses that same column for the
    // agency folder: what a column means depends on the COD of its row.
    e->Insertar(12, {{"COD", 1}, {"DIG", 8}, {"NOMEMP", "Muñoz & Hijos, S.L."}});
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Scans the rows for the group. A missing one gives an empty map, whose values read as "" and 0,
  // so absence has to be tested with isEmpty() and not by comparing a column with zero.
  QVariantMap Grupo(int Cod) {
    for (const QVariantMap& f : e->Filas(12, QStringLiteral("COD")))
      if (f.value("COD").toInt() == Cod) return f;
    return {};
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(ParametrosLiquidacionesMotores, LosGruposQueFaltanSeCreanConLosValores) {
  const QString carpeta = QDir(e->Raiz()).filePath(QStringLiteral("AEAT"));
  // In order, the values land in SOPIV3 of group 13, NOMEMP, ENT and TRA of group 15, and DIG of
  // group 30. ENT and TRA get different numbers, 2 and 3, so a swap of the two would show.
  GrabarParametrosLiquidaciones({true, carpeta, 2, 3, 2});
  EXPECT_EQ(Grupo(13).value("SOPIV3").toString(), "*");
  EXPECT_EQ(Grupo(15).value("NOMEMP").toString(), carpeta);
  EXPECT_EQ(Grupo(15).value("ENT").toInt(), 2);
  EXPECT_EQ(Grupo(15).value("TRA").toInt(), 3);
  EXPECT_EQ(Grupo(30).value("DIG").toInt(), 2);

  ASSERT_TRUE(LeerParametrosEmpresa());
  const TParametrosActual& p = ParametrosActual();
  EXPECT_TRUE(p.DevolucionMensual);
  // The folder is stored as given, but reading it back adds the separator, so a path ending in
  // AEAT comes back ending in AEAT/ where the separator is a slash.
  EXPECT_EQ(p.RutaFicherosAEAT, carpeta + QDir::separator());
  EXPECT_EQ(p.TipoPresentacionAEAT, 2);
  EXPECT_EQ(p.ModalidadPagoAEAT, 3);
  EXPECT_EQ(p.Carta347, 2);
  EXPECT_EQ(DatosEmpresaActual().ModalidadPagoAEAT, 3);
  EXPECT_TRUE(DatosEmpresaActual().DevolucionMensual);
}

TEST_P(ParametrosLiquidacionesMotores, UnGrupoExistenteConservaSusOtrasColumnas) {
  // SOPIV3 starts marked, so saving false has to clear a mark that is there, while SOPIV1 beside
  // it must stay.
  e->Insertar(12, {{"COD", 13}, {"SOPIV1", "*"}, {"SOPIV3", "*"}});
  e->Insertar(12, {{"COD", 15}, {"DIG", 45}, {"NOMEMP", "/antes"}, {"ENT", 1}, {"TRA", 1}});
  e->Insertar(12, {{"COD", 30}, {"SOPIV1", "MUNO"}, {"DIG", 3}});
  GrabarParametrosLiquidaciones({false, QStringLiteral("/Datos/AEAT"), 1, 2, 1});
  EXPECT_EQ(Grupo(13).value("SOPIV1").toString(), "*");
  // Trimmed, so a column filled with blanks counts as cleared just like an empty one.
  EXPECT_EQ(Grupo(13).value("SOPIV3").toString().trimmed(), "");
  EXPECT_EQ(Grupo(15).value("DIG").toInt(), 45);
  EXPECT_EQ(Grupo(15).value("NOMEMP").toString(), "/Datos/AEAT");
  EXPECT_EQ(Grupo(30).value("SOPIV1").toString(), "MUNO");
  EXPECT_EQ(Grupo(30).value("DIG").toInt(), 1);
  ASSERT_TRUE(LeerParametrosEmpresa());
  EXPECT_FALSE(ParametrosActual().DevolucionMensual);
  // The 45 kept in DIG of group 15 is read as the waiting time, and SOPIV1 of group 30 as the
  // label letters: overwriting whole rows would lose both settings.
  EXPECT_EQ(ParametrosActual().TiempoEsperaAEAT, 45);
  EXPECT_EQ(ParametrosActual().LetrasEtiqueta, "MUNO");
}

TEST_P(ParametrosLiquidacionesMotores, UnaGrabacionDeshechaNoDejaNada) {
  {
    // The save runs inside this outer transaction on table 12, so undoing it must also remove the
    // three rows the save had inserted.
    TransaccionAsiento t(TFicheroTransaccion{12});
    GrabarParametrosLiquidaciones({true, QStringLiteral("/Datos/AEAT"), 2, 2, 3});
    t.Deshacer();
  }
  for (int g : {13, 15, 30}) EXPECT_TRUE(Grupo(g).isEmpty()) << g;
  const QString separador(QChar(0x00FF));
  // A folder containing character U+00FF makes the save throw. Group 13 does not depend on the
  // folder, so finding it absent too shows that the groups are saved together or not at all.
  EXPECT_THROW(GrabarParametrosLiquidaciones({true, QStringLiteral("/a") + separador, 2, 2, 3}), ErrorPrograma);
  for (int g : {13, 15, 30}) EXPECT_TRUE(Grupo(g).isEmpty()) << g;
}

INSTANTIATE_TEST_SUITE_P(Motores, ParametrosLiquidacionesMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

// Nombre becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
struct TCasoCarpeta {
  const char* Nombre;
  const char* Carpeta;
  bool Aviso;
};

class CarpetaAgencia : public ::testing::TestWithParam<TCasoCarpeta> {};

// An empty notice means the folder is accepted, which includes the empty folder name.
TEST_P(CarpetaAgencia, UnBlancoSeRehusa) {
  const QString aviso = AvisoCarpetaAgencia(QString::fromUtf8(GetParam().Carpeta));
  if (GetParam().Aviso)
    EXPECT_EQ(aviso, "El nombre de la carpeta no puede contener espacios en blanco");
  else
    EXPECT_TRUE(aviso.isEmpty());
}

// The last case ends in a blank: the name must be checked as typed, since trimming it first would
// let it through.
INSTANTIATE_TEST_SUITE_P(Casos, CarpetaAgencia,
                         ::testing::Values(TCasoCarpeta{"Vacia", "", false},
                                           TCasoCarpeta{"Normal", "/home/ana/AEAT/", false},
                                           TCasoCarpeta{"Mayusculas", "/Datos/Modelos_AEAT", false},
                                           TCasoCarpeta{"BlancoEnMedio", "/home/ana/Mis modelos", true},
                                           TCasoCarpeta{"BlancoAlFinal", "/home/ana/AEAT ", true}),
                         [](const ::testing::TestParamInfo<TCasoCarpeta>& i) { return std::string(i.param.Nombre); });

// Tries all 12 combinations; the single one refused is presentation 1 with payment mode 3.
TEST(ModalidadPagoAgencia, LaDomiciliacionNoCabeEnElImpreso) {
  for (int presentacion : {0, 1, 2})
    for (int modalidad : {0, 1, 2, 3})
      EXPECT_EQ(DomiciliacionNoPermitida(presentacion, modalidad), presentacion == 1 && modalidad == 3)
          << presentacion << " " << modalidad;
}

TEST(Carta347, LaCartaEstandarEsElNombreCortoEnLaCarpetaDelPrograma) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  TAplicacion a;
  SituarEnRaiz(a, raiz);
  a.Aplicacion = QStringLiteral("DUVURO");
  a.BDatos = QStringLiteral("EMP1");
  const QString estandar = FicheroCartaEstandar347(a);
  EXPECT_EQ(estandar, raiz.Ruta(QStringLiteral("DUVURO/CONAA.RTF")));
  // Letter kind 2 takes the company's database name as prefix, and kind 3 a fixed run of three
  // underscores.
  EXPECT_EQ(PrefijoCarta347(a, 2), "EMP1");
  EXPECT_EQ(PrefijoCarta347(a, 3), "___");
  // With no root set, the answer is an empty name and not a path relative to the working folder.
  TAplicacion sinRaiz;
  EXPECT_TRUE(FicheroCartaEstandar347(sinRaiz).isEmpty());
}

}  // namespace

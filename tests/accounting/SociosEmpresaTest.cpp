// A company's partners and activities written to its database and read
// back (local engine and Firebird), the field rules of the partners'
// page, and the company card filled from the record and the two lists.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/SociosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesRave.h"
#include "common/Errores.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

// Builds an in-memory table from a field definition and opens it, so it can take rows at once. The
// caller owns it, and it is freed with the test. Tables alive together in one test are given
// different names.
std::unique_ptr<TClientDataSet> Lista(const QString& Nombre, const QString& Definicion) {
  std::unique_ptr<TClientDataSet> d(CrearTablaMemoria(Nombre, Definicion));
  d->Open();
  return d;
}

// Fills one record between Append and Post. The map is walked in key order, not in the order
// written at the call, and fields it does not name are left as Append set them.
void Fila(TClientDataSet* d, const QVariantMap& Valores) {
  d->Append();
  for (auto i = Valores.cbegin(); i != Valores.cend(); ++i) d->FieldByName(i.key())->setValue(i.value());
  d->Post();
}

class SociosEmpresaTest : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    // The engine has to be in the installation file before the application opens, hence after the
    // copy and ahead of AbrirAplicacion. The local engine runs on the installation as copied.
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    // A fatal assertion inside a helper only leaves that helper; this wrapper makes it stop SetUp
    // too, before the application is used.
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    // The company's own database reached as the second accounting one.
    ASSERT_TRUE(a->BuscarAplicacion(QStringLiteral("DUVURO"), a->DiscoDatos, a->BDatos));
    Mensajes().Limpiar();
  }
  void TearDown() override {
    CerrarAplicacion();
  }
  // Reads the database with plain SQL, apart from the load functions under test. Each row becomes
  // one text with its cells trimmed and joined by a bar, so padding does not matter, and a null
  // looks the same as an empty text.
  QStringList Filas(const QString& Sql) {
    TResultadoSQL r = EsMotorBD(a->TipoBD, mbLocal)
                          ? ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/") + a->BDatos))->Ejecutar(Sql)
                          : a->BasedeDatosIB->Ejecutar(Sql);
    QStringList l;
    for (const QVariantList& f : r.Filas) {
      QStringList v;
      for (const QVariant& x : f) v << x.toString().trimmed();
      l << v.join('|');
    }
    return l;
  }
  // Puts the company's code in place of each dollar sign: with EMP1, $033 becomes EMP1033. The
  // sign therefore cannot be used for anything else in these statements.
  QString T(const char* Sql) { return QString::fromUtf8(Sql).replace(QStringLiteral("$"), a->BDatos); }
};

// Partners 1, 2 and 5 and two activities are written in full and read
// back with every column; the next partner number is 6. Rewritten with
// partner 2 and an activity gone, the files hold only what the lists hold.
TEST_P(SociosEmpresaTest, SeGrabanEnterosYSeLeen) {
  auto socios = Lista("Socio91", DefinicionSocios());
  auto actividades = Lista("Actividad91", DefinicionActividades());
  Fila(socios.get(), {{"NUM", 1}, {"NIF", "12345678Z"}, {"NOMCOM", "GARCIA LOPEZ, JUAN"}, {"SEC", "*"},
                      {"ADM", "*"}, {"SOCPOR", 60.5}, {"SOCNOM", 1234.56}, {"SOCADQ", 20200115}, {"POS", 8001},
                      {"PROPAI", "08"}, {"DIVPAG", "526000001"}});
  // Only some fields are given here; the query below expects the numeric columns left out to be
  // stored as 0 and the text ones to read as empty.
  Fila(socios.get(), {{"NUM", 2}, {"NIF", "B12345674"}, {"NOMCOM", "INVERSIONES SA"}, {"PRE", "*"}, {"REP", "*"}});
  Fila(socios.get(), {{"NUM", 5}, {"NIF", "X1234567L"}, {"NOMCOM", "SMITH, JOHN"}, {"BAS400", 12000.0},
                      {"DED400", "*"}});
  Fila(actividades.get(), {{"COD", 1}, {"TIP", 1}, {"EPI", "651.1"}, {"CNAE", "4771"}, {"NOM", "COMERCIO"}});
  Fila(actividades.get(), {{"COD", 2}, {"TIP", 2}, {"EPI", "726"}, {"CNAE93", "7487"}, {"NOM", "ASESORIA"}});
  // The result does not tell success from failure: the rewrite further down returns false and its
  // rows are stored all the same. A failed write throws.
  EXPECT_TRUE(GrabarSociosActividades(socios.get(), actividades.get()));
  // The list's SEC and PRE arrive in the columns SECRE and PRESI. POS is a number, so 08001 comes
  // back as 8001, while the province keeps its zero as text. COD is 1 in the three rows and NUM
  // tells the partners apart.
  EXPECT_EQ(Filas(T("SELECT COD, NUM, NIF, SECRE, PRESI, ADM, SOCPOR, SOCNOM, SOCADQ, POS, PROPAI FROM $033 ORDER BY NUM"))
                .join('\n')
                .toStdString(),
            "1|1|12345678Z|*||*|60.5|1234.56|20200115|8001|08\n1|2|B12345674||*||0|0|0|0|\n"
            "1|5|X1234567L||||0|0|0|0|");
  EXPECT_EQ(Filas(T("SELECT COD, TIP, EPI, CNAE, CNAE93, NOM FROM $049 ORDER BY COD")),
            (QStringList{"1|1|651.1|4771||COMERCIO", "2|2|726||7487|ASESORIA"}));

  auto leidos = Lista("Socio91b", DefinicionSocios());
  // The next number comes from the highest one, 5 + 1 = 6, not from the count, which would give 4.
  // The gap between 2 and 5 makes the two differ.
  EXPECT_EQ(CargarSocios(leidos.get()), 6);
  ASSERT_EQ(leidos->RecordCount(), 3);
  // Records are looked up by number, so the check does not depend on the order in which they were
  // loaded.
  ASSERT_TRUE(LocalizarCamposConsulta(leidos.get(), "NUM", "1"));
  EXPECT_EQ(leidos->FieldByName("SEC")->AsString(), "*");
  EXPECT_EQ(leidos->FieldByName("NOMCOM")->AsString(), "GARCIA LOPEZ, JUAN");
  EXPECT_DOUBLE_EQ(leidos->FieldByName("SOCNOM")->AsFloat(), 1234.56);
  EXPECT_EQ(leidos->FieldByName("DIVPAG")->AsString(), "526000001");
  ASSERT_TRUE(LocalizarCamposConsulta(leidos.get(), "NUM", "2"));
  EXPECT_EQ(leidos->FieldByName("PRE")->AsString(), "*");
  ASSERT_TRUE(LocalizarCamposConsulta(leidos.get(), "NUM", "5"));
  EXPECT_DOUBLE_EQ(leidos->FieldByName("BAS400")->AsFloat(), 12000.0);
  auto leidas = Lista("Actividad91b", DefinicionActividades());
  CargarActividades(leidas.get());
  EXPECT_EQ(leidas->RecordCount(), 2);

  // The lists just read are the ones edited and saved, which takes the data through a full cycle
  // of load, change and save.
  BorrarRegistroConsulta(leidos.get(), "2");
  BorrarRegistroConsulta(leidas.get(), "2");
  EXPECT_FALSE(GrabarSociosActividades(leidos.get(), leidas.get()));
  EXPECT_EQ(Filas(T("SELECT NUM FROM $033 ORDER BY NUM")), (QStringList{"1", "5"}));
  EXPECT_EQ(Filas(T("SELECT COD FROM $049")), QStringList{"1"});
  // Partner 5 is still the highest, so the next number stays 6 and the freed 2 is not handed out
  // again.
  auto vacia = Lista("Socio91c", DefinicionSocios());
  EXPECT_EQ(CargarSocios(vacia.get()), 6);
}

// A value that cannot be written is refused before anything is deleted;
// a failure of the engine half-way leaves both files as they were.
TEST_P(SociosEmpresaTest, UnFalloNoPierdeLoGrabado) {
  auto socios = Lista("Socio91", DefinicionSocios());
  auto actividades = Lista("Actividad91", DefinicionActividades());
  Fila(socios.get(), {{"NUM", 1}, {"NIF", "12345678Z"}, {"NOMCOM", "GARCIA LOPEZ, JUAN"}});
  Fila(actividades.get(), {{"COD", 1}, {"TIP", 1}, {"NOM", "COMERCIO"}});
  // This first save is the state that both failures below must leave untouched.
  ASSERT_FALSE(GrabarSociosActividades(socios.get(), actividades.get()));

  auto malos = Lista("Socio91b", DefinicionSocios());
  // The name holds a character the write refuses with ErrorConversion. The partner is number 3, so
  // finding only number 1 afterwards shows that nothing was deleted or inserted.
  Fila(malos.get(), {{"NUM", 3}, {"NIF", "12345678Z"}, {"NOMCOM", QStringLiteral("AÿB")}});
  EXPECT_THROW(GrabarSociosActividades(malos.get(), actividades.get()), ErrorConversion);
  EXPECT_EQ(Filas(T("SELECT NUM FROM $033")), QStringList{"1"});

  // Two activities with the same number cannot both be inserted: the
  // partners deleted and rewritten before it come back.
  auto otros = Lista("Socio91c", DefinicionSocios());
  Fila(otros.get(), {{"NUM", 7}, {"NIF", "B12345674"}, {"NOMCOM", "OTRA SL"}});
  // This list has to accept COD 4 twice, so that the repeated number gets as far as the database
  // and fails there on the second insert.
  auto dobles = Lista("Actividad91b", "I_COD,I_TIP,S6_EPI,S4_CNAE,S4_CNAE93,S60_NOM");
  Fila(dobles.get(), {{"COD", 4}, {"NOM", "UNA"}});
  Fila(dobles.get(), {{"COD", 4}, {"NOM", "OTRA"}});
  EXPECT_ANY_THROW(GrabarSociosActividades(otros.get(), dobles.get()));
  // Partner 1 is back and partner 7 is gone although the failure came from the activities: both
  // files are undone together, not each on its own.
  EXPECT_EQ(Filas(T("SELECT NUM, NIF FROM $033")), QStringList{"1|12345678Z"});
  EXPECT_EQ(Filas(T("SELECT COD, NOM FROM $049")), QStringList{"1|COMERCIO"});
}

INSTANTIATE_TEST_SUITE_P(Motores, SociosEmpresaTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

// ---- Field rules ----

TEST(ReglasSocios, ProvinciaDelCodigoPostal) {
  // The postal code is a number and has lost its leading zero: 8001 stands for 08001, whose first
  // two digits give 08. A code of 0 gives 00, not an empty text.
  EXPECT_EQ(ProvinciaPaisPostal(8001), QStringLiteral("08"));
  EXPECT_EQ(ProvinciaPaisPostal(28013), QStringLiteral("28"));
  EXPECT_EQ(ProvinciaPaisPostal(0), QStringLiteral("00"));
}

struct TCaso400 {
  // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
  // digits or underscores.
  const char* Nombre;
  bool Marcada;
  double Base;
  int Resultado;
};

class Base400Test : public ::testing::TestWithParam<TCaso400> {};

TEST_P(Base400Test, Comprobacion) {
  EXPECT_EQ(ComprobarBase400(GetParam().Marcada, GetParam().Base), GetParam().Resultado);
}

// The limit itself is accepted: 12000.00 gives 0 and one cent more gives 2. Without the mark the
// result is 1, with a base of 5000 and with none.
INSTANTIATE_TEST_SUITE_P(Casos, Base400Test,
                         ::testing::Values(TCaso400{"LimiteAceptado", true, 12000.0, 0},
                                           TCaso400{"UnCentimoDeMas", true, 12000.01, 2},
                                           TCaso400{"SinMarcar", false, 5000.0, 1},
                                           TCaso400{"SinMarcarNiBase", false, 0.0, 1}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// ---- The company card ----

class FichaEmpresaTest : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    // The text shown for an activity whose TIP is 1; the row checks of the card expect it.
    a->Opciones[35][1] = QStringLiteral("Empresarial");
    // Messages from opening the application are dropped here, so a test that expects none sees
    // only its own.
    Mensajes().Limpiar();
  }
  void TearDown() override {
    // The report project is reached through a global function, not through the fixture, so it is
    // reset to keep one test's labels and rows out of the next.
    ReiniciarInformesRave();
    CerrarAplicacion();
  }
  // Each call returns a new record, which a test can change freely. The postal code is a number;
  // the other values are text.
  TFichaEmpresa Ficha() {
    return {{"COD", "EMP1"},         {"NOMEMP", "PEREZ SL"}, {"CIFEMP", "B12345674"}, {"VIAEMP", "CL"},
            {"DOMEMP", "MAYOR"},     {"NUMEMP", "12"},       {"PISEMP", "3"},         {"PUEEMP", "A"},
            {"POSEMP", 8001},        {"POBEMP", "BARCELONA"}, {"PROEMP", "BARCELONA"}, {"TELEMP", "931234567"},
            {"CCC", "21000418450200051332"}, {"OBS", "Sin observaciones"}};
  }
};

TEST_F(FichaEmpresaTest, EtiquetasDeLaFicha) {
  QMap<QString, QString> e;
  for (const auto& [n, t] : EtiquetasFichaEmpresa(Ficha())) e.insert(n, t);
  EXPECT_EQ(e.value("EtiNombreEmpresa"), QStringLiteral("EMP1. PEREZ SL. N.I.F.: B12345674"));
  EXPECT_EQ(e.value("EtiDireccion"), QStringLiteral("CL MAYOR Nº 12 3 A"));
  EXPECT_EQ(e.value("EtiPostal"), QStringLiteral("08001"));
  // The 20-digit account gains its country and check digits, then is split into groups of four.
  // With 142800 (E=14, S=28, 00) appended, the account leaves 7 when divided by 97, and 98 - 7 =
  // 91.
  EXPECT_EQ(e.value("EtiCCC"), QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  // The same company without postal code, street number or account; insert replaces the value
  // already stored under each key.
  TFichaEmpresa sin = Ficha();
  sin.insert("POSEMP", 0);
  sin.insert("NUMEMP", QString());
  sin.insert("CCC", QString());
  // Without this, a label missing from the second call would still show the first call's text.
  e.clear();
  for (const auto& [n, t] : EtiquetasFichaEmpresa(sin)) e.insert(n, t);
  EXPECT_EQ(e.value("EtiPostal"), QString());
  // The Nº goes together with the missing number, and no double space is left in its place.
  EXPECT_EQ(e.value("EtiDireccion"), QStringLiteral("CL MAYOR 3 A"));
  EXPECT_EQ(e.value("EtiCCC"), QString());
}

// One activity and no partners: three activity rows (two empty) and five
// empty partner rows, in the installed report, with the default logo's
// labels.
TEST_F(FichaEmpresaTest, BandasConSusFilasMinimas) {
  auto actividades = Lista("Actividad91", DefinicionActividades());
  auto socios = Lista("Socio91", DefinicionSocios());
  Fila(actividades.get(), {{"COD", 7}, {"TIP", 1}, {"EPI", "651.1"}, {"CNAE", "4771"}, {"NOM", "COMERCIO"}});
  const QList<QVariantList> filas = FilasActividadesFicha(actividades.get());
  ASSERT_EQ(filas.size(), 3);
  // The leading number is the row's position, not the activity's COD, which is 7. The empty fifth
  // value is the CNAE93 that was not given.
  EXPECT_EQ(filas[0], (QVariantList{1, "Empresarial", "651.1", "4771", "", "COMERCIO"}));
  // Filler rows are numbered too, and only their other cells are empty.
  EXPECT_EQ(filas[1], (QVariantList{2, "", "", "", "", ""}));
  EXPECT_EQ(FilasSociosFicha(socios.get()).size(), 5);
  EXPECT_EQ(FilasSociosFicha(socios.get())[4], (QVariantList{5, "", ""}));

  ASSERT_TRUE(PrepararFichaEmpresa(Ficha(), actividades.get(), socios.get()))
      << Mensajes().Textos().join('\n').toStdString();
  TPaginaInforme* p = ProyectoRaveActual()->Informe("FichaEmpresa")->Pagina("Pagina1");
  ASSERT_TRUE(p);
  TElementoInforme* bandaActividades = p->Elemento("FicTempActividades", TTipoElemento::Tabla);
  TElementoInforme* bandaSocios = p->Elemento("FicTempSocios", TTipoElemento::Tabla);
  // Both bands are dereferenced below, so a missing one has to end the test here.
  ASSERT_TRUE(bandaActividades && bandaSocios);
  EXPECT_EQ(bandaActividades->Filas.size(), 3);
  // The band takes the row without its leading number: five values, against the six of
  // FilasActividadesFicha.
  EXPECT_EQ(bandaActividades->Filas[0], (QVariantList{"Empresarial", "651.1", "4771", "", "COMERCIO"}));
  EXPECT_EQ(bandaActividades->Filas[2], (QVariantList{"", "", "", "", ""}));
  EXPECT_EQ(bandaSocios->Filas.size(), 5);
  // The default picture shipped with the reports.
  EXPECT_FALSE(p->Elemento("LOGO", TTipoElemento::ImagenJPEG)->Imagen.isNull());
  // The report is laid out as for output and its first page searched. With no pages, value(0)
  // gives an empty one, and the texts are reported as missing instead of the test crashing.
  const QStringList textos = MaquetarInforme(*ProyectoRaveActual()->Informe("FichaEmpresa")).value(0).Textos();
  for (const char* t : {"LOGOTIPO", "EMPRESA", "EMP1. PEREZ SL. N.I.F.: B12345674", "ES91 2100 0418 4502 0005 1332",
                        "COMERCIO", "Sin observaciones"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// The company's own logo replaces the default picture and its labels.
TEST_F(FichaEmpresaTest, LogoPropio) {
  // Asked before the file exists: a company without a logo gets an empty path.
  EXPECT_EQ(LogoFichaEmpresa("EMP1"), QString());
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  // The logo is looked for in the data folder under the company's code followed by _L.JPG, in
  // capitals, which matters where file names are case-sensitive.
  const QString fichero = QDir(RutaPlataforma(a->RutaDatos)).filePath("EMP1_L.JPG");
  ASSERT_TRUE(logo.save(fichero, "JPG"));
  EXPECT_EQ(LogoFichaEmpresa("EMP1"), fichero);
  auto actividades = Lista("Actividad91", DefinicionActividades());
  auto socios = Lista("Socio91", DefinicionSocios());
  ASSERT_TRUE(PrepararFichaEmpresa(Ficha(), actividades.get(), socios.get()));
  TPaginaInforme* p = ProyectoRaveActual()->Informe("FichaEmpresa")->Pagina("Pagina1");
  EXPECT_FALSE(p->Elemento("LOGO", TTipoElemento::ImagenJPEG)->Imagen.isNull());
  // The default logo fills the picture as well, so the emptied label is what shows that the
  // company's own was used.
  EXPECT_EQ(p->Elemento("EtiTitLogo", TTipoElemento::Texto)->Texto, QString());
}

}  // namespace

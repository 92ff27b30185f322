// The companies' registry lines, and creating, copying and deleting a
// company's database from a fresh installation root, on the local engine
// and Firebird.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "accounting/BasesDatosEmpresa.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "data/ClaveEmpresa.h"
#include "data/Configuracion.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/EscrituraRechazada.h"
#include "support/FicheroQueFalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

// Runs the company routines on a temporary installation and checks what they leave behind: the
// registry line, the rows of the new database, the files on disk and the messages shown. The first
// tests need no application; the fixture's SetUp copies an installation and opens it on the engine
// given as parameter. Creating a company changes which one is open, so Filas follows a->BDatos,
// and tests that need DEMO again reopen it themselves. Registry lines are fields joined by the
// character 0xFF held in Y, and field 9, counted from 0, marks a company still to be opened for
// the first time.
const QString Y = QString(QChar(0x00FF));

// Fixes the place of the twelve fields: name, street, postcode, town, province, tax number,
// encoded password, a 0, users, new mark, a 0 and the Baja mark. The tests below pick them by
// index.
TEST(RegistroEmpresa, LineaDeUnaEmpresaNueva) {
  TDatosRegistroEmpresa d;
  d.Codigo = QStringLiteral("EMP1");
  d.Nombre = QStringLiteral("GARCIA LOPEZ, JUAN");
  d.Calle = CalleRegistro(QStringLiteral("CL"), QStringLiteral("MAYOR"), QStringLiteral("12"));
  d.Postal = 28001;
  d.Poblacion = QStringLiteral("MADRID");
  d.Provincia = QStringLiteral("MADRID");
  d.Cif = QStringLiteral("12345678Z");
  d.Usuarios = UsuariosRegistro({}, 7);
  d.Nueva = true;
  EXPECT_EQ(ValorRegistroEmpresa(d), QStringLiteral("GARCIA LOPEZ, JUANÿCL MAYOR, 12ÿ28001ÿMADRIDÿMADRIDÿ12345678Zÿÿ0ÿ7ÿ*ÿ0ÿ"));
  d.Contrasena = QStringLiteral("ABC");
  d.Nueva = false;
  d.Baja = QStringLiteral("*");
  const QStringList items = ValorRegistroEmpresa(d).split(Y);
  EXPECT_EQ(items.size(), 12);
  // The password is stored encoded: decoding it gives back "ABC", and the stored text must differ
  // from it.
  EXPECT_EQ(DecodificarClave(items[6]), QStringLiteral("ABC"));
  EXPECT_NE(items[6], QStringLiteral("ABC"));
  EXPECT_EQ(items[9], QString());
  EXPECT_EQ(items[11], QStringLiteral("*"));
  // A name that contains the separator would shift the later fields, so it is refused with an
  // exception instead of being written.
  d.Nombre = QStringLiteral("AÿB");
  EXPECT_THROW(ValorRegistroEmpresa(d), ErrorConversion);
}

TEST(RegistroEmpresa, UsuariosYDirecciones) {
  // Zeros are dropped and the rest joined with an underscore. The second argument counts only when
  // the list is empty: 7 does not appear here, while an empty list with 7 gave "7" above.
  EXPECT_EQ(UsuariosRegistro({3, 0, 0, 0, 12}, 7), QStringLiteral("3_12"));
  EXPECT_EQ(UsuariosRegistro({0, 0}, 0), QString());
  // Neither 0 nor a negative number is written as a user.
  EXPECT_EQ(UsuariosRegistro({}, -1), QString());
  // Without a number the comma goes too.
  EXPECT_EQ(CalleRegistro(QStringLiteral("CL"), QStringLiteral("MAYOR"), QString()), QStringLiteral("CL MAYOR"));
  EXPECT_EQ(DireccionEmpresaComun(QStringLiteral("CL"), QStringLiteral("MAYOR"), QStringLiteral("12"),
                                  QStringLiteral("B"), QStringLiteral("3"), QStringLiteral("A")),
            QStringLiteral("CL MAYOR, 12 B 3 A"));
  // Missing parts leave no double space behind: number 12 and door A give "12 A".
  EXPECT_EQ(DireccionEmpresaComun(QStringLiteral("CL"), QStringLiteral("MAYOR"), QStringLiteral("12"), QString(),
                                  QString(), QStringLiteral("A")),
            QStringLiteral("CL MAYOR, 12 A"));
}

// The creation dialog's hand-over, one row per choice.
struct TCasoEleccion {
  const char* Nombre;
  int Opcion, Plan, Digitos;
  bool SinGrabar, FicherosDefecto;
  // Plan 2 is handed over as 2 by the standard option and as 12 by the blank one, so this one
  // number also tells the two apart.
  int PlanDefecto;
  const char* Copia;
  bool SoloDepSoc;
};

class EleccionCreacionTest : public ::testing::TestWithParam<TCasoEleccion> {};

TEST_P(EleccionCreacionTest, LoQueRecibeLaPantalla) {
  const TCasoEleccion& c = GetParam();
  // Every row passes "ABC" as the source company and true for copying the master files; only
  // option 2 may let them through, and the other options must clear them.
  const TEleccionCreacion e = EleccionCreacion(c.Opcion, c.Plan, c.Digitos, 0, QStringLiteral("ABC"), true, false);
  EXPECT_EQ(e.SinGrabar, c.SinGrabar);
  EXPECT_EQ(e.FicherosDefecto, c.FicherosDefecto);
  EXPECT_EQ(e.PlanDefecto, c.PlanDefecto);
  EXPECT_EQ(e.BDaCopiar, QLatin1String(c.Copia));
  EXPECT_EQ(e.SoloDepSoc, c.SoloDepSoc);
  EXPECT_EQ(e.CopiarMaestros, c.Opcion == 2);
  // The number of digits matters only where a chart is made, in options 1 and 3; elsewhere it must
  // come back as 0.
  EXPECT_EQ(e.CrearDigitos, c.Opcion == 1 || c.Opcion == 3 ? c.Digitos : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Opciones, EleccionCreacionTest,
    ::testing::Values(TCasoEleccion{"Cerrado", 0, 1, 9, true, false, 0, "", false},
                      TCasoEleccion{"Estandar", 1, 2, 9, false, true, 2, "", false},
                      TCasoEleccion{"Copia", 2, 1, 9, false, false, 0, "ABC", false},
                      TCasoEleccion{"EnBlanco", 3, 2, 9, false, true, 12, "", false},
                      TCasoEleccion{"SoloDeposito", 4, 1, 9, false, false, 0, "", true}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- On a fresh installation ----

class BasesDatosEmpresaTest : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  // The order matters: the installation is copied first, then INSTALL.VZK selects Firebird, and
  // only then is the application opened.
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    // A fatal failure inside a helper does not stop its caller, so it is checked here before the
    // test goes on.
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  }
  void TearDown() override {
    CerrarAplicacion();
  }
  // Rows of a table of the open company.
  QStringList Filas(const QString& Sql) {
    // The local engine is reached through the folder of the company in a->BDatos, Firebird through
    // the connection the application holds. Either way the query goes to the company that is open
    // now.
    TResultadoSQL r = EsMotorBD(a->TipoBD, mbLocal)
                          ? ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/") + a->BDatos))->Ejecutar(Sql)
                          : a->BasedeDatosIB->Ejecutar(Sql);
    QStringList l;
    for (const QVariantList& f : r.Filas) {
      QStringList v;
      // Values are trimmed, so padded text columns compare alike on both engines; a null shows as
      // an empty piece between bars.
      for (const QVariant& x : f) v << x.toString().trimmed();
      l << v.join('|');
    }
    return l;
  }
  // The equals sign is part of the prefix, so a code does not match a longer one that begins with
  // it. For DEF the prefix "BDDEF=" has 3 + 3 characters, and the rest is the value. A missing
  // line gives "(ninguna)", which an empty value cannot be mistaken for.
  QString Linea(const QString& Codigo) {
    for (const QString& l : raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")))
      if (l.startsWith(QStringLiteral("BD") + Codigo + '=')) return l.mid(Codigo.size() + 3);
    return QStringLiteral("(ninguna)");
  }
  // Nueva is set, so the line is written with the mark in field 9 until the company is opened.
  TDatosRegistroEmpresa Registro(const QString& Codigo) {
    TDatosRegistroEmpresa r;
    r.Codigo = Codigo;
    r.Nombre = QStringLiteral("NUEVA EMPRESA SL");
    r.Cif = QStringLiteral("B12345674");
    r.Nueva = true;
    return r;
  }
  TFichaEmpresa Ficha() {
    return {{QStringLiteral("NOMEMP"), QStringLiteral("NUEVA EMPRESA SL")},
            {QStringLiteral("CIFEMP"), QStringLiteral("B12345674")},
            {QStringLiteral("TIPEMP"), 1}};
  }
};

// The plan's chart, the defaults, the period, the version marks and the
// registry line of a new company; the program is asked to end.
TEST_P(BasesDatosEmpresaTest, CrearConElPlanYLosDatosEstandar) {
  // Of the three numbers listed here, 503 and 530 must end up as marks in file 12; 512, whose line
  // begins with 2, must not.
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_P.VZK"),
                {QStringLiteral("1,Conversion,x,503"), QStringLiteral("2,Otra,x,512"), QStringLiteral("3,Mas,x,530")});
  // The second company is created while the first is still the open one, so the run also covers
  // creating from a company other than DEMO.
  for (const int plan : {2, 1}) {
    SCOPED_TRACE(plan);
    const QString codigo = plan == 2 ? QStringLiteral("NUEVA") : QStringLiteral("PYME");
    bool creada = false;
    ASSERT_TRUE(CrearBaseDatosEmpresa(*a, Registro(codigo), Ficha(), EleccionCreacion(1, plan, 9, 0, {}, false, false),
                                      false, creada))
        << Mensajes().Textos().join('\n').toStdString();
    EXPECT_TRUE(creada);
    EXPECT_EQ(a->BDatos, codigo);
    TerminarTrasCreacion(*a);
    EXPECT_TRUE(ventana.terminada);
    // Cleared so that the second round proves its own request to end and not the first one's.
    ventana.terminada = false;
    const QString t = codigo;
    // A table's name is the company code followed by a three-digit file number. The underscore
    // belongs to the text replaced, so "%1_012" becomes NUEVA012.
    EXPECT_EQ(Filas(QStringLiteral("SELECT DIG, NOMEMP, CIFEMP FROM %1_012 WHERE COD = 1").replace(QStringLiteral("%1_"), t)),
              QStringList{"9|NUEVA EMPRESA SL|B12345674"});
    // Record 15 of file 12 keeps the number of the chart the company was made with.
    EXPECT_EQ(Filas(QStringLiteral("SELECT DIGAUX FROM %1_012 WHERE COD = 15").replace(QStringLiteral("%1_"), t)),
              QStringList{QString::number(plan)});
    EXPECT_EQ(Filas(QStringLiteral("SELECT COD, DIG FROM %1_012 WHERE COD > 500 ORDER BY COD").replace(QStringLiteral("%1_"), t)),
              (QStringList{"503|20240315", "530|20240315"}));
    // Nine-digit subaccounts, as the 9 passed as digits asks, with the type the creation gives
    // them: 1 for 430 and 4 for 572.
    EXPECT_EQ(Filas(QStringLiteral("SELECT COD, TIP FROM %1_415 WHERE COD IN ('430000000', '572000000') ORDER BY COD")
                        .replace(QStringLiteral("%1_"), t)),
              (QStringList{"430000000|1", "572000000|4"}));
    // Every three-digit account of the plan has its subaccount.
    EXPECT_EQ(Filas(QStringLiteral("SELECT COUNT(*) FROM %1_413 WHERE COD < 1000 AND NOT EXISTS "
                                   "(SELECT 1 FROM %1_415 S WHERE S.CTA = %1_413.COD)")
                        .replace(QStringLiteral("%1_"), t)),
              QStringList{"0"});
    EXPECT_GT(Filas(QStringLiteral("SELECT COUNT(*) FROM %1_411").replace(QStringLiteral("%1_"), t)).value(0).toInt(), 5);
    // One period is created, 2024, and it is the default one.
    EXPECT_EQ(Filas(QStringLiteral("SELECT COD, DEF FROM %1_020").replace(QStringLiteral("%1_"), t)), QStringList{"2024|*"});
    // Opened once: the check of its tables is done.
    EXPECT_EQ(Linea(codigo).split(Y).value(0), QStringLiteral("NUEVA EMPRESA SL"));
    EXPECT_EQ(Linea(codigo).split(Y).value(9), QString());
  }
  // The line of a company that took no part must survive the rewriting of the registry.
  EXPECT_EQ(Linea(QStringLiteral("DEMO")).split(Y).value(0), QStringLiteral("Empresa de Demostración, S.L."));
}

// A company registered by the installation and not made yet (its line
// marked new, no database) is made by the creation routine from its line
// with the standard data and the chart of plan 1; a company whose line is
// not marked, or whose database exists, is left alone.
TEST_P(BasesDatosEmpresaTest, UnaEmpresaRegistradaSinCrearSeCreaDesdeSuLinea) {
  // REGIS carries the asterisk in field 9 and HECHA does not; neither has a database. The mark
  // alone makes the difference between them.
  QStringList lineas = raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK"));
  lineas << QStringLiteral("BDREGIS=") + QStringList{"Registrada, S.L.", "Calle Ancha, 5", "41001", "Sevilla", "Sevilla",
                                                      "B12345674", "", "0", "", "*", "0", ""}.join(Y)
         << QStringLiteral("BDHECHA=") + QStringList{"Hecha, S.A.", "", "0", "", "", "", "", "0", "", "", "0", ""}.join(Y);
  raiz.Escribir(QStringLiteral("DUVURO/DUVURO.VZK"), lineas);
  // The registry was rewritten directly on disk, so the application's file 921 is closed before
  // the creation routine is called.
  a->CerrarFichero(921);

  // Two ways of having nothing to do: HECHA is not marked, and DEMO already exists. Neither call
  // may change the open company.
  EXPECT_EQ(CrearEmpresaRegistrada(*a, QStringLiteral("HECHA")), kNadaQueCrear);
  EXPECT_EQ(CrearEmpresaRegistrada(*a, QStringLiteral("DEMO")), kNadaQueCrear);
  EXPECT_EQ(a->BDatos, QStringLiteral("DEMO"));

  ASSERT_EQ(CrearEmpresaRegistrada(*a, QStringLiteral("REGIS")), kCreadaAbierta)
      << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(a->BDatos, QStringLiteral("REGIS"));
  // Name, tax number, address, postcode, town and province come from fields 0, 5, 1, 2, 3 and 4 of
  // the registry line, as no screen supplied them.
  EXPECT_EQ(Filas(QStringLiteral("SELECT DIG, NOMEMP, CIFEMP, DOMEMP, POSEMP, POBEMP, PROEMP FROM REGIS012 WHERE COD = 1")),
            QStringList{"9|Registrada, S.L.|B12345674|Calle Ancha, 5|41001|Sevilla|Sevilla"});
  EXPECT_EQ(Filas(QStringLiteral("SELECT DIGAUX FROM REGIS012 WHERE COD = 15")), QStringList{"1"});
  EXPECT_EQ(Filas(QStringLiteral("SELECT COD, TIP FROM REGIS415 WHERE COD = '430000000'")), QStringList{"430000000|1"});
  EXPECT_EQ(Filas(QStringLiteral("SELECT COD, DEF FROM REGIS020")), QStringList{"2024|*"});
  // The parameters in memory must belong to the new company too, not just its tables.
  EXPECT_EQ(ParametrosActual().DigitosPlan, 9);
  // Opened once by its creation: no longer marked, nothing made again.
  EXPECT_EQ(Linea(QStringLiteral("REGIS")).split(Y).value(9), QString());
  EXPECT_EQ(Linea(QStringLiteral("REGIS")).split(Y).value(0), QStringLiteral("Registrada, S.L."));
  // The first call removed the mark, so calling again is harmless and reports that there is
  // nothing to create.
  EXPECT_EQ(CrearEmpresaRegistrada(*a, QStringLiteral("REGIS")), kNadaQueCrear);
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/HECHA"))));
}

// The two options that load less. Blank still records the chosen plan but leaves file 411 empty;
// the deposit-only one gets its own mark and its own periods.
TEST_P(BasesDatosEmpresaTest, EnBlancoYSoloDeposito) {
  bool creada = false;
  ASSERT_TRUE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("BLANCA")), Ficha(),
                                    EleccionCreacion(3, 2, 9, 0, {}, false, false), false, creada));
  // The plan is stored as 2, although the blank option hands it over as 12.
  EXPECT_EQ(Filas(QStringLiteral("SELECT DIGAUX FROM BLANCA012 WHERE COD = 15")), QStringList{"2"});
  EXPECT_EQ(Filas(QStringLiteral("SELECT COUNT(*) FROM BLANCA411")), QStringList{"0"});
  ASSERT_TRUE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("DEPO")), Ficha(),
                                    EleccionCreacion(4, 0, 0, 0, {}, false, false), true, creada));
  EXPECT_EQ(Filas(QStringLiteral("SELECT REPIV1 FROM DEPO012 WHERE COD = 18")), QStringList{"*"});
  // Two periods instead of the usual one: 2023 is the default and names 2022 as the one before it.
  EXPECT_EQ(Filas(QStringLiteral("SELECT COD, DEF, ANT FROM DEPO020 ORDER BY COD")),
            (QStringList{"2022||", "2023|*|2022"}));
  EXPECT_EQ(Filas(QStringLiteral("SELECT COUNT(*) FROM DEPO019")), QStringList{"0"});
}

TEST_P(BasesDatosEmpresaTest, UnCodigoNoValidoSeRehusaSinTocarElRegistro) {
  const QStringList antes = raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK"));
  // A leading digit, a hyphen, a path and seven characters; BLANCA, with six letters, is accepted
  // in the test above.
  for (const char* c : {"1ABC", "AB-C", "../X", "ABCDEFG"}) {
    SCOPED_TRACE(c);
    Mensajes().Limpiar();
    // Starts as true so that the check below proves the routine itself sets it to false.
    bool creada = true;
    EXPECT_FALSE(CrearBaseDatosEmpresa(*a, Registro(QLatin1String(c)), Ficha(),
                                       EleccionCreacion(1, 2, 9, 0, {}, false, false), false, creada));
    EXPECT_FALSE(creada);
    // One message for each refusal: the checks stop at the first rule broken.
    ASSERT_EQ(Mensajes().Textos().size(), 1);
    if (QLatin1String(c) == QLatin1String("1ABC")) {
      EXPECT_EQ(Mensajes().Textos()[0], QStringLiteral("El código de la empresa debe comenzar con una letra|"));
    }
  }
  EXPECT_EQ(raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")), antes);
  EXPECT_EQ(a->BDatos, QStringLiteral("DEMO"));
}

// A database that cannot be made (a file stands where its folder goes, or
// a folder where its file goes): the message is given or the error raised, the registry is left as it was before (the
// line of a company already registered put back, a new one removed) and
// the company that was open is open again.
TEST_P(BasesDatosEmpresaTest, UnaCreacionQueFallaDejaElRegistroComoEstaba) {
  const bool local = GetParam() == mbLocal;
  QStringList lineas = raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK"));
  // ROTA is already in the registry, marked as new, and ROTB is not. The first must get its old
  // line back and the second must leave none.
  lineas << QStringLiteral("BDROTA=") + QStringList{"Rota, S.L.", "", "0", "", "", "", "", "0", "", "*", "0", ""}.join(Y);
  raiz.Escribir(QStringLiteral("DUVURO/DUVURO.VZK"), lineas);
  a->CerrarFichero(921);
  // Read after the test's own line is added, as this is the state both failures must return to.
  const QStringList antes = raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK"));
  for (const char* c : {"ROTA", "ROTB"}) {
    SCOPED_TRACE(c);
    const QString codigo = QLatin1String(c);
    QDir().mkpath(raiz.Ruta(QStringLiteral("DUVURO/DATOS")));
    // The obstacle depends on where the engine keeps its data: a folder named after the company
    // for the local one, a single GDB file for Firebird. Each is blocked by the opposite kind of
    // entry.
    if (local)
      raiz.Escribir(QStringLiteral("DUVURO/DATOS/") + codigo, {QStringLiteral("x")});
    else
      ASSERT_TRUE(QDir().mkpath(raiz.Ruta(QStringLiteral("DUVURO/DATOS/") + codigo + QStringLiteral(".GDB/x"))));
    Mensajes().Limpiar();
    bool creada = true;
    // The engines fail in different ways, one by returning false and the other by throwing. Both
    // end up in bien and error so that the common checks can follow.
    bool bien = true;
    QString error;
    try {
      bien = CrearBaseDatosEmpresa(*a, Registro(codigo), Ficha(), EleccionCreacion(1, 2, 9, 0, {}, false, false),
                                   false, creada);
    } catch (const std::exception& x) {
      bien = false;
      error = QString::fromUtf8(x.what());
    }
    EXPECT_FALSE(bien);
    EXPECT_FALSE(creada);
    // The local engine cannot make the folder; Firebird cannot open what
    // stands in place of the database file, and says so to the caller.
    if (local)
      EXPECT_TRUE(Mensajes().Textos().join('\n').contains(QStringLiteral("No se ha podido crear la contabilidad|")))
          << Mensajes().Textos().join('\n').toStdString();
    else
      EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")), antes);
    // The failed attempt had moved on to the new company; DEMO must be back before the second code
    // is tried.
    EXPECT_EQ(a->BDatos, QStringLiteral("DEMO"));
  }
}

// The cases of BasesDatosEmpresaTest that belong to one engine run on it alone.
class BasesDatosEmpresaTestLocal : public BasesDatosEmpresaTest {};
// The derived fixture has its own suite name, so its tests are not picked up by the two-engine
// instantiation below.
INSTANTIATE_TEST_SUITE_P(Local, BasesDatosEmpresaTestLocal, ::testing::Values(mbLocal),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Local"); });

// After a failed creation the company that was open is opened again; when
// that fails too, the user is told why (no company is open then).
// A data folder replaced by a file is a local-engine fault.
TEST_P(BasesDatosEmpresaTestLocal, UnaReaperturaQueFallaTrasLaCreacionSeDiceConSuMotivo) {
  // The first fault: a file where ROTA's folder should go makes the creation fail.
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/ROTA"), {QStringLiteral("x")});
  // DEMO's data folder gives way to a file: it cannot be opened again.
  ASSERT_TRUE(QDir(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))).removeRecursively());
  // The second fault: with a file in place of its folder, DEMO cannot be reopened either.
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/DEMO"), {QStringLiteral("x")});
  Mensajes().Limpiar();
  bool creada = true;
  EXPECT_FALSE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("ROTA")), Ficha(),
                                     EleccionCreacion(1, 2, 9, 0, {}, false, false), false, creada));
  const QStringList textos = Mensajes().Textos();
  // Exactly two messages, in the order of the events: the creation that failed, then the
  // reopening.
  ASSERT_EQ(textos.size(), 2) << textos.join('\n').toStdString();
  EXPECT_TRUE(textos[0].startsWith(QStringLiteral("No se ha podido crear la contabilidad|")));
  EXPECT_TRUE(textos[1].startsWith(QStringLiteral("No se ha podido abrir la contabilidad DEMO|")));
  // The text must go on after the bar: the bare sentence without a reason is not enough.
  EXPECT_GT(textos[1].size(), QStringLiteral("No se ha podido abrir la contabilidad DEMO|").size());
}

TEST_P(BasesDatosEmpresaTest, BorrarRehusaLaActivaYLaAbiertaEnOtroPuesto) {
  const bool local = GetParam() == mbLocal;
  bool creada = false;
  // Creating DEF leaves it open, which sets up the first refusal without any further step.
  ASSERT_TRUE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("DEF")), Ficha(),
                                    EleccionCreacion(3, 1, 9, 0, {}, false, false), false, creada));
  // DEF is now open: refused.
  EXPECT_FALSE(BorrarBaseDatosEmpresa(*a, QStringLiteral("DEF")));
  EXPECT_EQ(Mensajes().Textos().value(0), QStringLiteral("No se puede eliminar la contabilidad activa|"));
  // Back on DEMO.
  a->BDatos = QStringLiteral("DEMO");
  // Abrir returns false when it succeeds, hence the negated assertion.
  ASSERT_FALSE(a->Abrir(false));
  // The mark of another workstation stands beside the database: inside the company's folder on the
  // local engine, directly in DATOS on Firebird.
  const QString carpeta = local ? QStringLiteral("DUVURO/DATOS/DEF") : QStringLiteral("DUVURO/DATOS");
  const QString marca = raiz.Ruta(carpeta + QStringLiteral("/DEF_OTROPUESTO_4242.LCK"));
  raiz.Escribir(carpeta + QStringLiteral("/DEF_OTROPUESTO_4242.LCK"), {QStringLiteral("x")});
  Mensajes().Limpiar();
  EXPECT_FALSE(BorrarBaseDatosEmpresa(*a, QStringLiteral("DEF")));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Existe otro puesto de trabajo dentro de la aplicación|"
                                                            "No se puede eliminar la contabilidad")});
  // A refused deletion leaves the company in the registry.
  EXPECT_NE(Linea(QStringLiteral("DEF")), QStringLiteral("(ninguna)"));
  // Without the mark the same call must now go through.
  ASSERT_TRUE(QFile::remove(marca));

  // Remains of an earlier deletion of the same code. They have to be cleared first, or old and new
  // files would be mixed in BORRADAS/DEF.
  raiz.Escribir(QStringLiteral("DUVURO/BORRADAS/DEF/VIEJO.TXT"), {QStringLiteral("x")});
  const QString otra = raiz.Ruta(QStringLiteral("fuera.txt"));
  raiz.Escribir(QStringLiteral("fuera.txt"), {QStringLiteral("se queda")});
  QFile::link(otra, raiz.Ruta(QStringLiteral("DUVURO/BORRADAS/DEF/enlace.txt")));
  Mensajes().Limpiar();
  ASSERT_TRUE(BorrarBaseDatosEmpresa(*a, QStringLiteral("DEF"))) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Linea(QStringLiteral("DEF")), QStringLiteral("(ninguna)"));
  const QString base = local ? QStringLiteral("DEF.db3") : QStringLiteral("DEF.GDB");
  // Deleting moves the database to BORRADAS and does not erase it, so its file must be found
  // there.
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/BORRADAS/DEF/") + base)));
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/BORRADAS/DEF/VIEJO.TXT"))));
  // The old deletion's link went, never what it pointed to.
  EXPECT_EQ(raiz.Leer(QStringLiteral("fuera.txt")), QStringList{"se queda"});
  // On the local engine the whole folder goes; on Firebird just the GDB file, because DATOS is
  // shared with other companies.
  if (local)
    EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEF"))));
  else
    EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEF.GDB"))));
  EXPECT_NE(Linea(QStringLiteral("DEMO")), QStringLiteral("(ninguna)"));
}

// A registry that cannot be rewritten stops the deletion before any file
// moves: the error reaches the caller, naming the file, and the company
// stays whole and listed.
// The registry is the same file on every engine.
TEST_P(BasesDatosEmpresaTestLocal, BorrarConUnRegistroQueNoSePuedeGrabarNoMueveNada) {
  bool creada = false;
  ASSERT_TRUE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("DEF")), Ficha(),
                                    EleccionCreacion(3, 1, 9, 0, {}, false, false), false, creada));
  a->BDatos = QStringLiteral("DEMO");
  ASSERT_FALSE(a->Abrir(false));
  // Kept as raw bytes, so that even a change in line ends or encoding would show.
  const QByteArray registro = raiz.Bytes(QStringLiteral("DUVURO/DUVURO.VZK"));
  // From here on, writing DUVURO.VZK goes through a file that fails, while other files still get a
  // normal QSaveFile. The failure thus hits the registry and nothing else.
  EstablecerFabricaFicheroSeguro([](const QString& fichero) -> std::unique_ptr<QSaveFile> {
    if (fichero.endsWith(QStringLiteral("DUVURO.VZK"))) return std::make_unique<TFicheroQueFalla>(fichero, 10);
    return std::make_unique<QSaveFile>(fichero);
  });
  try {
    BorrarBaseDatosEmpresa(*a, QStringLiteral("DEF"));
    // A non-fatal failure, so the test still reaches the line that puts the normal factory back.
    ADD_FAILURE() << "the registry that was not rewritten was not told";
  } catch (const ErrorFichero& e) {
    EXPECT_EQ(e.Mensaje(), QStringLiteral("No se puede grabar el fichero ") + raiz.Ruta(QStringLiteral("DUVURO/DUVURO.VZK")));
  }
  // The factory is shared by the whole process; left in place it would make later tests fail when
  // they write the registry.
  EstablecerFabricaFicheroSeguro(nullptr);
  EXPECT_EQ(raiz.Bytes(QStringLiteral("DUVURO/DUVURO.VZK")), registro);
  // Database still in its folder and nothing in BORRADAS: the registry is written before the files
  // are moved.
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEF/DEF.db3"))));
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/BORRADAS/DEF"))));
}

// A record of the company's parameters that the engine refuses to add or
// to complete while the company is made: the refusal names file 12 and
// gives the engine's own reason on its second line.
TEST_P(BasesDatosEmpresaTest, UnParametroRechazadoDiceElMotivoDelMotor) {
  // Lists 503 alone, so that this mark exists as a record and can be refused below.
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_P.VZK"), {QStringLiteral("1,Conversion,x,503")});
  bool creada = false;
  // Made once without obstacles. The loop then repeats the creation over the same company, which
  // finds its records there and has to complete them.
  ASSERT_TRUE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("FICHA")), Ficha(),
                                    EleccionCreacion(3, 1, 9, 0, {}, false, false), false, creada))
      << Mensajes().Textos().join('\n').toStdString();
  TConexionBD* conexion = EsMotorBD(a->TipoBD, mbLocal)
                              ? ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/FICHA")))
                              : a->BasedeDatosIB;
  ASSERT_NE(conexion, nullptr);
  // Record 40 stands for one that is added, 13 and 503 for records that are completed; 503 is the
  // version mark from the list above.
  struct TCaso {
    const char* accion;
    int registro;
  } casos[] = {{"INSERT", 40}, {"UPDATE", 13}, {"UPDATE", 503}};
  bool excepcion = false;
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.registro);
    // A record to add is not there yet.
    if (QLatin1String(c.accion) == QLatin1String("INSERT"))
      conexion->Ejecutar(QStringLiteral("DELETE FROM FICHA012 WHERE COD = %1").arg(c.registro));
    const QString nombre = QString::number(c.registro);
    // The trigger refuses a write only when the record number matches, so the creation runs
    // normally until it gets to that record.
    RechazarEscrituraTabla(conexion, QStringLiteral("FICHA012"), nombre, c.accion,
                           QStringLiteral("NEW.COD = %1").arg(c.registro), excepcion);
    QString mensaje;
    try {
      CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("FICHA")), Ficha(), EleccionCreacion(3, 1, 9, 0, {}, false, false),
                            false, creada);
    } catch (const ErrorBaseDatos& e) {
      // Stays empty if nothing was thrown, so a refusal that went unnoticed does not pass for a
      // message.
      mensaje = e.Mensaje();
    }
    ComprobarRechazoConMotivo(mensaje, 12, GetParam() == mbLocal);
    // Removed before the next case, which would otherwise stop at this record again. The name
    // joins number and action, as in FALLO40INSERT.
    conexion->Ejecutar(QStringLiteral("DROP TRIGGER FALLO%1%2").arg(nombre, QLatin1String(c.accion)));
  }
}

// Runs the common cases once per engine and names them after it, so a failure shows at once which
// engine it belongs to.
INSTANTIATE_TEST_SUITE_P(Motores, BasesDatosEmpresaTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

// ---- Copying, on the local engine ----

class CopiaEmpresaTest : public BasesDatosEmpresaTest {};

// Three copies from DEMO in a row: one that keeps the source's company record, one limited to
// master files with the screen's record, and one refused because the source is in use.
TEST_P(CopiaEmpresaTest, CopiaDeLaDemostracion) {
  const QString demo = raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"));
  // Gives the source a period and a company name of its own, so that the copies can be told from
  // freshly made companies.
  ConexionLocal(demo)->Ejecutar(QStringLiteral("INSERT INTO DEMO020 (COD, INI, FIN) VALUES ('2024', 20240101, 20241231)"));
  ConexionLocal(demo)->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD, NOMEMP) VALUES (1, 'DEMO SL')"));
  // Two loose files with different fates: the first is copied under the new code, the second stays
  // behind.
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/DEMO/DEMOV01.TXT"), {QStringLiteral("v")});
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/DEMO/DEMO_L.JPG"), {QStringLiteral("j")});

  // With the company's own record: file 12 stays the source's.
  bool creada = false;
  // The last two arguments of the choice are the ones that vary here: first all files with the
  // source's record, later master files with the screen's.
  ASSERT_TRUE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("COPIA")), Ficha(),
                                    EleccionCreacion(2, 0, 0, 0, QStringLiteral("DEMO"), false, true), false, creada))
      << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(creada);
  EXPECT_EQ(Mensajes().Textos().value(0),
            QStringLiteral("Asegúrese de que la Contabilidad de la que desea realizar|la copia, no está en uso"));
  // Unlike a creation, a copy leaves the source open. COPIA has not been opened yet, so its
  // registry line still has the new mark, as checked below.
  EXPECT_EQ(a->BDatos, QStringLiteral("DEMO"));
  const QString copia = raiz.Ruta(QStringLiteral("DUVURO/DATOS/COPIA"));
  EXPECT_EQ(ConexionLocal(copia)->Ejecutar(QStringLiteral("SELECT COD FROM COPIA020")).Filas.size(), 1);
  EXPECT_EQ(ConexionLocal(copia)->Ejecutar(QStringLiteral("SELECT NOMEMP FROM COPIA012 WHERE COD = 1")).Filas.value(0).value(0).toString(),
            QStringLiteral("DEMO SL"));
  // Looks through the whole SQLite catalogue, so a table, index or trigger still carrying the old
  // prefix would be found.
  EXPECT_EQ(ConexionLocal(copia)->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'DEMO%'"))
                .Filas.value(0).value(0).toInt(),
            0);
  EXPECT_TRUE(QFileInfo::exists(copia + QStringLiteral("/COPIAV01.TXT")));
  EXPECT_FALSE(QFileInfo::exists(copia + QStringLiteral("/COPIA_L.JPG")));
  EXPECT_EQ(Linea(QStringLiteral("COPIA")).split(Y).value(9), QStringLiteral("*"));

  // Without it, the screen's record; only the master files (entries are
  // not one here).
  QStringList catalogo;
  // Only the line of file 20 is replaced, so that periods no longer count as a master file; the
  // rest of the catalogue stays as installed.
  for (QString l : raiz.Leer(QStringLiteral("DUVURO/CONFIG/DUVURO_F.VZK"))) {
    if (l.startsWith(QStringLiteral("20") + Y)) l = QStringList{"20", "Periodos contables", "*", "", ""}.join(Y);
    catalogo << l;
  }
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_F.VZK"), catalogo);
  ASSERT_TRUE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("MAES")), Ficha(),
                                    EleccionCreacion(2, 0, 0, 0, QStringLiteral("DEMO"), true, false), false, creada));
  const QString maes = raiz.Ruta(QStringLiteral("DUVURO/DATOS/MAES"));
  EXPECT_EQ(ConexionLocal(maes)->Ejecutar(QStringLiteral("SELECT NOMEMP FROM MAES012 WHERE COD = 1")).Filas.value(0).value(0).toString(),
            QStringLiteral("NUEVA EMPRESA SL"));
  // The table itself must be missing, not merely empty, since a file that is not a master one is
  // not copied at all.
  EXPECT_EQ(ConexionLocal(maes)->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'MAES020'"))
                .Filas.value(0).value(0).toInt(),
            0);

  // Another workstation in the source: refused, the registry as it was.
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/DEMO/DEMO_OTROPUESTO_4242.LCK"), {QStringLiteral("x")});
  // The earlier copies left their warnings in the list, and the check below compares it whole.
  Mensajes().Limpiar();
  EXPECT_FALSE(CrearBaseDatosEmpresa(*a, Registro(QStringLiteral("OTRA")), Ficha(),
                                     EleccionCreacion(2, 0, 0, 0, QStringLiteral("DEMO"), false, false), false, creada));
  // The refusal is the only message, so it comes before the warning that a copy normally begins
  // with.
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Existe otro puesto de trabajo dentro de la aplicación|"
                                                            "No se puede realizar la copia de la contabilidad")});
  EXPECT_EQ(Linea(QStringLiteral("OTRA")), QStringLiteral("(ninguna)"));
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/OTRA"))));
}

// Local engine only: the body opens the databases by folder and queries sqlite_master, which
// Firebird does not have.
INSTANTIATE_TEST_SUITE_P(Motores, CopiaEmpresaTest, ::testing::Values(mbLocal),
                         [](const auto&) { return std::string("Local"); });

}  // namespace

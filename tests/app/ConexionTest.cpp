// The connection step of the company opening on the local engine and on
// embedded Firebird; the server names and the SQL Server connection
// checked on what they build.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <memory>

#include "app/Aplicacion.h"
#include "app/MarcaPuesto.h"
#include "support/MensajesGuionados.h"
#include "support/FicheroQueFalla.h"
#include "common/Errores.h"
#include "data/Configuracion.h"
#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"
#include "support/RaizTemporal.h"

namespace {

// Opens a company through TAplicacion::ConectarBaseDatos inside a temporary root and checks the
// paths, files, connection objects and messages that result. SetUp prepares an application up to
// the point of connecting; each fixture test then sets TipoBD (11 local engine, 12 Firebird, 13
// SQL Server, 4 no connection), connects and inspects the application's members and the disk. The
// parameterised suites and the purge test call static functions of TAplicacion directly and need
// no open company. The last tests follow the workstation's .LCK marker, which appears at the
// opening, goes away with the application object and may outlive a process that crashed.
class Conexion : public ::testing::Test {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->LocalizarDiscoPrograma();
    a->BuscarRutaRaiz();
    a->LocalizarDiscoLocal();
    a->BuscarRutaRaizLocal();
    // Copies the value found by LocalizarDiscoPrograma, so it has to come after that call.
    a->DiscoDatos = a->DiscoPrograma;
    a->RutaTemporales = raiz.Ruta("DUVURO/TEMP");
    a->RutaTemporalesC = raiz.Ruta("DUVURO/TEMP/C");
    a->BDatos = "EMP1";
    a->NumeroUsuario = 1;
  }
  void TearDown() override {
    // The application goes first, while its folders still exist, because destroying it removes its
    // marker from the data folder. The local connections are reached by folder, not through the
    // application, so they are closed separately.
    a.reset();
    CerrarConexionesLocales();
  }
  // Declared before the application so that it is destroyed after it: members are destroyed in
  // reverse order, and the folders must outlast their user.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(Conexion, MotorLocalCreaCarpetasYFicheros) {
  a->TipoBD = 11;
  // False is the result of an opening that went well, as the connected database below shows; the
  // refusals tested further down arrive as ErrorBaseDatos.
  EXPECT_FALSE(a->ConectarBaseDatos());
  // On the local engine RutaDatos is the company's own folder, with EMP1.db3 inside it. On
  // Firebird it is the parent folder, DUVURO/DATOS, which holds EMP1.GDB directly.
  EXPECT_EQ(a->RutaDatos, raiz.Ruta("DUVURO/DATOS/EMP1"));
  EXPECT_EQ(a->RutaDatosVZK, raiz.Ruta("VZKVZK/DATOS/VZK"));
  EXPECT_EQ(a->SepFicheros, "\"");
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta("DUVURO/DATOS/EMP1/EMP1.db3")));
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta("VZKVZK/DATOS/VZK/VZK.db3")));
  ASSERT_NE(a->BasedeDatos, nullptr);
  EXPECT_TRUE(a->BasedeDatos->Connected());
  EXPECT_EQ(a->BasedeDatos->DatabaseName(), a->RutaDatos);
  EXPECT_TRUE(QFileInfo(raiz.Ruta("DUVURO/TEMP/EMP1")).isDir());
  EXPECT_TRUE(QFileInfo(raiz.Ruta("DUVURO/TEMP/C")).isDir());
  // The company's connection runs with the engine's settings.
  TConexionBD* c = ConexionLocal(a->RutaDatos);
  EXPECT_EQ(c->Ejecutar("PRAGMA journal_mode").Filas.value(0).value(0).toString(), "delete");
  // 2 is SQLite's FULL level. This setting, the busy timeout and the LIKE mode belong to a
  // connection and not to the file, so they must be asked of the company's own connection.
  EXPECT_EQ(c->Ejecutar("PRAGMA synchronous").Filas.value(0).value(0).toInt(), 2);
  EXPECT_EQ(c->Ejecutar("PRAGMA busy_timeout").Filas.value(0).value(0).toInt(), EsperaBloqueoLocal);
  // SQLite's LIKE ignores the case of ASCII letters by default, so 0 proves that the connection
  // changed it.
  EXPECT_EQ(c->Ejecutar("SELECT 'a' LIKE 'A'").Filas.value(0).value(0).toInt(), 0) << "LIKE is case-sensitive";
  EXPECT_EQ(a->MensajeProceso, "La base de datos ya está abierta");
}

TEST_F(Conexion, ProgramaPrincipalDaLaCarpetaDeDatos) {
  a->TipoBD = 11;
  a->AplicacionPrincipal = "VZKGES";
  a->ConectarBaseDatos();
  // The main program replaces DUVURO in the data path, yet the folder under DUVURO is created as
  // well.
  EXPECT_EQ(a->RutaDatos, raiz.Ruta("VZKGES/DATOS/EMP1"));
  EXPECT_TRUE(QFileInfo(raiz.Ruta("DUVURO/DATOS/EMP1")).isDir());
}

TEST_F(Conexion, FirebirdEmbebidoCreaLaEmpresaYLaComunUnaVez) {
  PrepararFirebirdPruebas();
  a->TipoBD = 12;
  const QString empresa = raiz.Ruta("DUVURO/DATOS/EMP1.GDB");
  const QString comun = raiz.Ruta("VZKVZK/DATOS/VZK.GDB");
  EXPECT_FALSE(a->ConectarBaseDatos());
  EXPECT_TRUE(QFileInfo::exists(empresa));
  EXPECT_TRUE(QFileInfo::exists(comun));
  EXPECT_TRUE(a->HayVZKComun);
  EXPECT_EQ(a->SepFicheros, "");
  EXPECT_EQ(a->RutaDatos, raiz.Ruta("DUVURO/DATOS"));
  EXPECT_EQ(a->RutaDatosVZK, raiz.Ruta("VZKVZK/DATOS"));
  ASSERT_NE(a->BasedeDatosIB, nullptr);
  ASSERT_TRUE(a->BasedeDatosIB->Connected());
  EXPECT_EQ(a->BasedeDatosIB->DatabaseName(), empresa);
  ASSERT_NE(a->Transaccion, nullptr);
  EXPECT_EQ(a->Transaccion->DefaultDatabase, a->BasedeDatosIB);
  // The database holds Spanish text in UTF8.
  const QVariant juego =
      a->BasedeDatosIB->Ejecutar("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE").Filas.value(0).value(0);
  // The system column is blank-padded, so the name is trimmed before it is compared.
  EXPECT_EQ(juego.toString().trimmed(), "UTF8");
  const QVariantList mon =
      a->BasedeDatosIB->Ejecutar("SELECT MON$PAGE_SIZE, MON$FORCED_WRITES FROM MON$DATABASE").Filas.value(0);
  EXPECT_EQ(mon.value(0).toInt(), 4096);
  EXPECT_EQ(mon.value(1).toInt(), 1) << "forced writes on";
  // Table and row are left as a witness: a database created anew by the second opening would have
  // neither.
  a->BasedeDatosIB->Ejecutar("CREATE TABLE EMP1006 (COD BIGINT NOT NULL PRIMARY KEY)");
  a->BasedeDatosIB->Ejecutar("INSERT INTO EMP1006 VALUES (?)", {7});

  // A second opening finds both files and recreates neither.
  a->HayVZKComun = false;
  EXPECT_FALSE(a->ConectarBaseDatos());
  // The flag was cleared by hand before this opening. The first one, which created the common
  // database, had set it; finding the file already there leaves it alone.
  EXPECT_FALSE(a->HayVZKComun);
  EXPECT_EQ(a->BasedeDatosIB->Ejecutar("SELECT COD FROM EMP1006").Filas, QList<QVariantList>({{7LL}}));
}

TEST_F(Conexion, FirebirdConLaContrasenaDeLaInstalacion) {
  PrepararFirebirdPruebas();
  // SetUp has already run, so these values can reach the application only if ConectarBaseDatos
  // reads the file itself.
  raiz.Escribir("INSTALL.VZK", {"USUARIOADMINIB=ADMIN", "PASSWORDADMINIB=s3creta"});
  a->TipoBD = 12;
  a->ConectarBaseDatos();
  EXPECT_EQ(a->UsuarioAdministradorIB, "ADMIN");
  EXPECT_EQ(a->PasswordAdministradorIB, "s3creta");
  EXPECT_FALSE(a->MensajeProceso.contains("s3creta"));
  EXPECT_TRUE(a->BasedeDatosIB->Connected());
}

TEST_F(Conexion, SinAdministradorConfiguradoElUsuarioEsElDelMotorYNoHayContrasena) {
  PrepararFirebirdPruebas();
  a->TipoBD = 12;
  a->ConectarBaseDatos();
  // This test writes no administrator settings, so the name falls back to SYSDBA, Firebird's
  // standard administrator.
  EXPECT_EQ(a->UsuarioAdministradorIB, "SYSDBA");
  EXPECT_EQ(a->PasswordAdministradorIB, "");
}

TEST_F(Conexion, CodigoDeEmpresaNoValidoNoCreaNada) {
  a->TipoBD = 11;
  // Each code is unacceptable in its own way: path characters, a leading digit, no characters,
  // seven letters, a space inside.
  for (const char* codigo : {"../X", "1AB", "", "ABCDEFG", "a b"}) {
    a->BDatos = codigo;
    EXPECT_THROW(a->ConectarBaseDatos(), ErrorBaseDatos) << codigo;
  }
  // The missing DATOS folder shows that the code is checked before any data folder is made.
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta("DUVURO/DATOS")));
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta("X")));
}

TEST_F(Conexion, MotorSinConexionSoloPreparaTemporales) {
  a->TipoBD = 4;
  EXPECT_FALSE(a->ConectarBaseDatos());
  EXPECT_EQ(a->RutaDatos, "");
  EXPECT_EQ(a->BasedeDatos, nullptr);
  EXPECT_EQ(a->BasedeDatosIB, nullptr);
  EXPECT_TRUE(QFileInfo(raiz.Ruta("DUVURO/TEMP/EMP1")).isDir());
}

TEST_F(Conexion, SqlServerConstruyeLaConexionYElFalloLlegaAlLlamador) {
  a->TipoBD = 13;
  // SQL Server takes the port after a comma. Nothing is expected to listen on port 1 of this
  // machine, so the attempt fails without needing a server.
  a->InstanciaClientServer = "127.0.0.1,1";
  a->UsuarioClientServer = "sa";
  a->PasswordClientServer = "Cl4ve.SQL";
  try {
    a->ConectarBaseDatos();
    FAIL() << "connected to nothing";
  } catch (const ErrorBaseDatos& e) {
    EXPECT_FALSE(e.Mensaje().contains("Cl4ve.SQL"));
  }
  // The connection object outlives the exception, which lets the test read what it was built with.
  ASSERT_NE(a->ConexionSQL, nullptr);
  EXPECT_EQ(a->ConexionSQL->Database, "CONEMP1");
  EXPECT_EQ(a->ConexionSQL->Server, "127.0.0.1,1");
  EXPECT_EQ(a->ConexionSQL->Username, "sa");
  EXPECT_FALSE(a->ConexionSQL->CadenaConexion().contains("Cl4ve.SQL"));
  // The data folder is there although the connection failed.
  EXPECT_TRUE(QFileInfo(raiz.Ruta("DUVURO/DATOS")).isDir());
}

struct CasoNombreIB {
  const char* nombre;
  int tipoServidor;
  QString servidor;
  QString esperado;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const CasoNombreIB& c, std::ostream* os) { *os << c.nombre; }
class NombresIB : public ::testing::TestWithParam<CasoNombreIB> {};

TEST_P(NombresIB, PorTipoDeServidor) {
  const CasoNombreIB& c = GetParam();
  // The two roots differ on purpose: /data must appear only in names that go through a server,
  // /disco only in the local file's name.
  EXPECT_EQ(TAplicacion::NombreBaseDatosIB(c.tipoServidor, c.servidor, "/data", "/disco", "/VZK", "DUVURO", "ABC"),
            c.esperado);
}

// With a server the name is server, colon, data root, /VZK and the rest: type 2 joins the rest
// with slashes, types 0 and 1 with backslashes, and type 3 gives an empty name. Without a server,
// type 2 gives a plain path under /disco.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombresIB,
    ::testing::Values(CasoNombreIB{"Barras", 2, "srv", "srv:/data/VZK/DUVURO/DATOS/ABC.GDB"},
                      CasoNombreIB{"Windows", 0, "srv", "srv:/data/VZK\\DUVURO\\DATOS\\ABC.GDB"},
                      CasoNombreIB{"WindowsUno", 1, "srv", "srv:/data/VZK\\DUVURO\\DATOS\\ABC.GDB"},
                      CasoNombreIB{"OtroTipoSinNombre", 3, "srv", ""},
                      CasoNombreIB{"SinServidorFicheroLocal", 2, "", "/disco/VZK/DUVURO/DATOS/ABC.GDB"}),
    [](const auto& i) { return std::string(i.param.nombre); });

struct CasoNombreSQL {
  const char* nombre;
  bool remota;
  QString principal;
  QString bd;
  QString usuario;
  QString esperado;
};
void PrintTo(const CasoNombreSQL& c, std::ostream* os) { *os << c.nombre; }
class NombresSQL : public ::testing::TestWithParam<CasoNombreSQL> {};

TEST_P(NombresSQL, PorModo) {
  const CasoNombreSQL& c = GetParam();
  EXPECT_EQ(TAplicacion::NombreBaseDatosSQL(c.remota, "DUVURO", c.principal, c.bd, c.usuario), c.esperado);
}

// The name is a prefix, the company code and the user. The prefix is CON for an own server and the
// program's name for a hosted one, so ABC with u7 gives CONABCu7 or DUVUROABCu7. A main program
// VZKGES gives the prefix GES and drops the user: GESABC.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombresSQL,
    ::testing::Values(CasoNombreSQL{"Propia", false, "", "0001", "", "CON0001"},
                      CasoNombreSQL{"Alojada", true, "", "0001", "u7", "DUVURO0001u7"},
                      CasoNombreSQL{"PropiaCodigoValido", false, "", "ABC", "", "CONABC"},
                      CasoNombreSQL{"AlojadaCodigoValido", true, "", "ABC", "u7", "DUVUROABCu7"},
                      CasoNombreSQL{"ConUsuarioAlojado", false, "", "ABC", "u7", "CONABCu7"},
                      CasoNombreSQL{"ProgramaPrincipal", false, "VZKGES", "ABC", "u7", "GESABC"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(PurgaTemporales, QuitaLosFicherosDeLaEmpresa) {
  QTemporaryDir dir;
  // EMP1 alone and emp1x.px check that the code is matched as a prefix, with nothing required
  // after it and without regard to case.
  const QStringList nombres = {"EMP1ABC.DB", "EMP1", "emp1x.px", "EMP2ABC.DB", "OTRO.DB"};
  for (const QString& n : nombres) {
    QFile f(dir.filePath(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QDir().mkpath(dir.filePath("EMP1SUB"));
  TAplicacion::PurgarTemporales(dir.path(), "EMP1");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), QStringList({"EMP2ABC.DB", "OTRO.DB"}));
  EXPECT_TRUE(QFileInfo(dir.filePath("EMP1SUB")).isDir()) << "folders are not purged";
  // An empty code purges nothing.
  TAplicacion::PurgarTemporales(dir.path(), "");
  // Every name begins with an empty prefix, so without a special case this call would delete the
  // two files left.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// The lock marker of the workstation.
QStringList Marcas(const QString& carpeta) { return QDir(carpeta).entryList({"*.LCK"}, QDir::Files); }

TEST_F(Conexion, LaAperturaPurgaLosTemporalesDeLaEmpresa) {
  a->TipoBD = 11;
  // Written before the opening, which must delete the file of EMP1 and leave the one of EMP2.
  raiz.Escribir("DUVURO/TEMP/EMP1006.DB", {"x"});
  raiz.Escribir("DUVURO/TEMP/EMP2006.DB", {"x"});
  a->ConectarBaseDatos();
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta("DUVURO/TEMP/EMP1006.DB")));
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta("DUVURO/TEMP/EMP2006.DB")));
}

// A marker that cannot be written is told once a session, naming its file.
TEST_F(Conexion, UnaMarcaQueNoSePuedeGrabarSeDiceUnaVez) {
  a->TipoBD = 11;
  // Only the marker is made to fail; other files still get an ordinary QSaveFile, so the opening
  // itself can go on.
  EstablecerFabricaFicheroSeguro([](const QString& fichero) -> std::unique_ptr<QSaveFile> {
    if (fichero.endsWith(QStringLiteral(".LCK"))) return std::make_unique<TFicheroQueFalla>(fichero, 3);
    return std::make_unique<QSaveFile>(fichero);
  });
  Mensajes().Limpiar();
  a->ConectarBaseDatos();
  a->ConectarBaseDatos();
  // The factory is not part of the fixture, so it is put back before the checks and later tests.
  EstablecerFabricaFicheroSeguro(nullptr);
  const QString propia = "EMP1_" + NombrePuestoMarca() + "_" + QString::number(QCoreApplication::applicationPid()) + ".LCK";
  // Two openings, one message. The text before the bar is the heading and the part after it is
  // empty here.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"No se puede grabar el fichero " + QDir(a->RutaDatos).filePath(propia) + "|"});
  EXPECT_EQ(Marcas(a->RutaDatos), QStringList());
}

TEST_F(Conexion, MarcaDePuestoMientrasLaEmpresaEstaAbierta) {
  a->TipoBD = 11;
  a->ConectarBaseDatos();
  const QString carpeta = a->RutaDatos;
  // A marker's name is the company code, the workstation and the process number, so two processes
  // on one machine do not share a marker.
  const QString propia = "EMP1_" + NombrePuestoMarca() + "_" + QString::number(QCoreApplication::applicationPid()) + ".LCK";
  EXPECT_EQ(Marcas(carpeta), QStringList({propia}));
  EXPECT_TRUE(MarcaPuestoViva(QDir(carpeta).filePath(propia)));
  EXPECT_EQ(MarcasPuestoVivas(carpeta, "EMP1"), QStringList({QDir(carpeta).filePath(propia)}));
  // Opening again replaces it; the exit removes it.
  a->ConectarBaseDatos();
  // Still one file: the same process opens the same company, so the name is the same.
  EXPECT_EQ(Marcas(carpeta), QStringList({propia}));
  a.reset();
  EXPECT_EQ(Marcas(carpeta), QStringList());
}

TEST_F(Conexion, MarcaDejadaPorUnaCaidaSeReconoce) {
  a->TipoBD = 11;
  a->ConectarBaseDatos();
  const QString carpeta = a->RutaDatos;
  // Removes this application's own marker, so that the folder holds only the markers written
  // below.
  a.reset();
  // A process of this workstation that has ended.
  QProcess p;
  p.start("true", {});
  ASSERT_TRUE(p.waitForFinished());
  // QProcess reports 0 once its process has ended, and then 999999 is used as the number.
  const qint64 muerto = p.processId() > 0 ? p.processId() : 999999;
  const QString puesto = NombrePuestoMarca();
  auto escribir = [&](const QString& nombre, const QStringList& lineas) {
    EscribirLineasFichero(QDir(carpeta).filePath(nombre), lineas, false);
    return QDir(carpeta).filePath(nombre);
  };
  const QString caida = escribir("EMP1_" + puesto + "_1.LCK", {"PUESTO=" + puesto, "PROCESO=" + QString::number(muerto)});
  // The process number is that of this running test, so it alone would look alive; the different
  // ARRANQUE value is what makes the marker stale.
  const QString arranque = escribir("EMP1_" + puesto + "_2.LCK",
                                    {"PUESTO=" + puesto,
                                     "PROCESO=" + QString::number(QCoreApplication::applicationPid()),
                                     "ARRANQUE=otro-arranque"});
  // Process 1 means nothing here: numbers from another machine cannot be looked up, so the marker
  // counts as alive.
  const QString otroPuesto = escribir("EMP1_OTRO_3.LCK", {"PUESTO=OTRO", "PROCESO=1"});
  EXPECT_FALSE(MarcaPuestoViva(caida));
  EXPECT_FALSE(MarcaPuestoViva(arranque)) << "written before the machine last started";
  EXPECT_TRUE(MarcaPuestoViva(otroPuesto)) << "another workstation cannot be checked";
  EXPECT_EQ(MarcasPuestoVivas(carpeta, "EMP1"), QStringList({otroPuesto}));
  // The next opening removes this workstation's stale markers.
  TAplicacion b;
  // A second application is prepared by hand, repeating the steps of SetUp that this opening
  // needs.
  b.LocalizarDiscoPrograma();
  b.BuscarRutaRaiz();
  b.DiscoDatos = b.DiscoPrograma;
  b.RutaTemporales = raiz.Ruta("DUVURO/TEMP");
  b.RutaTemporalesC = raiz.Ruta("DUVURO/TEMP/C");
  b.BDatos = "EMP1";
  b.TipoBD = 11;
  b.ConectarBaseDatos();
  EXPECT_FALSE(QFileInfo::exists(caida));
  EXPECT_FALSE(QFileInfo::exists(arranque));
  EXPECT_TRUE(QFileInfo::exists(otroPuesto));
  // The two are the other workstation's marker and the one just written by this opening.
  EXPECT_EQ(MarcasPuestoVivas(carpeta, "EMP1").size(), 2);
}

}  // namespace

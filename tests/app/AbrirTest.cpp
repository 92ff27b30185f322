// Opening a company from a fresh installation root with the shipped files:
// start-up, login, company choice and opening without a window, and the
// opening's own rules (caption, currency, password, partial opening).

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <memory>

#include "app/Aplicacion.h"
#include "app/MenuAcceso.h"
#include "data/ClaveEmpresa.h"
#include "data/ClavesUsuario.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

// Separator of the fields in the registry and in the field catalogue. Entries are built and split
// with the same character.
const QString Y = QString(QChar(0x00FF));

// A registry entry: name, address, postcode, town, province, tax id,
// password (plain, stored encoded), currency, users, structure mark.
QString Entrada(const QString& bd, const QString& nombre, const QString& pos = "0", const QString& pob = "Madrid",
                const QString& clave = QString(), const QString& mon = "2", const QString& est = QString()) {
  // The join yields twelve items counted from 0: the password is item 6, the currency 7 and the
  // structure mark 9. Tests that split an entry after its "=" rely on these positions.
  return QStringLiteral("BD") + bd + '=' +
         QStringList({nombre, "Calle 1", pos, pob, "Madrid", "B12345678", CodificarClave(clave), mon, "", est, "", ""})
             .join(Y);
}

// Rows of a table of a local-engine file, read through its own connection.
int ContarFilas(const QString& fichero, const QString& sql) {
  // The result stays at -1 when the file cannot be opened or the query fails, for instance on a
  // table that does not exist, which keeps a failure apart from a real count of 0.
  const QString nombre = QStringLiteral("lectura_pruebas_abrir");
  int n = -1;
  {
    // Database and query live in an inner block because Qt wants no object using a connection left
    // when removeDatabase is called.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(fichero);
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(sql) && q.next()) n = q.value(0).toInt();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return n;
}

// Each test works on its own copy of the installation. The files on disk outlive a restart of the
// application inside a test, and so do the scripted window and dialogs with what they have
// recorded.
class Abrir : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    programa = raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK"));
  }
  void TearDown() override {
    // The application goes first, then the local connections, so that no database file is still
    // open when the temporary root is destroyed.
    a.reset();
    CerrarConexionesLocales();
  }
  // A new start of the program: start-up, login and company choice.
  void Arrancar(const QStringList& entradas = {}) {
    // Without entries the registry stays as the last opening left it, which is how a second start
    // sees the earlier changes. With entries, the shipped lines starting with BD are replaced by
    // the given ones; the list starts from the copy taken in SetUp, so earlier rewrites of the
    // file are dropped.
    if (!entradas.isEmpty()) {
      QStringList l;
      for (const QString& linea : programa)
        if (!linea.startsWith(QLatin1String("BD"))) l << linea;
      raiz.Escribir(QStringLiteral("DUVURO/DUVURO.VZK"), l + entradas);
    }
    // The previous application and its connections have to be gone before the new one starts on
    // the same files.
    a.reset();
    CerrarConexionesLocales();
    a = std::make_unique<TAplicacion>();
    // Window, system information and dialogs are put in place before start-up and login, which are
    // the next calls.
    a->EstablecerVentanaPrincipal(&ventana);
    a->InformacionSistema = &sistema;
    a->Dialogos = &dialogos;
    ventana.titulo = QStringLiteral("Contabilidad");
    // These calls return false when all went well, as Abrir does. An ASSERT inside a helper leaves
    // just the helper, so the test goes on after a failure here.
    ASSERT_FALSE(a->Inicializar());
    ASSERT_FALSE(a->GestionarUsuarios());
  }
  // The database common to the companies: these tests find the users in VZK002, the log of
  // accesses in VZK006 and the programs denied to a user in VZK010.
  QString Comun() const { return raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK/VZK.db3")); }

  TRaizTemporal raiz;
  QStringList programa;
  TVentanaGuionada ventana;
  TSistemaGuionado sistema;
  TDialogosGuionados dialogos;
  std::unique_ptr<TAplicacion> a;
};

// Two starts on the same root: the first creates the tables without any user, the second logs in
// with the user added in between and finds the structure mark already cleared.
TEST_F(Abrir, PrimerArranqueDeLaInstalacionMinima) {
  // The shipped installation registers one company marked for the check.
  ASSERT_TRUE(programa.join('\n').contains(QStringLiteral("BDDEMO=")));
  Arrancar();
  // With no users registered nobody is asked to log in, and the user number stays at -1.
  EXPECT_EQ(a->NumeroUsuario, -1);
  EXPECT_TRUE(dialogos.peticionesUsuario.isEmpty());
  // Returns how many companies there are; being the sole one, DEMO is also left chosen.
  ASSERT_EQ(a->LeerBasesdeDatos(), 1);
  EXPECT_EQ(a->BDatos, QStringLiteral("DEMO"));
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(a->YaAbierta);
  // The mark in the entry asked for the check of the structure. The opening then clears it in the
  // registry, so the second start below expects false.
  EXPECT_TRUE(a->ChequearEstructura);
  // Tables from the catalogue, the entry date and the mark cleared.
  const QString datos = raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO/DEMO.db3"));
  EXPECT_GT(ContarFilas(datos, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 0);
  EXPECT_EQ(raiz.Leer(QStringLiteral("DUVURO/DATOS/DEMO/DEMOENT.TXT")), QStringList({"20240315"}));
  // The seven characters skipped are "BDDEMO="; item 9 of the rest is the structure mark.
  for (const QString& l : raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK"))) {
    if (l.startsWith(QLatin1String("BDDEMO="))) {
      EXPECT_TRUE(l.mid(7).split(Y).value(9).isEmpty()) << l.toStdString();
    }
  }
  EXPECT_TRUE(ventana.titulo.contains(QStringLiteral("[DEMO] ")));
  // The ribbon is the menu by default: no utilities menu in the tree.
  ASSERT_TRUE(a->MenuoRibbon);
  EXPECT_TRUE(ventana.llamadas.contains(QStringLiteral("Ribbon visible 1")));
  ASSERT_NE(a->MenuAcceso, nullptr);
  EXPECT_EQ(a->CDSFicheros, nullptr);
  EXPECT_NE(a->CDSCampos, nullptr);

  // Second start: one user with a password logs in; the access log holds
  // the entry.
  ASSERT_GT(ContarFilas(Comun(), QStringLiteral("SELECT COUNT(*) FROM VZK002")), -1);
  {
    const QString nombre = QStringLiteral("usuarios_pruebas_abrir");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
      db.setDatabaseName(Comun());
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      q.prepare(QStringLiteral("INSERT INTO VZK002 (COD, NOM, CLA) VALUES (1, 'Ana', ?)"));
      // The table keeps the hash of the password; the login is given the plain text and must match
      // it.
      q.addBindValue(CalcularHashClave(QStringLiteral("pw")));
      ASSERT_TRUE(q.exec());
      db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
  }
  // One scripted attempt, user 1 with the right password, has to be in place before the restart,
  // since the login happens inside Arrancar.
  dialogos.intentos = {{1, QStringLiteral("pw")}};
  Arrancar();
  EXPECT_EQ(dialogos.peticionesUsuario.size(), 1);
  EXPECT_EQ(a->NumeroUsuario, 1);
  ASSERT_EQ(a->LeerBasesdeDatos(), 1);
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  EXPECT_FALSE(a->ChequearEstructura);
  EXPECT_EQ(a->NombreUsuario, QStringLiteral("Ana"));
  EXPECT_TRUE(ventana.titulo.endsWith(QStringLiteral("USUARIO: 1. Ana")));
  // In the log, type 1 is a company opened and type 2 a company password refused; the other test
  // on the log looks at both.
  EXPECT_EQ(ContarFilas(Comun(), QStringLiteral("SELECT COUNT(*) FROM VZK006 WHERE TIP = 1 AND USU = 1")), 1);
}

TEST_F(Abrir, PrimerArranqueEnFirebird) {
  PrepararFirebirdPruebas();
  // The engine is chosen in the installation file, so it is written before the start. Its value 2
  // reads as 12 in TipoBD.
  raiz.Escribir(QStringLiteral("INSTALL.VZK"), {"TIPOBD=2"});
  Arrancar();
  ASSERT_EQ(a->TipoBD, 12);
  ASSERT_EQ(a->LeerBasesdeDatos(), 1);
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  ASSERT_NE(a->BasedeDatosIB, nullptr);
  // The system flag at 0 leaves out Firebird's own relations, and the prefix keeps those of this
  // company.
  const auto tablas = a->BasedeDatosIB->Ejecutar(
      QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 AND RDB$RELATION_NAME STARTING WITH 'DEMO'"));
  ASSERT_EQ(tablas.Filas.size(), 1);
  EXPECT_GT(tablas.Filas[0][0].toInt(), 0);
  // The data folder of a Firebird installation holds every company's file.
  EXPECT_EQ(raiz.Leer(QStringLiteral("DUVURO/DATOS/DEMOENT.TXT")), QStringList({"20240315"}));
  for (const QString& l : raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK"))) {
    if (l.startsWith(QLatin1String("BDDEMO="))) {
      EXPECT_TRUE(l.mid(7).split(Y).value(9).isEmpty()) << l.toStdString();
    }
  }
}

TEST_F(Abrir, ConElMenuClasicoLaVentanaRecibeElMenuConLasUtilidades) {
  Arrancar({Entrada("ABC", "Empresa A")});
  // Set after the start and before the opening, which is when the menu is built and handed to the
  // window.
  a->MenuoRibbon = false;
  a->LeerBasesdeDatos();
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  EXPECT_EQ(ventana.menu, a->MenuAcceso);
  ASSERT_GT(a->MenuAcceso->Raiz.Count(), 0);
  // The utilities are the last branch of the root, after the menus of the program.
  EXPECT_EQ(a->MenuAcceso->Raiz.Items(a->MenuAcceso->Raiz.Count() - 1)->Caption, QStringLiteral("Procesos"));
  EXPECT_TRUE(ventana.llamadas.contains(QStringLiteral("Botones ")));
}

TEST_F(Abrir, DosAperturasSeguidasDejanUnaSolaParteEntreCorchetes) {
  // The second field of this line is the version shown in the caption, so the file has to exist
  // before the start.
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"), {"Contabilidad,2.5.1,,"});
  Arrancar({Entrada("ABC", "Empresa A"), Entrada("XYZ", "Empresa X")});
  ASSERT_TRUE(a->SalidaBasedeDatos(QStringLiteral("ABC")));
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  EXPECT_EQ(ventana.titulo, QStringLiteral("Contabilidad. 2.5.1 [ABC] Empresa A ") + a->TextoVersion);
  // The second company is opened by the same application on the caption left by the first. The
  // text in brackets must be replaced: appending it would leave both [ABC] and [XYZ] in the title.
  ASSERT_TRUE(a->SalidaBasedeDatos(QStringLiteral("XYZ")));
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  EXPECT_EQ(ventana.titulo, QStringLiteral("Contabilidad. 2.5.1 [XYZ] Empresa X ") + a->TextoVersion);
  EXPECT_TRUE(a->RutaDatos.endsWith(QStringLiteral("XYZ")));
  EXPECT_TRUE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/XYZ/XYZENT.TXT"))));
}

// An entry left unknown by this workstation's last session on a company
// (kept in its file: the header's file, the attachment's number, the
// header's firma, the description and the key, each percent-encoded): the
// opening of that company takes it up, still unknown here, and the user
// is told which entry will be told at the next opening when the company
// is changed and when the program closes; the file keeps it, and another
// company names none.
TEST_F(Abrir, UnAsientoDesconocidoDelPuestoSeRecuerdaAlCambiarDeEmpresaYAlCerrar) {
  Arrancar({Entrada("ABC", "Empresa A"), Entrada("XYZ", "Empresa X")});
  const QString descripcion = QStringLiteral("de fecha 01/06/2015, concepto \"Cobro = 1; 2\" e importe 121,00");
  const QString aviso = QStringLiteral("No se sabe todavía si el asiento %1 se ha grabado: se le dirá la próxima vez "
                                       "que abra la empresa en este puesto; no lo vuelva a introducir antes|")
                            .arg(descripcion);
  // The company is chosen first because the name of the file depends on it.
  ASSERT_TRUE(a->SalidaBasedeDatos(QStringLiteral("ABC")));
  const QString fichero = a->FicheroAsientosSinRespuesta();
  ASSERT_FALSE(fichero.isEmpty());
  EXPECT_TRUE(fichero.contains(QStringLiteral("ABC")));
  // Seven fields, each percent-encoded before joining. The description itself holds "=", ";" and
  // quotes, which would otherwise be taken for separators.
  QStringList linea;
  for (const QString& parte : {QStringLiteral("6"), QStringLiteral("77"), QStringLiteral("0"), descripcion,
                               QStringLiteral("2015"), QStringLiteral("TR"), QStringLiteral("1")})
    linea << QString::fromLatin1(QUrl::toPercentEncoding(parte));
  const QStringList lineas{QStringLiteral("ASIENTO=") + linea.join(';') + ';'};
  // The company has not been opened yet, so its folder may not exist.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(fichero).absolutePath()));
  {
    // The inner block closes the file, and so writes it out, before the opening reads it.
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((lineas.first() + QStringLiteral("\r\n")).toUtf8());
  }
  Mensajes().Limpiar();
  // The entry is still unknown, so the opening takes it into the list without a message.
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(AsientosSinRespuesta(), QStringList{descripcion});

  // Leaving ABC brings the warning once and empties the list. With XYZ open the closing handler
  // has nothing to tell.
  ASSERT_TRUE(a->SalidaBasedeDatos(QStringLiteral("XYZ")));
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList{aviso});
  EXPECT_TRUE(AsientosSinRespuesta().isEmpty());
  Mensajes().Limpiar();
  ASSERT_TRUE(ventana.alCerrar);
  ventana.alCerrar();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();

  // Going back to ABC reads the entry again from its file, which the change of company did not
  // touch. Messages are cleared after the opening so that the ones checked come from the closing.
  ASSERT_TRUE(a->SalidaBasedeDatos(QStringLiteral("ABC")));
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  Mensajes().Limpiar();
  ventana.alCerrar();
  EXPECT_EQ(Mensajes().Textos(), QStringList{aviso});
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file must be the same to the last byte, since the next opening on this workstation depends
  // on it.
  EXPECT_EQ(QString::fromUtf8(f.readAll()), lineas.first() + QStringLiteral("\r\n"));
  // The list of unanswered entries is kept by free functions, not by the application object, so it
  // is let go here and not left to TearDown.
  AbrirAsientosSinRespuesta(QString());
}

// One company entry and what opening it must give. The field antes is the currency set beforehand,
// which shows whether the opening changed it.
struct CasoEmpresa {
  const char* nombre;
  const char* mon;
  const char* pos;
  TMoneda antes;
  TMoneda moneda;
  const char* poblacion;
};

// Joins the start-up helpers of Abrir with a parameter, so every case begins from a fresh
// installation.
class DatosEmpresa : public Abrir, public ::testing::WithParamInterface<CasoEmpresa> {};

TEST_P(DatosEmpresa, MonedaYPoblacion) {
  const CasoEmpresa& c = GetParam();
  Arrancar({Entrada("ABC", "Empresa A", QString::fromLatin1(c.pos), "Barcelona", QString(),
                    QString::fromLatin1(c.mon))});
  a->LeerBasesdeDatos();
  // Set after the companies are read and before the opening, so the currency checked below is the
  // one the opening leaves.
  a->Moneda = c.antes;
  ASSERT_FALSE(a->Abrir(true)) << a->MensajeProceso.toStdString();
  EXPECT_EQ(a->Moneda, c.moneda);
  EXPECT_EQ(a->Poblacion, QString::fromUtf8(c.poblacion));
  EXPECT_EQ(a->Empresa, QStringLiteral("Empresa A"));
  EXPECT_EQ(a->Cif, QStringLiteral("B12345678"));
}

// Codes 0, 2 and the unreadable X end in euros, 1 in pesetas, and 5 ends in the pesetas set
// beforehand. A postcode is padded to five digits before the town, 8001 giving "08001 Barcelona",
// while a postcode of 0 adds nothing.
INSTANTIATE_TEST_SUITE_P(Abrir, DatosEmpresa,
                         ::testing::Values(CasoEmpresa{"Pesetas", "1", "0", MoEuros, MoPesetas, "Barcelona"},
                                           CasoEmpresa{"CeroEuros", "0", "8001", MoPesetas, MoEuros, "08001 Barcelona"},
                                           CasoEmpresa{"DosEuros", "2", "28001", MoPesetas, MoEuros,
                                                       "28001 Barcelona"},
                                           CasoEmpresa{"TextoEuros", "X", "0", MoPesetas, MoEuros, "Barcelona"},
                                           CasoEmpresa{"CincoSinCambio", "5", "0", MoPesetas, MoPesetas,
                                                       "Barcelona"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Opening with true identifies the company and sets the caption, but loads no catalogues, builds
// no menu and writes no entry date. The password is still asked for, and the structure mark is
// still cleared.
TEST_F(Abrir, SoloAbrirPideLaClaveYLimpiaLaMarcaSinCatalogosNiFicheroDeEntrada) {
  Arrancar({Entrada("ABC", "Empresa A", "0", "Madrid", "CLAVE1", "2", "*")});
  a->LeerBasesdeDatos();
  ventana.contrasenasValidas = {true};
  ASSERT_FALSE(a->Abrir(true)) << a->MensajeProceso.toStdString();
  EXPECT_EQ(ventana.contrasenasPedidas, QList<int>({0}));
  // The registry holds the password encoded; after the opening the application has it in plain
  // form.
  EXPECT_EQ(a->Contrasena, QStringLiteral("CLAVE1"));
  EXPECT_TRUE(ventana.titulo.contains(QStringLiteral("[ABC] Empresa A")));
  EXPECT_EQ(a->CDSFicheros, nullptr);
  EXPECT_EQ(a->CDSCampos, nullptr);
  EXPECT_EQ(a->MenuAcceso->Raiz.Count(), 0);
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/ABC/ABCENT.TXT"))));
  int entradas = 0;
  for (const QString& l : raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")))
    if (l.startsWith(QLatin1String("BDABC="))) {
      ++entradas;
      const QStringList items = l.mid(6).split(Y);
      // Rewriting the entry must keep its twelve items, the empty ones at the end included, or
      // later readers would find fields out of place.
      EXPECT_EQ(items.size(), 12);
      EXPECT_TRUE(items.value(9).isEmpty());
      EXPECT_EQ(items.value(0), QStringLiteral("Empresa A"));
    }
  // The entry is rewritten once, not dropped nor doubled.
  EXPECT_EQ(entradas, 1);
}

// A refusal returns true like any failed opening but leaves MensajeProceso empty;
// ContrasenaRechazada is what tells the two apart. The password is asked for before anything is
// created, so neither the database nor the entry-date file may exist afterwards.
TEST_F(Abrir, UnaClaveRechazadaDetieneLaAperturaSinCrearNada) {
  Arrancar({Entrada("ABC", "Empresa A", "0", "Madrid", "CLAVE1", "2", "*")});
  a->LeerBasesdeDatos();
  ventana.contrasenasValidas = {false};
  EXPECT_TRUE(a->Abrir(false));
  EXPECT_TRUE(a->ContrasenaRechazada);
  EXPECT_TRUE(a->MensajeProceso.isEmpty());
  EXPECT_TRUE(ventana.terminada);
  EXPECT_FALSE(a->YaAbierta);
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/ABC/ABC.db3"))));
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/ABC/ABCENT.TXT"))));
  EXPECT_EQ(a->CDSFicheros, nullptr);
}

// With no main window to ask it, a company's password is never taken as
// given.
TEST_F(Abrir, ConClaveYSinVentanaPrincipalNoSeAbre) {
  Arrancar({Entrada("ABC", "Empresa A", "0", "Madrid", "CLAVE1", "2", "*")});
  a->LeerBasesdeDatos();
  // The window is there for the start and taken away just before the opening. The result equals a
  // refused password, and the scripted window must have received no request.
  a->EstablecerVentanaPrincipal(nullptr);
  EXPECT_TRUE(a->Abrir(false));
  EXPECT_TRUE(a->ContrasenaRechazada);
  EXPECT_FALSE(a->YaAbierta);
  EXPECT_TRUE(ventana.contrasenasPedidas.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/ABC/ABC.db3"))));
}

TEST_F(Abrir, LaClaveRechazadaQuedaEnElHistoricoDeAccesos) {
  // A first start creates the common database's tables.
  Arrancar();
  a->LeerBasesdeDatos();
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  {
    const QString nombre = QStringLiteral("usuarios_pruebas_abrir");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
      db.setDatabaseName(Comun());
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      // A user without a password: the restart below ends with user 3 although no login attempt
      // has been scripted.
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO VZK002 (COD, NOM, CLA) VALUES (3, 'Luis', '')")));
      db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
  }
  Arrancar({Entrada("ABC", "Empresa A", "0", "Madrid", "CLAVE1")});
  ASSERT_EQ(a->NumeroUsuario, 3);
  a->LeerBasesdeDatos();
  ventana.contrasenasValidas = {false};
  EXPECT_TRUE(a->Abrir(false));
  // The refusal is logged with user and company.
  EXPECT_EQ(ContarFilas(Comun(), QStringLiteral("SELECT COUNT(*) FROM VZK006 WHERE TIP = 2 AND USU = 3 AND BDAT = 'ABC'")),
            1);
  // No successful access appears either: the first opening of this test was made before there was
  // a user, and it left no such line.
  EXPECT_EQ(ContarFilas(Comun(), QStringLiteral("SELECT COUNT(*) FROM VZK006 WHERE TIP = 1")), 0);
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/ABC/ABC.db3"))));
}

// The payroll program with its docked programs, from the shipped files of
// the accounting program under the payroll program's names.
class AbrirNominas : public Abrir {
 protected:
  // Copies the five catalogues and the registry under the other program's names. A docked program
  // is recognised by its own menu catalogue, here a file with one empty line; rhf decides whether
  // the second one has it.
  void Instalar(bool rhf) {
    for (const char* s : {"_R", "_F", "_C", "_O", "_V"}) {
      const QString sufijo = QString::fromLatin1(s);
      raiz.Escribir("DUVUVU/CONFIG/DUVUVU" + sufijo + ".VZK", raiz.Leer("DUVURO/CONFIG/DUVURO" + sufijo + ".VZK"));
    }
    raiz.Escribir(QStringLiteral("DUVUVU/DUVUVU.VZK"), raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")));
    raiz.Escribir(QStringLiteral("DUVUVU/CONFIG/VZKRHG_R.VZK"), {QString()});
    if (rhf) raiz.Escribir(QStringLiteral("DUVUVU/CONFIG/VZKRHF_R.VZK"), {QString()});
  }
  // Like Arrancar, but the program name is set before start-up, because the configuration read
  // there is the one under that name. It also chooses the company, so the tests can go straight to
  // the opening.
  void ArrancarNominas() {
    a.reset();
    CerrarConexionesLocales();
    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVUVU");
    a->EstablecerVentanaPrincipal(&ventana);
    a->InformacionSistema = &sistema;
    a->Dialogos = &dialogos;
    ASSERT_FALSE(a->Inicializar());
    ASSERT_FALSE(a->GestionarUsuarios());
    ASSERT_EQ(a->LeerBasesdeDatos(), 1);
  }
};

TEST_F(AbrirNominas, LosProgramasAcopladosConSuCatalogoDeMenus) {
  Instalar(false);
  ArrancarNominas();
  a->EsQuirvo = true;
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  // Formación has no menu catalogue: only Gestión de Personal is docked.
  ASSERT_EQ(ventana.pestanas.size(), 2);
  EXPECT_TRUE(ventana.pestanas[0].startsWith(QStringLiteral("PROGRAMADUVUVU|")));
  EXPECT_EQ(ventana.pestanas[1], QStringLiteral("PROGRAMAVZKRHG|Gestión de Personal"));
  EXPECT_EQ(a->ApliNudos[1], QStringLiteral("VZKRHG"));
  EXPECT_EQ(a->NumeroNudos, 99);
}

// The same installation is opened twice, without users and then with a user denied one program, so
// the missing tab can come from nothing but that denial. The first opening also creates the common
// tables that the inserts need.
TEST_F(AbrirNominas, UnModuloNegadoAlUsuarioNoSeAcopla) {
  Instalar(true);
  ArrancarNominas();
  a->EsQuirvo = true;
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  EXPECT_EQ(ventana.pestanas.size(), 3) << "both docks without restrictions";
  {
    const QString nombre = QStringLiteral("modulos_pruebas_abrir");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
      db.setDatabaseName(Comun());
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO VZK002 (COD, NOM, CLA) VALUES (3, 'Luis', '')")));
      // A row in this table denies the program to the user: user 3 is left without VZKRHF.
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO VZK010 (USU, PRO) VALUES (3, 'VZKRHF')")));
      db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
  }
  // The scripted window survives the restart, and without this the three tabs of the first opening
  // would be counted again.
  ventana.pestanas.clear();
  ArrancarNominas();
  ASSERT_EQ(a->NumeroUsuario, 3);
  a->EsQuirvo = true;
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  ASSERT_EQ(ventana.pestanas.size(), 2);
  EXPECT_EQ(ventana.pestanas[1], QStringLiteral("PROGRAMAVZKRHG|Gestión de Personal"));
}

TEST_F(Abrir, UnaEmpresaBorradaEntretantoNoSeAbre) {
  Arrancar({Entrada("ABC", "Empresa A")});
  a->LeerBasesdeDatos();
  // Stands for a company that left the registry after being chosen: the code matches no entry. The
  // user is told through a message, and MensajeProceso stays empty.
  a->BDatos = QStringLiteral("QQQ");
  EXPECT_TRUE(a->Abrir(false));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Base de datos inexistente|"}));
  EXPECT_TRUE(a->MensajeProceso.isEmpty());
}

}  // namespace

namespace {

// The folder's files other than the workstation's own markers.
QStringList FicherosBase(const QString& Carpeta) {
  // Matching ".db3" anywhere in the name also catches a temporary DEMO.db3.nueva and the side
  // files SQLite puts next to a database. A folder that does not exist gives an empty list.
  QStringList r;
  for (const QString& f : QDir(Carpeta).entryList(QDir::Files | QDir::Hidden))
    if (f.contains(QLatin1String(".db3"), Qt::CaseInsensitive)) r << f;
  return r;
}

// A first opening whose table creation fails half-way (a late file of the
// field catalogue names one column twice, which the engine refuses) leaves
// no company file; once the catalogue is mended the next opening makes the
// file whole.
TEST_F(Abrir, UnaPrimeraAperturaFallidaNoDejaFicheroDeEmpresa) {
  // The catalogue is broken by repeating the line of field GRU of file 415 with field number 99 in
  // place of 2, so the same column name comes twice.
  const QString campos = QStringLiteral("DUVURO/CONFIG/DUVURO_C.VZK");
  const QStringList buenos = raiz.Leer(campos);
  QStringList malos;
  for (const QString& l : buenos) {
    malos << l;
    if (l.startsWith(QStringLiteral("415") + Y + QStringLiteral("2") + Y + QStringLiteral("GRU") + Y))
      malos << QString(l).replace(QStringLiteral("415") + Y + QStringLiteral("2") + Y,
                                  QStringLiteral("415") + Y + QStringLiteral("99") + Y);
  }
  // Exactly one line must have been added; if the catalogue no longer held that field, the test
  // would run on a good file and prove nothing.
  ASSERT_EQ(malos.size(), buenos.size() + 1);
  raiz.Escribir(campos, malos);
  Arrancar();
  ASSERT_EQ(a->LeerBasesdeDatos(), 1);
  const QString carpeta = raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"));
  // A failure while creating the tables leaves Abrir as an exception, not as a true result, and
  // MensajeProceso keeps the reason.
  EXPECT_ANY_THROW(a->Abrir(false));
  // It stopped at that file, after the files before it were made.
  EXPECT_TRUE(a->MensajeProceso.contains(QStringLiteral("415"))) << a->MensajeProceso.toStdString();
  // The engine's own text confirms that the repeated column caused the failure.
  EXPECT_TRUE(a->MensajeProceso.contains(QStringLiteral("duplicate"), Qt::CaseInsensitive))
      << a->MensajeProceso.toStdString();
  EXPECT_TRUE(FicherosBase(carpeta).isEmpty()) << FicherosBase(carpeta).join(' ').toStdString();

  // A temporary file left by an opening that was killed is no obstacle.
  ASSERT_TRUE(QDir().mkpath(carpeta));
  {
    // The leftover holds plain text, not a database, so the next opening has to discard it;
    // building on it would fail.
    QFile resto(carpeta + QStringLiteral("/DEMO.db3.nueva"));
    ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
    resto.write("restos de una apertura interrumpida");
  }
  raiz.Escribir(campos, buenos);
  Arrancar();
  ASSERT_EQ(a->LeerBasesdeDatos(), 1);
  ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
  // An exact list: the final file is there, and the temporary one with its side files is gone.
  EXPECT_EQ(FicherosBase(carpeta), QStringList{QStringLiteral("DEMO.db3")});
  const QString datos = carpeta + QStringLiteral("/DEMO.db3");
  EXPECT_GT(ContarFilas(datos, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 0);
  // The connection goes on, on the named file: what is written now is there.
  ASSERT_NE(a->BasedeDatos, nullptr);
  // Written through the application's connection and read back through a separate one by file
  // name. If the application were still working on another file, the count would be 0.
  a->BasedeDatos->Conexion()->Ejecutar(QStringLiteral("CREATE TABLE PRUEBA_TRAS_ABRIR (X INTEGER)"));
  EXPECT_EQ(ContarFilas(datos, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name='PRUEBA_TRAS_ABRIR'")),
            1);
}

}  // namespace

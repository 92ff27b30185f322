// Locating the other family programs' databases and opening their files
// by number; the program-code table.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/Firebird.h"
#include "platform/db/TablaSQL.h"
#include "support/BaseDatosPrueba.h"

namespace {
const QChar Y(0x00FF);

class Programas : public ::testing::Test {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->RutaRaiz = "/VZK";
    a->DiscoPrograma = disco.path();
    a->TipoBD = 11;
  }
  void TearDown() override {
    a.reset();
    CerrarConexionesLocales();
  }
  QString Ruta(const QString& resto) const { return disco.path() + "/VZK/" + resto; }
  void Carpeta(const QString& resto) const { QDir().mkpath(Ruta(resto)); }
  QTemporaryDir disco;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(Programas, VarianteEncontradaYLuegoOtraPedidaNo) {
  // Program 21's second variant holds the company.
  Carpeta("VZKG06/DATOS/EMP1");
  QString tipo;
  EXPECT_TRUE(a->BuscarAplicacion("VZKGES", disco.path(), "EMP1", tipo));
  EXPECT_EQ(tipo, "VZKG06");
  EXPECT_EQ(a->TipoAplicacion[21], "VZKG06");
  EXPECT_TRUE(a->ExisteAplicacion[21]);
  EXPECT_EQ(a->BDAPlicacion[21], "EMP1");
  EXPECT_EQ(a->DiscoAplicacion[21], disco.path());
  EXPECT_EQ(a->TipoBDAplicacion[21], 0);
  tipo = "VZKCPC";
  EXPECT_FALSE(a->BuscarAplicacion("VZKGES", disco.path(), "EMP1", tipo));
  EXPECT_EQ(tipo, "VZKCPC") << "changed on success only";
  EXPECT_FALSE(a->ExisteAplicacion[21]);
}

TEST_F(Programas, ProgramaDesconocidoNoCambiaNada) {
  a->ExisteAplicacion[8] = true;
  EXPECT_FALSE(a->BuscarAplicacion("VZKXXX", disco.path(), "EMP1"));
  EXPECT_TRUE(a->ExisteAplicacion[8]);
}

TEST_F(Programas, SinEmpresaBastaLaCarpetaDelPrograma) {
  Carpeta("DUVUVU");
  EXPECT_TRUE(a->BuscarAplicacion("DUVUVU", "", ""));
  EXPECT_EQ(a->DiscoAplicacion[1], disco.path()) << "an empty disk is the program's";
  EXPECT_EQ(a->BDAPlicacion[1], "");
  int slot = 0;
  a->AbrirFicheroAplicacion(1006, slot);
  EXPECT_EQ(a->IndiceFic[slot], 0) << "no company: its files open nothing";
}

TEST_F(Programas, CodigoDeEmpresaNoValidoNoSeEncuentra) {
  Carpeta("DUVURO/DATOS/..");
  for (const char* bd : {"..", "../DUVURO", "1AB", "a/b"}) EXPECT_FALSE(a->BuscarAplicacion("DUVURO", disco.path(), bd)) << bd;
}

TEST_F(Programas, TipoDeAccesoSegunElMotor) {
  Carpeta("DUVUVU/DATOS/EMP1");
  struct Caso {
    int tipoBD;
    bool remota;
    int pedido;
    int esperado;
  };
  for (const Caso& c : {Caso{11, false, 11, 0}, Caso{13, false, 1, 1}, Caso{13, false, 11, 11},
                        Caso{12, true, 11, 1}, Caso{13, true, 1, 1}}) {
    a->TipoBD = c.tipoBD;
    a->VersionRemota = c.remota;
    EXPECT_TRUE(a->BuscarAplicacion(c.pedido, "DUVUVU", disco.path(), "EMP1"));
    EXPECT_EQ(a->TipoBDAplicacion[1], c.esperado) << c.tipoBD << " " << c.pedido;
  }
}

TEST_F(Programas, FicherosDelProgramaLocalAbrenPorNumero) {
  Carpeta("VZKVZK/DATOS/VZK");
  TConexionBD* c = ConexionLocal(Ruta("VZKVZK/DATOS/VZK"), true);
  c->Ejecutar(SentenciaCrearTabla(mbLocal, "VZK006", {Definicion("COD", ftInteger), Definicion("TIP", ftInteger)},
                                  {"COD"}));
  c->Ejecutar("INSERT INTO VZK006 VALUES (?,?)", {1, 3});
  ASSERT_TRUE(a->BuscarAplicacion("VZKVZK", disco.path(), "VZK"));
  int slot = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(45006, slot));
  ASSERT_NE(a->Ficheros[slot], nullptr);
  EXPECT_EQ(a->Ficheros[slot]->TableName(), "VZK006");
  EXPECT_EQ(a->Claves[slot], "COD");
  EXPECT_EQ(a->Ficheros[slot]->FieldByName("TIP")->AsInteger(), 3);
}

TEST_F(Programas, FirebirdConectaLaBaseDelPrograma) {
  PrepararFirebirdPruebas();
  a->TipoBD = 12;
  EXPECT_FALSE(a->BuscarAplicacion("DUVURO", disco.path(), "EMP2")) << "no file yet";
  Carpeta("DUVURO/DATOS");
  CrearBaseDatosFirebird(Ruta("DUVURO/DATOS/EMP2.GDB"));
  {
    TIBDatabase otra;
    otra.setDatabaseName(Ruta("DUVURO/DATOS/EMP2.GDB"));
    otra.Open();
    otra.Ejecutar(SentenciaCrearTabla(mbFirebird, "EMP2006", {Definicion("COD", ftInteger)}, {"COD"}));
    otra.Ejecutar("INSERT INTO EMP2006 VALUES (?)", {41});
  }
  ASSERT_TRUE(a->BuscarAplicacion("DUVURO", disco.path(), "EMP2"));
  ASSERT_NE(a->BasedeDatosIBExt[8], nullptr);
  EXPECT_TRUE(a->BasedeDatosIBExt[8]->Connected());
  EXPECT_EQ(a->TransaccionExt[8]->DefaultDatabase, a->BasedeDatosIBExt[8]);
  int slot = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(8006, slot));
  ASSERT_NE(a->FicherosIB[slot], nullptr);
  EXPECT_EQ(a->FicherosIB[slot]->FieldByName("COD")->AsInteger(), 41);
}

// Looking up the same company again, as every opening and the company
// screens do, keeps one attachment to its database: a closed one is made
// again, an open one goes on, and none is left behind.
TEST_F(Programas, FirebirdLaMismaBaseBuscadaOtraVezNoDejaConexionesAbiertas) {
  PrepararFirebirdPruebas();
  a->TipoBD = 12;
  Carpeta("DUVURO/DATOS");
  CrearBaseDatosFirebird(Ruta("DUVURO/DATOS/EMP2.GDB"));
  const auto conexiones = [this] {
    TIBDatabase mirar;
    mirar.setDatabaseName(Ruta("DUVURO/DATOS/EMP2.GDB"));
    mirar.Open();
    return mirar.Ejecutar("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 "
                          "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION")
        .Filas.value(0)
        .value(0)
        .toInt();
  };
  for (int vuelta = 0; vuelta < 5; ++vuelta) {
    ASSERT_TRUE(a->BuscarAplicacion("DUVURO", disco.path(), "EMP2")) << vuelta;
    EXPECT_TRUE(a->BasedeDatosIBExt[8]->Connected());
    EXPECT_EQ(a->TransaccionExt[8]->DefaultDatabase, a->BasedeDatosIBExt[8]);
    EXPECT_EQ(conexiones(), 1) << vuelta;
    if (vuelta % 2 == 1) a->BasedeDatosIBExt[8]->Close();
  }
  a->BasedeDatosIBExt[8]->Close();
  EXPECT_EQ(conexiones(), 0);
}

TEST_F(Programas, FirebirdConLaCuentaDeAdministradorDeLaInstalacion) {
  // Located before any company is opened, as the login does.
  PrepararFirebirdPruebas();
  Carpeta("VZKVZK/DATOS");
  CrearBaseDatosFirebird(Ruta("VZKVZK/DATOS/VZK.GDB"));
  QFile install(Ruta("INSTALL.VZK"));
  ASSERT_TRUE(install.open(QIODevice::WriteOnly));
  install.write("USUARIOADMINIB=SYSDBA\r\nPASSWORDADMINIB=clave1\r\n");
  install.close();
  a->TipoBD = 12;
  ASSERT_TRUE(a->BuscarAplicacion("VZKVZK", disco.path(), "VZK"));
  EXPECT_TRUE(a->BasedeDatosIBExt[45]->Connected());
  EXPECT_EQ(a->UsuarioAdministradorIB, "SYSDBA");
  EXPECT_EQ(a->PasswordAdministradorIB, "clave1");
}

TEST_F(Programas, FirebirdEnModoAlojadoTomaElServidorDeLaInstalacion) {
  PrepararFirebirdPruebas();
  Carpeta("DUVURO/DATOS");
  QFile gdb(Ruta("DUVURO/DATOS/EMP2.GDB"));
  ASSERT_TRUE(gdb.open(QIODevice::WriteOnly));
  gdb.close();
  QFile install(Ruta("INSTALL.VZK"));
  ASSERT_TRUE(install.open(QIODevice::WriteOnly));
  install.write("SERVIDOR=127.0.0.1/1\r\nCARPETASERVIDOR=/data\r\n");
  install.close();
  a->TipoBD = 13;
  a->VersionRemota = true;
  a->TipoServidor = 2;
  a->ServidorClientServer = "otro";
  a->CarpetaInterbase = "/otra";
  EXPECT_THROW(a->BuscarAplicacion(12, "DUVURO", disco.path(), "EMP2"), ErrorBaseDatos) << "no server there";
  ASSERT_NE(a->BasedeDatosIBExt[8], nullptr);
  EXPECT_EQ(a->BasedeDatosIBExt[8]->DatabaseName(), "127.0.0.1/1:/data/VZK/DUVURO/DATOS/EMP2.GDB");
}

TEST_F(Programas, SqlServerSinEmpresaSinConexionYConConexionRechazada) {
  a->TipoBD = 13;
  EXPECT_TRUE(a->BuscarAplicacion("DUVURO", disco.path(), ""));
  EXPECT_EQ(a->ConexionSQLExt[8], nullptr);
  a->InstanciaClientServer = "127.0.0.1,1";
  EXPECT_FALSE(a->BuscarAplicacion("DUVURO", disco.path(), "EMP1"));
  EXPECT_FALSE(a->ExisteAplicacion[8]);
  EXPECT_EQ(a->ConexionSQLExt[8], nullptr);
}

TEST_F(Programas, AlojadaConAccesoRechazado) {
  QStringList pedidos;
  a->AccesoSaaS = [&](const QString& apl, const QString& u, const QString& p, const QString& bd) {
    pedidos << apl + "/" + u + "/" + p + "/" + bd;
    return TAplicacion::TAccesoSaaS{};
  };
  EXPECT_FALSE(a->BuscarAplicacion(4, "DUVURO", disco.path(), QStringList({"u7", "clave", "ABC"}).join(Y)));
  EXPECT_EQ(pedidos, QStringList({"DUVURO/u7/clave/ABC"}));
  EXPECT_EQ(a->TipoBDAplicacion[8], 13);
  EXPECT_EQ(a->BDAPlicacion[8], "ABC");
}

TEST_F(Programas, AlojadaAceptadaPeroSinConexionNoSeEncuentra) {
  a->AccesoSaaS = [](const QString&, const QString&, const QString&, const QString&) {
    TAplicacion::TAccesoSaaS r;
    r.Valido = 1;
    r.Servidor = "127.0.0.1,1";
    r.UserBD = "usr";
    r.PasswordBD = "pw";
    return r;
  };
  EXPECT_FALSE(a->BuscarAplicacion(4, "DUVURO", disco.path(), QStringList({"u7", "clave", "ABC"}).join(Y)));
  EXPECT_EQ(a->UsuarioClientServer, "usr");
  EXPECT_EQ(a->PasswordClientServer, "pw");
  EXPECT_EQ(a->ConexionSQLExt[8], nullptr);
  EXPECT_FALSE(a->ExisteAplicacion[8]);
}

TEST(AsignarAplicacion, MueveAnadeYEncuentra) {
  TAplicacion a;
  EXPECT_EQ(a.AsignarAplicacion("DUVURO", 20), 20);
  EXPECT_EQ(a.Aplicaciones[8], "");
  EXPECT_EQ(a.Aplicaciones[20], "DUVURO");
  EXPECT_EQ(a.NumeroAplicaciones, 46);
  EXPECT_EQ(a.AsignarAplicacion("DUVURO", 0), 20);
  EXPECT_EQ(a.AsignarAplicacion("VZKG06", 0), 21) << "a variant answers its program";
  EXPECT_EQ(a.AsignarAplicacion("VZKCS1", 0), 7);
  EXPECT_EQ(a.AsignarAplicacion("VZKNUE", 0), 47);
  EXPECT_EQ(a.NumeroAplicaciones, 47);
  EXPECT_EQ(a.AsignarAplicacion("VZKOTR", 60), 60);
  EXPECT_EQ(a.NumeroAplicaciones, 60);
}

}  // namespace

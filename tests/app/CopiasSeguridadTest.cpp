// Backup copies and their restore on the local engine and embedded
// Firebird: a company copied, changed and restored comes back table by
// table and row by row; the copy is a snapshot of what was committed;
// a wrong password, a damaged or hostile archive and another workstation
// leave the company's files as they were, byte for byte.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/Aplicacion.h"
#include "app/CopiasSeguridad.h"
#include "app/MarcaPuesto.h"
#include "data/ClaveEmpresa.h"
#include "support/ComunPrueba.h"
#include "data/Configuracion.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "platform/zip/ArchivoZip.h"
#include "platform/zip/CrearZip.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorFirebirdPrueba.h"
#include "support/ZipPrueba.h"

namespace {

const QChar y(0x00FF);
const QString kError = QStringLiteral("Se ha producido un error al recuperar el fichero de copia de seguridad");

QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
}

class Copias : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    FijarReloj(QDateTime(QDate(2015, 3, 5), QTime(10, 0)));
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    a = std::make_unique<TAplicacion>();
    a->NumeroUsuario = 1;
    ASSERT_FALSE(ConectarEmpresaEnRaiz(*a, raiz, "EMP1", GetParam() == mbLocal ? 11 : 12));
    CrearRegistroAccesos();
    Ejecutar("CREATE TABLE EMP1006 (COD INTEGER NOT NULL PRIMARY KEY, CTA VARCHAR(12), IMP DOUBLE PRECISION)");
    Ejecutar("CREATE TABLE EMP1012 (COD INTEGER NOT NULL PRIMARY KEY, NOMEMP VARCHAR(40))");
    for (int i = 1; i <= 20; ++i)
      Ejecutar("INSERT INTO EMP1006 VALUES (?, ?, ?)", {i, QStringLiteral("4300000%1").arg(i), i * 100.25});
    Ejecutar("INSERT INTO EMP1012 VALUES (1, ?)", {QStringLiteral("Muñoz y Peña, S.L.")});
    destino = raiz.Ruta("COPIAS");
    QDir().mkpath(destino);
  }
  void TearDown() override {
    a.reset();
    CerrarConexionesLocales();
    FijarReloj(QDateTime());
  }

  TConexionBD* Empresa() const {
    return GetParam() == mbLocal ? ConexionLocal(a->RutaDatos) : static_cast<TConexionBD*>(a->BasedeDatosIB);
  }
  void Ejecutar(const char* Sql, const QVariantList& Valores = {}) { Empresa()->Ejecutar(QString::fromUtf8(Sql), Valores); }

  // The access log on the common database, for the copy's and the
  // restore's rows.
  void CrearRegistroAccesos() {
    if (GetParam() == mbLocal) {
      ConexionLocal(a->RutaDatosVZK)
          ->Ejecutar(SentenciaCrearTabla(mbLocal, "VZK006", CamposHistoricoAccesos(), {"COD"}));
    } else {
      TIBDatabase comun;
      comun.setDatabaseName(raiz.Ruta("VZKVZK/DATOS/VZK.GDB"));
      comun.Open();
      comun.Ejecutar(SentenciaCrearTabla(mbFirebird, "VZK006", CamposHistoricoAccesos(), {"COD"}));
    }
    a->HayVZKComun = true;
    a->BuscarAplicacion(QStringLiteral("VZKVZK"), a->DiscoPrograma, QStringLiteral("VZK"));
  }
  QList<int> TiposRegistrados() {
    QList<int> r;
    TResultadoSQL filas;
    if (GetParam() == mbLocal) {
      filas = ConexionLocal(a->RutaDatosVZK)->Ejecutar("SELECT TIP FROM VZK006 ORDER BY COD");
    } else {
      TIBDatabase* comun = a->BasedeDatosIBExt[45];
      if (!comun) return r;
      filas = comun->Ejecutar("SELECT TIP FROM VZK006 ORDER BY COD");
    }
    for (const QVariantList& f : filas.Filas) r << f.value(0).toInt();
    return r;
  }

  // Every row of every table, in key order, as text.
  QStringList Contenido() {
    QStringList r;
    for (const char* t : {"EMP1006", "EMP1012"}) {
      TResultadoSQL filas;
      try {
        filas = Empresa()->Ejecutar(QStringLiteral("SELECT * FROM %1 ORDER BY COD").arg(QLatin1String(t)));
      } catch (const EDatabaseError&) {
        r << QLatin1String(t) + QStringLiteral(" (no existe)");
        continue;
      }
      for (const QVariantList& f : filas.Filas) {
        QStringList v;
        for (const QVariant& c : f) v << c.toString();
        r << QLatin1String(t) + QLatin1Char(':') + v.join(QLatin1Char('|'));
      }
    }
    return r;
  }
  void Cambiar() {
    Ejecutar("DELETE FROM EMP1006 WHERE COD > 15");
    Ejecutar("UPDATE EMP1006 SET IMP = 0 WHERE COD = 1");
    Ejecutar("INSERT INTO EMP1012 VALUES (2, 'Otra')");
  }
  // A file's bytes; of a Firebird database, those after its header page,
  // which the engine rewrites at every connection, with its transaction
  // inventory pages (type 3) blanked, which it rewrites at every
  // transaction: a restore asks the engine first whether another
  // workstation is attached.
  static QByteArray BytesDatos(const QString& Ruta) {
    QByteArray b = Bytes(Ruta);
    if (!Ruta.endsWith(".GDB") || b.size() < 18) return b;
    const int pagina = static_cast<unsigned char>(b[16]) | static_cast<unsigned char>(b[17]) << 8;
    b = b.mid(pagina);
    for (qsizetype p = 0; pagina > 0 && p < b.size(); p += pagina)
      if (b[p] == 3) b.replace(p, std::min<qsizetype>(pagina, b.size() - p), QByteArray(pagina, '\0'));
    return b;
  }
  // The company's files with their bytes (closed first, so that the
  // engine has written everything).
  QMap<QString, QByteArray> Ficheros() {
    TCopiaSeguridad(*a).CerrarConexiones();
    QMap<QString, QByteArray> r;
    for (const QString& n : FicherosCopiaEmpresa(a->RutaDatos, "EMP1")) r.insert(n, BytesDatos(QDir(a->RutaDatos).filePath(n)));
    TCopiaSeguridad(*a).ReabrirConexiones();
    return r;
  }
  QString BaseDatos() const { return GetParam() == mbLocal ? "EMP1.db3" : "EMP1.GDB"; }
  void Registrar(const QString& Clave) {
    raiz.Escribir("DUVURO/DUVURO.VZK",
                  {"BDEMP1=" + QStringList{"Muñoz y Peña, S.L.", "Calle Mayor, 1", "28013", "Madrid", "Madrid",
                                           "B12345678", CodificarClave(Clave), "2", "1,2", "*", "", ""}
                                   .join(y)});
  }
  // The backup made with the messages it shows.
  QString Copiar() {
    Mensajes().Limpiar();
    TCopiaSeguridad c(*a);
    EXPECT_TRUE(c.Realizar(destino + "/"));
    EXPECT_EQ(Mensajes().Textos(),
              QStringList{"Se ha generado correctamente el fichero de copia de seguridad|" + c.FicheroCopia});
    Mensajes().Limpiar();
    return c.FicheroCopia;
  }
  bool Restaurar(const QString& Fichero, const QString& Clave = QString(), int* Peticiones = nullptr) {
    TRestauracionCopia r(*a);
    r.PedirClave = [&](QString& c) {
      if (Peticiones) ++*Peticiones;
      c = Clave;
      return !Clave.isEmpty();
    };
    Mensajes().Responder(true);
    const bool hecho = r.Restaurar(Fichero);
    ultimaSeguridad = r.DirectorioNuevo;
    return hecho;
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QString destino;
  QString ultimaSeguridad;
};

TEST_P(Copias, CopiaCambioYRestauracionDevuelvenCadaFila) {
  Registrar("ABC123");
  const QStringList antes = Contenido();
  const QString zip = Copiar();
  EXPECT_EQ(zip, destino + "/CONEMP1.zip");
  const TEntradasZip e = LeerEntradasZip(zip);
  ASSERT_TRUE(e.Correcto);
  EXPECT_EQ(e.Nombres, (QStringList{BaseDatos(), "EMP1DAT.TXT"}));
  EXPECT_TRUE(e.Cifrado);
  // The record file goes only into the archive.
  EXPECT_FALSE(QFileInfo::exists(QDir(a->RutaDatos).filePath("EMP1DAT.TXT")));
  const QString fuera = raiz.Ruta("MIRAR");
  ASSERT_TRUE(ExtraerZip(zip, fuera, "ABC123").Correcto);
  EXPECT_EQ(Bytes(fuera + "/EMP1DAT.TXT"),
            QByteArray("EMPMu\xf1oz y Pe\xf1" "a, S.L.\r\nDIRCalle Mayor, 1\r\nPOS28013\r\nPOBMadrid\r\nPROMadrid\r\n"
                       "CIFB12345678\r\nCON") +
                CodificarClave("ABC123").toLatin1() + "\r\nUSU1,2\r\n");

  Cambiar();
  ASSERT_NE(Contenido(), antes);
  const QMap<QString, QByteArray> cambiados = Ficheros();
  int peticiones = 0;
  ASSERT_TRUE(Restaurar(zip, "ABC123", &peticiones));
  EXPECT_EQ(peticiones, 1);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Confirme que desea recuperar la copia de seguridad|",
                                              "El fichero de copia de seguridad se ha restaurado correctamente|"}));
  EXPECT_EQ(Contenido(), antes);
  EXPECT_TRUE(a->EmpresaRestaurada);
  // The files replaced are kept in the safety folder.
  EXPECT_EQ(ultimaSeguridad, QDir(a->RutaDatos).filePath("EMP10503"));
  for (auto it = cambiados.begin(); it != cambiados.end(); ++it)
    EXPECT_EQ(BytesDatos(QDir(ultimaSeguridad).filePath(it.key())), it.value()) << it.key().toStdString();
  EXPECT_FALSE(QFileInfo::exists(QDir(a->RutaDatos).filePath("EMP1DAT.TXT")));
  EXPECT_EQ(TiposRegistrados(), (QList<int>{4, 5}));
}

TEST_P(Copias, SinEntradaEnElRegistroLaCopiaVaSinClaveYLaRestauracionLaReconstruye) {
  Registrar("");
  const QString zip = Copiar();
  EXPECT_FALSE(LeerEntradasZip(zip).Cifrado);
  // The registry entry is gone when the copy comes back.
  raiz.Escribir("DUVURO/DUVURO.VZK", {"VERSION=1"});
  int peticiones = 0;
  ASSERT_TRUE(Restaurar(zip, QString(), &peticiones));
  EXPECT_EQ(peticiones, 0);
  QString entrada;
  LeerConfiguracionActual("DUVURO", "BDEMP1", entrada);
  EXPECT_EQ(entrada, QStringList({"Muñoz y Peña, S.L.", "Calle Mayor, 1", "28013", "Madrid", "Madrid", "B12345678",
                                  "", "0", "1,2", "*"})
                         .join(y));
  EXPECT_FALSE(QFileInfo::exists(QDir(a->RutaDatos).filePath("EMP1DAT.TXT")));
}

TEST_P(Copias, ClaveIncorrectaDejaLosFicherosComoEstaban) {
  Registrar("ABC123");
  const QString zip = Copiar();
  Cambiar();
  const QStringList cambiado = Contenido();
  const QMap<QString, QByteArray> antes = Ficheros();
  int peticiones = 0;
  EXPECT_FALSE(Restaurar(zip, "MALA", &peticiones));
  EXPECT_EQ(peticiones, 1);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea recuperar la copia de seguridad|", "Contraseña incorrecta|"}));
  EXPECT_EQ(Ficheros(), antes);
  EXPECT_FALSE(a->EmpresaRestaurada);
  // No password given at all counts the same.
  Mensajes().Limpiar();
  EXPECT_FALSE(Restaurar(zip));
  EXPECT_EQ(Mensajes().Textos().value(1), "Contraseña incorrecta|");
  EXPECT_EQ(Ficheros(), antes);
  EXPECT_EQ(Contenido(), cambiado);
}

TEST_P(Copias, OtroPuestoEnLaEmpresaImpideRestaurar) {
  Registrar("");
  const QString zip = Copiar();
  Cambiar();
  const QMap<QString, QByteArray> antes = Ficheros();
  EscribirLineasFichero(QDir(a->RutaDatos).filePath("EMP1_OTRO_77.LCK"), {"PUESTO=OTRO", "PROCESO=77"}, false);
  EXPECT_FALSE(Restaurar(zip));
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea recuperar la copia de seguridad|",
                         "Existe otro puesto de trabajo dentro de la aplicación|No se puede realizar la recuperación de datos"}));
  EXPECT_EQ(Ficheros(), antes);
  EXPECT_TRUE(ultimaSeguridad.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(QDir(a->RutaDatos).filePath("EMP10503")));
}

TEST_P(Copias, DosRestauracionesElMismoDiaDosCarpetasDeSeguridad) {
  Registrar("");
  const QString zip = Copiar();
  ASSERT_TRUE(Restaurar(zip));
  EXPECT_EQ(ultimaSeguridad, QDir(a->RutaDatos).filePath("EMP10503"));
  ASSERT_TRUE(Restaurar(zip));
  EXPECT_EQ(ultimaSeguridad, QDir(a->RutaDatos).filePath("EMP105032"));
  EXPECT_TRUE(QFileInfo(ultimaSeguridad + "/" + BaseDatos()).isFile());
}

// Archives that do not hold only this company's files, or that are
// damaged, are refused before anything is moved.
struct TArchivoMalo {
  const char* caso;
  QList<TEntradaZipPrueba> entradas;
  bool cortado = false;
};

TEST_P(Copias, ArchivoConEntradasAjenasODanadoSeRechazaSinTocarNada) {
  Registrar("");
  const QString zip = Copiar();
  const QByteArray buena = Bytes(zip);
  Cambiar();
  const QMap<QString, QByteArray> antes = Ficheros();
  // The company's own sound database, to go beside a stranger.
  TCopiaSeguridad(*a).CerrarConexiones();
  const QByteArray propia = Bytes(QDir(a->RutaDatos).filePath(BaseDatos()));
  TCopiaSeguridad(*a).ReabrirConexiones();
  const QList<TArchivoMalo> casos = {
      {"la propia y otra empresa", {{"BASE", propia}, {"EMP2.db3", "x"}}},
      {"salida con ..", {{"EMP1.db3", "x"}, {"../EMP1.db3", "fuera"}}},
      {"ruta absoluta", {{"/tmp/EMP1.db3", "fuera"}}},
      {"subcarpeta", {{"SUB/EMP1.db3", "x"}}},
      {"barra invertida", {{"..\\EMP1.db3", "x"}}},
      {"otra empresa", {{"EMP2.db3", "x"}}},
      {"empresa de código más largo", {{"EMP12.db3", "x"}}},
      {"unidad", {{"C:EMP1.db3", "x"}}},
      {"cortado", {}, true},
      {"sin base de datos", {{"EMP1DAT.TXT", "EMPOtra"}}},
      {"base de datos dañada", {{"BASE", QByteArray(8192, 'x')}}},
  };
  for (TArchivoMalo c : casos) {
    for (TEntradaZipPrueba& e : c.entradas)
      if (e.Nombre == "BASE") e.Nombre = BaseDatos().toLatin1();
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.cortado ? buena.left(buena.size() / 2) : ZipPrueba(c.entradas));
    f.close();
    Mensajes().Limpiar();
    EXPECT_FALSE(Restaurar(zip)) << c.caso;
    EXPECT_EQ(Mensajes().Textos().value(1), kError + "|") << c.caso;
    EXPECT_EQ(Ficheros(), antes) << c.caso;
    EXPECT_TRUE(ultimaSeguridad.isEmpty()) << c.caso;
    EXPECT_FALSE(QFileInfo::exists(raiz.Ruta("DUVURO/EMP1.db3"))) << c.caso;
    EXPECT_FALSE(QFileInfo::exists("/tmp/EMP1.db3")) << c.caso;
  }
}

TEST_P(Copias, NombreDelFichero) {
  const QString copias = raiz.Ruta("COPIAS");
  for (const char* n : {"CONEMP1.zip", "conemp1.ZIP", "CONEMP2.zip", "CONEMP12.zip"}) EscribirLineasFichero(copias + "/" + n, {"x"}, false);
  TRestauracionCopia r(*a);
  EXPECT_EQ(r.ComprobarFichero(copias + "/CONEMP1.zip"), "");
  EXPECT_EQ(r.ComprobarFichero(copias + "/conemp1.ZIP"), "");
  EXPECT_EQ(r.ComprobarFichero(copias + "/CONEMP2.zip"), "Fichero de copia de seguridad incorrecto");
  EXPECT_EQ(r.ComprobarFichero(copias + "/CONEMP12.zip"), "Fichero de copia de seguridad incorrecto");
  EXPECT_EQ(r.ComprobarFichero(copias + "/NOHAY.zip"), "El fichero indicado no existe");
  // Refused before the question.
  Mensajes().Limpiar();
  EXPECT_FALSE(r.Restaurar(copias + "/CONEMP2.zip"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Fichero de copia de seguridad incorrecto|"});
}

TEST_P(Copias, SinCarpetaDeDestinoNoHayCopia) {
  Registrar("");
  TCopiaSeguridad c(*a);
  EXPECT_FALSE(c.Realizar(raiz.Ruta("NOHAY") + "/"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se indicó una unidad de destino válida para realizar la copia|"});
  EXPECT_TRUE(TiposRegistrados().isEmpty());
  // The connections are open again.
  EXPECT_EQ(Contenido().size(), 21);
}

// The cases of Copias that belong to one engine run on it alone.
class CopiasFirebird : public Copias {};
INSTANTIATE_TEST_SUITE_P(Firebird, CopiasFirebird, ::testing::Values(mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Firebird"); });

// A Firebird database that another connection has open is not copied: its
// file could be caught halfway through a write.
// The local engine copies through a snapshot.
TEST_P(CopiasFirebird, FirebirdAbiertaPorOtraConexionNoSeCopia) {
  Registrar("");
  {
    TIBDatabase otra;
    otra.setDatabaseName(a->BasedeDatosIB->DatabaseName());
    otra.Open();
    TCopiaSeguridad c(*a);
    EXPECT_FALSE(c.Realizar(destino + "/"));
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Existe otro puesto de trabajo dentro de la aplicación|"
                                               "No se puede realizar la copia de seguridad"});
    EXPECT_FALSE(QFileInfo::exists(destino + "/CONEMP1.zip"));
  }
  Copiar();
}

// The company on a Firebird server of the test's own, as several
// workstations reach it, with another workstation's connection beside
// ours. The server stopped or killed while our connection is idle leaves
// it dead without telling it: the copy asked for then is refused, with the
// reason, while the server does not answer; once it is back, our
// connection (or one left closed) is made again and sees the other
// workstation, so the copy is refused while the other is attached, and
// made once it has gone.
class CopiasServidor : public Copias {
 protected:
  void SetUp() override {
    Copias::SetUp();
    if (HasFatalFailure()) return;
    servidor = std::make_unique<TServidorFirebirdPrueba>();
    if (!servidor->EnMarcha()) GTEST_SKIP() << "no Firebird server for the test: " << servidor->Error().toStdString();
    // The embedded engine lets the file go before the server takes it.
    fichero = a->BasedeDatosIB->DatabaseName();
    a->BasedeDatosIB->Close();
    Servir(*a->BasedeDatosIB);
  }
  void TearDown() override {
    a.reset();
    servidor.reset();
    Copias::TearDown();
  }
  // A connection to the company through the server, opened.
  void Servir(TIBDatabase& c) {
    c.setDatabaseName(servidor->Direccion(fichero));
    c.setUsuario(servidor->Usuario());
    c.setClave(servidor->Clave());
    c.Open();
  }
  std::unique_ptr<TServidorFirebirdPrueba> servidor;
  QString fichero;
};

TEST_P(CopiasServidor, ConLaConexionMuertaNoSeCopiaMientrasOtroPuestoPuedaEstarDentro) {
  Registrar("");
  enum TCorte { kParado, kMatado, kCerrada };
  struct TCaso {
    const char* nombre;
    TCorte corte;  // the server stopped or killed, or our connection left
                   // closed (as an opening refused after a copy leaves it)
    bool vuelve;   // the server is started again before the copy
  } casos[] = {
      {"parado y vuelto", kParado, true},
      {"matado y vuelto", kMatado, true},
      {"conexion cerrada", kCerrada, true},
      {"parado", kParado, false},
      {"matado", kMatado, false},
  };
  const QString zip = destino + "/CONEMP1.zip";
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ASSERT_TRUE(servidor->EnMarcha() || servidor->Reanudar()) << servidor->Error().toStdString();
    a->BasedeDatosIB->Close();
    Servir(*a->BasedeDatosIB);
    a->BasedeDatosIB->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM EMP1006"));
    TIBDatabase otro;
    Servir(otro);
    if (caso.corte == kCerrada)
      a->BasedeDatosIB->Close();
    else
      ASSERT_TRUE(caso.corte == kMatado ? servidor->Matar() : servidor->Parar()) << servidor->Error().toStdString();
    if (caso.vuelve && caso.corte != kCerrada) {
      ASSERT_TRUE(servidor->Reanudar()) << servidor->Error().toStdString();
      // The other workstation makes its connection again and stays.
      otro.Close();
      Servir(otro);
    }
    Mensajes().Limpiar();
    TCopiaSeguridad c(*a);
    EXPECT_FALSE(c.Realizar(destino + "/"));
    EXPECT_FALSE(QFileInfo::exists(zip));
    const QStringList textos = Mensajes().Textos();
    if (caso.vuelve) {
      // The window of the copy refused, and none from opening again after it.
      EXPECT_EQ(textos.join('\n').toStdString(),
                "Existe otro puesto de trabajo dentro de la aplicación|No se puede realizar la copia de seguridad");
      EXPECT_TRUE(a->BasedeDatosIB->Connected());
    } else {
      ASSERT_EQ(textos.size(), 1) << textos.join('\n').toStdString();
      const QString texto = textos[0];
      EXPECT_EQ(texto.section('|', 0, 0).toStdString(),
                "No se puede realizar la copia de seguridad: no se ha podido comprobar si existe otro puesto de "
                "trabajo dentro de la aplicación");
      // The engine's reason beneath the heading of the lost connection.
      const QStringList motivo = texto.section('|', 1).split('\n');
      ASSERT_GE(motivo.size(), 2) << texto.toStdString();
      EXPECT_EQ(motivo[0], "No hay conexión con la base de datos");
      EXPECT_FALSE(motivo.mid(1).join('\n').trimmed().isEmpty()) << texto.toStdString();
    }
  }
  // Back, with the other workstation gone: our connection, left closed by
  // the last refusal, is made again and the copy is made.
  ASSERT_TRUE(servidor->Reanudar()) << servidor->Error().toStdString();
  Copiar();
  EXPECT_TRUE(QFileInfo(zip).isFile());
  EXPECT_TRUE(a->BasedeDatosIB->Connected());
}

// Other workstations attached to the company through the server, each
// with its mark in a data folder of its own (the restorer's holds none of
// theirs), or with no mark at all: the restore is refused and nothing is
// moved, so that every row they write, before and after, is in the live
// database. With the server away it is refused with the reason. Alone, it
// is made, and the restored database is the one every workstation writes.
TEST_P(CopiasServidor, ConOtroPuestoEnElServidorNoSeRestaura) {
  Registrar("");
  const QStringList copiado = Contenido();
  const QString zip = Copiar();
  Cambiar();
  QStringList vivo = Contenido();
  const QStringList nombres = FicherosCopiaEmpresa(a->RutaDatos, "EMP1");
  const QString seguridad = QDir(a->RutaDatos).filePath("EMP10503");
  const QStringList propia = MarcasPuestoVivas(a->RutaDatos, "EMP1");
  // What the restore may not have done: move the company's files.
  const auto nadaMovido = [&] {
    EXPECT_TRUE(ultimaSeguridad.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(seguridad));
    EXPECT_EQ(FicherosCopiaEmpresa(a->RutaDatos, "EMP1"), nombres);
  };
  struct TCaso {
    const char* nombre;
    int puestos;
    bool marcas;  // each with its mark in its own data folder, or none
  } casos[] = {{"uno con su marca en su carpeta", 1, true}, {"cuatro", 4, true}, {"sin marca", 1, false}};
  int fila = 1000;
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::vector<std::unique_ptr<TIBDatabase>> otros;
    std::vector<std::unique_ptr<TMarcaPuesto>> marcas;
    // Each other workstation writes one row, committed.
    const auto escribir = [&] {
      for (auto& o : otros) {
        o->Ejecutar(QStringLiteral("INSERT INTO EMP1006 VALUES (?, 'OTRO', 1)"), {++fila});
        vivo << QStringLiteral("EMP1006:%1|OTRO|1").arg(fila);
      }
    };
    for (int k = 0; k < caso.puestos; ++k) {
      otros.push_back(std::make_unique<TIBDatabase>());
      Servir(*otros.back());
      if (caso.marcas) {
        const QString carpeta = raiz.Ruta(QStringLiteral("PUESTO%1/DATOS/EMP1").arg(k));
        QDir().mkpath(carpeta);
        marcas.push_back(std::make_unique<TMarcaPuesto>(carpeta, "EMP1", "DUVURO", 2));
        ASSERT_FALSE(marcas.back()->Fichero().isEmpty());
      }
    }
    escribir();
    // The restorer's folder holds its own mark alone.
    ASSERT_EQ(MarcasPuestoVivas(a->RutaDatos, "EMP1"), propia);
    Mensajes().Limpiar();
    EXPECT_FALSE(Restaurar(zip));
    EXPECT_EQ(Mensajes().Textos(),
              (QStringList{"Confirme que desea recuperar la copia de seguridad|",
                           "Existe otro puesto de trabajo dentro de la aplicación|No se puede realizar la recuperación "
                           "de datos"}));
    nadaMovido();
    escribir();
    // Every attachment ended, so that the server reads the file at its
    // place afresh (it goes on serving a database still attached under
    // the name it was opened by, wherever the file has gone).
    otros.clear();
    marcas.clear();
    TCopiaSeguridad(*a).CerrarConexiones();
    {
      TIBDatabase nueva;
      Servir(nueva);
      EXPECT_EQ(nueva.Ejecutar("SELECT COUNT(*) FROM EMP1006 WHERE CTA = 'OTRO'").Filas.value(0).value(0).toInt(),
                fila - 1000);
    }
    TCopiaSeguridad(*a).ReabrirConexiones();
    std::sort(vivo.begin(), vivo.end());
    QStringList leido = Contenido();
    std::sort(leido.begin(), leido.end());
    EXPECT_EQ(leido, vivo);
  }

  // The server away: nobody can say who is inside.
  ASSERT_TRUE(servidor->Parar()) << servidor->Error().toStdString();
  Mensajes().Limpiar();
  EXPECT_FALSE(Restaurar(zip));
  const QStringList textos = Mensajes().Textos();
  ASSERT_EQ(textos.size(), 2) << textos.join('\n').toStdString();
  EXPECT_EQ(textos[1].section('|', 0, 0).toStdString(),
            "No se puede realizar la recuperación de datos: no se ha podido comprobar si existe otro puesto de "
            "trabajo dentro de la aplicación");
  const QStringList motivo = textos[1].section('|', 1).split('\n');
  ASSERT_GE(motivo.size(), 2) << textos[1].toStdString();
  EXPECT_EQ(motivo[0], "No hay conexión con la base de datos");
  EXPECT_FALSE(motivo.mid(1).join('\n').trimmed().isEmpty()) << textos[1].toStdString();
  nadaMovido();

  // Back, and alone: restored; what is written next goes into the
  // restored database, which every workstation reaches.
  ASSERT_TRUE(servidor->Reanudar()) << servidor->Error().toStdString();
  Mensajes().Limpiar();
  ASSERT_TRUE(Restaurar(zip));
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Confirme que desea recuperar la copia de seguridad|",
                                              "El fichero de copia de seguridad se ha restaurado correctamente|"}));
  EXPECT_EQ(ultimaSeguridad, seguridad);
  EXPECT_EQ(Contenido(), copiado);
  Ejecutar("INSERT INTO EMP1006 VALUES (900, 'PROPIO', 1)");
  TIBDatabase otro;
  Servir(otro);
  otro.Ejecutar("INSERT INTO EMP1006 VALUES (901, 'OTRO', 1)");
  EXPECT_EQ(otro.Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas.value(0).value(0).toInt(), 22);
  EXPECT_EQ(Empresa()->Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas.value(0).value(0).toInt(), 22);
}

INSTANTIATE_TEST_SUITE_P(Firebird, CopiasServidor, ::testing::Values(mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Firebird"); });

INSTANTIATE_TEST_SUITE_P(Motores, Copias, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotor(i.param)); });

// The local engine's copy is a snapshot of what was committed: rows that
// another workstation is writing in an open transaction are not in it.
TEST(CopiaLocal, EsUnaInstantaneaDeLoConfirmado) {
  TRaizTemporal raiz;
  TAplicacion a;
  ASSERT_FALSE(ConectarEmpresaEnRaiz(a, raiz, "EMP1", 11));
  ConexionLocal(a.RutaDatos)->Ejecutar("CREATE TABLE EMP1006 (COD INTEGER PRIMARY KEY, CTA VARCHAR(12))");
  for (int i = 1; i <= 3; ++i) ConexionLocal(a.RutaDatos)->Ejecutar("INSERT INTO EMP1006 VALUES (?, 'C')", {i});
  {
    QSqlDatabase otro = QSqlDatabase::addDatabase("QSQLITE", "otro_puesto");
    otro.setDatabaseName(FicheroLocalDeCarpeta(a.RutaDatos));
    ASSERT_TRUE(otro.open());
    QSqlQuery q(otro);
    ASSERT_TRUE(q.exec("BEGIN IMMEDIATE"));
    for (int i = 4; i <= 50; ++i) ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO EMP1006 VALUES (%1, 'D')").arg(i)));
    QDir().mkpath(raiz.Ruta("COPIAS"));
    TCopiaSeguridad c(a);
    EXPECT_TRUE(c.Realizar(raiz.Ruta("COPIAS") + "/"));
    ASSERT_TRUE(q.exec("COMMIT"));
    q.finish();
    otro.close();
  }
  QSqlDatabase::removeDatabase("otro_puesto");
  const QString fuera = raiz.Ruta("MIRAR/EMP1");
  ASSERT_TRUE(ExtraerZip(raiz.Ruta("COPIAS/CONEMP1.zip"), fuera).Correcto);
  TConexionBD* copia = ConexionLocal(fuera);
  EXPECT_EQ(copia->Ejecutar("PRAGMA integrity_check").Filas.value(0).value(0).toString(), "ok");
  EXPECT_EQ(copia->Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas.value(0).value(0).toInt(), 3);
  EXPECT_EQ(ConexionLocal(a.RutaDatos)->Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas.value(0).value(0).toInt(), 50);
  CerrarConexionesLocales();
}

// The company's files: exactly BD + "." + extension and the record file,
// never those of a company whose code begins with the same letters.
TEST(FicherosEmpresa, SoloLosDeLaEmpresa) {
  QTemporaryDir d;
  for (const char* n : {"EMP1.GDB", "EMP1DAT.TXT", "emp1.db3", "EMP12.GDB", "EMP12DAT.TXT", "EMP1_PUESTO_1.LCK",
                        "EMP1.", "OTRA.GDB", "EMP1ENT.TXT"})
    EscribirLineasFichero(QDir(d.path()).filePath(n), {"x"}, false);
  QDir().mkpath(QDir(d.path()).filePath("EMP10503"));
  EXPECT_EQ(FicherosCopiaEmpresa(d.path(), "EMP1"), (QStringList{"EMP1.GDB", "EMP1DAT.TXT", "emp1.db3"}));
}

TEST(NombresCopia, PorProgramaEmpresaYFecha) {
  EXPECT_EQ(NombreFicheroCopia("DUVURO", "000001"), "CON000001.zip");
  EXPECT_EQ(NombreCopiaSQL("DUVURO", "000001", 20150305), "CON_000001_05032015");
  EXPECT_EQ(CarpetaSeguridadLibre("/no/hay", "000001", 20150305), "/no/hay/0000010503");
}

// The SQL Server copy, read here from the local engine: one table per data
// file of the catalogue that is not temporary, its columns by field kind,
// the key as the primary key, blobs left empty; zipped and the export
// removed. A file that cannot be written stops the copy with its number.
class CopiaSQL : public ::testing::Test {
 protected:
  void SetUp() override {
    FijarReloj(QDateTime(QDate(2015, 3, 5), QTime(10, 0)));
    auto campo = [](int fic, int ord, const char* cam, int tip, int lon, bool clave) {
      return QStringList{QString::number(fic), QString::number(ord), cam, "N", "N", "", "", QString::number(tip),
                         QString::number(lon), "", "0", "", "", clave ? "*" : "", "", "1", "0"}
          .join(y);
    };
    auto fichero = [](int cod, bool temporal) {
      return QStringList{QString::number(cod), "F", "*", "*", temporal ? "*" : "", "", "", "", "", "0", "0"}.join(y);
    };
    raiz.Escribir("DUVURO/CONFIG/DUVURO_F.VZK",
                  {fichero(6, false), fichero(12, false), fichero(20, true), fichero(30, false), fichero(40, false),
                   fichero(50, false)});
    raiz.Escribir("DUVURO/CONFIG/DUVURO_C.VZK",
                  {campo(6, 1, "COD", 2, 0, true), campo(6, 2, "CTA", 1, 12, false), campo(6, 3, "IMP", 14, 0, false),
                   campo(6, 4, "NOTA", 11, 0, false), campo(6, 5, "DOC", 12, 0, false), campo(6, 6, "CAL", 16, 0, false),
                   campo(12, 1, "COD", 2, 0, true), campo(12, 2, "EJE", 2, 0, true), campo(12, 3, "NOM", 1, 40, false),
                   campo(20, 1, "COD", 2, 0, true), campo(30, 1, "COD", 2, 0, true), campo(40, 1, "COD", 2, 0, true),
                   campo(50, 1, "COD", 2, 0, true)});
    ASSERT_FALSE(ConectarEmpresaEnRaiz(a, raiz, "EMP1", 11));
    origen = ConexionLocal(a.RutaDatos);
    origen->Ejecutar("CREATE TABLE EMP1006 (COD INTEGER PRIMARY KEY, CTA VARCHAR(12), IMP DOUBLE PRECISION, "
                     "NOTA TEXT, DOC BLOB)");
    origen->Ejecutar("INSERT INTO EMP1006 VALUES (1, '430000001', 1234.5678, 'Nota ñ', X'0102')");
    origen->Ejecutar("INSERT INTO EMP1006 VALUES (2, NULL, -0.01, NULL, NULL)");
    origen->Ejecutar("CREATE TABLE EMP1012 (COD INTEGER, EJE INTEGER, NOM VARCHAR(40), PRIMARY KEY (COD, EJE))");
    origen->Ejecutar("INSERT INTO EMP1012 VALUES (1, 2015, 'Empresa')");
    origen->Ejecutar("CREATE TABLE EMP1040 (COD INTEGER)");
    origen->Ejecutar("CREATE TABLE EMP1050 (COD INTEGER)");
    origen->Ejecutar("INSERT INTO EMP1050 VALUES (7)");
    QDir().mkpath(raiz.Ruta("COPIAS"));
  }
  void TearDown() override {
    CerrarConexionesLocales();
    FijarReloj(QDateTime());
  }
  QList<QStringList> Filas(const QString& Fichero, const QString& Sql) {
    QList<QStringList> r;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "mirar_sdb");
      db.setDatabaseName(Fichero);
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(Sql));
      while (q.next()) {
        QStringList f;
        for (int i = 0; i < q.record().count(); ++i) f << (q.value(i).isNull() ? "NULL" : q.value(i).toString());
        r << f;
      }
    }
    QSqlDatabase::removeDatabase("mirar_sdb");
    return r;
  }
  TRaizTemporal raiz;
  TAplicacion a;
  TConexionBD* origen = nullptr;
};

TEST_F(CopiaSQL, CadaFicheroEnSuTablaYElZipSinExportacion) {
  TCopiaSeguridad c(a);
  c.Origen = origen;
  ASSERT_TRUE(c.RealizarCopiaSQL(raiz.Ruta("COPIAS") + "/"));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se ha generado correctamente el fichero de copia de seguridad|CON_EMP1_05032015.ZIP"});
  EXPECT_EQ(c.FicheroCopia, raiz.Ruta("COPIAS/CON_EMP1_05032015.ZIP"));
  const TEntradasZip e = LeerEntradasZip(c.FicheroCopia);
  EXPECT_EQ(e.Nombres, QStringList{"CON_EMP1_05032015.sdb"});
  EXPECT_TRUE(QDir(raiz.Ruta("DUVURO/TEMP")).entryList({"*.sdb"}, QDir::Files).isEmpty());

  ASSERT_TRUE(ExtraerZip(c.FicheroCopia, raiz.Ruta("MIRAR")).Correcto);
  const QString sdb = raiz.Ruta("MIRAR/CON_EMP1_05032015.sdb");
  EXPECT_EQ(Filas(sdb, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
            (QList<QStringList>{{"EMP1006"}, {"EMP1012"}, {"EMP1030"}, {"EMP1040"}, {"EMP1050"}}));
  EXPECT_EQ(Filas(sdb, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('EMP1006')"),
            (QList<QStringList>{{"COD", "INTEGER", "1", "1"},
                                {"CTA", "VARCHAR(12)", "0", "0"},
                                {"IMP", "DECIMAL(15,4)", "0", "0"},
                                {"NOTA", "TEXT", "0", "0"},
                                {"DOC", "BLOB", "0", "0"}}));
  EXPECT_EQ(Filas(sdb, "SELECT name, pk FROM pragma_table_info('EMP1012')"),
            (QList<QStringList>{{"COD", "1"}, {"EJE", "2"}, {"NOM", "0"}}));
  EXPECT_EQ(Filas(sdb, "SELECT COD, CTA, IMP, NOTA, DOC FROM EMP1006 ORDER BY COD"),
            (QList<QStringList>{{"1", "430000001", "1234.5678", "Nota ñ", "NULL"}, {"2", "NULL", "-0.01", "NULL", "NULL"}}));
  EXPECT_EQ(Filas(sdb, "SELECT * FROM EMP1012"), (QList<QStringList>{{"1", "2015", "Empresa"}}));
  EXPECT_TRUE(Filas(sdb, "SELECT * FROM EMP1030").isEmpty()) << "a file that cannot be read stays empty";
}

TEST_F(CopiaSQL, UnErrorEnElQuintoFicheroNoDejaZipYDiceSuNumero) {
  // Two rows with the same key cannot go into the copy's table.
  origen->Ejecutar("INSERT INTO EMP1050 VALUES (7)");
  TCopiaSeguridad c(a);
  c.Origen = origen;
  EXPECT_FALSE(c.RealizarCopiaSQL(raiz.Ruta("COPIAS") + "/"));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se ha Produccido un Error en la generación de el fichero de copia de seguridad|Nº Error 50"});
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta("COPIAS/CON_EMP1_05032015.ZIP")));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST(SentenciasCopiaSQL, TiposYParametros) {
  const QList<TCampoCopiaSQL> campos = {{"COD", 2, 0, true}, {"SER", 7, 0, true}, {"NOM", 1, 30, false},
                                        {"IMP", 3, 0, false}, {"MAR", 5, 0, false}, {"OBS", 11, 0, false},
                                        {"FOT", 12, 0, false}, {"CAL", 0, 0, false}, {"SUM", 16, 0, false},
                                        {"FEC", 8, 0, false}};
  EXPECT_EQ(SentenciaTablaCopiaSQL("EMP1006", campos),
            "CREATE TABLE EMP1006 (COD INTEGER NOT NULL, SER VARCHAR(6) NOT NULL, NOM VARCHAR(30), IMP DECIMAL(15,4), "
            "MAR VARCHAR(1), OBS TEXT, FOT BLOB, FEC INTEGER, PRIMARY KEY (COD, SER))");
  EXPECT_EQ(SentenciaInsertarCopiaSQL("EMP1006", campos),
            "INSERT INTO EMP1006 (COD, SER, NOM, IMP, MAR, OBS, FEC) VALUES (:COD, :SER, :NOM, :IMP, :MAR, :OBS, :FEC)");
  // A name from a damaged catalogue never reaches the statement.
  EXPECT_THROW(SentenciaTablaCopiaSQL("EMP1006", {{"A;DROP", 2, 0, true}}), EDatabaseError);
}

}  // namespace

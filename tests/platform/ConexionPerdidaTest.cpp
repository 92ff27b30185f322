// A Firebird connection that meets the connection gone: its statements say
// so, with the engine's reason; the next statement, reader or transaction
// makes it again by itself, and while the engine refuses that, says the
// engine's refusal.

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <functional>

#include "platform/db/ConexionBD.h"
#include "platform/db/TransaccionBD.h"
#include "support/BaseDatosPrueba.h"

namespace {

constexpr char kSinConexion[] = "No hay conexión con la base de datos";
// An engine's refusal of a statement for its own text, not for the
// connection.
constexpr char kTextoCorriente[] = "Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nNOCOLUMNA";

class ConexionPerdida : public ::testing::Test {
 public:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(mbFirebird);
    bd->CrearTabla("EMP1006", {Definicion("COD", ftInteger)}, {"COD"});
    c = bd->BaseFirebird();
  }
  // The connection's attachment ended from another one, as a server that
  // drops it; the connection itself is told nothing.
  void Cortar() { CortarConexionesFirebird(bd->FicheroFirebird()); }
  // The message of a statement refused, split in lines.
  QStringList Rechazo(const std::function<void()>& Sentencia) {
    try {
      Sentencia();
    } catch (const EDatabaseError& e) {
      return e.Mensaje.split('\n');
    }
    ADD_FAILURE() << "the statement was not refused";
    return {};
  }
  int Filas() { return c->Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas.value(0).value(0).toInt(); }
  std::unique_ptr<TBaseDatosPrueba> bd;
  TIBDatabase* c = nullptr;
  std::unique_ptr<TTransaccionBD> propia;
};

// A connection whose opening again the engine refused (its database gone
// from its place) tells that refusal in every statement, under the
// heading, never a generic "not connected".
TEST_F(ConexionPerdida, UnaReaperturaRechazadaDiceLaRazonDelMotor) {
  c->Close();
  const QString fichero = bd->FicheroFirebird();
  ASSERT_TRUE(QFile::rename(fichero, fichero + ".fuera"));
  QString rechazo;
  try {
    c->Reconectar();
  } catch (const EDatabaseError& e) {
    rechazo = e.Mensaje;
  }
  ASSERT_FALSE(rechazo.trimmed().isEmpty()) << "the opening again was not refused";
  for (int vez = 0; vez < 2; ++vez) {
    const QStringList lineas = Rechazo([&] { c->Ejecutar("SELECT COUNT(*) FROM EMP1006"); });
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas[0], kSinConexion);
    EXPECT_EQ(lineas.mid(1).join(QLatin1Char(10)).toStdString(), rechazo.trimmed().toStdString());
  }
  ASSERT_TRUE(QFile::rename(fichero + ".fuera", fichero));
}

// After a statement met the loss, the next one of each kind runs on the
// connection made again, with no opening asked by its caller; while the
// engine refuses it, each tells the refusal; once the database is back,
// the next one goes through.
TEST_F(ConexionPerdida, LaSiguienteSentenciaTrasLaPerdidaVuelveAConectar) {
  struct TCaso {
    const char* nombre;
    std::function<int(ConexionPerdida&)> Siguiente;  // the rows of EMP1006 read through it
    int Escritas;  // the rows it adds
  } casos[] = {
      {"Ejecutar", [](ConexionPerdida& t) { return t.Filas(); }, 0},
      {"TLectorFilas",
       [](ConexionPerdida& t) {
         TLectorFilas l(*t.c, "SELECT COUNT(*) FROM EMP1006");
         return l.Siguiente() ? static_cast<int>(l.Entero(0)) : -1;
       },
       0},
      {"TTransaccionBD",
       [](ConexionPerdida& t) {
         TTransaccionBD tr(t.c);
         if (!tr.Activa()) throw EDatabaseError(tr.Error());
         t.c->Ejecutar("INSERT INTO EMP1006 (COD) VALUES (?)", {1000 + t.Filas()});
         if (!tr.Confirmar()) throw EDatabaseError(tr.Error());
         return t.Filas() - 1;
       },
       1},
  };
  const QString fichero = bd->FicheroFirebird();
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const int antes = Filas();
    Cortar();
    QStringList lineas = Rechazo([&] { Filas(); });
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas[0], kSinConexion);
    // Made again by the next one.
    EXPECT_EQ(caso.Siguiente(*this), antes);

    // Refused while the database is away: the engine's words, each time.
    Cortar();
    Rechazo([&] { Filas(); });
    ASSERT_TRUE(QFile::rename(fichero, fichero + ".fuera"));
    for (int vez = 0; vez < 2; ++vez) {
      lineas = Rechazo([&] { caso.Siguiente(*this); });
      ASSERT_GE(lineas.size(), 2);
      EXPECT_EQ(lineas[0], kSinConexion);
      EXPECT_FALSE(lineas[1].trimmed().isEmpty());
    }
    ASSERT_TRUE(QFile::rename(fichero + ".fuera", fichero));
    EXPECT_EQ(caso.Siguiente(*this), antes + caso.Escritas);
  }
}

// A connection left closed by what failed on it is marked gone, whatever
// the failure's words: a statement refused with an ordinary text while
// the driver says the connection is closed, or an opening again of an
// open connection refused with the database away. Once the database is
// there, the next statement makes it again and reads the rows; a refusal
// on a connection that stays open marks nothing.
TEST_F(ConexionPerdida, UnaConexionQueQuedaCerradaSeDaPorPerdida) {
  struct TCaso {
    const char* nombre;
    std::function<void(ConexionPerdida&)> Fallar;
    bool perdida;
  } casos[] = {
      {"sentencia con texto corriente y el controlador cerrado",
       [](ConexionPerdida& t) {
         QSqlDatabase::database(t.c->NombreConexion(), false).close();
         t.c->AnotarError(kTextoCorriente);
       },
       true},
      {"reapertura rechazada con la base fuera",
       [](ConexionPerdida& t) {
         // The driver closed under it, so that only the opening is asked.
         QSqlDatabase::database(t.c->NombreConexion(), false).close();
         const QString fichero = t.bd->FicheroFirebird();
         ASSERT_TRUE(QFile::rename(fichero, fichero + ".fuera"));
         EXPECT_THROW(t.c->Reconectar(), EDatabaseError);
         ASSERT_TRUE(QFile::rename(fichero + ".fuera", fichero));
       },
       true},
      {"sentencia con texto corriente y la conexión abierta",
       [](ConexionPerdida& t) { t.c->AnotarError(kTextoCorriente); }, false},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const int antes = Filas();
    const QString nombre = c->NombreConexion();
    caso.Fallar(*this);
    if (HasFatalFailure()) return;
    EXPECT_EQ(c->Perdida(), caso.perdida);
    int filas = -1;
    EXPECT_NO_THROW(filas = Filas());
    EXPECT_EQ(filas, antes);
    EXPECT_TRUE(c->Connected());
    // Made again only when it was gone.
    EXPECT_EQ(c->NombreConexion() != nombre, caso.perdida);
  }
}

// A structure change's commit (TTransaccionBD) that meets the connection
// gone says that the connection is gone, the engine's words beneath.
TEST_F(ConexionPerdida, UnaConfirmacionDeTransaccionBDSinConexionLoDice) {
  TTransaccionBD t(c);
  ASSERT_TRUE(t.Activa()) << t.Error().toStdString();
  c->Ejecutar("INSERT INTO EMP1006 (COD) VALUES (1)");
  Cortar();
  EXPECT_FALSE(t.Confirmar());
  const QStringList lineas = t.Error().split('\n');
  ASSERT_GE(lineas.size(), 2) << t.Error().toStdString();
  EXPECT_EQ(lineas[0], kSinConexion);
  EXPECT_TRUE(EsConexionPerdida(lineas.mid(1).join('\n'))) << t.Error().toStdString();
}

// A transaction open on the connection (a posting's, told by
// FijarTransaccion, or a structure change's, by TTransaccionBD) when the
// connection goes: its later statements are refused, never run on a
// connection made again, where each would commit by itself; once it has
// ended, the next statement makes the connection again, and nothing of
// the transaction is there.
TEST_F(ConexionPerdida, DentroDeUnaTransaccionNoSeVuelveAConectar) {
  struct TCaso {
    const char* nombre;
    std::function<void(ConexionPerdida&)> Abrir, Cerrar;
  } casos[] = {
      {"transacción de asiento",
       [](ConexionPerdida& t) {
         ASSERT_TRUE(QSqlDatabase::database(t.c->NombreConexion(), false).transaction());
         t.c->FijarTransaccion(true);
       },
       [](ConexionPerdida& t) {
         t.c->FijarTransaccion(false);
         QString error;
         t.c->TerminarTransaccion(false, error);
       }},
      {"transacción propia",
       [](ConexionPerdida& t) {
         t.propia = std::make_unique<TTransaccionBD>(t.c);
         ASSERT_TRUE(t.propia->Activa()) << t.propia->Error().toStdString();
       },
       [](ConexionPerdida& t) { t.propia.reset(); }},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const int antes = Filas();
    caso.Abrir(*this);
    if (HasFatalFailure()) return;
    c->Ejecutar("INSERT INTO EMP1006 (COD) VALUES (?)", {2000 + antes});
    Cortar();
    for (int i = 1; i <= 2; ++i) {
      const QStringList lineas = Rechazo([&] { c->Ejecutar("INSERT INTO EMP1006 (COD) VALUES (?)", {2000 + antes + i}); });
      ASSERT_GE(lineas.size(), 2);
      EXPECT_EQ(lineas[0], kSinConexion);
    }
    caso.Cerrar(*this);
    EXPECT_EQ(Filas(), antes);
    EXPECT_TRUE(c->Connected());
  }
}

}  // namespace

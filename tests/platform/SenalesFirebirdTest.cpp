// A termination request (SIGINT, SIGTERM) ends a process that works on the
// embedded engine as it ends any other, instead of leaving it running with
// every attachment shut down ("connection shutdown" on every later
// opening). Each case runs in a process of its own, started afresh, so that
// its attachment or creation is the engine's first in that process.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <unistd.h>

#include "platform/db/ConexionBD.h"
#include "platform/db/Firebird.h"
#include "support/BaseDatosPrueba.h"

namespace {

enum class TPrimera { Apertura, Creacion };

void SalirConTres(int) { _exit(3); }

TEST(SenalesFirebird, UnaPeticionDeTerminarAcabaElProcesoTrasLaPrimeraConexion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PrepararFirebirdPruebas();
  QTemporaryDir dir;
  const QString copia = dir.path() + QStringLiteral("/EMP1.GDB");
  CrearBaseFirebirdPrueba(copia);
  struct Caso {
    int senal;
    TPrimera primera;
    bool manejadorPropio;  // the process handles the signal itself
  };
  for (const Caso& c : {Caso{SIGTERM, TPrimera::Apertura, false}, Caso{SIGINT, TPrimera::Apertura, false},
                        Caso{SIGTERM, TPrimera::Creacion, false}, Caso{SIGTERM, TPrimera::Apertura, true}}) {
    SCOPED_TRACE(c.senal);
    SCOPED_TRACE(c.primera == TPrimera::Apertura ? "apertura" : "creacion");
    const auto trabajo = [&] {
      if (c.manejadorPropio) signal(c.senal, SalirConTres);
      if (c.primera == TPrimera::Creacion) {
        CrearBaseDatosFirebird(dir.path() + QStringLiteral("/NUEVA.GDB"));
      } else {
        TIBDatabase bd;
        bd.setDatabaseName(copia);
        bd.Open();
        bd.Ejecutar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
      }
      raise(c.senal);
    };
    if (c.manejadorPropio)
      EXPECT_EXIT(trabajo(), ::testing::ExitedWithCode(3), "");
    else
      EXPECT_EXIT(trabajo(), ::testing::KilledBySignal(c.senal), "");
  }
}

}  // namespace

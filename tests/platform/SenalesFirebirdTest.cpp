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
#include "support/ProcesoHijo.h"

namespace {

enum class TPrimera { Apertura, Creacion };
// The handling of the signal the process has before its first connection.
enum class TPrevia { Defecto, Propia, Ignorada };

void SalirConTres(int) { _exit(3); }

// Each case sets the handling it starts from, whatever the test process
// inherited (a run in the background or under nohup starts with SIGINT
// ignored), and unblocks the signal.
void FijarPrevia(int Senal, TPrevia Previa) {
  SenalesPorDefecto();
  if (Previa == TPrevia::Propia) signal(Senal, SalirConTres);
  if (Previa == TPrevia::Ignorada) signal(Senal, SIG_IGN);
}

TEST(SenalesFirebird, UnaPeticionDeTerminarAcabaElProcesoTrasLaPrimeraConexion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PrepararFirebirdPruebas();
  QTemporaryDir dir;
  const QString copia = dir.path() + QStringLiteral("/EMP1.GDB");
  CrearBaseFirebirdPrueba(copia);
  struct Caso {
    int senal;
    TPrimera primera;
    TPrevia previa;
  };
  for (const Caso& c : {Caso{SIGTERM, TPrimera::Apertura, TPrevia::Defecto},
                        Caso{SIGINT, TPrimera::Apertura, TPrevia::Defecto},
                        Caso{SIGTERM, TPrimera::Creacion, TPrevia::Defecto},
                        Caso{SIGTERM, TPrimera::Apertura, TPrevia::Propia},
                        Caso{SIGINT, TPrimera::Apertura, TPrevia::Ignorada}}) {
    SCOPED_TRACE(c.senal);
    SCOPED_TRACE(c.primera == TPrimera::Apertura ? "apertura" : "creacion");
    SCOPED_TRACE(static_cast<int>(c.previa));
    const auto trabajo = [&] {
      FijarPrevia(c.senal, c.previa);
      if (c.primera == TPrimera::Creacion) {
        CrearBaseDatosFirebird(dir.path() + QStringLiteral("/NUEVA.GDB"));
      } else {
        TIBDatabase bd;
        bd.setDatabaseName(copia);
        bd.Open();
        bd.Ejecutar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
      }
      raise(c.senal);
      // A signal ignored before stays ignored: the process goes on.
      _exit(4);
    };
    if (c.previa == TPrevia::Propia)
      EXPECT_EXIT(trabajo(), ::testing::ExitedWithCode(3), "");
    else if (c.previa == TPrevia::Ignorada)
      EXPECT_EXIT(trabajo(), ::testing::ExitedWithCode(4), "");
    else
      EXPECT_EXIT(trabajo(), ::testing::KilledBySignal(c.senal), "");
  }
}

}  // namespace

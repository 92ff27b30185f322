// The user's local work folder: private to the user, and never a folder
// someone else prepared.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "platform/win/Rutas.h"
#include "support/TrabajoLocalPrueba.h"

namespace {

// Checks the folder that CarpetaTrabajoLocal returns, its place and its permissions, under a base
// supplied by TTrabajoLocalPrueba; lstat reads the entry itself and not a link's target.
mode_t modo(const QString& Ruta) {
  struct stat datos {};
  if (::lstat(QFile::encodeName(Ruta).constData(), &datos) != 0) return 0;
  // The mask keeps the setuid, setgid and sticky bits, so equality with 0700 rules them out too.
  return datos.st_mode & 07777;
}

TEST(CarpetaTrabajo, SeCreaBajoElEstadoDelUsuarioSoloParaEl) {
  TTrabajoLocalPrueba trabajo;
  const QString carpeta = CarpetaTrabajoLocal();
  EXPECT_EQ(carpeta, QDir::cleanPath(trabajo.Base() + QStringLiteral("/duvuro/local")));
  EXPECT_TRUE(QFileInfo(carpeta).isDir());
  EXPECT_EQ(modo(carpeta), 0700u);
}

TEST(CarpetaTrabajo, UnaCarpetaAbiertaAOtrosVuelveASerPrivada) {
  TTrabajoLocalPrueba trabajo;
  const QString carpeta = CarpetaTrabajoLocal();
  ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 0777), 0);
  // The second call finds the folder already there and must tighten its mode, not just return the
  // path.
  EXPECT_EQ(CarpetaTrabajoLocal(), carpeta);
  EXPECT_EQ(modo(carpeta), 0700u);
}

TEST(CarpetaTrabajo, UnEnlaceEnSuLugarNoSeUsa) {
  TTrabajoLocalPrueba trabajo;
  const QString otra = trabajo.Base() + QStringLiteral("/otra");
  // The link's target is a real folder, so the refusal is due to the link itself.
  ASSERT_TRUE(QDir().mkpath(otra));
  ASSERT_TRUE(QDir().mkpath(trabajo.Base() + QStringLiteral("/duvuro")));
  ASSERT_TRUE(QFile::link(otra, trabajo.Base() + QStringLiteral("/duvuro/local")));
  EXPECT_EQ(CarpetaTrabajoLocal(), QString());
}

}  // namespace

#include "support/InformesInstalados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Aplicacion.h"
#include "app/SalidasInformes.h"

void InstalarInformesPrograma(const QString& Raiz) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  // An application with no program folder of its own takes the test's
  // root, so that nothing is written outside it.
  if (!QDir::isAbsolutePath(RaizInformes())) {
    a->DiscoPrograma = Raiz;
    a->RutaRaiz.clear();
  }
  const QString raiz = RaizInformes();
  if (raiz.isEmpty() || !QDir::isAbsolutePath(raiz)) return;
  const QDir origen(QStringLiteral(DUVURO_FUENTES "/install/DUVURO/INFORMES"));
  const QDir destino(QDir(raiz).filePath(ProgramaInformes() + QStringLiteral("/INFORMES")));
  QDir().mkpath(destino.path());
  for (const QString& n : origen.entryList(QDir::Files)) {
    QFile::remove(destino.filePath(n));
    QFile::copy(origen.filePath(n), destino.filePath(n));
  }
}

#include "support/InformesInstalados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/SalidasInformes.h"

void InstalarInformesPrograma() {
  const QDir origen(QStringLiteral(DUVURO_FUENTES "/install/DUVURO/INFORMES"));
  const QDir destino(QDir(RaizInformes()).filePath(ProgramaInformes() + QStringLiteral("/INFORMES")));
  QDir().mkpath(destino.path());
  for (const QString& n : origen.entryList(QDir::Files)) {
    QFile::remove(destino.filePath(n));
    QFile::copy(origen.filePath(n), destino.filePath(n));
  }
}

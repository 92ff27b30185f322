/*
 * Remembers one folder in a function-local static and builds every proposed path from it.
 */
#include "controls/CarpetaGrabarPDF.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& CarpetaAnotada() {
  static QString carpeta;
  return carpeta;
}

QString CarpetaPropuesta() {
  const QString anotada = CarpetaAnotada();
  // Checked on each proposal, because the folder noted may have been deleted or unmounted since;
  // the documents folder is tested likewise.
  if (!anotada.isEmpty() && QFileInfo(anotada).isDir()) return anotada;
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) return documentos;
  return QDir::homePath();
}
}  // namespace

QString RutaPropuestaGrabarPDF(const QString& Nombre) {
  if (!Nombre.isEmpty() && QFileInfo(Nombre).isAbsolute()) return Nombre;
  const QString carpeta = CarpetaPropuesta();
  return Nombre.isEmpty() ? carpeta : QDir(carpeta).filePath(Nombre);
}

void AnotarCarpetaGrabarPDF(const QString& Fichero) {
  if (Fichero.isEmpty()) return;
  // absolutePath drops the file name, so only the folder is kept.
  CarpetaAnotada() = QFileInfo(Fichero).absolutePath();
}

void OlvidarCarpetaGrabarPDF() { CarpetaAnotada().clear(); }

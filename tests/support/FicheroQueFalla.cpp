#include "support/FicheroQueFalla.h"

TFicheroQueFalla::TFicheroQueFalla(const QString& nombre, qint64 limite) : QSaveFile(nombre), restantes(limite) {}

qint64 TFicheroQueFalla::writeData(const char* datos, qint64 longitud) {
  if (restantes <= 0) return -1;
  const qint64 escritos = qMin(longitud, restantes);
  restantes -= escritos;
  return QSaveFile::writeData(datos, escritos);
}

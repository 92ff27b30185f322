#pragma once
// Zip archives built for tests with libzip, entries named as the test
// gives them (".." and absolute names included) and symbolic links.

#include <QByteArray>
#include <QList>
#include <QString>

struct TEntradaZipPrueba {
  QByteArray Nombre;
  QByteArray Contenido;  // a link's target when Enlace
  bool Enlace = false;
};

// The bytes of an archive with those entries, in order.
QByteArray ZipPrueba(const QList<TEntradaZipPrueba>& Entradas);

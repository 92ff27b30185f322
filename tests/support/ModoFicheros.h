#pragma once
// The modes files are written with: a umask set for a test's length, a
// file's mode as the system keeps it, and the Unix modes stored in a zip
// archive's entries.

#include <QMap>
#include <QString>
#include <sys/types.h>

// Sets the process's umask while it lives, and puts the one before back.
class TMascaraPrueba {
 public:
  explicit TMascaraPrueba(mode_t Mascara);
  ~TMascaraPrueba();
  TMascaraPrueba(const TMascaraPrueba&) = delete;
  TMascaraPrueba& operator=(const TMascaraPrueba&) = delete;

 private:
  mode_t anterior;
};

// The permission bits of the file (07777 of its mode), -1 when it is not
// there.
int ModoFichero(const QString& Ruta);

// Each entry of the archive with the permission bits of its Unix external
// attributes (-1 for an entry stored without them); empty when the archive
// cannot be opened.
QMap<QString, int> ModosEntradasZip(const QString& Archivo);

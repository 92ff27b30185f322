/*
 * Writes the archive to a temporary folder with libzip, reads it back whole and returns the bytes;
 * the folder goes away on return. A failing step throws std::runtime_error with its name.
 */
#include "support/ZipPrueba.h"

#include <zip.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

QByteArray ZipPrueba(const QList<TEntradaZipPrueba>& Entradas) {
  QTemporaryDir carpeta;
  const QByteArray ruta = QFile::encodeName(carpeta.filePath(QStringLiteral("prueba.zip")));
  int error = 0;
  zip_t* z = zip_open(ruta.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z) throw std::runtime_error("zip_open");
  for (const TEntradaZipPrueba& e : Entradas) {
    // libzip copies the data when the archive is closed: keep it alive.
    void* datos = malloc(static_cast<size_t>(std::max<qsizetype>(1, e.Contenido.size())));
    // The buffer has at least one byte, so empty content does not depend on what malloc(0)
    // returns.
    memcpy(datos, e.Contenido.constData(), static_cast<size_t>(e.Contenido.size()));
    // The final 1 lets libzip release the buffer with free(), hence malloc above.
    zip_source_t* s = zip_source_buffer(z, datos, static_cast<zip_uint64_t>(e.Contenido.size()), 1);
    // With ZIP_FL_OVERWRITE a repeated name replaces the earlier entry instead of failing.
    const zip_int64_t i = zip_file_add(z, e.Nombre.constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (i < 0) throw std::runtime_error("zip_file_add");
    // Unix keeps the file mode in the upper 16 bits: S_IFLNK | 0777 is 0xA1FF, stored as
    // 0xA1FF0000.
    if (e.Enlace)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  // The file is written here, so it can be read only after this.
  if (zip_close(z) != 0) throw std::runtime_error("zip_close");
  QFile f(QString::fromLocal8Bit(ruta));
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("zip read");
  return f.readAll();
}

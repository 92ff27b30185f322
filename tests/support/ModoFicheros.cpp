#include "support/ModoFicheros.h"

#include <QFile>
#include <sys/stat.h>
#include <zip.h>

TMascaraPrueba::TMascaraPrueba(mode_t Mascara) : anterior(::umask(Mascara)) {}

TMascaraPrueba::~TMascaraPrueba() { ::umask(anterior); }

int ModoFichero(const QString& Ruta) {
  struct stat datos {};
  if (::stat(QFile::encodeName(Ruta).constData(), &datos) != 0) return -1;
  return static_cast<int>(datos.st_mode & 07777);
}

QMap<QString, int> ModosEntradasZip(const QString& Archivo) {
  QMap<QString, int> r;
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(Archivo).constData(), ZIP_RDONLY, &codigo);
  if (!z) return r;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* nombre = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    int modo = -1;
    if (zip_file_get_external_attributes(z, static_cast<zip_uint64_t>(i), 0, &sistema, &atributos) == 0 &&
        sistema == ZIP_OPSYS_UNIX)
      modo = static_cast<int>((atributos >> 16) & 07777);
    if (nombre) r.insert(QString::fromUtf8(nombre), modo);
  }
  zip_discard(z);
  return r;
}

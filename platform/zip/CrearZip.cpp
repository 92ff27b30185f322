#include "platform/zip/CrearZip.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>

namespace {

QString TextoError(zip_error_t* e) { return QString::fromUtf8(zip_error_strerror(e)); }

}  // namespace

bool CrearZip(const QString& Archivo, const QList<TFicheroZip>& Ficheros, const QByteArray& Clave, QString* Error) {
  auto fallo = [Error](const QString& texto) {
    if (Error) *Error = texto;
    return false;
  };
  // libzip writes the new archive to a temporary beside it and renames it
  // at zip_close; until then an archive of that name is untouched.
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(Archivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  if (!z) {
    zip_error_t e;
    zip_error_init_with_code(&e, codigo);
    const QString texto = TextoError(&e);
    zip_error_fini(&e);
    return fallo(QStringLiteral("No se puede crear el fichero comprimido: ") + texto);
  }
  for (const TFicheroZip& f : Ficheros) {
    if (!QFileInfo(f.Ruta).isFile()) {
      zip_discard(z);
      return fallo(QStringLiteral("No se puede leer el fichero ") + f.Ruta);
    }
    zip_source_t* fuente = zip_source_file(z, QFile::encodeName(f.Ruta).constData(), 0, -1);
    if (!fuente) {
      const QString texto = QString::fromUtf8(zip_strerror(z));
      zip_discard(z);
      return fallo(QStringLiteral("No se puede leer el fichero ") + f.Ruta + QStringLiteral(": ") + texto);
    }
    const zip_int64_t i = zip_file_add(z, f.Nombre.toUtf8().constData(), fuente, ZIP_FL_ENC_UTF_8);
    if (i < 0) {
      zip_source_free(fuente);
      const QString texto = QString::fromUtf8(zip_strerror(z));
      zip_discard(z);
      return fallo(QStringLiteral("No se puede añadir ") + f.Nombre + QStringLiteral(": ") + texto);
    }
    if (!Clave.isEmpty() &&
        zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), ZIP_EM_AES_256, Clave.constData()) != 0) {
      const QString texto = QString::fromUtf8(zip_strerror(z));
      zip_discard(z);
      return fallo(QStringLiteral("No se puede cifrar ") + f.Nombre + QStringLiteral(": ") + texto);
    }
  }
  // An archive with no entries is not written by libzip at all.
  if (Ficheros.isEmpty()) {
    zip_discard(z);
    return fallo(QStringLiteral("No hay ficheros que comprimir"));
  }
  if (zip_close(z) != 0) {
    const QString texto = QString::fromUtf8(zip_strerror(z));
    zip_discard(z);
    return fallo(QStringLiteral("No se puede grabar el fichero comprimido: ") + texto);
  }
  return true;
}

TEntradasZip LeerEntradasZip(const QString& Archivo) {
  TEntradasZip r;
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(Archivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
  if (!z) {
    zip_error_t e;
    zip_error_init_with_code(&e, codigo);
    r.Error = QStringLiteral("No se puede abrir el fichero comprimido: ") + TextoError(&e);
    zip_error_fini(&e);
    return r;
  }
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t s;
    zip_stat_init(&s);
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &s) != 0 || !(s.valid & ZIP_STAT_NAME)) {
      r.Error = QStringLiteral("No se puede leer el fichero comprimido: ") + QString::fromUtf8(zip_strerror(z));
      zip_discard(z);
      r.Nombres.clear();
      return r;
    }
    r.Nombres << QString::fromUtf8(s.name);
    if ((s.valid & ZIP_STAT_ENCRYPTION_METHOD) && s.encryption_method != ZIP_EM_NONE) r.Cifrado = true;
  }
  zip_discard(z);
  r.Correcto = true;
  return r;
}

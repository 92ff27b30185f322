#include "data/ClavesUsuario.h"

#include <sodium.h>

#include "common/Errores.h"

namespace {
void IniciarSodio() {
  if (sodium_init() < 0) throw ErrorPrograma(QStringLiteral("No se puede iniciar la biblioteca criptográfica"));
}
}  // namespace

QString CalcularHashClave(const QString& Clave) {
  if (Clave.isEmpty()) return QString();
  IniciarSodio();
  const QByteArray clave = Clave.toUtf8();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, clave.constData(), static_cast<unsigned long long>(clave.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw ErrorPrograma(QStringLiteral("No hay memoria suficiente para proteger la contraseña"));
  return QString::fromLatin1(hash);
}

bool ComprobarHashClave(const QString& Hash, const QString& Clave) {
  if (!Hash.startsWith(QLatin1String("$argon2"))) return false;
  IniciarSodio();
  const QByteArray hash = Hash.trimmed().toLatin1();
  const QByteArray clave = Clave.toUtf8();
  return crypto_pwhash_str_verify(hash.constData(), clave.constData(),
                                  static_cast<unsigned long long>(clave.size())) == 0;
}

#include "common/ProteccionDatos.h"

#include <sodium.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "common/Errores.h"
#include "platform/win/Rutas.h"

namespace {

QString Marca() { return QStringLiteral("SBX1:"); }

constexpr qsizetype kBytesClave = crypto_secretbox_KEYBYTES;
constexpr qsizetype kBytesNonce = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kBytesMac = crypto_secretbox_MACBYTES;

void IniciarSodio() {
  if (sodium_init() < 0) throw ErrorPrograma(QStringLiteral("No se puede iniciar la biblioteca criptográfica"));
}

// Bytes that are wiped when they go away.
class TSecreto {
 public:
  explicit TSecreto(QByteArray Bytes = {}) : bytes(std::move(Bytes)) {}
  ~TSecreto() { Borrar(); }
  TSecreto(const TSecreto&) = delete;
  TSecreto& operator=(const TSecreto&) = delete;
  void Borrar() {
    if (!bytes.isEmpty()) sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
  }
  QByteArray& Bytes() { return bytes; }
  unsigned char* Datos() { return reinterpret_cast<unsigned char*>(bytes.data()); }
  bool Vale() const { return bytes.size() == kBytesClave; }

 private:
  QByteArray bytes;
};

// The key of a file; not valid when the file is missing, unreadable or not
// a key.
void LeerClave(const QString& Fichero, TSecreto& Clave) {
  Clave.Borrar();
  QFile f(Fichero);
  if (!f.open(QIODevice::ReadOnly)) return;
  Clave.Bytes() = f.read(kBytesClave + 1);
  if (!Clave.Vale()) Clave.Borrar();
}

QFileDevice::Permissions PermisosClave(TClaveProteccion Clave) {
  QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  if (Clave == cpInstalacion) p |= QFileDevice::ReadGroup;
  return p;
}

// The key of a kind, created when its file does not exist yet.
void ClaveParaProteger(TClaveProteccion Tipo, TSecreto& Clave) {
  const QString fichero = FicheroClaveProteccion(Tipo);
  const auto error = [&fichero] {
    return ErrorFichero(QStringLiteral("No se puede crear la clave de protección de datos ") + fichero);
  };
  LeerClave(fichero, Clave);
  if (Clave.Vale()) return;
  // A key file that cannot be read is never replaced: what it protects would
  // be lost.
  if (QFileInfo::exists(fichero))
    throw ErrorFichero(QStringLiteral("No se puede leer la clave de protección de datos ") + fichero);
  const QString carpeta = QFileInfo(fichero).absolutePath();
  if (!CrearCarpeta(carpeta)) throw error();
  QTemporaryFile temporal(carpeta + QStringLiteral("/.PROTECCION-XXXXXX"));
  if (!temporal.open() || !temporal.setPermissions(PermisosClave(Tipo))) throw error();
  {
    TSecreto nueva(QByteArray(kBytesClave, '\0'));
    randombytes_buf(nueva.Datos(), static_cast<size_t>(kBytesClave));
    if (temporal.write(nueva.Bytes()) != kBytesClave || !temporal.flush() || ::fsync(temporal.handle()) != 0)
      throw error();
  }
  // The rename does not replace a key another process made meanwhile; that
  // one is then used.
  if (temporal.rename(fichero)) temporal.setAutoRemove(false);
  LeerClave(fichero, Clave);
  if (!Clave.Vale()) throw error();
}

bool EsHexadecimal(QStringView Texto) {
  for (const QChar c : Texto) {
    const char16_t u = c.unicode();
    if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return false;
  }
  return true;
}

}  // namespace

QString FicheroClaveProteccion(TClaveProteccion Clave) {
  if (Clave == cpInstalacion) return RaizInstalacion() + QStringLiteral("/PROTECCION.KEY");
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/duvuro/PROTECCION.KEY");
}

QString ProtegerDato(const QString& Dato, TClaveProteccion Clave) {
  if (Dato.isEmpty()) return QString();
  IniciarSodio();
  TSecreto clave;
  ClaveParaProteger(Clave, clave);
  TSecreto claro(Dato.toUtf8());
  QByteArray sellado(kBytesNonce + kBytesMac + claro.Bytes().size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(sellado.data());
  randombytes_buf(nonce, static_cast<size_t>(kBytesNonce));
  crypto_secretbox_easy(nonce + kBytesNonce, claro.Datos(), static_cast<unsigned long long>(claro.Bytes().size()),
                        nonce, clave.Datos());
  return Marca() + QString::fromLatin1(sellado.toHex());
}

QString DesprotegerDato(const QString& Dato, TClaveProteccion Clave) {
  if (!Dato.startsWith(Marca())) return Dato;
  const QStringView hex = QStringView(Dato).mid(Marca().size());
  if (hex.size() % 2 != 0 || hex.size() < 2 * (kBytesNonce + kBytesMac) || !EsHexadecimal(hex)) return Dato;
  IniciarSodio();
  TSecreto clave;
  LeerClave(FicheroClaveProteccion(Clave), clave);
  if (!clave.Vale()) return Dato;
  const QByteArray sellado = QByteArray::fromHex(hex.toLatin1());
  const auto* nonce = reinterpret_cast<const unsigned char*>(sellado.constData());
  const qsizetype largo = sellado.size() - kBytesNonce;
  TSecreto claro(QByteArray(largo - kBytesMac, '\0'));
  if (crypto_secretbox_open_easy(claro.Datos(), nonce + kBytesNonce, static_cast<unsigned long long>(largo), nonce,
                                 clave.Datos()) != 0)
    return Dato;
  return QString::fromUtf8(claro.Bytes());
}

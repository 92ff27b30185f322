// Secrets at rest: the round trip under each key, values that do not
// authenticate or were stored unprotected, and the key files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "common/Errores.h"
#include "common/ProteccionDatos.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/RaizTemporal.h"

namespace {

// The mask leaves the permission bits and drops the file type. A file that cannot be examined
// gives 0, which matches none of the modes expected below.
unsigned Modo(const QString& fichero) {
  struct stat s {};
  if (::stat(QFile::encodeName(fichero).constData(), &s) != 0) return 0;
  return s.st_mode & 07777;
}

QByteArray Contenido(const QString& fichero) {
  QFile f(fichero);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// googletest builds a new fixture object for each test, so each one gets its own temporary root
// and user settings folder, and starts without a key file.
class Proteccion : public ::testing::TestWithParam<TClaveProteccion> {
 protected:
  TRaizTemporal raiz;
  TConfiguracionUsuarioTemporal usuario;
};

// The samples cover a text made only of hexadecimal digits, characters outside ASCII with a
// trailing blank, equals signs, and a length of 500.
const QStringList& Secretos() {
  static const QStringList s = {QStringLiteral("ABCDEF"), QStringLiteral("Contraseña ñ€ con espacios "),
                                QStringLiteral("A=B==C"), QStringLiteral("x").repeated(500)};
  return s;
}

// That the protected form fits in a settings value is checked with the
// settings routines, in tests/data/ValoresProtegidosTest.cpp.
TEST_P(Proteccion, IdaYVueltaConUnaFormaQueCabeEnUnValorDeConfiguracion) {
  for (const QString& secreto : Secretos()) {
    SCOPED_TRACE(secreto.left(30).toStdString());
    const QString guardado = ProtegerDato(secreto, GetParam());
    EXPECT_TRUE(guardado.startsWith(QLatin1String("SBX1:")));
    EXPECT_FALSE(guardado.contains(secreto));
    EXPECT_EQ(DesprotegerDato(guardado, GetParam()), secreto);
  }
}

// Equal secrets cannot be recognised by comparing their stored forms; they have to be unprotected
// first.
TEST_P(Proteccion, ElMismoSecretoDaDosFormasDistintas) {
  const QString a = ProtegerDato(QStringLiteral("CLAVE1"), GetParam());
  const QString b = ProtegerDato(QStringLiteral("CLAVE1"), GetParam());
  EXPECT_NE(a, b);
  EXPECT_EQ(DesprotegerDato(a, GetParam()), QStringLiteral("CLAVE1"));
  EXPECT_EQ(DesprotegerDato(b, GetParam()), QStringLiteral("CLAVE1"));
}

TEST_P(Proteccion, UnValorAlteradoSeTomaComoGuardadoSinProteger) {
  const QString guardado = ProtegerDato(QStringLiteral("SECRETO"), GetParam());
  // With the five-character marker, the altered positions are 5, 56, 86 and the last one. The
  // nonce fills the first 48 characters after the marker, the tag the next 32, and the ciphertext
  // follows.
  const qsizetype inicio = 5;  // after the marker
  // In the nonce, in the tag, in the ciphertext and its last character.
  for (qsizetype i : {inicio, inicio + 48 + 3, inicio + 80 + 1, guardado.size() - 1}) {
    QString alterado = guardado;
    // The replacement always differs from what was there: '0' becomes '1' and anything else
    // becomes '0'.
    alterado[i] = alterado[i] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    SCOPED_TRACE(i);
    // A value that fails authentication comes back whole, marker included, with no exception, so
    // the caller gets no separate signal of the failure.
    EXPECT_EQ(DesprotegerDato(alterado, GetParam()), alterado);
  }
  const QString corto = guardado.left(guardado.size() - 2);
  EXPECT_EQ(DesprotegerDato(corto, GetParam()), corto);
}

TEST_P(Proteccion, UnValorSinProtegerSeDevuelveComoEsta) {
  // The key must exist first. Without one a marked value is returned unchanged anyway, and the
  // malformed cases below would prove nothing about how they are parsed.
  ProtegerDato(QStringLiteral("CREA LA CLAVE"), GetParam());
  // The marked cases fail in different ways: nothing after the marker, characters that are not
  // hexadecimal, and 80 zeros, which is just the length of nonce and tag with no ciphertext. The
  // last case has the marker in lower case, which does not count as a marker.
  const QStringList planos = {QString(),
                              QStringLiteral("ABCDEF"),
                              QStringLiteral("abcdef0123456789"),
                              QStringLiteral("SBX1:"),
                              QStringLiteral("SBX1:zz"),
                              QStringLiteral("SBX1:") + QStringLiteral("0").repeated(80),
                              QStringLiteral("SBX1:") + QStringLiteral("g").repeated(100),
                              QStringLiteral("sbx1:") + QStringLiteral("0").repeated(100)};
  for (const QString& plano : planos) EXPECT_EQ(DesprotegerDato(plano, GetParam()), plano);
  // An empty secret stays empty and gets no marker.
  EXPECT_EQ(ProtegerDato(QString(), GetParam()), QString());
}

TEST_P(Proteccion, LaClaveSeCreaUnaVezYLeerNoLaCrea) {
  const QString fichero = FicheroClaveProteccion(GetParam());
  // 120 hexadecimal digits are long enough to hold nonce, tag and ciphertext, so the value has a
  // plausible shape; reading it must still not create a key.
  const QString ajeno = QStringLiteral("SBX1:") + QStringLiteral("ab").repeated(60);
  EXPECT_EQ(DesprotegerDato(ajeno, GetParam()), ajeno);
  EXPECT_FALSE(QFile::exists(fichero));

  const QString guardado = ProtegerDato(QStringLiteral("UNO"), GetParam());
  const QByteArray clave = Contenido(fichero);
  EXPECT_EQ(clave.size(), 32);
  ProtegerDato(QStringLiteral("DOS"), GetParam());
  // The second call reuses the 32 bytes of the first. A new key would leave "UNO" unreadable.
  EXPECT_EQ(Contenido(fichero), clave);
  EXPECT_EQ(DesprotegerDato(guardado, GetParam()), QStringLiteral("UNO"));
  // Nothing of the temporary file is left beside it.
  EXPECT_EQ(QDir(QFileInfo(fichero).absolutePath()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QStringLiteral("PROTECCION.KEY")}));
}

// Protecting throws and leaves the five bytes in place, while reading only returns its input.
// Overwriting the file would end any chance of recovering values stored under the key it should
// hold.
TEST_P(Proteccion, UnFicheroDeClaveQueNoEsUnaClaveNoSeSustituye) {
  const QString fichero = FicheroClaveProteccion(GetParam());
  QDir().mkpath(QFileInfo(fichero).absolutePath());
  {
    // The inner block closes the file, and so flushes it, before ProtegerDato reads it.
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("corta");
  }
  EXPECT_THROW(ProtegerDato(QStringLiteral("SECRETO"), GetParam()), ErrorFichero);
  EXPECT_EQ(Contenido(fichero), QByteArray("corta"));
  const QString ajeno = QStringLiteral("SBX1:") + QStringLiteral("ab").repeated(60);
  EXPECT_EQ(DesprotegerDato(ajeno, GetParam()), ajeno);
}

// Every TEST_P above runs once with each key. The function supplies the readable suffix of the
// test name.
INSTANTIATE_TEST_SUITE_P(ProteccionDatos, Proteccion, ::testing::Values(cpUsuario, cpInstalacion),
                         [](const auto& info) {
                           return std::string(info.param == cpUsuario ? "Usuario" : "Instalacion");
                         });

class ClavesProteccion : public ::testing::Test {
 protected:
  // With a umask of 0 the modes seen are exactly those the code sets. Under 077, for example, a
  // file created with 0640 would end up as 0600. The umask belongs to the whole process, so
  // TearDown restores it.
  void SetUp() override { mascara = ::umask(0); }
  void TearDown() override { ::umask(mascara); }
  mode_t mascara = 0;
  TRaizTemporal raiz;
  TConfiguracionUsuarioTemporal usuario;
};

TEST_F(ClavesProteccion, LugarYPermisosDeCadaClave) {
  ProtegerDato(QStringLiteral("A"), cpUsuario);
  ProtegerDato(QStringLiteral("B"), cpInstalacion);
  const QString deUsuario = usuario.Carpeta() + QStringLiteral("/duvuro/PROTECCION.KEY");
  const QString deInstalacion = raiz.Raiz() + QStringLiteral("/PROTECCION.KEY");
  EXPECT_EQ(FicheroClaveProteccion(cpUsuario), deUsuario);
  EXPECT_EQ(FicheroClaveProteccion(cpInstalacion), deInstalacion);
  // The user's key is readable by its owner alone; the installation's also by the group, which
  // other users of the installation may need.
  EXPECT_EQ(Modo(deUsuario), 0600u);
  EXPECT_EQ(Modo(deInstalacion), 0640u);
  EXPECT_NE(Contenido(deUsuario), Contenido(deInstalacion));
}

TEST_F(ClavesProteccion, CadaClaveSoloAbreLoSuyo) {
  const QString deUsuario = ProtegerDato(QStringLiteral("DEL USUARIO"), cpUsuario);
  const QString deInstalacion = ProtegerDato(QStringLiteral("DE TODOS"), cpInstalacion);
  // Both key files exist at this point, so the value is returned unchanged because the key is the
  // wrong one, not because it is absent.
  EXPECT_EQ(DesprotegerDato(deUsuario, cpInstalacion), deUsuario);
  EXPECT_EQ(DesprotegerDato(deInstalacion, cpUsuario), deInstalacion);
  // Another user of the same installation reads the installation's secrets,
  // not this user's.
  TConfiguracionUsuarioTemporal otro;
  // otro has replaced the user settings folder with a new one that holds no key, while the root,
  // and the installation's key in it, is still the same.
  EXPECT_EQ(DesprotegerDato(deUsuario, cpUsuario), deUsuario);
  EXPECT_EQ(DesprotegerDato(deInstalacion, cpInstalacion), QStringLiteral("DE TODOS"));
}

}  // namespace

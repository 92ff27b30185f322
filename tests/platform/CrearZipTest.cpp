// Writing zip archives: entries under the names given, AES-256 with a
// password and readable only with it; an archive already there is kept when
// the new one cannot be written; a damaged archive is not listed.

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/zip/ArchivoZip.h"
#include "platform/zip/CrearZip.h"

namespace {

// Builds archives with CrearZip inside the fixture's temporary folder and then examines them in
// two independent ways: through LeerEntradasZip and ExtraerZip, and through libzip itself for the
// encryption method. Source files come from Fichero, which returns the full path that CrearZip
// needs, and Leer brings back bytes for comparison. Every path hangs from the same folder, which
// goes away with the fixture, so a name used twice within a test overwrites the earlier file,
// while separate tests share nothing.
class CrearZipTest : public ::testing::Test {
 protected:
  QString Fichero(const QString& Nombre, const QByteArray& Contenido) {
    const QString ruta = carpeta.filePath(Nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Contenido);
    return ruta;
  }
  // A file that cannot be opened gives a marker text instead of empty bytes, so a missing file
  // cannot be taken for an empty one in a comparison.
  static QByteArray Leer(const QString& Ruta) {
    QFile f(Ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
  }
  // The encryption method of every entry, read with libzip.
  static QList<int> Cifrados(const QString& Archivo) {
    QList<int> r;
    int e = 0;
    zip_t* z = zip_open(QFile::encodeName(Archivo).constData(), ZIP_RDONLY, &e);
    // An archive that does not open gives an empty list, which fails against the two-element lists
    // the tests expect.
    if (!z) return r;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
      zip_stat_t s;
      zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &s);
      r << s.encryption_method;
    }
    zip_discard(z);
    return r;
  }
  QTemporaryDir carpeta;
};

TEST_F(CrearZipTest, SinClaveLasEntradasVanEnClaroConSusNombres) {
  const QString zip = carpeta.filePath("copia.zip");
  QString error;
  // Each pair holds the entry name first and the path on disk second: the file "a" is stored as
  // EMP1.db3, so the source's own name must not show up in the list.
  ASSERT_TRUE(CrearZip(zip, {{"EMP1.db3", Fichero("a", "base")}, {"EMP1DAT.TXT", Fichero("b", "EMPx\r\n")}}, {},
                       &error))
      << error.toStdString();
  const TEntradasZip e = LeerEntradasZip(zip);
  ASSERT_TRUE(e.Correcto);
  EXPECT_EQ(e.Nombres, (QStringList{"EMP1.db3", "EMP1DAT.TXT"}));
  EXPECT_FALSE(e.Cifrado);
  EXPECT_EQ(Cifrados(zip), (QList<int>{ZIP_EM_NONE, ZIP_EM_NONE}));
  const QString destino = carpeta.filePath("fuera");
  ASSERT_TRUE(ExtraerZip(zip, destino).Correcto);
  EXPECT_EQ(Leer(destino + "/EMP1.db3"), "base");
  EXPECT_EQ(Leer(destino + "/EMP1DAT.TXT"), "EMPx\r\n");
}

TEST_F(CrearZipTest, ConClaveCadaEntradaEsAES256YSoloAbreConElla) {
  const QString zip = carpeta.filePath("copia.zip");
  ASSERT_TRUE(CrearZip(zip, {{"A.db3", Fichero("a", "uno")}, {"ADAT.TXT", Fichero("b", "dos")}}, "CLAVE1"));
  EXPECT_EQ(Cifrados(zip), (QList<int>{ZIP_EM_AES_256, ZIP_EM_AES_256}));
  EXPECT_TRUE(LeerEntradasZip(zip).Cifrado);

  const TResultadoZip sinClave = ExtraerZip(zip, carpeta.filePath("x"));
  EXPECT_FALSE(sinClave.Correcto);
  // A missing password is reported with the same flag as a wrong one, so a caller can ask for the
  // password in both cases.
  EXPECT_TRUE(sinClave.ClaveIncorrecta);
  const TResultadoZip mala = ExtraerZip(zip, carpeta.filePath("y"), "OTRA");
  EXPECT_FALSE(mala.Correcto);
  EXPECT_TRUE(mala.ClaveIncorrecta);
  const TResultadoZip buena = ExtraerZip(zip, carpeta.filePath("z"), "CLAVE1");
  ASSERT_TRUE(buena.Correcto) << buena.Error.toStdString();
  EXPECT_EQ(Leer(carpeta.filePath("z/A.db3")), "uno");
  EXPECT_EQ(Leer(carpeta.filePath("z/ADAT.TXT")), "dos");
}

TEST_F(CrearZipTest, UnFalloDejaElArchivoAnteriorComoEstaba) {
  const QString zip = carpeta.filePath("copia.zip");
  ASSERT_TRUE(CrearZip(zip, {{"A.db3", Fichero("a", "primera")}}, {}));
  const QByteArray antes = Leer(zip);
  QString error;
  // The first source is readable and only the second is missing, so the failure comes with a good
  // entry already in the list. The old archive must still be identical byte for byte.
  EXPECT_FALSE(CrearZip(zip, {{"A.db3", Fichero("a", "segunda")}, {"B.db3", carpeta.filePath("no-existe")}}, {},
                        &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Leer(zip), antes);
  // A folder that does not exist.
  EXPECT_FALSE(CrearZip(carpeta.filePath("no/hay/copia.zip"), {{"A.db3", Fichero("a", "x")}}, {}));
  EXPECT_FALSE(QFile::exists(carpeta.filePath("no/hay/copia.zip")));
}

TEST_F(CrearZipTest, UnArchivoCortadoNoSeLista) {
  const QString zip = carpeta.filePath("copia.zip");
  ASSERT_TRUE(CrearZip(zip, {{"A.db3", Fichero("a", QByteArray(5000, 'x'))}}, {}));
  const QByteArray bytes = Leer(zip);
  // A zip ends with a closing record of at least 22 bytes that tells where its directory is.
  // Cutting 30 bytes removes that record whole, although the entry's data at the front is still
  // there.
  const QString cortado = Fichero("cortado.zip", bytes.left(bytes.size() - 30));
  const TEntradasZip e = LeerEntradasZip(cortado);
  EXPECT_FALSE(e.Correcto);
  EXPECT_FALSE(e.Error.isEmpty());
}

}  // namespace

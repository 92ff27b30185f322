// Unpacking zip archives: every file in place, and an archive with an entry
// leading outside its folder refused whole.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/zip/ArchivoZip.h"
#include "support/ZipPrueba.h"

namespace {

class ArchivoZip : public ::testing::Test {
 protected:
  void SetUp() override {
    destino = carpeta.filePath(QStringLiteral("raiz/destino"));
    ASSERT_TRUE(QDir().mkpath(destino));
  }
  // The archive has one fixed name, so a second call replaces the first. The QFile closes on
  // return, which flushes the bytes before ExtraerZip opens the path.
  QString Escribir(const QByteArray& bytes) {
    const QString ruta = carpeta.filePath(QStringLiteral("paquete.zip"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return ruta;
  }
  // The marker text keeps a missing file distinct from an empty one.
  QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
  }
  // Every file below the temporary folder but the archive, relative to it.
  QStringList Todo() {
    QStringList r;
    std::function<void(const QString&)> recorrer = [&](const QString& c) {
      // QDir::System makes broken links show up too. A link is listed as an entry and not
      // followed, so the walk stays inside carpeta; plain folders are walked but not reported.
      for (const QFileInfo& i : QDir(c).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (i.isDir() && !i.isSymLink()) {
          recorrer(i.filePath());
        } else if (i.fileName() != QLatin1String("paquete.zip")) {
          r << QDir(carpeta.path()).relativeFilePath(i.filePath());
        }
      }
    };
    recorrer(carpeta.path());
    r.sort();
    return r;
  }
  QTemporaryDir carpeta;
  QString destino;
};

TEST_F(ArchivoZip, CadaFicheroEnSuCarpetaSobrescribiendo) {
  QFile viejo(destino + "/A.TXT");
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  // The old text is longer than the new one: writing "uno" over it without truncating would leave
  // "unoiguo".
  viejo.write("antiguo");
  viejo.close();
  const TResultadoZip r = ExtraerZip(
      Escribir(ZipPrueba({{"A.TXT", "uno"}, {"INFORMES/", ""}, {"INFORMES\\303\\Pagina 1.png", "png"}})), destino);
  ASSERT_TRUE(r.Correcto) << r.Error.toStdString();
  // The folder entry "INFORMES/" is not counted as a file, and backslashes come back as forward
  // slashes.
  EXPECT_EQ(r.Ficheros, (QStringList{"A.TXT", "INFORMES/303/Pagina 1.png"}));
  EXPECT_EQ(Leer(destino + "/A.TXT"), "uno");
  EXPECT_EQ(Leer(destino + "/INFORMES/303/Pagina 1.png"), "png");
  EXPECT_EQ(Todo(), (QStringList{"raiz/destino/A.TXT", "raiz/destino/INFORMES/303/Pagina 1.png"}));
}

struct TCasoEntrada {
  // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
  // underscores.
  const char* caso;
  TEntradaZipPrueba entrada;
};

class EntradaRechazada : public ArchivoZip, public ::testing::WithParamInterface<TCasoEntrada> {};

TEST_P(EntradaRechazada, NadaSeEscribe) {
  // The good entry comes first: it is not written either.
  const TResultadoZip r = ExtraerZip(Escribir(ZipPrueba({{"BUENO.TXT", "bien"}, GetParam().entrada})), destino);
  EXPECT_FALSE(r.Correcto);
  EXPECT_FALSE(r.Error.isEmpty());
  EXPECT_TRUE(r.Ficheros.isEmpty());
  EXPECT_TRUE(Todo().isEmpty()) << Todo().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, EntradaRechazada,
    ::testing::Values(TCasoEntrada{"SubeUnNivel", {"../fuera.txt", "x"}},
                      TCasoEntrada{"SubeDesdeDentro", {"a/../../fuera.txt", "x"}},
                      TCasoEntrada{"SubeConBarrasInvertidas", {"a\\..\\..\\fuera.txt", "x"}},
                      TCasoEntrada{"PuntoPunto", {"..", "x"}},
                      TCasoEntrada{"Absoluto", {"/tmp/fuera.txt", "x"}},
                      TCasoEntrada{"AbsolutoInvertido", {"\\fuera.txt", "x"}},
                      TCasoEntrada{"LetraDeUnidad", {"C:fuera.txt", "x"}},
                      TCasoEntrada{"CaracterDeControl", {"a\nb.txt", "x"}},
                      TCasoEntrada{"EnlaceSimbolico", {"enlace", "../../", true}}),
    [](const ::testing::TestParamInfo<TCasoEntrada>& i) { return std::string(i.param.caso); });

TEST_F(ArchivoZip, UnEnlaceYaEnElDestinoNoLlevaFuera) {
  const QString fuera = carpeta.filePath(QStringLiteral("raiz/fuera"));
  ASSERT_TRUE(QDir().mkpath(fuera));
  // The entry name "SUB/X.TXT" has nothing suspicious in it; it is the link on disk that leads to
  // fuera.
  ASSERT_TRUE(QFile::link(fuera, destino + "/SUB"));
  const TResultadoZip r = ExtraerZip(Escribir(ZipPrueba({{"SUB/X.TXT", "x"}})), destino);
  EXPECT_FALSE(r.Correcto);
  EXPECT_TRUE(QDir(fuera).entryList(QDir::Files).isEmpty());
}

TEST_F(ArchivoZip, UnArchivoDanadoFalla) {
  // The local header takes 30 bytes and the name 5, so with no extra field offset 40 falls in the
  // entry's data. The change is made on a copy, since replace works in place.
  QByteArray bytes = ZipPrueba({{"A.TXT", QByteArray(2000, 'a')}});
  // Not an archive at all, cut short, and with its data altered.
  for (const QByteArray& danado : {QByteArray("esto no es un zip"), bytes.left(bytes.size() / 2),
                                   QByteArray(bytes).replace(40, 4, "ZZZZ")}) {
    const TResultadoZip r = ExtraerZip(Escribir(danado), destino);
    EXPECT_FALSE(r.Correcto);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_FALSE(QFile::exists(destino + "/A.TXT"));
  }
}

TEST_F(ArchivoZip, SinArchivoNiDestinoFalla) {
  EXPECT_FALSE(ExtraerZip(carpeta.filePath("no-existe.zip"), destino).Correcto);
  EXPECT_FALSE(ExtraerZip(Escribir(ZipPrueba({{"A.TXT", "a"}})), QString()).Correcto);
}

}  // namespace

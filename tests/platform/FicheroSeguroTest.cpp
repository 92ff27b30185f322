// The one writer of whole files on a full disk and through a device that
// fails after some bytes: replacing a complete file with a shorter or a
// longer one fails, says which file, and leaves the old file byte for byte
// with nothing beside it; with room again the same write goes through.

#include "platform/ficheros/FicheroSeguro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "support/DiscoLleno.h"
#include "support/FicheroQueFalla.h"

namespace {

QByteArray Completo() {
  QByteArray b;
  for (int i = 0; b.size() < 1100; ++i) b += QByteArray::number(i) + ';';
  return b.left(1100);
}

class FicheroSeguroLleno : public ::testing::TestWithParam<int> {};

TEST_P(FicheroSeguroLleno, ElFicheroAnteriorQuedaEnteroYSeNombraElFallo) {
  TDiscoLleno disco;
  ASSERT_TRUE(disco.Valido());
  ASSERT_TRUE(disco.Crear(QStringLiteral("M.303"), Completo()));
  disco.Llenar();
  const QByteArray nuevo(GetParam(), 'N');
  QString error;
  EXPECT_EQ(GrabarFicheroSeguro(disco.Ruta(QStringLiteral("M.303")), nuevo, false, &error),
            TGrabacionFichero::NoGrabado)
      << (disco.Inyectado() ? "injected" : "tmpfs");
  EXPECT_TRUE(error.startsWith(QStringLiteral("No se puede grabar el fichero ") + disco.Ruta(QStringLiteral("M.303"))))
      << error.toStdString();
  EXPECT_EQ(disco.Bytes(QStringLiteral("M.303")), Completo());
  EXPECT_EQ(disco.Ficheros(), QStringList{QStringLiteral("M.303")});

  disco.Vaciar();
  EXPECT_EQ(GrabarFicheroSeguro(disco.Ruta(QStringLiteral("M.303")), nuevo), TGrabacionFichero::Grabado);
  EXPECT_EQ(disco.Bytes(QStringLiteral("M.303")), nuevo);
}

INSTANTIATE_TEST_SUITE_P(Tamanos, FicheroSeguroLleno, ::testing::Values(100, 5000, 200000),
                         [](const auto& i) { return "De" + std::to_string(i.param); });

// A device that takes some of the bytes and refuses the rest, before and
// after the write buffer's size.
class FicheroSeguroDispositivo : public ::testing::TestWithParam<std::tuple<int, qint64>> {
 protected:
  void TearDown() override { EstablecerFabricaFicheroSeguro(nullptr); }
};

TEST_P(FicheroSeguroDispositivo, UnaEscrituraCortadaNoPisaElAnterior) {
  const auto [tamano, limite] = GetParam();
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("F.TXT"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Completo());
  }
  EstablecerFabricaFicheroSeguro([l = limite](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, l); });
  QString error;
  EXPECT_EQ(GrabarFicheroSeguro(ruta, QByteArray(tamano, 'N'), false, &error), TGrabacionFichero::NoGrabado);
  EXPECT_TRUE(error.contains(ruta));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), Completo());
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("F.TXT")});
}

INSTANTIATE_TEST_SUITE_P(Cortes, FicheroSeguroDispositivo,
                         ::testing::Values(std::make_tuple(100, qint64(0)), std::make_tuple(100, qint64(99)),
                                           std::make_tuple(200000, qint64(16384)),
                                           std::make_tuple(200000, qint64(199999))),
                         [](const auto& i) {
                           return "De" + std::to_string(std::get<0>(i.param)) + "Tras" +
                                  std::to_string(std::get<1>(i.param));
                         });

// A file object whose destination name is taken by a folder once the
// bytes are being written, so that the final rename fails.
class TFicheroSinRenombre : public QSaveFile {
 public:
  explicit TFicheroSinRenombre(const QString& Nombre) : QSaveFile(Nombre) {}

 protected:
  qint64 writeData(const char* Datos, qint64 Longitud) override {
    QDir().mkpath(fileName() + QStringLiteral("/ocupado"));
    return QSaveFile::writeData(Datos, Longitud);
  }
};

// Every byte written and synced but the rename refused: the file is not
// written, the failure names it, and no temporary file stays beside it.
TEST(FicheroSeguro, UnRenombreFallidoNoSeDaPorGrabado) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("F.TXT"));
  EstablecerFabricaFicheroSeguro([](const QString& f) { return std::make_unique<TFicheroSinRenombre>(f); });
  QString error;
  const TGrabacionFichero r = GrabarFicheroSeguro(ruta, Completo(), false, &error);
  EstablecerFabricaFicheroSeguro(nullptr);
  EXPECT_EQ(r, TGrabacionFichero::NoGrabado);
  EXPECT_TRUE(error.startsWith(QStringLiteral("No se puede grabar el fichero ") + ruta)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(ruta).isDir());
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

  // Through a rewrite in pieces too.
  const QString otra = carpeta.filePath(QStringLiteral("G.TXT"));
  EstablecerFabricaFicheroSeguro([](const QString& f) { return std::make_unique<TFicheroSinRenombre>(f); });
  std::unique_ptr<QSaveFile> f = AbrirFicheroSeguro(otra);
  EstablecerFabricaFicheroSeguro(nullptr);
  ASSERT_TRUE(f);
  ASSERT_EQ(f->write(Completo()), Completo().size());
  EXPECT_FALSE(ConfirmarFicheroSeguro(*f, Completo().size()));
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A folder that does not exist: the file is not created, and is named.
TEST(FicheroSeguro, SinCarpetaNoSeCreaYSeNombra) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("no/F.TXT"));
  QString error;
  EXPECT_EQ(GrabarFicheroSeguro(ruta, "x", false, &error), TGrabacionFichero::NoCreado);
  EXPECT_TRUE(error.startsWith(QStringLiteral("No se puede grabar el fichero ") + ruta)) << error.toStdString();
}

}  // namespace

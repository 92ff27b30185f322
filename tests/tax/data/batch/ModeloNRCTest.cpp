// The payment-code line: its 140 characters, and its own file only for
// filing over the internet.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/MensajesGuionados.h"
#include "tax/data/batch/ModeloNRC.h"

namespace {

// Checks the text GenerarLineaNRC leaves in LineaModelo, and the file it writes when TipodeProceso
// is tpInternet. Each test starts from the same valid quarterly record, changes the few fields it
// is about and reads the outcome back from the record, the folder or the shared message list. That
// list outlives a test, so the tests that assert on it empty it first.
RegistroModeloNRC registro() {
  RegistroModeloNRC r;
  InicializarModeloNRC(r);
  r.Modelo = 303;
  r.Ejercicio = 2013;
  r.Periodo = 4;
  r.Letras = QStringLiteral("EMPR");
  r.Administracion = 9600;
  r.NIF = QStringLiteral("B12345674");
  r.NRC = QStringLiteral("3031234567890123456789");
  r.Importe = 1234.56;
  r.Fecha = 20140120;
  return r;
}

TEST(ModeloNRC, LaLineaDeUnTrimestre) {
  Mensajes().Limpiar();
  QTemporaryDir carpeta;
  RegistroModeloNRC r = registro();
  EXPECT_EQ(r.TipodeProceso, tpInternet);
  r.RutaFichero = carpeta.path();
  r.NombreFichero = QStringLiteral("NRC303_EMP1_4_2013.TXT");
  GenerarLineaNRC(r);
  // Built by hand in field order: model 303, year 13, period 4T, E, I, tax number, letters, office
  // 9600 as 09600, then 1234.56 as 000000123456 cents. The amount comes again at offset 72,
  // followed by the date, the 22-character code and 26 blanks.
  const QString esperada = QStringLiteral("303134TEIB12345674EMPR09600000000123456") + QString(12, QLatin1Char('0')) +
                           QStringLiteral("0") + QString(20, QLatin1Char('0')) +
                           QStringLiteral("000000123456201401203031234567890123456789") + QString(26, QLatin1Char(' '));
  ASSERT_EQ(esperada.size(), 140);
  EXPECT_EQ(r.LineaModelo, esperada);
  QFile f(carpeta.filePath(r.NombreFichero));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), esperada.toLatin1() + "\r\n");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST(ModeloNRC, MesEnDosCifrasEImporteNegativo) {
  RegistroModeloNRC r = registro();
  r.TipodeProceso = tpLinea;
  r.Modelo = 111;
  r.TipodePeriodo = tpMensual;
  r.Periodo = 3;
  r.Importe = -5;
  r.NRC.clear();
  GenerarLineaNRC(r);
  ASSERT_EQ(r.LineaModelo.size(), 140);
  EXPECT_TRUE(r.LineaModelo.startsWith(QStringLiteral("1111303EI")));
  // A negative amount gives its first position to N and keeps eleven digits for the cents, so -5
  // becomes N and 00000000500; both copies of the amount must agree.
  EXPECT_EQ(r.LineaModelo.mid(27, 12), QStringLiteral("N00000000500"));
  EXPECT_EQ(r.LineaModelo.mid(72, 12), QStringLiteral("N00000000500"));
  EXPECT_EQ(r.LineaModelo.mid(92, 22), QString(22, QLatin1Char(' ')));
}

TEST(ModeloNRC, EnLineaNoHayFicheroYLaLineaEsLaMisma) {
  QTemporaryDir carpeta;
  RegistroModeloNRC internet = registro();
  internet.RutaFichero = carpeta.path();
  internet.NombreFichero = QStringLiteral("A.TXT");
  GenerarLineaNRC(internet);
  QTemporaryDir otra;
  RegistroModeloNRC linea = registro();
  linea.TipodeProceso = tpLinea;
  linea.RutaFichero = otra.path();
  linea.NombreFichero = QStringLiteral("A.TXT");
  GenerarLineaNRC(linea);
  EXPECT_EQ(linea.LineaModelo, internet.LineaModelo);
  EXPECT_TRUE(QDir(otra.path()).entryList(QDir::Files).isEmpty());
}

TEST(ModeloNRC, UnaCarpetaQueNoSePuedeEscribirNoDaLinea) {
  Mensajes().Limpiar();
  RegistroModeloNRC r = registro();
  r.RutaFichero = QStringLiteral("/no/existe/la/carpeta");
  r.NombreFichero = QStringLiteral("A.TXT");
  GenerarLineaNRC(r);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se ha producido un error en el acceso a la ruta|"}));
  // A failed write must leave no line behind, or the caller could take it for a filed one.
  EXPECT_TRUE(r.LineaModelo.isEmpty());
}

}  // namespace

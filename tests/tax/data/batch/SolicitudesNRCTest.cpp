// The payment-code request batch: the three records against the golden
// corpus, the whole file through the five operations, and the count and
// total the trailer carries.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/Errores.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/batch/SolicitudesNRC.h"

namespace {

// Builds request batches and compares them byte by byte with golden records. The record tests call
// the line builders directly; the file tests open a batch, add requests and generate the final
// file, in that order. One RegistroMaestroNRC goes through all three steps, and the running count
// and total it gathers end up in the trailer. The reader here returns no bytes when a file cannot
// be opened, so a missing file shows up as a failed comparison.
QByteArray leer(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

RegistroMaestroNRC maestro() {
  RegistroMaestroNRC m;
  InicializarMaestroNRC(m);
  m.NIFOrdenante = QStringLiteral("B11111116");
  m.CCCOrdenante = QStringLiteral("21000418450200051332");
  m.Entidad = 2100;
  m.FechaEmision = 20140115;
  m.FechaProceso = 20140120;
  return m;
}

// Only the order number and the amount vary between requests, so with 1 and 250.50 the line must
// equal the golden request record.
RegistroDetalleNRC solicitud(int Orden, double Importe) {
  RegistroDetalleNRC d;
  InicializarDetalleNRC(d);
  d.Orden = Orden;
  d.Modelo = 303;
  d.Ejercicio = 2013;
  d.Periodo = QStringLiteral("4T");
  d.NIF = QStringLiteral("B12345674");
  d.Nombre = QStringLiteral("EMPRESA EJEMPLO, S.L.");
  d.Letras = QStringLiteral("EMPR");
  d.CodigoAdmin = 9600;
  d.Importe = Importe;
  d.CCC = QStringLiteral("21000418450200051332");
  return d;
}

TEST(SolicitudesNRCRegistros, CabeceraSolicitudYTotalesSonLosDorados) {
  QStringList rechazos;
  RegistroMaestroNRC m = maestro();
  EXPECT_EQ(DiferenciaConDorado(LineaCabeceraNRC(m, rechazos).toLatin1(), LeerDorado(QStringLiteral("NRC-lote-02.rec")),
                                {{&DisenoCabeceraNRC()}}),
            QString());
  EXPECT_EQ(DiferenciaConDorado(LineaSolicitudNRC(solicitud(1, 250.50), rechazos).toLatin1(),
                                LeerDorado(QStringLiteral("NRC-lote-05.rec")), {{&DisenoSolicitudNRC()}}),
            QString());
  // The count and total are set by hand because no request is recorded here. They match the batch
  // of three further down (250.50 + 100 + 49.50 = 400), which lets both tests share one golden
  // trailer.
  m.NumeroSolicitudes = 3;
  m.ImporteSolicitudes = 400;
  EXPECT_EQ(DiferenciaConDorado(LineaTotalesNRC(m, rechazos).toLatin1(), LeerDorado(QStringLiteral("NRC-lote-08.rec")),
                                {{&DisenoTotalesNRC()}}),
            QString());
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
}

TEST(SolicitudesNRCRegistros, LosValoresIniciales) {
  RegistroMaestroNRC m;
  // Dirty values go in first, so the checks prove that initialising overwrites a used record and
  // does not merely rely on fresh members.
  m.NIFOrdenante = QStringLiteral("X");
  m.NumeroSolicitudes = 4;
  InicializarMaestroNRC(m);
  EXPECT_EQ(m.CCCOrdenante, QString(20, QLatin1Char('0')));
  EXPECT_FALSE(m.PagoDelegado);
  EXPECT_TRUE(m.NIFOrdenante.isEmpty());
  EXPECT_EQ(m.NumeroSolicitudes, 0);
  RegistroDetalleNRC d = solicitud(1, 5);
  InicializarDetalleNRC(d);
  EXPECT_EQ(d.Periodo, QStringLiteral("  "));
  EXPECT_EQ(d.Importe, 0.0);
  // A period left blank is two blanks at 15-16; a delegated payment "0" at 34.
  QStringList rechazos;
  EXPECT_EQ(LineaSolicitudNRC(d, rechazos).mid(14, 2), QStringLiteral("  "));
  m.PagoDelegado = true;
  EXPECT_EQ(LineaCabeceraNRC(m, rechazos).mid(33, 1), QStringLiteral("0"));
}

// The period text is copied as the screen gives it, whatever it is.
TEST(SolicitudesNRCRegistros, ElPeriodoSeCopiaTalCual) {
  QStringList rechazos;
  // The last two differ only in a digit zero and a capital O; neither may be turned into the
  // other.
  for (const char* periodo : {"4T", "12", "0A", "OA"}) {
    RegistroDetalleNRC d = solicitud(2, 1);
    d.Periodo = QString::fromLatin1(periodo);
    EXPECT_EQ(LineaSolicitudNRC(d, rechazos).mid(14, 2), d.Periodo);
  }
}

class SolicitudesNRC : public testing::Test {
 protected:
  void SetUp() override { Mensajes().Limpiar(); }
  // Hands back the opened record by value. The test must keep passing that same object on, since
  // the count and total grow inside it.
  RegistroMaestroNRC Abierto() {
    RegistroMaestroNRC m = maestro();
    m.RutaFichero = salida.path();
    m.NombreFichero = QStringLiteral("NRC_LOTE.TXT");
    AbrirFicheroNRC(m);
    return m;
  }
  QString Final(const RegistroMaestroNRC& m) const { return QDir(salida.path()).filePath(m.NombreFichero); }

  TTrabajoLocalPrueba trabajo;
  QTemporaryDir salida;
};

TEST_F(SolicitudesNRC, UnLoteVacioEsCabeceraYTotalesACero) {
  RegistroMaestroNRC m = Abierto();
  GenerarFicheroNRC(m);
  const QByteArray bytes = leer(Final(m));
  // Each record is 255 characters plus CR and LF, hence 257 bytes a line, and a batch without
  // requests still has its header and trailer.
  ASSERT_EQ(bytes.size(), 2 * 257);
  const QByteArray totales = bytes.mid(257, 255);
  EXPECT_TRUE(totales.startsWith("08"));
  // Two five-digit counts side by side: 00002 records, header and trailer included, and 00000
  // requests.
  EXPECT_EQ(totales.mid(2, 10), QByteArray("0000200000"));
  EXPECT_EQ(totales.mid(12, 12), QByteArray("000000000000"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST_F(SolicitudesNRC, TresSolicitudesSumanSuTotal) {
  RegistroMaestroNRC m = Abierto();
  GrabarDetalleNRC(m, solicitud(1, 250.50));
  GrabarDetalleNRC(m, solicitud(2, 100));
  GrabarDetalleNRC(m, solicitud(3, 49.50));
  EXPECT_EQ(m.NumeroSolicitudes, 3);
  EXPECT_DOUBLE_EQ(m.ImporteSolicitudes, 400.0);
  GenerarFicheroNRC(m);
  QStringList rechazos;
  QByteArray esperado = LeerDorado(QStringLiteral("NRC-lote-02.rec")) + "\r\n";
  for (const auto& [orden, importe] : {std::pair{1, 250.50}, {2, 100.0}, {3, 49.50}})
    esperado += LineaSolicitudNRC(solicitud(orden, importe), rechazos).toLatin1() + "\r\n";
  esperado += LeerDorado(QStringLiteral("NRC-lote-08.rec")) + "\r\n";
  // One layout is given per line, in file order, so the list must grow with the number of
  // requests.
  EXPECT_EQ(DiferenciaConDorado(leer(Final(m)), esperado,
                                {{&DisenoCabeceraNRC()}, {&DisenoSolicitudNRC()}, {&DisenoSolicitudNRC()},
                                 {&DisenoSolicitudNRC()}, {&DisenoTotalesNRC()}}),
            QString());
  // The first request is the golden one; the collection file stays.
  EXPECT_EQ(leer(Final(m)).mid(257, 255), LeerDorado(QStringLiteral("NRC-lote-05.rec")));
  // The requests are gathered in the work folder, apart from the output folder, and generating the
  // batch does not remove that file.
  EXPECT_TRUE(QFileInfo::exists(QDir(trabajo.Carpeta()).filePath(QStringLiteral("NRC.TXT"))));
}

// Cents add up exactly, with no drift over many requests.
TEST_F(SolicitudesNRC, LosCentimosNoDerivan) {
  RegistroMaestroNRC m = Abierto();
  for (int i = 1; i <= 30; ++i) GrabarDetalleNRC(m, solicitud(i, 0.10));
  GenerarFicheroNRC(m);
  const QByteArray bytes = leer(Final(m));
  // Skips the header and 30 requests to reach the trailer: type 08, 00032 records, 00030 requests,
  // and 30 times 0.10 as 300 cents.
  EXPECT_EQ(bytes.mid(31 * 257, 24), QByteArray("080003200030000000000300"));
}

// An amount the field cannot hold never reaches the bank, nor the count.
TEST_F(SolicitudesNRC, UnImporteQueNoCabeNoSeGraba) {
  RegistroMaestroNRC m = Abierto();
  // 1e11 euros is 14 digits in cents, while the trailer's total has 12. The throw has to come
  // before the record's count and total are touched, or the trailer would include a request that
  // is not in the file.
  EXPECT_THROW(GrabarDetalleNRC(m, solicitud(1, 1e11)), ErrorFichero);
  EXPECT_EQ(m.NumeroSolicitudes, 0);
  EXPECT_EQ(m.ImporteSolicitudes, 0.0);
}

TEST_F(SolicitudesNRC, UnNombreQueNoEsPlanoNoSeGraba) {
  RegistroMaestroNRC m = Abierto();
  // The name is changed after opening, so it is the generating step that must refuse it; a name
  // with a folder part would otherwise land outside the output folder.
  m.NombreFichero = QStringLiteral("../NRC.TXT");
  EXPECT_THROW(GenerarFicheroNRC(m), ErrorFichero);
  EXPECT_FALSE(QFileInfo::exists(QDir(salida.path()).filePath(QStringLiteral("../NRC.TXT"))));
}

}  // namespace

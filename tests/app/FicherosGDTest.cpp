// Documents stored for records: fetching the working copy, storing it
// back, and the notes left in the GESDOC folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "app/Aplicacion.h"
#include "app/FicherosGD.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

class DocumentosGD : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->RutaTemporales = raiz.Ruta("TEMP");
    QDir().mkpath(a->RutaTemporales);
    gd = raiz.Ruta("DOCS");
    QDir().mkpath(gd);
    FijarReloj(QDateTime(QDate(2015, 3, 5), QTime(10, 0)));
  }
  void Poner(const QString& Ruta, const QByteArray& Bytes) const {
    QDir().mkpath(QFileInfo(Ruta).path());
    QFile f(Ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
  }
  static QByteArray Leer(const QString& Ruta) {
    QFile f(Ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
  }
  TFIcheroGD Ficha(const QString& Nombre, const QString& Carpeta) const {
    TFIcheroGD f;
    InicializarFicheroGD(f);
    f.RutaGD = gd;
    f.FicheroOrigen = Nombre;
    f.CarpetaOrigen = Carpeta;
    return f;
  }
  QString GesDoc() const { return raiz.Ruta("DUVURO/GESDOC"); }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QString gd;
};

TEST_F(DocumentosGD, LeerCopiaElDocumentoALaCarpetaTemporal) {
  Poner(gd + "/2015/FRA0007.pdf", "factura");
  TFIcheroGD f = Ficha("FRA0007", "2015");
  EXPECT_EQ(LeerFicheroGD(f), 0);
  EXPECT_EQ(f.ExtensionOrigen, ".PDF");
  EXPECT_EQ(f.FicheroDestino, "FRA0007");
  EXPECT_EQ(f.ExtensionDestino, ".PDF");
  EXPECT_EQ(f.ExtensionOrigenGesDoc, ".PDF");
  EXPECT_EQ(f.CarpetaDestino, "2015");
  EXPECT_EQ(f.FicDocumentoTemporal, "FRA0007.PDF");
  EXPECT_EQ(Leer(a->RutaTemporales + "/FRA0007.PDF"), "factura");
  EXPECT_EQ(Leer(gd + "/2015/FRA0007.pdf"), "factura");
}

TEST_F(DocumentosGD, UnDocumentoSoloEnLaRaizSeEncuentraYVaciaLaCarpeta) {
  Poner(gd + "/CONTRATO.DOC", "contrato");
  TFIcheroGD f = Ficha("CONTRATO", "2015");
  f.FicDocumentoTemporal = "TRABAJO";
  EXPECT_EQ(LeerFicheroGD(f), 0);
  EXPECT_EQ(f.CarpetaOrigen, "");
  EXPECT_EQ(f.CarpetaDestino, "2015");
  EXPECT_EQ(f.FicDocumentoTemporal, "TRABAJO.DOC");
  EXPECT_EQ(Leer(a->RutaTemporales + "/TRABAJO.DOC"), "contrato");
}

TEST_F(DocumentosGD, ConDosExtensionesGanaLaUltimaPorNombre) {
  Poner(gd + "/X/FRA1.PDF", "pdf");
  Poner(gd + "/X/FRA1.JPG", "jpg");
  TFIcheroGD f = Ficha("FRA1", "X");
  EXPECT_EQ(LeerFicheroGD(f), 0);
  EXPECT_EQ(f.ExtensionOrigen, ".PDF");
}

TEST_F(DocumentosGD, SinDocumentoONombreNoSimple) {
  Poner(gd + "/FRA1.PDF", "pdf");
  for (const QString& nombre : {QString("FRA2"), QString("../DOCS/FRA1"), QString("FRA*")}) {
    TFIcheroGD f = Ficha(nombre, "");
    EXPECT_EQ(LeerFicheroGD(f), 1) << nombre.toStdString();
  }
  TFIcheroGD f = Ficha("FRA1", "../..");
  EXPECT_EQ(LeerFicheroGD(f), 1);
}

TEST_F(DocumentosGD, UnaCopiaFallidaDa2) {
  Poner(gd + "/FRA1.PDF", "pdf");
  TFIcheroGD f = Ficha("FRA1", "");
  QDir(a->RutaTemporales).removeRecursively();
  EXPECT_EQ(LeerFicheroGD(f), 2);
}

TEST_F(DocumentosGD, GrabarConOtroNombreAnotaElAnteriorYQuitaLasNotasDelNuevo) {
  Poner(gd + "/A/VIEJO.PDF", "viejo");
  Poner(a->RutaTemporales + "/TRABAJO.PDF", "nuevo");
  Poner(GesDoc() + "/GVIEJO.PDF", "copia vieja");
  Poner(GesDoc() + "/GNUEVO_PDF.TXT", "01/01/2014\r\n");
  TFIcheroGD f = Ficha("VIEJO", "A");
  f.ExtensionOrigen = ".PDF";
  f.FicheroDestino = "NUEVO";
  f.ExtensionDestino = ".PDF";
  f.FicDocumentoTemporal = "TRABAJO.PDF";
  f.FicheroOrigenGesDoc = "GVIEJO";
  f.ExtensionOrigenGesDoc = ".PDF";
  f.FicheroDestinoGesDoc = "GNUEVO";
  f.ExtensionDestinoGesDoc = ".PDF";
  EXPECT_TRUE(GrabarFicheroGD(f, 1));
  EXPECT_FALSE(QFile::exists(gd + "/A/VIEJO.PDF"));
  EXPECT_EQ(Leer(gd + "/A/NUEVO.PDF"), "nuevo");
  EXPECT_EQ(Leer(a->RutaTemporales + "/TRABAJO.PDF"), "nuevo");
  EXPECT_EQ(QDir(GesDoc()).entryList(QDir::Files), (QStringList{"GNUEVO.PDF", "GVIEJO_PDF.TXT"}));
  EXPECT_EQ(Leer(GesDoc() + "/GVIEJO_PDF.TXT"), "05/03/2015\r\n");
  EXPECT_EQ(Leer(GesDoc() + "/GNUEVO.PDF"), "nuevo");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(DocumentosGD, GrabarConElMismoNombreNoDejaNota) {
  Poner(a->RutaTemporales + "/DOC.JPEG", "imagen");
  TFIcheroGD f = Ficha("DOC", "");
  f.ExtensionOrigen = ".JPEG";
  f.FicheroDestino = "DOC";
  f.ExtensionDestino = ".JPEG";
  f.FicheroOrigenGesDoc = f.FicheroDestinoGesDoc = "GDOC";
  f.ExtensionOrigenGesDoc = f.ExtensionDestinoGesDoc = ".JPEG";
  EXPECT_TRUE(GrabarFicheroGD(f, 1));
  EXPECT_EQ(Leer(gd + "/DOC.JPEG"), "imagen");
  EXPECT_EQ(QDir(GesDoc()).entryList(QDir::Files), QStringList{"GDOC.JPEG"});
}

TEST_F(DocumentosGD, BorrarQuitaElDocumentoYAnotaSuCopia) {
  Poner(gd + "/B/FRA9.PDF", "pdf");
  Poner(GesDoc() + "/GFRA9.PDF", "copia");
  TFIcheroGD f = Ficha("FRA9", "B");
  f.ExtensionOrigen = ".PDF";
  f.FicheroOrigenGesDoc = "GFRA9";
  f.ExtensionOrigenGesDoc = ".PDF";
  EXPECT_TRUE(GrabarFicheroGD(f, 0));
  EXPECT_FALSE(QFile::exists(gd + "/B/FRA9.PDF"));
  EXPECT_EQ(QDir(GesDoc()).entryList(QDir::Files), QStringList{"GFRA9_PDF.TXT"});
}

TEST_F(DocumentosGD, UnDestinoQueNoSePuedeEscribirAvisaYReintentaUnaVez) {
  Poner(a->RutaTemporales + "/DOC.PDF", "doc");
  // A folder where the document should be: the copy cannot replace it.
  QDir().mkpath(gd + "/DOC.PDF/ocupado");
  TFIcheroGD f = Ficha("", "");
  f.FicheroDestino = "DOC";
  f.ExtensionDestino = ".PDF";
  EXPECT_FALSE(GrabarFicheroGD(f, 1));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El documento DOC.PDF esta abierto|Cierrelo y pulse ok para intentar guardarlo de nuevo"});
}

}  // namespace

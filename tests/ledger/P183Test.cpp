// The scanning window and the scan button of the entry screen, with a fake
// scanner in place of SANE: pages of several scans joined into one PDF in
// the temporary folder and handed to the calling screen; the scanner's
// failures and a missing scanner told with their messages.

#include <QDir>
#include <QToolButton>

#include "Asientos06.h"
#include "app/DialogosDigitalizacion.h"
#include "controls/VisorDocumento.h"
#include "ledger/P183.h"
#include "platform/scan/Escaneo.h"
#include "support/PdfPrueba.h"

namespace {

// Builds a blank page of one byte per pixel with no row padding, so 200 by 280 gives 56000 bytes
// of mid grey. The tests tell pages apart by their width, not by their content.
TPaginaEscaneada PaginaGris(int Ancho, int Alto) {
  TPaginaEscaneada p;
  p.Ancho = Ancho;
  p.Alto = Alto;
  p.Pixeles = QByteArray(Ancho * Alto, char(128));
  return p;
}

// Adds a temporary folder under the company's root to the entry screen fixture. The fakes are
// installed by each test and removed here.
class Escaneo183 : public Base06Grabacion {
 protected:
  void SetUp() override {
    // Must run first, because the lines below use the company it prepares.
    Preparar(mbLocal);
    temporales = QDir(e->Raiz()).filePath(QStringLiteral("TEMPORALES"));
    ASSERT_TRUE(QDir().mkpath(temporales));
    e->App().RutaTemporales = temporales;
    // The name of the document loaded into an entry starts with this value, as in
    // EMP1_A2024_A_5.PDF.
    e->App().BDatos = QStringLiteral("EMP1");
  }
  // The fakes capture locals of the test by reference, so empty functions replace them before the
  // next test could call into variables that are gone.
  void TearDown() override {
    EstablecerEscanerPaginas({});
    EstablecerDialogoEscaneo({});
    EstablecerDialogoParametrosDigitalizacion({});
    Base06Grabacion::TearDown();
  }
  QString temporales;
};

TEST_F(Escaneo183, DosEscaneosDanUnPdfConSusPaginasEnOrdenParaLaPantallaQueLlama) {
  ParametrosActual().NumeroEscaner = 2;
  QList<int> fuentes;
  // The call is recorded before the size is tested, so size 1 means the first scan. That one
  // returns two pages and the later ones a single page.
  EstablecerEscanerPaginas([&fuentes](int Fuente) {
    fuentes << Fuente;
    TResultadoEscaneo r;
    r.Paginas << PaginaGris(200, 280);
    if (fuentes.size() == 1) r.Paginas << PaginaGris(210, 297);
    return r;
  });
  // An older file of the same name is replaced.
  EscribirPdfPrueba(QDir(temporales).filePath(QStringLiteral("FTEMP4.PDF")), 5);
  TF183 f;
  // Kind 4 gives the file name FTEMP4.PDF.
  f.Tipo = 4;
  f.Barra1Funcion(2);
  f.Barra1Funcion(2);
  EXPECT_EQ(fuentes, (QList<int>{2, 2}));
  EXPECT_EQ(f.FacturaEscaneada.size(), 3);
  // Index 2 must be the page of the second scan, 200 wide. The last page of the first scan is 210
  // wide, so a wrong order would show here.
  EXPECT_EQ(f.FacturaEscaneada.at(2).width(), 200);
  Mensajes().Limpiar();
  ASSERT_TRUE(f.GenerarDocumento()) << Vistos();
  EXPECT_EQ(DatosPrincipal().FicheroTempDigitalizacion, "FTEMP4.PDF");
  // Three pages, not the five of the older file nor eight, show that the file was replaced and not
  // appended to.
  EXPECT_EQ(PaginasPdf(QDir(temporales).filePath(QStringLiteral("FTEMP4.PDF"))), 3);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The PDF is built under its progress window, closed at the end.
  EXPECT_EQ(Mensajes().textosProceso, QStringList{"Generando Fichero..."});
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_F(Escaneo183, LosFallosDelEscanerSeAvisan) {
  struct Caso {
    int escaner;
    TResultadoEscaneo::TEstado estado;
    QString mensaje;
  };
  // The first case has a fake that would succeed, so its message can come only from scanner number
  // 0. The others have a number set and fail by the state returned.
  const QList<Caso> casos = {{0, TResultadoEscaneo::Correcto, QStringLiteral("No se ha configurado ningun escaner|")},
                             {1, TResultadoEscaneo::SinBiblioteca, QStringLiteral("El Escaner no esta instalado|")},
                             {1, TResultadoEscaneo::SinIniciar, QStringLiteral("El escaner no esta encendido|")},
                             {3, TResultadoEscaneo::SinFuente, QStringLiteral("El escaner no esta encendido|")}};
  for (const Caso& c : casos) {
    ParametrosActual().NumeroEscaner = c.escaner;
    // Holds a reference to the current case, so it is installed again on each turn. The last one
    // stays until TearDown replaces it.
    EstablecerEscanerPaginas([&c](int) {
      TResultadoEscaneo r;
      r.Estado = c.estado;
      return r;
    });
    Mensajes().Limpiar();
    TF183 f;
    f.Tipo = 3;
    f.Barra1Funcion(2);
    EXPECT_EQ(Mensajes().Textos(), QStringList{c.mensaje}) << c.mensaje.toStdString();
    EXPECT_TRUE(f.FacturaEscaneada.isEmpty());
    // Nothing scanned, nothing to hand over.
    Mensajes().Limpiar();
    EXPECT_FALSE(f.GenerarDocumento());
    EXPECT_EQ(Mensajes().Textos(), QStringList{"No hay ninguna Imagen Escaneada|"});
  }
}

TEST_F(Escaneo183, EscanearEnElAsientoPideElEscanerYCargaElPdf) {
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().AsientosDig = true;
  ParametrosActual().RutaGestionDocumental = QDir(e->Raiz()).filePath(QStringLiteral("GESTION"));
  ParametrosActual().NumeroEscaner = 0;
  QList<int> origenes;
  // Stands for the user choosing scanner 1 in the parameters dialog, which is asked for because
  // the number is 0.
  EstablecerDialogoParametrosDigitalizacion([&origenes](int Origen, bool SoloEscaner) {
    origenes << Origen << SoloEscaner;
    ParametrosActual().NumeroEscaner = 1;
  });
  QList<int> tipos;
  // Does what the real window leaves behind: the PDF in the temporary folder, its name in the
  // shared data, and true for a document to collect.
  EstablecerDialogoEscaneo([this, &tipos](int Tipo) {
    tipos << Tipo;
    EscribirPdfPrueba(QDir(temporales).filePath(QStringLiteral("FTEMP3.PDF")), 2);
    DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("FTEMP3.PDF");
    return true;
  });
  Abrir();
  Leer(5);
  p->Barra7Funcion(1);
  // Both arguments go into one list of integers, so the 1 is SoloEscaner being true.
  EXPECT_EQ(origenes, (QList<int>{6, 1}));
  EXPECT_EQ(tipos, QList<int>{3});
  EXPECT_EQ(p->VisorDocumento->Tipo(), TVisorDocumento::Pdf);
  EXPECT_TRUE(p->FicDocumento.CambiadoGrafico);
  EXPECT_EQ(p->FicDocumento.FicDocumentoTemporal, "EMP1_A2024_A_5.PDF");
  // With no scanner chosen in the parameters, nothing is scanned.
  ParametrosActual().NumeroEscaner = 0;
  // This dialog returns without choosing, so the number stays 0 and the list of scans must not
  // grow.
  EstablecerDialogoParametrosDigitalizacion([](int, bool) {});
  p->Barra7Funcion(1);
  EXPECT_EQ(tipos, QList<int>{3});
}

}  // namespace

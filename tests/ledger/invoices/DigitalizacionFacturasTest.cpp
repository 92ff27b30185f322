// The pending documents of the digitisation board: the scans folder read
// (first-page images of the PDFs rendered once), new documents numbered
// exclusively, files imported through a temporary name, the selected ones
// joined into FTEMP.PDF, the documents handed over deleted exactly; and the
// board's window: its sizes and the selection of its thumbnails.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "ledger/invoices/DocumentosPendientes.h"
#include "ledger/invoices/P180.h"
#include "support/EmpresaPantalla.h"
#include "support/InformesInstalados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a company on the local engine with three folders under its root: carpeta for the
// scans, temporales for the joined file, and origen as the place to import from. Parameters,
// messages and the list of documents handed over live outside the fixture, so SetUp and TearDown
// both put them back; without that, one test's hand-over list would reach the next.
class Digitalizacion : public ::testing::Test {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    const QDir raiz(e->Raiz());
    e->App().RutaTemporales = raiz.filePath(QStringLiteral("TEMPORALES"));
    ParametrosActual().RutaImportacionesPendientes = raiz.filePath(QStringLiteral("PENDIENTES"));
    // Asked for only after RutaImportacionesPendientes is set, because the folder is built from
    // it: the first test expects it to end in PENDIENTES/ESCANEOS/EMP1.
    carpeta = CarpetaEscaneosEmpresa();
    temporales = e->App().RutaTemporales;
    origen = raiz.filePath(QStringLiteral("IMPORTAR"));
    for (const QString& c : {carpeta, temporales, origen}) ASSERT_TRUE(QDir().mkpath(c));
    AnotarDocumentosEntregados({});
  }
  void TearDown() override {
    AnotarDocumentosEntregados({});
    e.reset();
    ParametrosActual().Reiniciar();
    DatosPrincipal().Reiniciar();
  }
  QString En(const QString& Nombre) const { return QDir(carpeta).filePath(Nombre); }
  // WriteOnly truncates, so writing over an existing file replaces its whole content. The data
  // reaches the disk when f is destroyed at the end of the call.
  static void Escribir(const QString& Ruta, const QByteArray& Datos) {
    QFile f(Ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Datos);
  }
  // A file that cannot be opened gives an empty array, the same as an empty file, so the
  // comparisons need a non-empty expected value to prove that the file is there.
  static QByteArray Bytes(const QString& Ruta) {
    QFile f(Ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The format is passed explicitly, so the content does not depend on how the extension is spelt,
  // as with a.JPG.
  static void Imagen(const QString& Ruta, const char* Formato) {
    QImage i(40, 56, QImage::Format_RGB32);
    i.fill(Qt::darkGreen);
    ASSERT_TRUE(i.save(Ruta, Formato));
  }
  static QStringList Nombres(const QList<TDocumentoPendiente>& Documentos) {
    QStringList r;
    for (const TDocumentoPendiente& d : Documentos) r << d.NombreDocumento;
    return r;
  }
  // A file that does not load gives -1, which can never equal an expected page count.
  static int Paginas(const QString& Ruta) {
    QPdfDocument d;
    return d.load(Ruta) == QPdfDocument::Error::None ? d.pageCount() : -1;
  }

  std::unique_ptr<TEmpresaPantalla> e;
  QString carpeta, temporales, origen;
};

TEST_F(Digitalizacion, LaCarpetaDeEscaneosDaSusDocumentosYElSiguienteNumero) {
  EXPECT_TRUE(carpeta.endsWith(QStringLiteral("PENDIENTES/ESCANEOS/EMP1"))) << carpeta.toStdString();
  EscribirPdfPrueba(En(QStringLiteral("D00000003.pdf")), 2);
  Imagen(En(QStringLiteral("D00000010.jpg")), "JPG");
  Escribir(En(QStringLiteral("notes.txt")), "notas");
  // A PDF the renderer cannot open shows nothing and stops nothing.
  Escribir(En(QStringLiteral("D00000004.pdf")), "no es un pdf");
  // n comes back as the highest document number and not as the count: D00000003 and D00000010 give
  // 10 with two documents listed.
  int n = 0;
  const QList<TDocumentoPendiente> d = LeerDocumentosPendientes(carpeta, n);
  EXPECT_EQ(Nombres(d), (QStringList{"D00000003.pdf", "D00000010.jpg"}));
  EXPECT_EQ(n, 10);
  ASSERT_EQ(d.size(), 2);
  EXPECT_TRUE(d.at(0).Pdf);
  // The page image keeps the number of its document and changes the letter: D00000003.pdf gives
  // I00000003.JPEG. The PDF has two pages but only one image is expected.
  EXPECT_EQ(d.at(0).NombreImagen, "I00000003.JPEG");
  EXPECT_FALSE(QImage(En(QStringLiteral("I00000003.JPEG"))).isNull());
  // Rendered once: a later load keeps the file there; deleted, it comes back.
  Escribir(En(QStringLiteral("I00000003.JPEG")), "marca");
  // The bytes "marca" are no picture, so their survival shows that the existence of the file, and
  // not its content, decides whether the page is rendered again.
  LeerDocumentosPendientes(carpeta, n);
  EXPECT_EQ(Bytes(En(QStringLiteral("I00000003.JPEG"))), "marca");
  QFile::remove(En(QStringLiteral("I00000003.JPEG")));
  LeerDocumentosPendientes(carpeta, n);
  EXPECT_TRUE(QFileInfo::exists(En(QStringLiteral("I00000003.JPEG"))));
  // The next scanned page.
  QImage pagina(30, 40, QImage::Format_Grayscale8);
  pagina.fill(128);
  // n is both input and output: it enters as the last number used, 10, and leaves as the one
  // taken, 11, ready for the following page.
  EXPECT_EQ(GuardarPaginaEscaneada(carpeta, n, pagina), "D00000011.BMP");
  EXPECT_EQ(n, 11);
  EXPECT_EQ(QImage(En(QStringLiteral("D00000011.BMP"))).size(), QSize(30, 40));
}

TEST_F(Digitalizacion, UnNumeroQueOtroPuestoTomoSeSalta) {
  // The counter is deliberately behind the folder: it still says 10 when number 11 already exists
  // on disk.
  int n = 10;
  // Another workstation wrote its scan as number 11 meanwhile.
  Escribir(En(QStringLiteral("D00000011.BMP")), "de otro puesto");
  QImage pagina(30, 40, QImage::Format_Grayscale8);
  pagina.fill(10);
  // Number 11 is found taken, so the page goes to 12 and n follows it. The bytes of number 11 are
  // compared next because skipping must not touch the other file.
  EXPECT_EQ(GuardarPaginaEscaneada(carpeta, n, pagina), "D00000012.BMP");
  EXPECT_EQ(Bytes(En(QStringLiteral("D00000011.BMP"))), "de otro puesto");
  EXPECT_EQ(n, 12);
}

TEST_F(Digitalizacion, LaImportacionMueveImagenesYPdfsYDejaLoDemas) {
  int n = 10;
  Imagen(QDir(origen).filePath(QStringLiteral("a.JPG")), "JPG");
  Escribir(QDir(origen).filePath(QStringLiteral("b.txt")), "texto");
  EscribirPdfPrueba(QDir(origen).filePath(QStringLiteral("c.pdf")), 1);
  // A folder and a link, both with an accepted extension: neither counts as a document, so d.pdf
  // and e.png must stay where they are, and so must the file the link points to.
  ASSERT_TRUE(QDir(origen).mkdir(QStringLiteral("d.pdf")));
  Imagen(QDir(e->Raiz()).filePath(QStringLiteral("fuera.png")), "PNG");
  ASSERT_TRUE(QFile::link(QDir(e->Raiz()).filePath(QStringLiteral("fuera.png")), QDir(origen).filePath(QStringLiteral("e.png"))));
  // Read before the import, since afterwards the original is no longer in the folder.
  const QByteArray a = Bytes(QDir(origen).filePath(QStringLiteral("a.JPG")));
  const TImportacionPendientes r = ImportarDocumentosPendientes(origen, carpeta, n);
  // Numbers go only to what is imported: from 10, a.JPG takes 11 and c.pdf takes 12, while b.txt
  // uses none. The extension keeps its own case.
  EXPECT_EQ(r.Importados, (QStringList{"D00000011.JPG", "D00000012.pdf"}));
  EXPECT_EQ(r.Fallidos, QStringList());
  EXPECT_EQ(n, 12);
  EXPECT_EQ(Bytes(En(QStringLiteral("D00000011.JPG"))), a);
  // QDir::System also lists links whose target is gone, so e.png would not drop out of the list
  // for that reason.
  EXPECT_EQ(QDir(origen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
            (QStringList{"b.txt", "d.pdf", "e.png"}));
  EXPECT_TRUE(QFileInfo::exists(QDir(e->Raiz()).filePath(QStringLiteral("fuera.png"))));
  // An empty folder says so.
  QTemporaryDir vacia;
  EXPECT_TRUE(ImportarDocumentosPendientes(vacia.path(), carpeta, n).Vacia);
}

TEST_F(Digitalizacion, UnaCopiaQueFallaAMitadDejaElOriginal) {
  int n = 0;
  Imagen(QDir(origen).filePath(QStringLiteral("a.jpg")), "JPG");
  const QByteArray a = Bytes(QDir(origen).filePath(QStringLiteral("a.jpg")));
  // The last argument replaces the copying step: it writes half of the source and reports failure,
  // as a disk that fills up midway would.
  const TImportacionPendientes r =
      ImportarDocumentosPendientes(origen, carpeta, n, {}, [](QFile& Origen, QIODevice& Destino) {
        Destino.write(Origen.read(Origen.size() / 2));
        return false;
      });
  EXPECT_EQ(r.Importados, QStringList());
  // A failed file is reported by its original name, since it never received a document number.
  EXPECT_EQ(r.Fallidos, QStringList{"a.jpg"});
  EXPECT_EQ(Bytes(QDir(origen).filePath(QStringLiteral("a.jpg"))), a);
  // Nothing half-written is left in the scans folder.
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList());
  // The failed import uses up no number.
  EXPECT_EQ(n, 0);
}

TEST_F(Digitalizacion, LosElegidosSeJuntanEnFtempEnElOrdenDelTablero) {
  InstalarInformesPrograma(e->Raiz());
  EscribirPdfPrueba(En(QStringLiteral("D00000001.pdf")), 3);
  Imagen(En(QStringLiteral("D00000002.png")), "PNG");
  EscribirPdfPrueba(En(QStringLiteral("D00000003.PDF")), 1);
  int n = 0;
  QList<TDocumentoPendiente> d = LeerDocumentosPendientes(carpeta, n);
  ASSERT_EQ(d.size(), 3);
  // With nothing selected there is nothing to join and the call returns false.
  EXPECT_FALSE(JuntarDocumentosPendientes(d, carpeta, temporales));
  d[0].Seleccionado = d[1].Seleccionado = true;
  ASSERT_TRUE(JuntarDocumentosPendientes(d, carpeta, temporales));
  const QString ftemp = QDir(temporales).filePath(QStringLiteral("FTEMP.PDF"));
  // Three pages of the first PDF plus one for the picture make four.
  EXPECT_EQ(Paginas(ftemp), 4);
  // The sheets are numbered straight through all the documents: pages 1 to 3 come from the PDF as
  // JPEG, and the PNG becomes sheet 4 as JPG. The order is that of the list, not that of the
  // clicks.
  EXPECT_EQ(QDir(QDir(temporales).filePath(QStringLiteral("ESCANEOS"))).entryList(QDir::Files),
            (QStringList{"Hoja001.JPEG", "Hoja002.JPEG", "Hoja003.JPEG", "Hoja004.JPG"}));
  // One PDF alone is handed over as it is, under the exact name.
  d[0].Seleccionado = d[1].Seleccionado = false;
  d[2].Seleccionado = true;
  ASSERT_TRUE(JuntarDocumentosPendientes(d, carpeta, temporales));
  // The single PDF is copied byte for byte, replacing the four-page file left by the previous
  // join.
  EXPECT_EQ(Bytes(ftemp), Bytes(En(QStringLiteral("D00000003.PDF"))));
  // The name filter ignores case, so a second file spelt ftemp.pdf would also appear here and fail
  // the comparison.
  EXPECT_EQ(QDir(temporales).entryList({QStringLiteral("ftemp*")}, QDir::Files), QStringList{"FTEMP.PDF"});
}

TEST_F(Digitalizacion, LoEntregadoSeBorraAunqueLaSeleccionCambie) {
  EscribirPdfPrueba(En(QStringLiteral("D00000001.pdf")), 1);
  Imagen(En(QStringLiteral("D00000002.jpg")), "JPG");
  Imagen(En(QStringLiteral("D00000003.jpg")), "JPG");
  int n = 0;
  LeerDocumentosPendientes(carpeta, n);
  // The deletion works from these recorded names and not from the selection on the board. The
  // third name climbs out of the scans folder, and the file created there must survive.
  AnotarDocumentosEntregados({QStringLiteral("D00000001.pdf"), QStringLiteral("D00000003.jpg"),
                              QStringLiteral("../fuera.jpg")});
  Imagen(QDir(carpeta).filePath(QStringLiteral("../fuera.jpg")), "JPG");
  BorrarDocumentosEntregados(carpeta);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{"D00000002.jpg"});
  EXPECT_TRUE(QFileInfo::exists(QDir(carpeta).filePath(QStringLiteral("../fuera.jpg"))));
  // The list is emptied once used, so a second call would have nothing left to delete.
  EXPECT_EQ(DocumentosEntregados(), QStringList());
}

// ---- The board's window ----

TEST(TamanoDigitalizacion, PorElTamanoDeLaPantalla) {
  // The cases sit on both sides of each limit: the width must reach 1280, and then a height from
  // 1024 gives 811, from 800 gives 600 and below that 580. At 1279 wide the result is the invalid
  // QSize(), whatever the height.
  struct {
    int anchura, altura;
    QSize tamano;
  } const casos[] = {{1920, 1080, {1230, 811}}, {1280, 1024, {1230, 811}}, {1280, 1023, {1230, 600}},
                     {1280, 800, {1230, 600}},  {1280, 799, {1230, 580}},  {1280, 720, {1230, 580}},
                     {1279, 1080, QSize()}};
  for (const auto& c : casos) EXPECT_EQ(TF180::TamanoVentana(c.anchura, c.altura), c.tamano) << c.anchura << "x" << c.altura;
}

TEST_F(Digitalizacion, ElTableroMuestraCuatroPorFilaYSeleccionaConYSinCtrl) {
  // The number is padded with zeros to eight digits: 1 gives D00000001.jpg.
  for (int i = 1; i <= 5; ++i) Imagen(En(QStringLiteral("D%1.jpg").arg(i, 8, 10, QLatin1Char('0'))), "JPG");
  Escribir(En(QStringLiteral("notes.txt")), "notas");
  TF180 f;
  EXPECT_EQ(f.size(), QSize(1230, 811));
  f.CargarDocumentosPendientes();
  EXPECT_EQ(f.NImagenes, 5);
  EXPECT_EQ(f.NDocPendientes, 5);
  // Four frames to a row: the fourth starts at 10 + 3 * 282 = 856, and the fifth goes back to the
  // left margin, at 10 + 375 + 10 = 395 from the top. Each picture lies 5 pixels inside its frame
  // on every side.
  EXPECT_EQ(f.Borde.at(3)->geometry(), QRect(10 + 3 * (267 + 15), 10, 267, 375));
  EXPECT_EQ(f.Borde.at(4)->geometry(), QRect(10, 395, 267, 375));
  EXPECT_EQ(f.Imagen.at(4)->geometry(), QRect(15, 400, 257, 365));
  // The board grows with its rows: the second one ends at 395 + 375 = 770, within the 783
  // expected.
  EXPECT_EQ(f.Tablero->size(), QSize(f.AnchoTablero, 783));
  // The second argument stands for Ctrl: with it a click changes only its own thumbnail and leaves
  // the others alone.
  f.SeleccionarImagen(0, true);
  f.SeleccionarImagen(2, true);
  f.SeleccionarImagen(4, true);
  QList<bool> s;
  for (const TDocumentoPendiente& d : f.Documentos) s << d.Seleccionado;
  EXPECT_EQ(s, (QList<bool>{true, false, true, false, true}));
  // A plain click on one of them: it changes and the others go.
  f.SeleccionarImagen(2, false);
  s.clear();
  for (const TDocumentoPendiente& d : f.Documentos) s << d.Seleccionado;
  // Thumbnail 2 was selected, so the plain click turns it off instead of leaving it as the only
  // one, and nothing stays selected.
  EXPECT_EQ(s, (QList<bool>{false, false, false, false, false}));
  f.SeleccionarDocumento1();
  EXPECT_TRUE(f.Documentos.first().Seleccionado);
  // Nothing selected: the hand-over says so.
  f.SeleccionarImagen(0, false);
  // The folder must exist, otherwise the hand-over would stop at the message about the path, as
  // the next test shows, before it looks at the selection.
  ParametrosActual().RutaGestionDocumental = QDir(e->Raiz()).filePath(QStringLiteral("GESTION"));
  QDir().mkpath(ParametrosActual().RutaGestionDocumental);
  Mensajes().Limpiar();
  f.Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No hay ningun documento seleccionado|"});
}

TEST_F(Digitalizacion, SinRutaDeGrabacionNoSeEntrega) {
  TF180 f;
  Mensajes().Limpiar();
  // Called with the path as the reset left it, which gives the "not configured" message; the
  // second call has a path whose folder was never created and gives the other one.
  f.Barra1Funcion(1);
  ParametrosActual().RutaGestionDocumental = QDir(e->Raiz()).filePath(QStringLiteral("NOEXISTE"));
  f.Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"No se ha configurado la ruta de Grabación de Documentos|",
                                              "No se puede acceder a la ruta de Grabación de Documentos|"}));
}

}  // namespace

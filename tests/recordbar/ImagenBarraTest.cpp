// The attachment field on the record bar: a picture or a document kept as
// a file named by the company, the field and the record's key; saved with
// the record, read back with it, cleared, and deleted with it.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/FormularioImagen.h"
#include "controls/Imagen.h"
#include "recordbar/ManejadoresPantalla.h"
#include "data/TransaccionAsiento.h"
#include "support/CommitQueFalla.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "PantallasBarra.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Drives a small screen with a record bar and an attachment field, and compares the files on disk
// with the rows in the database. The ImagenBarra fixture gives each test a fresh company,
// temporary folders and the path of record 1's attachment without its extension. A test opens the
// screen, types a key to read a record, changes the attachment, and then saves with F1 or deletes
// with F2. The tests at the end take the helpers that build the file name and path on their own,
// without a screen.
std::string Motor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

// "Barra1" on file 403 (COD, NOM; key COD) with the attachment FOTO.
class TPantallaImagen : public TFormulario {
 public:
  TPantallaImagen() {
    setObjectName(QStringLiteral("PantallaImagen"));
    resize(600, 400);
    // The bar is created with just its name, because its full options point to Codigo and Nombre,
    // which do not exist yet. Aplicar supplies them once the controls are there.
    Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
    Codigo = new TEntrada(this, this,
                          {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                           .Field = QStringLiteral("COD"), .Tipo = Entero, .Titulo = QStringLiteral("Código")});
    Nombre = new TEntrada(this, this,
                          {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 80, .Barra = 1,
                           .Field = QStringLiteral("NOM"), .Titulo = QStringLiteral("Nombre")});
    Foto = new TImagen(this, this);
    Foto->setName(QStringLiteral("Foto"));
    Foto->setBarra(1);
    // FOTO is no column of file 403, which has only COD and NOM. The name serves to build the
    // attachment's file name, as in _FOTO_1.
    Foto->setField(QStringLiteral("FOTO"));
    Foto->setGeometry(10, 120, 200, 150);
    Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                     .Fichero = 403,
                     .Botones = BotonesMaestroPrueba(),
                     .CampoClavePrimera = Codigo,
                     .CampoFoco = Nombre,
                     .Ultimo = true,
                     .Construir = true});
    OnShow = MostrarVentana;
    OnClose = ConfirmarCierreVentana;
    Loaded();
  }
  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TImagen* Foto = nullptr;
};

class ImagenBarra : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->CrearFichero(403, {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40)}, {"COD"});
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    ASSERT_TRUE(carpetas.isValid());
    QDir(carpetas.path()).mkpath(QStringLiteral("img"));
    QDir(carpetas.path()).mkpath(QStringLiteral("tmp"));
    QDir(carpetas.path()).mkpath(QStringLiteral("origen"));
    TAplicacion* app = ObtenerAplicacion();
    // The image folder ends in a slash because file names are appended to it directly. The
    // temporary folder has none, so its users add the separator.
    app->RutaImagenes = carpetas.filePath(QStringLiteral("img")) + QLatin1Char('/');
    app->RutaTemporales = carpetas.filePath(QStringLiteral("tmp"));
    // Belongs to the record with key 1. The tests append .JPG, .BMP or .PDF to it.
    base = app->RutaImagenes + app->BDatos + QStringLiteral("_FOTO_1");
  }
  // The screen must be shown and active, since the tests work through focus and simulated keys.
  std::unique_ptr<TPantallaImagen> Abrir() {
    auto p = std::make_unique<TPantallaImagen>();
    EXPECT_TRUE(MostrarActiva(p.get()));
    return p;
  }
  // Leaving the key entry is what makes the bar look up the record. A key that is not in the table
  // starts a new record, as one test does with 2.
  void Leer(TPantallaImagen& p, const QString& Codigo) {
    p.Codigo->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  void Grabar(TPantallaImagen& p) {
    p.Nombre->Foco();
    Teclado::Pulsar(Qt::Key_F1);
  }
  // A picture in the origin folder, in the given format.
  QString Dibujo(const char* Formato, const QString& Nombre) {
    // The size of 40 by 30 is compared later, when the picture is read back or enlarged.
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(QColor(10, 200, 30));
    const QString ruta = carpetas.filePath(QStringLiteral("origen/") + Nombre);
    EXPECT_TRUE(i.save(ruta, Formato));
    return ruta;
  }
  QString Documento(const QString& Nombre) {
    const QString ruta = carpetas.filePath(QStringLiteral("origen/") + Nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // One test compares these bytes exactly to prove that record 1's document was not overwritten,
    // so a change here must be repeated there.
    f.write("%PDF-1.4\n%%EOF\n");
    return ruta;
  }
  // Removes the folders and their contents when destroyed. Members go in reverse order, so the
  // company declared below is released while the folders still exist.
  QTemporaryDir carpetas;
  QString base;
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(ImagenBarra, UnBMPElegidoSeGuardaComoJPGYSeLeeConElRegistro) {
  {
    auto p = Abrir();
    // On an empty table the bar proposes key 1, which is the key that base assumes.
    ASSERT_EQ(p->Codigo->Text(), QStringLiteral("1"));
    p->Nombre->Foco();
    Teclado::Teclear(QStringLiteral("ALFA"));
    // Takes the place of the file dialog. The picture is drawn only when the control asks for a
    // file.
    p->Foto->DialogoAbrir = [&](TImagen&) { return Dibujo("BMP", QStringLiteral("foto.bmp")); };
    p->Foto->ElegirArchivo();
    EXPECT_TRUE(p->Foto->Modificado);
    Grabar(*p);
    EXPECT_TRUE(p->Foto->Vacia()) << "the new record after the save starts empty";
  }
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(e->Filas(403, QStringLiteral("COD")).size(), 1);
  EXPECT_TRUE(QFile::exists(base + ".JPG"));
  EXPECT_FALSE(QFile::exists(base + ".BMP"));
  // Looks for both spellings of the extension, because file names may be case-sensitive and a copy
  // could have kept the original lower case.
  EXPECT_TRUE(QDir(carpetas.filePath("img")).entryList({"*.BMP", "*.bmp"}, QDir::Files).isEmpty());

  // The first screen is already destroyed, so what this one shows can only come from the database
  // and the stored file.
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("ALFA"));
  EXPECT_FALSE(p->Foto->Vacia());
  EXPECT_EQ(p->Foto->tExtension, QStringLiteral(".JPG"));
  EXPECT_EQ(p->Foto->ImagenMostrada().size(), QSize(40, 30));
  EXPECT_EQ(p->Foto->TextosMenu(), (QStringList{"Ampliar imagen", "Escanear imagen", "Imprimir imagen",
                                                 "Inicializar imagen"}));

  // Cleared and saved: the stored picture goes.
  p->Foto->InicializarImagen();
  Grabar(*p);
  EXPECT_FALSE(QFile::exists(base + ".JPG"));
  Leer(*p, QStringLiteral("1"));
  EXPECT_TRUE(p->Foto->Vacia());
}

// Saved inside an outer transaction whose commit is refused: neither the
// record nor the picture's file is left.
TEST_P(ImagenBarra, BajoUnaTransaccionExteriorRechazadaNoQuedaFichero) {
  auto p = Abrir();
  p->Nombre->Foco();
  Teclado::Teclear(QStringLiteral("ALFA"));
  p->Foto->DialogoAbrir = [&](TImagen&) { return Dibujo("BMP", QStringLiteral("foto.bmp")); };
  p->Foto->ElegirArchivo();
  {
    // Makes the commit on file 403's table fail. It is declared before the outer transaction and
    // so destroyed after it, which keeps it in force until that transaction has ended.
    TCommitQueFalla falla(e->Conexion(), TEmpresaPantalla::Tabla(403));
    TransaccionAsiento exterior(TFicheroTransaccion{403});
    Grabar(*p);
    // The save itself has finished, but the file has to wait for the outer commit. Written now, it
    // would remain after the rollback with no record to own it.
    EXPECT_FALSE(QFile::exists(base + ".JPG")) << "written before the outer commit";
    EXPECT_ANY_THROW(exterior.Confirmar());
  }
  EXPECT_FALSE(QFile::exists(base + ".JPG"));
  EXPECT_TRUE(e->Filas(403, QStringLiteral("COD")).isEmpty());
}

TEST_P(ImagenBarra, AmpliarMuestraLaImagenYEscapeCierra) {
  auto p = Abrir();
  p->Foto->AmpliarImagen();  // empty: nothing
  p->Foto->DialogoAbrir = [&](TImagen&) { return Dibujo("JPG", QStringLiteral("foto.jpg")); };
  p->Foto->ElegirArchivo();
  bool vista = false;
  AlMostrarseModal([&](QWidget* v) {
    auto* ventana = qobject_cast<TVentanaImagen*>(v);
    ASSERT_NE(ventana, nullptr);
    // Proves that the callback ran; otherwise a window that never opened would go unnoticed.
    vista = true;
    EXPECT_EQ(ventana->size(), QSize(798, 532));
    // The pixmap keeps its own 40 by 30 pixels although the window is far larger.
    EXPECT_EQ(ventana->Imagen->pixmap().size(), QSize(40, 30));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Foto->AmpliarImagen();
  EXPECT_TRUE(vista);
  // Enlarging works on a copy in the temporary folder, and that copy is still there after the
  // window closes.
  EXPECT_TRUE(QFile::exists(ObtenerAplicacion()->RutaTemporales + "/IMGTEMP.JPG"));
}

TEST_P(ImagenBarra, ImprimirLlevaLaImagenAlVisor) {
  TAplicacion* app = ObtenerAplicacion();
  // The report model is looked up below the program's disk and root folder. With the root cleared,
  // that path becomes DUVURO/INFORMES inside the temporary folder.
  app->DiscoPrograma = carpetas.path();
  app->RutaRaiz.clear();
  const QString destino = carpetas.filePath("DUVURO/INFORMES/MODELOS.JSON");
  QDir().mkpath(QFileInfo(destino).absolutePath());
  {
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"informes": [{"nombre": "ImpresionGraficos", "paginas": [{"nombre": "Pagina1", "elementos": [
              {"nombre": "Imagen", "tipo": "jpeg", "x": 10, "y": 10, "ancho": 190, "alto": 277}]}]}]})");
  }
  QList<TDatosVisorPDF> visor;
  // Replaces the PDF viewer with a function that only records what it was asked to show.
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { visor << d; });
  auto p = Abrir();
  p->Foto->ImprimirImagen();  // empty: nothing
  EXPECT_TRUE(visor.isEmpty());
  p->Foto->DialogoAbrir = [&](TImagen&) { return Dibujo("BMP", QStringLiteral("foto.bmp")); };
  p->Foto->ElegirArchivo();
  p->Foto->ImprimirImagen();
  // The recorder refers to the local list, so it is removed before the first ASSERT that could
  // leave the test early.
  EstablecerVisorPDF({});
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(visor.size(), 1);
  QFile pdf(visor[0].FicheroPDF);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // An embedded picture is a PDF object marked /Subtype /Image, so finding that text shows that
  // the page holds more than an empty frame.
  EXPECT_TRUE(pdf.readAll().contains("/Subtype /Image"));
}

TEST_P(ImagenBarra, UnPDFSeCopiaAlElegirloYSeAbreEnElEscritorio) {
  e->Insertar(403, {{"COD", 1}, {"NOM", "B"}});
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  EXPECT_TRUE(p->Foto->Vacia());
  const QString origen = Documento(QStringLiteral("factura.pdf"));
  p->Foto->ElegirFichero(origen);
  // Stored at once, before any save; the chosen file stays where it was.
  EXPECT_TRUE(QFile::exists(base + ".PDF"));
  EXPECT_TRUE(QFile::exists(origen));
  EXPECT_EQ(p->Foto->TextosMenu(), QStringList{"Inicializar documento"});

  // The first screen never saved, so finding the document from a second one proves that choosing
  // it was enough.
  auto q = Abrir();
  Leer(*q, QStringLiteral("1"));
  EXPECT_EQ(q->Foto->tExtension, QStringLiteral(".PDF"));
  EXPECT_TRUE(q->Foto->EsDocumento());
  q->Foto->MostrarDocumento();
  EXPECT_EQ(Escritorio().documentos, QStringList{QFileInfo(base + ".PDF").absoluteFilePath()});
}

TEST_P(ImagenBarra, UnPDFEnUnRegistroNuevoNoPisaElDelAnterior) {
  e->Insertar(403, {{"COD", 1}, {"NOM", "B"}});
  const QString anterior = Documento(QStringLiteral("anterior.pdf"));
  QFile::copy(anterior, base + ".PDF");
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  // Record 1 and its document were loaded just before. Key 2 is new, and any path left over from
  // record 1 would send the next document to the wrong file.
  Leer(*p, QStringLiteral("2"));
  p->Nombre->Foco();
  Teclado::Teclear(QStringLiteral("NUEVO"));
  const QString nuevo = carpetas.filePath(QStringLiteral("origen/nuevo.pdf"));
  {
    QFile f(nuevo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 nuevo\n");
  }
  p->Foto->ElegirFichero(nuevo);
  Grabar(*p);
  QFile uno(base + ".PDF");
  ASSERT_TRUE(uno.open(QIODevice::ReadOnly));
  // The two documents differ in content, so these comparisons tell which one ended up under each
  // key.
  EXPECT_EQ(uno.readAll(), QByteArray("%PDF-1.4\n%%EOF\n"));
  const QString dos = ObtenerAplicacion()->RutaImagenes + ObtenerAplicacion()->BDatos + QStringLiteral("_FOTO_2.PDF");
  QFile f2(dos);
  ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
  EXPECT_EQ(f2.readAll(), QByteArray("%PDF-1.4 nuevo\n"));
}

TEST_P(ImagenBarra, ConFotoYPDFGanaElDocumento) {
  e->Insertar(403, {{"COD", 1}, {"NOM", "B"}});
  // QFile::copy does not overwrite an existing file; it works here because each test starts with
  // an empty image folder.
  QFile::copy(Dibujo("JPG", QStringLiteral("a.jpg")), base + ".JPG");
  QFile::copy(Documento(QStringLiteral("b.pdf")), base + ".PDF");
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  EXPECT_EQ(p->Foto->tExtension, QStringLiteral(".PDF"));
  EXPECT_EQ(p->Foto->TextosMenu(), QStringList{"Inicializar documento"});
}

TEST_P(ImagenBarra, UnFicheroIlegibleNoCambiaNada) {
  e->Insertar(403, {{"COD", 1}, {"NOM", "B"}});
  const QString malo = carpetas.filePath(QStringLiteral("origen/roto.jpg"));
  {
    QFile f(malo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The extension promises a picture but the content cannot be decoded, so the choice must be
    // dropped without a message and without marking the field as modified.
    f.write("no es una imagen");
  }
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  p->Foto->ElegirFichero(malo);
  EXPECT_TRUE(p->Foto->Vacia());
  EXPECT_FALSE(p->Foto->Modificado);
  EXPECT_FALSE(p->Foto->PrepararImagenTemporal()) << "enlarge or print on an empty control does nothing";
  EXPECT_FALSE(QFile::exists(ObtenerAplicacion()->RutaTemporales + "/IMGTEMP.JPG"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty());
}

TEST_P(ImagenBarra, UnDocumentoQuitadoSeBorraAlGrabar) {
  e->Insertar(403, {{"COD", 1}, {"NOM", "B"}});
  QFile::copy(Documento(QStringLiteral("b.pdf")), base + ".PDF");
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  ASSERT_EQ(p->Foto->tExtension, QStringLiteral(".PDF"));
  p->Foto->InicializarDocumento();
  Grabar(*p);
  EXPECT_FALSE(QFile::exists(base + ".PDF"));
  // Reading the record again shows that the control found no file, and not merely that it was
  // still cleared from before.
  Leer(*p, QStringLiteral("1"));
  EXPECT_TRUE(p->Foto->Vacia());
  EXPECT_FALSE(p->Foto->EsDocumento());
}

TEST_P(ImagenBarra, BorrarElRegistroBorraSuAdjunto) {
  e->Insertar(403, {{"COD", 1}, {"NOM", "B"}});
  QFile::copy(Dibujo("JPG", QStringLiteral("a.jpg")), base + ".JPG");
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  ASSERT_FALSE(p->Foto->Vacia());
  // Deleting asks for confirmation, so the answer has to be set before F2 is pressed.
  Mensajes().Responder(true);
  p->Nombre->Foco();
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_TRUE(e->Filas(403, QStringLiteral("COD")).isEmpty());
  EXPECT_FALSE(QFile::exists(base + ".JPG"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ImagenBarra, ::testing::Values(mbLocal, mbFirebird), Motor);

struct TCasoClave {
  QVariantList Claves;
  QString Texto;
};

class TextoClave : public ::testing::TestWithParam<TCasoClave> {};

TEST_P(TextoClave, NombreSinCarpetas) {
  EXPECT_EQ(TextoClaveImagen(GetParam().Claves), GetParam().Texto);
}

// Parts are joined with underscores, and a null or invalid part vanishes together with its
// separator: 7, null, 3 gives 7_3. In "../x" the two dots become one underscore and the slash
// another, which gives __x.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoClave,
    ::testing::Values(TCasoClave{{2015, QStringLiteral("A")}, QStringLiteral("2015_A")},
                      TCasoClave{{7, QVariant::fromValue(nullptr), 3}, QStringLiteral("7_3")},
                      TCasoClave{{7, QVariant(), 3}, QStringLiteral("7_3")},
                      TCasoClave{{QStringLiteral("../x")}, QStringLiteral("__x")},
                      TCasoClave{{1, QStringLiteral("a/b\\c")}, QStringLiteral("1_a_b_c")}));

// An empty result means the name was refused. A plain subfolder such as a/x.JPG is refused too,
// not just a step upwards, so an accepted file lies directly in the given folder.
TEST(RutaImagen, UnNombreQueSaleDeLaCarpetaNoDaRuta) {
  EXPECT_TRUE(RutaDentroDe(QStringLiteral("/tmp/img/"), QStringLiteral("../x.JPG")).isEmpty());
  EXPECT_TRUE(RutaDentroDe(QStringLiteral("/tmp/img/"), QStringLiteral("a/x.JPG")).isEmpty());
  EXPECT_EQ(RutaDentroDe(QStringLiteral("/tmp/img/"), QStringLiteral("0001_FOTO_2015_A.JPG")),
            QStringLiteral("/tmp/img/0001_FOTO_2015_A.JPG"));
}

}  // namespace

// The documents of an invoice on the issued and received registers: the
// invoice's own document imported, scanned or handed over, shown beside
// it, stored and replaced at the save and removed; the attached files of
// the page "Documentos" listed, copied in and deleted at the save; names
// from the records or typed that would lead outside their folder; and the
// scanning window handing its PDF to the received screen found among the
// open screens.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPdfDocument>
#include <QPointer>
#include <QToolButton>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "app/SalidasInformes.h"
#include "common/FuncionesComunes.h"
#include "controls/PantallasAbiertas.h"
#include "controls/VisorDocumento.h"
#include "data/Tablas.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "ledger/invoices/DocumentosPendientes.h"
#include "ledger/invoices/P180.h"
#include "ledger/invoices/P183.h"
#include "platform/db/ClientDataSet.h"
#include "platform/scan/Escaneo.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/InformesInstalados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// These tables are checked against the catalogue and then created in SetUp, so a test that inserts
// into another file number must add that number here too.
const QList<int> kFicheros = {4,  5,  6,  7,  19, 20,  25,  26,  27,  28,  59,  67,
                              71, 76, 78, 80, 94, 401, 415, 428, 443, 447, 451};

// Parameters, periods, main data and messages outlive a test, so this runs at both ends of each
// one; otherwise a folder or switch set by one test would still be in force in the next.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ParametrosConActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Each test gets its own company with minimal accounts, series and VAT rate, plus separate folders
// for working copies, stored documents, attachments and the user's own files. Helpers drive the
// screen through its fields and bar functions, so a test can follow one document from folder to
// folder.
class DocumentosFacturas : public ::testing::Test {
 public:
  void SetUp() override {
    // The installed catalogue read before the company opens.
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    // The reset comes before the assignments below, which it would otherwise wipe.
    ReiniciarEstado();
    // Nine digits match the accounts inserted further down, such as 430000001.
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
    ParametrosActual().PermitirDescuadres = false;
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // The table name in each statement gives way to a %1 mark. The quoted form is replaced
      // first: doing the bare name first would leave the quotes around the mark.
      for (QString s : SentenciasCrearTablaFichero(mbLocal, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(4, {{"COD", "TR"}, {"NOM", "Recibidas"}});
    // Series A has type 1 and is used with the issued screen TF07H; series TR has type 2 and is
    // used with the received screen TF08H.
    e->Insertar(67, {{"COD", 1}, {"SER", "A"}, {"TIP", 1}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "TR"}, {"TIP", 2}, {"DEF", "*"}});
    for (const auto& [cod, nom, tip] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"430000001", "CLIENTE UNO", 1},
             {"400000001", "PROVEEDOR UNO", 2},
             {"700000001", "VENTAS", 0},
             {"623000001", "SERVICIOS", 0},
             {"477000021", "IVA REPERCUTIDO", 0},
             {"472000021", "IVA SOPORTADO", 0}})
      e->Insertar(415, {{"COD", cod}, {"NOM", nom}, {"TIP", tip}});
    e->Insertar(71, {{"COD", "T1"}, {"NOM", "Tercero uno"}});
    e->Insertar(401, {{"COD", 1}, {"NUM", 1}, {"TIP", 3}, {"POR", 21.0}, {"IVASOP", "472000021"}, {"IVAREP", "477000021"}});
    const QDir raiz(e->Raiz());
    // The program is told of the first three folders through its parameters. ORIGEN is not set
    // anywhere: it plays the user's own folder, from which files are picked.
    temporales = raiz.filePath(QStringLiteral("TEMPORALES"));
    gestion = raiz.filePath(QStringLiteral("GESTION"));
    adjuntos = raiz.filePath(QStringLiteral("ADJUNTOS"));
    origen = raiz.filePath(QStringLiteral("ORIGEN"));
    for (const QString& c : {temporales, gestion, adjuntos, origen}) ASSERT_TRUE(QDir().mkpath(c));
    e->App().RutaTemporales = temporales;
    // The program's own folders (the document-management marks) under the
    // test's root.
    DividirRaiz(e->Raiz(), e->App().DiscoPrograma, e->App().RutaRaiz);
    TParametrosActual& par = ParametrosActual();
    par.Digitalizacion = true;
    par.EmitidasDig = true;
    par.RecibidasDig = true;
    par.RutaGestionDocumental = gestion;
    par.RutaFacturasReto = adjuntos;
    Escritorio().Limpiar();
  }
  // The screen goes before the company it was opened on. The hooks are emptied because the tests
  // install functions that capture the fixture or local variables, which must not be called once
  // the test is over.
  void TearDown() override {
    p.reset();
    EstablecerBuscadorPantallas({});
    EstablecerEscanerPaginas({});
    EstablecerDialogoEscaneo({});
    e.reset();
    ReiniciarEstado();
  }
  // Gives the field the focus, types and leaves it, so the exit handling runs as it does for a
  // user. With an empty text the field is just passed through; a widget that is not a
  // TControlDatos leaves the focus where it was.
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // T is the screen class, TF07H or TF08H. The key is typed in the order year, series, number, and
  // Insertar must then be true, meaning that no invoice has that key yet. Messages raised on the
  // way are dropped so that tests start from an empty list.
  template <class T>
  void Abrir(const QString& SerieFactura, int Documento) {
    p = std::make_unique<T>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Teclear(p->Ejercicio, QStringLiteral("2015"));
    Teclear(p->Serie, SerieFactura);
    Teclear(p->Documento, QString::number(Documento));
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, QStringLiteral("10/03/2015"));
    Mensajes().Limpiar();
  }
  // Issued invoice (2015, A, 12): 1,000.00 at 21 % on 700000001.
  void Emitida() {
    Abrir<TF07H>(QStringLiteral("A"), 12);
    p->Subcuenta->setText(QStringLiteral("430000001"));
    p->Nombre->setText(QStringLiteral("CLIENTE UNO"));
    p->NumeroFactura->setText(QStringLiteral("123"));
    p->Concepto->setText(QStringLiteral("N/Fra. Nº 123"));
    p->FechaFactura->setVf(20150310);
    p->ClasificacionFactura->setVe(1);
    // The figures have to agree with each other: 21 % of 1,000.00 is 210.00, and base plus tax
    // gives 1,210.00.
    p->BaseIVA[0]->setV(1000.0);
    p->PorcentajeIVA[0]->setV(21.0);
    p->CuotaIVA[0]->setV(210.0);
    p->TotalBasesIVA->setV(1000.0);
    p->TotalCuotas->setV(210.0);
    p->Total->setV(1210.0);
    p->SubcuentaDetalle->setText(QStringLiteral("700000001"));
    p->ConceptoDetalle->setText(QStringLiteral("N/Fra. Nº 123"));
    // The detail equals the taxable base, as SetUp does not permit unbalanced entries. The account
    // totals are worked out after this amount is in place.
    p->ImporteDetalle->setV(1000.0);
    p->CalcularTotalCuentas();
    p->Tercero->setText(QStringLiteral("T1"));
    Mensajes().Limpiar();
  }
  // Saves and also fails the test if any message is waiting, even when the save itself succeeds.
  // Messages from earlier steps count as well, so clear them before calling this.
  bool Grabar() {
    const bool r = p->Barra1->Grabacion();
    EXPECT_EQ(Mensajes().Textos(), QStringList()) << Vistos();
    return r;
  }
  // Changes the number alone and runs the exit of the third key field; the year and series stay as
  // Abrir typed them.
  void Leer(int Numero) {
    p->Documento->setVe(Numero);
    p->Barra1->SalidaCampoClave(3, p->Barra1);
  }
  // Puts a fixed answer in place of the file dialog, then runs the import function of the document
  // bar. The path is captured by copy, so the stored function does not depend on the caller's
  // string.
  void Importar(const QString& Ruta) {
    p->DialogoImportar = [Ruta] { return Ruta; };
    p->Barra6Funcion(2);
  }
  QString Origen(const QString& Nombre) const { return QDir(origen).filePath(Nombre); }
  QString Temporal(const QString& Nombre) const { return QDir(temporales).filePath(Nombre); }
  // Stored documents lie in a subfolder per year, here fixed to 2015, while the attachments below
  // lie directly in their folder.
  QString Guardado(const QString& Nombre) const { return QDir(gestion).filePath(QStringLiteral("2015/") + Nombre); }
  QString Adjunto(const QString& Nombre) const { return QDir(adjuntos).filePath(Nombre); }
  // Buttons 4, 6, 7 and 9 of the viewer bar that are enabled.
  QList<int> Salidas() const {
    QList<int> r;
    // A button that does not exist is left out just like a disabled one, so an empty list means
    // that none of the four can be used.
    for (int b : {4, 6, 7, 9})
      if (QToolButton* i = p->BarraVisor->Icono(b); i && i->isEnabled()) r << b;
    return r;
  }
  // The documents list as "COD NOM NOGRA BOR" lines, in key order.
  QStringList Lista() const {
    // Empty fields are skipped, giving lines such as "1 EMP1_2015_A_12_1.pdf". The walk leaves the
    // list at its end, so a test that goes on to edit a row has to locate it again.
    QStringList r;
    TClientDataSet* l = p->FicheroDocumentos;
    for (l->First(); !l->Eof(); l->Next()) {
      QStringList c{QString::number(l->FieldByName(QStringLiteral("COD"))->AsInteger())};
      for (const char* n : {"NOM", "NOGRA", "BOR"})
        if (const QString v = l->FieldByName(QLatin1String(n))->AsString().trimmed(); !v.isEmpty()) c << v;
      r << c.join(QLatin1Char(' '));
    }
    return r;
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }
  // A file that cannot be opened reads as empty instead of failing, so compare the result with
  // content known not to be empty.
  static QByteArray Bytes(const QString& Ruta) {
    QFile f(Ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Replaces whatever the file held; it is closed on return, so the next step reads it complete.
  static void Escribir(const QString& Ruta, const QByteArray& Datos) {
    QFile f(Ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Datos);
  }

  std::unique_ptr<TEmpresaPantalla> e;
  // Held by the base class so that the same helpers serve both registers. Being declared after the
  // company, it is also destroyed before it.
  std::unique_ptr<TPantallaFacturas> p;
  QString temporales, gestion, adjuntos, origen;
};

// An invoice keeps a single document of its own, whatever its type: the stored PDF gives way to a
// JPG and the JPG to nothing, with the folder checked after each save.
TEST_F(DocumentosFacturas, UnPdfImportadoSeGuardaUnaImagenLoSustituyeYQuitarloLoBorra) {
  Emitida();
  EXPECT_EQ(Salidas(), QList<int>());
  EscribirPdfPrueba(Origen(QStringLiteral("factura.pdf")), 2);
  Importar(Origen(QStringLiteral("factura.pdf")));
  EXPECT_EQ(Vistos(), "");
  // The working copy is named after the invoice key, not after the chosen file: factura.pdf
  // becomes EMP1_F2015_A_12.PDF for year 2015, series A, number 12.
  EXPECT_TRUE(QFileInfo::exists(Temporal(QStringLiteral("EMP1_F2015_A_12.PDF"))));
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Pdf);
  EXPECT_EQ(Salidas(), (QList<int>{4, 6, 7, 9}));
  EXPECT_EQ(p->BarraVisor->Icono(9)->toolTip(), "Ver documento");
  ASSERT_TRUE(Grabar());
  EXPECT_EQ(Bytes(Guardado(QStringLiteral("EMP1_F2015_A_12.PDF"))), Bytes(Origen(QStringLiteral("factura.pdf"))));
  // Read again, it shows; a picture imported in its place replaces it.
  Leer(12);
  // Insertar is false when the key just left belongs to a stored invoice.
  ASSERT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Pdf);
  QImage imagen(60, 80, QImage::Format_RGB32);
  imagen.fill(Qt::red);
  ASSERT_TRUE(imagen.save(Origen(QStringLiteral("foto.jpg")), "JPG"));
  Importar(Origen(QStringLiteral("foto.jpg")));
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Imagen);
  EXPECT_EQ(p->BarraVisor->Icono(9)->toolTip(), "Ver imagen");
  ASSERT_TRUE(Grabar());
  EXPECT_EQ(Bytes(Guardado(QStringLiteral("EMP1_F2015_A_12.JPG"))), Bytes(Origen(QStringLiteral("foto.jpg"))));
  // The new file has another extension, so writing it does not overwrite the PDF; the save has to
  // delete the old one itself.
  EXPECT_FALSE(QFileInfo::exists(Guardado(QStringLiteral("EMP1_F2015_A_12.PDF"))));
  // Removed and saved: nothing stored, nothing shown.
  Leer(12);
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Imagen);
  p->Barra6Funcion(3);
  EXPECT_EQ(Salidas(), QList<int>());
  ASSERT_TRUE(Grabar());
  EXPECT_FALSE(QFileInfo::exists(Guardado(QStringLiteral("EMP1_F2015_A_12.JPG"))));
  Leer(12);
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Ninguno);
  EXPECT_EQ(Salidas(), QList<int>());
}

// Also shows that the extension .jpeg is taken as a picture, like .jpg above.
TEST_F(DocumentosFacturas, LaImagenSeAmplia) {
  Emitida();
  QImage imagen(60, 80, QImage::Format_RGB32);
  imagen.fill(Qt::blue);
  ASSERT_TRUE(imagen.save(Origen(QStringLiteral("foto.jpeg")), "JPG"));
  Importar(Origen(QStringLiteral("foto.jpeg")));
  ASSERT_EQ(p->Visor->Tipo(), TVisorDocumento::Imagen);
  QList<int> zooms;
  // From 100 each press adds 40. The sixth reaches 340, the upper limit, and the seventh changes
  // nothing.
  for (int i = 0; i < 7; ++i) {
    p->Barra6Funcion(7);
    zooms << p->Visor->ZoomActual;
  }
  EXPECT_EQ(zooms, (QList<int>{140, 180, 220, 260, 300, 340, 340}));
  // Sizes rounded up from the size at 100.
  EXPECT_EQ(p->Visor->TamanoImagen().height(), (p->Visor->AltoZoom100 * 340 + 99) / 100);
  // Back to 100 so that the second run has a known start. Reducing goes in steps of 10, down to 40
  // at the sixth press, where it stays.
  p->AplicarZoomImagen(100);
  zooms.clear();
  for (int i = 0; i < 7; ++i) {
    p->Barra6Funcion(6);
    zooms << p->Visor->ZoomActual;
  }
  EXPECT_EQ(zooms, (QList<int>{90, 80, 70, 60, 50, 40, 40}));
}

// The working copy carries the key in its name, so it must follow a change of number, and renaming
// it to the name it already has must not lose it.
TEST_F(DocumentosFacturas, CambiarLaClaveRenombraLaCopiaYLaMismaClaveLaConserva) {
  Emitida();
  EscribirPdfPrueba(Temporal(QStringLiteral("FTEMP.PDF")), 1);
  // The handover gives just a file name, looked up in the temporary folder; CargarImagenEscaneada
  // turns that file into the working copy.
  DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("FTEMP.PDF");
  p->CargarImagenEscaneada();
  ASSERT_TRUE(QFileInfo::exists(Temporal(QStringLiteral("EMP1_F2015_A_12.PDF"))));
  const QByteArray copia = Bytes(Temporal(QStringLiteral("EMP1_F2015_A_12.PDF")));
  // The key the copy is already named after: the copy stays.
  p->RenombrarDocumentoFactura();
  EXPECT_EQ(Bytes(Temporal(QStringLiteral("EMP1_F2015_A_12.PDF"))), copia);
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Pdf);
  EXPECT_EQ(Vistos(), "");
  // Another number: the copy follows it.
  p->Documento->setVe(13);
  p->RenombrarDocumentoFactura();
  EXPECT_FALSE(QFileInfo::exists(Temporal(QStringLiteral("EMP1_F2015_A_12.PDF"))));
  EXPECT_EQ(Bytes(Temporal(QStringLiteral("EMP1_F2015_A_13.PDF"))), copia);
  // The destination name is held without extension; the change mark must survive the renaming.
  EXPECT_EQ(p->FicDocumento.FicheroDestino, "EMP1_F2015_A_13");
  EXPECT_TRUE(p->FicDocumento.CambiadoGrafico);
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Pdf);
  // A scan that is not there any more.
  DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("FTEMP.PDF");
  // The first load already consumed FTEMP.PDF, so this one finds nothing: it gives one message and
  // empties the viewer instead of leaving the previous PDF on show.
  p->CargarImagenEscaneada();
  EXPECT_EQ(Vistos(), "Se ha producido un error en la carga del PDF de la factura|");
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Ninguno);
}

// The handed-over file is named "FTEMP.PDF"; one written in another case
// is found all the same.
TEST_F(DocumentosFacturas, ElPdfEntregadoSeEncuentraSinMirarMayusculas) {
  Emitida();
  // Written in lower case while the name handed over is in capitals; on a file system that tells
  // them apart, opening that name directly would fail.
  EscribirPdfPrueba(Temporal(QStringLiteral("ftemp.pdf")), 1);
  DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("FTEMP.PDF");
  p->CargarImagenEscaneada();
  EXPECT_EQ(Vistos(), "");
  EXPECT_TRUE(QFileInfo::exists(Temporal(QStringLiteral("EMP1_F2015_A_12.PDF"))));
  EXPECT_FALSE(QFileInfo::exists(Temporal(QStringLiteral("ftemp.pdf"))));
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Pdf);
}

// A series that is not a plain name: the invoice counts as having no
// document, nothing is written or read outside the store.
TEST_F(DocumentosFacturas, UnaSerieQueNoEsUnNombreSimpleNoDaDocumento) {
  Emitida();
  // The parent folder and both kinds of separator. Put into the name as it stands, "a/b" would
  // give EMP1_F2015_a/b_12, which is a path and not a file name.
  for (const QString& serie : {QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("a\\b")}) {
    p->Serie->setText(serie);
    EXPECT_EQ(p->NombreDocumentoFactura(), "") << serie.toStdString();
    EXPECT_EQ(p->PrefijoDocumentosFactura(), "") << serie.toStdString();
  }
  EscribirPdfPrueba(Origen(QStringLiteral("factura.pdf")), 1);
  p->Serie->setText(QStringLiteral(".."));
  Mensajes().Limpiar();
  Importar(Origen(QStringLiteral("factura.pdf")));
  EXPECT_EQ(Vistos(), "Error al cargar el fichero de Factura|");
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Ninguno);
  // The refusal comes before any copy is made, so no working file is left behind.
  EXPECT_EQ(QDir(temporales).entryList(QDir::Files), QStringList());
  p->Serie->setText(QStringLiteral("A"));
  // With a plain series the same invoice has its names again, each use with its own form built
  // from the same year, series and number.
  EXPECT_EQ(p->NombreDocumentoFactura(), "EMP1_F2015_A_12");
  EXPECT_EQ(p->NombreGestionFactura(), "EMP1_CON_201_EXPEDIDA_2015_A_12");
  // The closing underscore matters: it keeps the attachments of invoice 12 apart from those of
  // invoice 120.
  EXPECT_EQ(p->PrefijoDocumentosFactura(), "EMP1_2015_A_12_");
}

// Follows attachments through their states: chosen but not saved, stored, listed again, marked for
// deletion and deleted, with neighbouring files that must survive each step.
TEST_F(DocumentosFacturas, LosAdjuntosSeCopianSeListanYSeBorranSoloDentroDeSuCarpeta) {
  Emitida();
  // On a new invoice "Eliminar documento" does nothing.
  p->Barra7Funcion(1);
  EXPECT_EQ(Lista(), QStringList());
  Escribir(Origen(QStringLiteral("x.pdf")), "adjunto");
  // The source is made executable on purpose, to check below that the stored copy does not inherit
  // the permission.
  QFile::setPermissions(Origen(QStringLiteral("x.pdf")), QFile::permissions(Origen(QStringLiteral("x.pdf"))) |
                                                             QFileDevice::ExeOwner | QFileDevice::ExeUser);
  p->DialogoAsignar = [this] { return Origen(QStringLiteral("x.pdf")); };
  p->BotonAsignarClick();
  p->Barra7Funcion(1);
  // Until the save the row holds the full path of the user's file. The star here does not stop the
  // save from copying it; rows read back later show a plain name and no star.
  EXPECT_EQ(Lista(), QStringList{"1 " + Origen(QStringLiteral("x.pdf")) + " *"});
  ASSERT_TRUE(Grabar());
  // The stored name is the invoice prefix, the row code and the extension of the chosen file:
  // EMP1_2015_A_12_ + 1 + .pdf.
  const QString guardado = Adjunto(QStringLiteral("EMP1_2015_A_12_1.pdf"));
  EXPECT_EQ(Bytes(guardado), "adjunto");
  EXPECT_FALSE(QFileInfo(guardado).isExecutable());
  // The user's own file stays where it was.
  EXPECT_TRUE(QFileInfo::exists(Origen(QStringLiteral("x.pdf"))));
  // Two files placed by hand: one has the right prefix but no number after it, and is listed with
  // code 0; the other belongs to invoice 120 and must not be listed.
  Escribir(Adjunto(QStringLiteral("EMP1_2015_A_12_x.pdf")), "otro");
  Escribir(Adjunto(QStringLiteral("EMP1_2015_A_120_1.pdf")), "de otra factura");
  Leer(12);
  ASSERT_FALSE(p->Barra1->Insertar);
  p->CargarDocumentos();
  EXPECT_EQ(Lista(), (QStringList{"0 EMP1_2015_A_12_x.pdf", "1 EMP1_2015_A_12_1.pdf"}));
  // "Ver" of a stored row opens it from the folder.
  p->CodigoDocumento->setVe(1);
  p->BotonDocumentoClick();
  EXPECT_EQ(Escritorio().documentos, QStringList{QDir(adjuntos).filePath("EMP1_2015_A_12_1.pdf")});
  // A name typed to lead outside the folder opens and deletes nothing.
  const QString victima = QDir(e->Raiz()).filePath(QStringLiteral("victima.pdf"));
  // The file lies one level above the attachments folder, exactly where "../victima.pdf" leads
  // from there.
  Escribir(victima, "ajeno");
  TClientDataSet* l = p->FicheroDocumentos;
  ASSERT_TRUE(l->Locate(QStringLiteral("COD"), 0));
  l->Edit();
  l->FieldByName(QStringLiteral("NOM"))->setValue(QStringLiteral("../victima.pdf"));
  l->Post();
  Escritorio().Limpiar();
  // Both the code field and the current row of the list are set to row 0, so the button acts on
  // the altered name.
  p->CodigoDocumento->setVe(0);
  l->Locate(QStringLiteral("COD"), 0);
  p->BotonDocumentoClick();
  EXPECT_EQ(Escritorio().documentos, QStringList());
  p->Barra7Funcion(1);
  // Row 1 removed with the list's bar.
  p->CodigoDocumento->setVe(1);
  p->Barra7Funcion(1);
  // Now that the invoice is stored, the bar marks rows with a star. They remain listed, and the
  // files are dealt with at the save.
  EXPECT_EQ(Lista(), (QStringList{"0 ../victima.pdf *", "1 EMP1_2015_A_12_1.pdf *"}));
  ASSERT_TRUE(Grabar());
  EXPECT_FALSE(QFileInfo::exists(guardado));
  EXPECT_EQ(Bytes(victima), "ajeno");
  EXPECT_TRUE(QFileInfo::exists(Adjunto(QStringLiteral("EMP1_2015_A_120_1.pdf"))));
  // Row 0 no longer names this file, so marking that row does not delete it.
  EXPECT_TRUE(QFileInfo::exists(Adjunto(QStringLiteral("EMP1_2015_A_12_x.pdf"))));
}

// One harmless text file and three that could run something, each recognised by a different sign,
// so all the checks are exercised.
TEST_F(DocumentosFacturas, UnFicheroElegidoSinGuardarSeAbreDondeEstaPeroNoSiEsEjecutable) {
  Emitida();
  Escribir(Origen(QStringLiteral("nota.txt")), "texto");
  Escribir(Origen(QStringLiteral("lanzador.desktop")), "[Desktop Entry]\nExec=true\n");
  // Named as a PDF, but its content starts like a script; the next file starts like a PDF but has
  // the execute permission.
  Escribir(Origen(QStringLiteral("guion.pdf")), "#!/bin/sh\necho hola\n");
  Escribir(Origen(QStringLiteral("programa.pdf")), "%PDF-1.4\n");
  QFile::setPermissions(Origen(QStringLiteral("programa.pdf")),
                        QFile::permissions(Origen(QStringLiteral("programa.pdf"))) | QFileDevice::ExeOwner);
  // The rows get codes 1 to 4 in the order of this list, which the second loop relies on.
  for (const char* n : {"nota.txt", "lanzador.desktop", "guion.pdf", "programa.pdf"}) {
    p->DialogoAsignar = [this, n] { return Origen(QString::fromLatin1(n)); };
    p->BotonAsignarClick();
  }
  QStringList abiertos;
  for (int cod = 1; cod <= 4; ++cod) {
    Escritorio().Limpiar();
    p->CodigoDocumento->setVe(cod);
    p->BotonDocumentoClick();
    // A refused file adds nothing, so one entry left at the end means that three were turned down.
    abiertos << Escritorio().documentos;
  }
  EXPECT_EQ(abiertos, QStringList{Origen(QStringLiteral("nota.txt"))});
}

// ---- The scanning window and the received screen ----

TPaginaEscaneada Pagina(int Gris) {
  TPaginaEscaneada p;
  p.Ancho = 100;
  p.Alto = 140;
  // One byte per pixel, 100 × 140 = 14,000 in all, each holding the grey level.
  p.Pixeles = QByteArray(p.Ancho * p.Alto, char(Gris));
  return p;
}

// The grey of the middle of each page of a PDF.
QList<int> GrisesPdf(const QString& Ruta) {
  QPdfDocument d;
  // No grey can be -1, so a PDF that does not load never matches an expected list.
  if (d.load(Ruta) != QPdfDocument::Error::None) return {-1};
  QList<int> r;
  for (int i = 0; i < d.pageCount(); ++i) {
    // The sample is taken a quarter of the way across and down, at pixel (26, 37) of a page 105
    // wide. Rounding adds 5 and drops the last digit: 88 becomes 90, 84 becomes 80.
    const QImage pagina = d.render(i, QSize(105, 148));
    // To the nearest 10: the pages went through JPEG.
    r << (qGray(pagina.pixel(pagina.width() / 4, pagina.height() / 4)) + 5) / 10 * 10;
  }
  return r;
}

TEST_F(DocumentosFacturas, ElEscaneoDeCuatroPaginasLlegaALaPantallaDeRecibidas) {
  InstalarInformesPrograma(e->Raiz());
  Abrir<TF08H>(QStringLiteral("TR"), 1);
  // The scanning window finds the received screen through this lookup; it answers to number 8 and
  // to nothing else.
  EstablecerBuscadorPantallas([this](int Numero) -> TFormulario* { return Numero == 8 ? p.get() : nullptr; });
  ParametrosActual().NumeroEscaner = 1;
  EstablecerEscanerPaginas([](int) {
    TResultadoEscaneo r;
    // Four clearly different greys, so a page lost, repeated or out of order shows in the final
    // PDF.
    for (int g : {20, 90, 160, 230}) r.Paginas << Pagina(g);
    return r;
  });
  // An older file of that name is replaced.
  EscribirPdfPrueba(Temporal(QStringLiteral("FTEMP2.PDF")), 7);
  int abiertas = 0;
  // Stands in for showing the window: a real TF183 is driven through its bar, function 2 to scan
  // and function 1 to make the PDF, and the answer tells the caller whether it was accepted.
  EstablecerDialogoEscaneo([&abiertas](int Tipo) {
    ++abiertas;
    TF183 f;
    f.Tipo = Tipo;
    f.Barra1Funcion(2);
    EXPECT_EQ(f.Miniaturas.size(), 4);
    // The fourth page starts the second row; the board grows for it.
    EXPECT_EQ(f.Miniaturas.at(3)->geometry(), QRect(10, 395, 270, 375));
    // Three thumbnails of 270 × 375 fit in a row, 285 apart: the third starts at 10 + 2 × 285 =
    // 580. The second row starts at 10 + 375 + 10 = 395, and the board ends at 395 + 375 + 10 =
    // 780.
    EXPECT_EQ(f.Miniaturas.at(2)->geometry(), QRect(580, 10, 270, 375));
    EXPECT_EQ(f.Tablero->size(), QSize(f.AnchoTablero - 17, 780));
    EXPECT_TRUE(f.Tablero->width() >= f.Miniaturas.at(2)->geometry().right());
    // The pages, kept for the PDF.
    f.Barra1Funcion(1);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    return f.result() == QDialog::Accepted;
  });
  p->Barra8Funcion(1);
  EXPECT_EQ(abiertas, 1);
  EXPECT_EQ(Vistos(), "");
  EXPECT_EQ(QDir(QDir(temporales).filePath(QStringLiteral("ESCANEOS"))).entryList(QDir::Files),
            (QStringList{"Hoja001.JPG", "Hoja002.JPG", "Hoja003.JPG", "Hoja004.JPG"}));
  // Loaded once by the received screen: moved to its working copy.
  EXPECT_FALSE(QFileInfo::exists(Temporal(QStringLiteral("FTEMP2.PDF"))));
  const QString copia = Temporal(QStringLiteral("EMP1_F2015_TR_1.PDF"));
  // Four pages in scanning order; the older file had seven, so none of its pages remain.
  EXPECT_EQ(GrisesPdf(copia), (QList<int>{20, 90, 160, 230}));
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Pdf);
  EXPECT_TRUE(p->FicDocumento.CambiadoGrafico);
}

// A failed report must not cost the user the scanned pages: the window stays open with them, and
// the same button can be pressed again.
TEST_F(DocumentosFacturas, UnFalloDelInformeDejaLaVentanaConSusPaginas) {
  // The report definitions taken away: the report cannot be laid out.
  InstalarInformesPrograma(e->Raiz());
  const QString definicion = QDir(RaizInformes()).filePath(QStringLiteral("DUVURO/INFORMES/MODELOS.JSON"));
  // Checked before the removal below, so that a wrong root cannot make the test delete a
  // definition outside its own folder.
  ASSERT_TRUE(definicion.startsWith(e->Raiz())) << definicion.toStdString();
  ASSERT_TRUE(QFile::remove(definicion));
  ParametrosActual().NumeroEscaner = 1;
  EstablecerEscanerPaginas([](int) {
    TResultadoEscaneo r;
    r.Paginas << Pagina(50) << Pagina(60);
    return r;
  });
  TF183 f;
  f.Tipo = 2;
  f.Barra1Funcion(2);
  Mensajes().Limpiar();
  f.Barra1Funcion(1);
  EXPECT_EQ(Vistos(), "Error al Generar el Documento|");
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.FacturaEscaneada.size(), 2);
  EXPECT_FALSE(QFileInfo::exists(Temporal(QStringLiteral("FTEMP2.PDF"))));
  // With the definitions in place the same pages make the PDF.
  InstalarInformesPrograma(e->Raiz());
  Mensajes().Limpiar();
  // No second scan is made here: the two pages come from those the window kept.
  f.Barra1Funcion(1);
  EXPECT_EQ(Vistos(), "");
  EXPECT_EQ(GrisesPdf(Temporal(QStringLiteral("FTEMP2.PDF"))), (QList<int>{50, 60}));
}


// ---- The digitisation board hands a document over ----

TEST_F(DocumentosFacturas, ElTableroEntregaALaPantallaAbiertaYTrasGrabarBorraSoloLoEntregado) {
  InstalarInformesPrograma(e->Raiz());
  ParametrosActual().RutaImportacionesPendientes = QDir(e->Raiz()).filePath(QStringLiteral("PENDIENTES"));
  const QDir escaneos(CarpetaEscaneosEmpresa());
  ASSERT_TRUE(QDir().mkpath(escaneos.path()));
  // Different page counts give the two documents different contents, so the comparison further
  // down tells which one was handed over.
  EscribirPdfPrueba(escaneos.filePath(QStringLiteral("D00000001.pdf")), 2);
  EscribirPdfPrueba(escaneos.filePath(QStringLiteral("D00000002.pdf")), 1);
  Abrir<TF08H>(QStringLiteral("TR"), 1);
  // A plain pointer kept aside, to check later that the screen in use is still this one and was
  // not replaced.
  TPantallaFacturas* recibidas = p.get();
  EstablecerBuscadorPantallas([recibidas](int Numero) -> TFormulario* { return Numero == 8 ? recibidas : nullptr; });
  auto tablero = std::make_unique<TF180>();
  tablero->CargarDocumentosPendientes();
  tablero->SeleccionarDocumento1();
  ASSERT_EQ(tablero->NImagenes, 2);
  Mensajes().Limpiar();
  tablero->Barra1Funcion(2);
  EXPECT_EQ(Vistos(), "");
  // The open screen took it on a new record: no second window.
  EXPECT_EQ(p.get(), recibidas);
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_TRUE(p->VieneDigitalizacion);
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Pdf);
  // The key typed names the document after the invoice.
  Teclear(p->Serie, QStringLiteral("TR"));
  Teclear(p->Documento, QStringLiteral("1"));
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(Vistos(), "");
  // The first document arrives under the invoice's name, while its source is still in the scans
  // folder to compare with.
  EXPECT_EQ(Bytes(Temporal(QStringLiteral("EMP1_F2015_TR_1.PDF"))), Bytes(escaneos.filePath(QStringLiteral("D00000001.pdf"))));
  EXPECT_EQ(p->Visor->Tipo(), TVisorDocumento::Pdf);
  // The selection changes on the board before the invoice is saved.
  tablero->SeleccionarImagen(1, false);
  Teclear(p->Fecha, QStringLiteral("10/03/2015"));
  p->Subcuenta->setText(QStringLiteral("400000001"));
  p->Nombre->setText(QStringLiteral("PROVEEDOR UNO"));
  p->NumeroFactura->setText(QStringLiteral("F-9"));
  p->Concepto->setText(QStringLiteral("S/Fra. Nº F-9"));
  p->FechaFactura->setVf(20150309);
  p->ClasificacionFactura->setVe(1);
  p->BaseIVA[0]->setV(1000.0);
  p->PorcentajeIVA[0]->setV(21.0);
  p->CuotaIVA[0]->setV(210.0);
  p->TotalBasesIVA->setV(1000.0);
  p->TotalCuotas->setV(210.0);
  p->Total->setV(1210.0);
  p->SubcuentaDetalle->setText(QStringLiteral("623000001"));
  p->ConceptoDetalle->setText(QStringLiteral("S/Fra. Nº F-9"));
  p->ImporteDetalle->setV(1000.0);
  p->CalcularTotalCuentas();
  p->Tercero->setText(QStringLiteral("T1"));
  Mensajes().Limpiar();
  // The save may close and destroy a screen that was filled from the board. The guarded pointer
  // then becomes null, and p gives up its pointer so that TearDown does not delete the screen a
  // second time.
  QPointer<TPantallaFacturas> abierta(p.get());
  p->Barra1->Grabacion();
  if (!abierta) (void)p.release();
  EXPECT_EQ(Vistos(), "");
  EXPECT_TRUE(QFileInfo::exists(Guardado(QStringLiteral("EMP1_F2015_TR_1.PDF"))));
  // The first document and its page image are gone; the second one, selected at the time of the
  // save, is untouched.
  EXPECT_EQ(escaneos.entryList(QDir::Files), (QStringList{"D00000002.pdf", "I00000002.JPEG"}));
  // The board is refreshed by the save itself, with no call from the test, and selects the
  // document that remains.
  EXPECT_EQ(tablero->NImagenes, 1);
  EXPECT_TRUE(tablero->Documentos.first().Seleccionado);
}

}  // namespace

// The PDF viewer window, offscreen, on PDFs written by the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPageRanges>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QPdfView>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/CarpetaGrabarPDF.h"
#include "controls/VisorFicherosPDF.h"
#include "support/AplicacionPrueba.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"

namespace {

// Base of the window tests: each test gets its own temporary root, an application on it and two
// PDFs, one of three pages and one of a single page, so nothing written by one test is seen by the
// next.
class VisorPDF : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    tres = raiz.Ruta("TRES.PDF");
    una = raiz.Ruta("UNA.PDF");
    EscribirPdfPrueba(tres, 3);
    EscribirPdfPrueba(una, 1);
  }
  // Wraps a path and a view type in a request whose other fields keep their defaults, then goes
  // through the overload below.
  std::unique_ptr<TVentanaVisorFicherosPDF> Abrir(const QString& Fichero, int Tipo = 0) {
    TFormularioVisorFicherosPDF f;
    f.FicheroPDF = Fichero;
    f.TipoPreview = Tipo;
    return Abrir(f);
  }
  // The caller owns the window returned. Pending events are processed after show() so that the
  // panels, labels and buttons are settled before a test reads them.
  std::unique_ptr<TVentanaVisorFicherosPDF> Abrir(const TFormularioVisorFicherosPDF& f) {
    auto v = std::make_unique<TVentanaVisorFicherosPDF>(f);
    v->setWindowState(Qt::WindowMaximized);
    v->show();
    QCoreApplication::processEvents();
    return v;
  }
  // Sends the key straight to the page view, whatever widget has the focus, so these tests cover
  // the keys of the page and not those of a focused button.
  static void Tecla(TVentanaVisorFicherosPDF& v, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(v.Visor), k, m);
  }
  // Enabled state of first, previous, next and last, in that order: on page 1 of 3 it gives
  // {false, false, true, true}.
  static QList<bool> Navegacion(const TVentanaVisorFicherosPDF& v) {
    return {v.BotonPrimeraPagina->isEnabled(), v.BotonPaginaAnterior->isEnabled(),
            v.BotonPaginaSiguiente->isEnabled(), v.BotonUltimaPagina->isEnabled()};
  }
  // Asks isHidden() and not isVisible(), so the answer depends on the panel itself and not on
  // whether its parents are shown. Names come out in the order of this list, and expected lists
  // must follow it.
  static QStringList Visibles(const TVentanaVisorFicherosPDF& v) {
    QStringList r;
    for (QFrame* p : {v.PanelZoom, v.PanelNavegacion, v.PanelGrabar, v.PanelExcel, v.PanelMail, v.PanelImpresion,
                      v.PanelAdobe})
      if (!p->isHidden()) r << p->objectName();
    return r;
  }

  // Declared before the application so that it is destroyed after it: the folder outlives whatever
  // the application keeps open there.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QString tres;
  QString una;
};

// One row of the table: the request's view type and flags, and the panels that must show, in the
// order Visibles() gives them.
struct TCasoGrupos {
  int TipoPreview;
  bool Grabar, Impresora, Mail, Acrobat;
  QStringList Visibles;
};

class GruposVisor : public VisorPDF, public ::testing::WithParamInterface<TCasoGrupos> {};

TEST_P(GruposVisor, GruposPorTipoDeVista) {
  const TCasoGrupos& c = GetParam();
  TFormularioVisorFicherosPDF f;
  f.FicheroPDF = tres;
  f.TipoPreview = c.TipoPreview;
  f.Grabar = c.Grabar;
  f.Impresora = c.Impresora;
  f.Mail = c.Mail;
  f.Acrobat = c.Acrobat;
  // Asked for in every row, while no row expects PanelExcel: the request alone must not bring that
  // panel up.
  f.Excel = true;
  auto v = Abrir(f);
  EXPECT_EQ(Visibles(*v), c.Visibles);
  EXPECT_EQ(v->findChild<QFrame*>("PanelSeparador4")->isHidden(), true);
}

// Zoom and navigation start every expected list, as no view type takes them away.
const QStringList kZoomNav{"PanelZoom", "PanelNavegacion"};

// The view type can overrule the flags. With all flags on, type 9 shows no extra panel and type 1
// adds printing alone; type 5 shows four extra panels with all flags off; type 0 follows the
// flags, so Grabar and Mail bring up just their own two.
INSTANTIATE_TEST_SUITE_P(
    Tabla, GruposVisor,
    ::testing::Values(TCasoGrupos{9, true, true, true, true, kZoomNav},
                      TCasoGrupos{1, true, true, true, true, kZoomNav + QStringList{"PanelImpresion"}},
                      TCasoGrupos{0, false, false, false, false, kZoomNav},
                      TCasoGrupos{0, true, false, true, false, kZoomNav + QStringList{"PanelGrabar", "PanelMail"}},
                      TCasoGrupos{5, false, false, false, false,
                                  kZoomNav + QStringList{"PanelGrabar", "PanelMail", "PanelImpresion", "PanelAdobe"}}));

TEST_F(VisorPDF, TituloPorDefecto) {
  TFormularioVisorFicherosPDF f;
  f.TipoPreview = 1;
  EXPECT_EQ(f.Titulo(), "Visualización de Documento");
  f.TipoPreview = 0;
  EXPECT_EQ(f.Titulo(), "Visualización de Documento PDF");
  // A title given in the request wins over the default that depends on the view type.
  f.TitVentana = "Balance";
  EXPECT_EQ(f.Titulo(), "Balance");
  EXPECT_EQ(Abrir(tres, 1)->windowTitle(), "Visualización de Documento");
}

TEST_F(VisorPDF, AlCargarZoom91YPrimeraPagina) {
  auto v = Abrir(tres);
  // The page count and the buttons below mean nothing without a loaded document, so the test stops
  // here if loading fails.
  ASSERT_TRUE(v->Cargado());
  EXPECT_EQ(v->Zoom->text(), "Zoom: 91 %");
  EXPECT_EQ(v->NumeroPagina->text(), "Página: 1/3");
  // The parentheses around the list keep its commas from being taken as separators of the macro's
  // arguments.
  EXPECT_EQ(Navegacion(*v), (QList<bool>{false, false, true, true}));
  EXPECT_EQ(v->BotonZoom100->toolTip(), "Zoom vista 100%");
}

// Every toolbar button shows a picture, enabled or not, whatever desktop
// theme the session has (none here, offscreen).
TEST_F(VisorPDF, CadaBotonDeLaBarraTieneSuImagen) {
  auto v = Abrir(tres);
  // True as soon as one pixel is not fully transparent. A null pixmap becomes an image of 0 x 0,
  // skips both loops and counts as not painted.
  const auto pintada = [](const QPixmap& p) {
    const QImage i = p.toImage();
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if (qAlpha(i.pixel(x, y)) > 0) return true;
    return false;
  };
  const QList<QToolButton*> botones = v->findChildren<QToolButton*>();
  // Without this check a window with no buttons would pass, since the loop would have nothing to
  // test.
  ASSERT_FALSE(botones.isEmpty());
  for (QToolButton* b : botones) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_TRUE(pintada(b->icon().pixmap(22, 22, QIcon::Normal)));
    EXPECT_TRUE(pintada(b->icon().pixmap(22, 22, QIcon::Disabled)));
  }
}

TEST_F(VisorPDF, NavegacionConBotonesYTeclas) {
  auto v = Abrir(tres);
  v->BotonPaginaSiguiente->click();
  EXPECT_EQ(v->NumeroPagina->text(), "Página: 2/3");
  EXPECT_EQ(Navegacion(*v), (QList<bool>{true, true, true, true}));
  Tecla(*v, Qt::Key_End);
  EXPECT_EQ(v->NumeroPagina->text(), "Página: 3/3");
  EXPECT_EQ(Navegacion(*v), (QList<bool>{true, true, false, false}));
  // Already on page 3 of 3: the key must neither run past the end nor wrap round to the start.
  Tecla(*v, Qt::Key_PageDown);
  EXPECT_EQ(v->PaginaActual(), 3);
  EXPECT_EQ(Navegacion(*v), (QList<bool>{true, true, false, false}));
  Tecla(*v, Qt::Key_PageUp);
  EXPECT_EQ(v->PaginaActual(), 2);
  Tecla(*v, Qt::Key_Home);
  EXPECT_EQ(v->NumeroPagina->text(), "Página: 1/3");
}

TEST_F(VisorPDF, UnaSolaPaginaSinNavegacion) {
  auto v = Abrir(una);
  // The only page is both first and last, so the two conditions that disable buttons hold at once.
  EXPECT_EQ(Navegacion(*v), (QList<bool>{false, false, false, false}));
  Tecla(*v, Qt::Key_PageDown);
  EXPECT_EQ(v->NumeroPagina->text(), "Página: 1/1");
}

TEST_F(VisorPDF, ZoomConBotonesYTeclas) {
  auto v = Abrir(tres);
  v->BotonZoom100->click();
  EXPECT_EQ(v->Zoom->text(), "Zoom: 100 %");
  EXPECT_TRUE(v->ZoomA100);
  v->BotonZoomMas->click();
  EXPECT_FALSE(v->ZoomA100);
  EXPECT_EQ(v->Zoom->text(), "Zoom: 125 %");
  Tecla(*v, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(v->Zoom->text(), "Zoom: 100 %");
  // The steps 100, 125, 100 have brought the text back to 100 %. The first Return must leave
  // ZoomA100 set with the same text; the second must clear it and move to another zoom.
  Tecla(*v, Qt::Key_Return);
  EXPECT_TRUE(v->ZoomA100);
  EXPECT_EQ(v->Zoom->text(), "Zoom: 100 %");
  Tecla(*v, Qt::Key_Return);
  EXPECT_FALSE(v->ZoomA100);
  EXPECT_NE(v->Zoom->text(), "Zoom: 100 %");
}

TEST_F(VisorPDF, EscapeCierraLaVentana) {
  auto v = Abrir(tres);
  Tecla(*v, Qt::Key_Escape);
  // The test still owns the window after it closes, so it can be asked whether it is visible.
  EXPECT_FALSE(v->isVisible());
}

TEST_F(VisorPDF, UnDocumentoQueNoSeCargaAvisaYCierra) {
  raiz.Escribir("MALO.PDF", {"esto no es un pdf"});
  TFormularioVisorFicherosPDF f;
  f.FicheroPDF = raiz.Ruta("MALO.PDF");
  // Nothing here closes a window, so Execute() has to come back by itself with false once the load
  // fails.
  EXPECT_FALSE(f.Execute());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al cargar el documento|"});
}

// The height alone decides, at 25.4 / 72 mm a point: 842 points are 297 mm and 623 are 219.8 mm.
// The last page is taller than wide and still not vertical, which a comparison of height with
// width would get wrong.
TEST(OrientacionImpresion, VerticalSiLaPrimeraPaginaMideMasDe220mm) {
  EXPECT_TRUE(ImprimirVertical(QSizeF(595, 842)));   // 297 mm
  EXPECT_FALSE(ImprimirVertical(QSizeF(842, 595)));  // 210 mm
  EXPECT_FALSE(ImprimirVertical(QSizeF(595, 623)));  // 219.8 mm
}

TEST_F(VisorPDF, ImprimeTodasLasPaginasEnLaOrientacionDelDocumento) {
  const QString apaisado = raiz.Ruta("APAISADO.PDF");
  EscribirPdfPrueba(apaisado, 2, QPageLayout::Landscape);
  auto v = Abrir(apaisado);
  QPrinter impresora(QPrinter::ScreenResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(raiz.Ruta("IMPRESO.PDF"));
  bool preguntado = false;
  // Takes the place of the print dialog and sees the printer as the viewer has set it up: the
  // document's orientation and the full range, 1 to 2.
  v->PrepararImpresora = [&](QPrinter& p) {
    preguntado = true;
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(p.fromPage(), 1);
    EXPECT_EQ(p.toPage(), 2);
    return false;
  };
  v->BotonImprimir->click();
  EXPECT_TRUE(preguntado);
  // Prints on the test's own printer, which starts in portrait; the last check shows that
  // ImprimirEn() itself turns it to landscape.
  v->ImprimirEn(impresora);
  EXPECT_EQ(PaginasPdf(raiz.Ruta("IMPRESO.PDF")), 2);
  EXPECT_EQ(impresora.pageLayout().orientation(), QPageLayout::Landscape);
}

// A document of text: one line of its own on each page.
void EscribirPdfConTexto(const QString& Ruta, const QStringList& Lineas) {
  QPdfWriter w(Ruta);
  // Set before the painter begins, so that the first page has this layout too.
  w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20)));
  QPainter p(&w);
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
  for (int i = 0; i < Lineas.size(); ++i) {
    // The painter begins on a page already open, so a new one is needed only between lines: two
    // lines give two pages, with no blank one in front.
    if (i > 0) w.newPage();
    // In the writer's units, 1200 to the inch by default: about 8 mm across and 17 mm down from
    // the corner of the area inside the margins.
    p.drawText(QPointF(400, 800), Lineas[i]);
  }
  p.end();
}

// The text QtPdf reads on each page of a PDF file (empty when it cannot
// load it).
QStringList TextoPaginas(const QString& Ruta) {
  QPdfDocument d;
  if (d.load(Ruta) != QPdfDocument::Error::None) return {};
  QStringList r;
  // simplified() drops line ends and repeated spaces the extraction may add, so a page compares
  // equal to the line drawn on it.
  for (int i = 0; i < d.pageCount(); ++i) r << d.getAllText(i).text().simplified();
  return r;
}

// Printed to a PDF file the document keeps its text, page by page: the
// file written is the document itself.
TEST_F(VisorPDF, ImprimirAArchivoPdfConservaElTexto) {
  const QString original = raiz.Ruta("SUMAS.PDF");
  const QStringList lineas{"Balance de Sumas y Saldos 430000001", "Bancos e instituciones de credito 572000001"};
  EscribirPdfConTexto(original, lineas);
  // Proves that the source can be read back first, so a later mismatch comes from printing and not
  // from the font or the reader.
  ASSERT_EQ(TextoPaginas(original), lineas);
  auto v = Abrir(original);
  const QString impreso = raiz.Ruta("IMPRESO.PDF");
  // Plays the user who picks a PDF file in the set-up and accepts; true lets the printing go on.
  v->PrepararImpresora = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(impreso);
    return true;
  };
  v->BotonImprimir->click();
  EXPECT_EQ(TextoPaginas(impreso), lineas);
  EXPECT_EQ(raiz.Bytes("IMPRESO.PDF"), raiz.Bytes("SUMAS.PDF"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // A second reading of the text by another route, made only where it is available; the checks
  // above stand without it.
  if (HayPdfATexto()) {
    const QString texto = TextoPdf(impreso);
    for (const QString& l : lineas) EXPECT_TRUE(texto.contains(l)) << texto.toStdString();
  }
}

// Printed to a PDF file with pages chosen, the file holds those pages
// only, in their order, their text kept; every page chosen, or none, is the
// document itself, byte for byte.
struct TCasoPaginas {
  // Also the name of the test, so it must be unique in the table and hold only letters and digits.
  const char* Nombre;
  QPrinter::PrintRange Rango;
  QList<std::pair<int, int>> Tramos;  // pages chosen, from 1
  QList<int> Paginas;                 // the document's pages written; empty: the document itself
};

// Lets the test library show the case by name in its messages. It must stay in the namespace of
// TCasoPaginas to be found.
void PrintTo(const TCasoPaginas& c, std::ostream* os) { *os << c.Nombre; }

class PaginasAArchivo : public VisorPDF, public ::testing::WithParamInterface<TCasoPaginas> {};

TEST_P(PaginasAArchivo, ElArchivoLlevaLasPaginasPedidas) {
  const TCasoPaginas& c = GetParam();
  const QString original = raiz.Ruta("DIARIO.PDF");
  QStringList lineas;
  for (int i = 1; i <= 24; ++i) lineas << QStringLiteral("Libro Diario hoja %1").arg(i);
  EscribirPdfConTexto(original, lineas);
  auto v = Abrir(original);
  const QString impreso = raiz.Ruta("IMPRESO.PDF");
  QPrinter impresora(QPrinter::ScreenResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(impreso);
  QPageRanges rangos;
  for (const auto& [desde, hasta] : c.Tramos) rangos.addRange(desde, hasta);
  impresora.setPageRanges(rangos);
  // The mode is set apart from the ranges: TodasSinRango leaves 13 to 14 in place but asks for
  // AllPages, and must get the whole document.
  impresora.setPrintRange(c.Rango);
  v->ImprimirEn(impresora);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  if (c.Paginas.isEmpty()) {
    EXPECT_EQ(raiz.Bytes("IMPRESO.PDF"), raiz.Bytes("DIARIO.PDF"));
    return;
  }
  QStringList esperadas;
  // Pages count from 1 and the list from 0: page 13 is lineas[12], "Libro Diario hoja 13".
  for (int n : c.Paginas) esperadas << lineas[n - 1];
  EXPECT_EQ(PaginasPdf(impreso), c.Paginas.size());
  EXPECT_EQ(TextoPaginas(impreso), esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    VisorPDF, PaginasAArchivo,
    ::testing::Values(TCasoPaginas{"DesdeTreceACatorce", QPrinter::PageRange, {{13, 14}}, {13, 14}},
                      TCasoPaginas{"SoloLaPrimera", QPrinter::PageRange, {{1, 1}}, {1}},
                      TCasoPaginas{"DosTramos", QPrinter::PageRange, {{2, 3}, {20, 21}}, {2, 3, 20, 21}},
                      TCasoPaginas{"HastaPasadoElFinal", QPrinter::PageRange, {{23, 30}}, {23, 24}},
                      // A range that starts on the last page holds that page.
                      TCasoPaginas{"SoloLaUltima", QPrinter::PageRange, {{24, 24}}, {24}},
                      TCasoPaginas{"DesdeLaUltimaPasadoElFinal", QPrinter::PageRange, {{24, 30}}, {24}},
                      TCasoPaginas{"LaPenultimaYLaUltima", QPrinter::PageRange, {{22, 22}, {24, 24}}, {22, 24}},
                      TCasoPaginas{"TodasPorRango", QPrinter::PageRange, {{1, 24}}, {}},
                      TCasoPaginas{"TodasSinRango", QPrinter::AllPages, {{13, 14}}, {}}),
    [](const ::testing::TestParamInfo<TCasoPaginas>& i) { return std::string(i.param.Nombre); });

// A PDF file that cannot be written is told, with its name and the reason.
TEST_F(VisorPDF, ImprimirAUnArchivoQueNoSePuedeGrabarLoDice) {
  auto v = Abrir(tres);
  // The folder NO is not created under the root, so the file cannot be opened for writing.
  const QString impreso = raiz.Ruta("NO/IMPRESO.PDF");
  QPrinter impresora(QPrinter::ScreenResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(impreso);
  v->ImprimirEn(impresora);
  EXPECT_FALSE(QFileInfo::exists(impreso));
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  // Only the start is compared, since the reason after the colon depends on the system.
  EXPECT_TRUE(Mensajes().Textos()[0].startsWith("No se puede grabar el fichero " + impreso + ": "))
      << Mensajes().Textos()[0].toStdString();
}

// The pixel sizes ("WxH") of the pictures a PDF file holds, in order,
// read from their dictionaries (which Qt's writer leaves uncompressed).
QStringList TamanosImagenes(const QString& Ruta) {
  QFile f(Ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Latin-1 turns each byte into one character, so the binary parts of the file do not disturb the
  // search.
  const QString texto = QString::fromLatin1(f.readAll());
  // Expects type, width and height next to each other in that order, and captures the two numbers.
  static const QRegularExpression imagen(QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)"));
  QStringList r;
  for (const QRegularExpressionMatch& m : imagen.globalMatch(texto)) r << m.captured(1) + "x" + m.captured(2);
  return r;
}

// A printer that reports a low resolution (the screen's) is given every
// page as a picture of 300 dpi: an A4 page of 595 x 842 points is drawn
// 2479 x 3508 pixels.
TEST_F(VisorPDF, UnaImpresoraDeBajaResolucionRecibeLasPaginasA300ppp) {
  auto v = Abrir(tres);
  QPrinter impresora(QPrinter::ScreenResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(raiz.Ruta("DIBUJADO.PDF"));
  // Guards the premise: with a printer of 300 dpi or more the test would not show that the
  // resolution is raised.
  ASSERT_LT(impresora.resolution(), 300);
  QPdfDocument d;
  ASSERT_EQ(d.load(tres), QPdfDocument::Error::None);
  const QSize a300 = (d.pagePointSize(0) * 300 / 72).toSize();
  v->DibujarEn(impresora);
  const QString tamano = QString::number(a300.width()) + "x" + QString::number(a300.height());
  // One picture a page (and its transparency mask, of the same size).
  const QStringList imagenes = TamanosImagenes(raiz.Ruta("DIBUJADO.PDF"));
  // At least, because masks may add entries; it also keeps the loop below from passing on an empty
  // list.
  EXPECT_GE(imagenes.size(), 3);
  for (const QString& i : imagenes) EXPECT_EQ(i, tamano);
}

// A printer's pages are drawn at its own resolution within 300 dpi and the
// cap: a printer that reports 72 or 75 dpi still prints at 300.
TEST(ResolucionImpresion, NuncaPorDebajoDe300NiPorEncimaDelTope) {
  const struct {
    int impresora, dibujo;
  } casos[] = {{72, 300}, {75, 300}, {150, 300}, {300, 300}, {600, 300}, {1200, 300}};
  for (const auto& c : casos) EXPECT_EQ(ResolucionImpresion(c.impresora), c.dibujo) << c.impresora;
}

TEST_F(VisorPDF, GuardarComoCopiaElDocumento) {
  TFormularioVisorFicherosPDF f;
  f.FicheroPDF = tres;
  f.Grabar = true;
  f.NombreDocumentoGrabar = "Balance.PDF";
  // The remembered folder outlives the window, so it is forgotten before and after the test to
  // keep the result free of the order in which tests run.
  OlvidarCarpetaGrabarPDF();
  auto v = Abrir(f);
  QString propuesto;
  // Stands in for the file dialog: keeps the path proposed and answers with the destination.
  v->ElegirFicheroGrabar = [&](const QString& p) {
    propuesto = p;
    return raiz.Ruta("COPIA.PDF");
  };
  v->BotonGrabar->click();
  // The first save opens in the user's documents folder (or home), not in
  // the program's working folder.
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString carpeta = QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
  EXPECT_EQ(propuesto, QDir(carpeta).filePath("Balance.PDF"));
  EXPECT_EQ(raiz.Bytes("COPIA.PDF"), raiz.Bytes("TRES.PDF"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Documento PDF guardado correctamente|"});
  // The next one opens where the last one went.
  v->BotonGrabar->click();
  // Only the folder follows the last save; the name proposed is still the request's and not
  // COPIA.PDF.
  EXPECT_EQ(propuesto, QDir(QFileInfo(raiz.Ruta("COPIA.PDF")).absolutePath()).filePath("Balance.PDF"));
  OlvidarCarpetaGrabarPDF();
}

TEST_F(VisorPDF, ElLectorExternoCierraLaVentana) {
  auto v = Abrir(tres);
  v->BotonAdobe->click();
  EXPECT_EQ(Escritorio().documentos, QStringList{tres});
  EXPECT_FALSE(v->isVisible());
}

TEST_F(VisorPDF, MostrarVisorPDFAbreLaVentanaInstalada) {
  InstalarVisorPDF();
  bool visto = false;
  // Set before MostrarVisorPDF(), which shows the window modally: the checks run while it is open,
  // and the close() at their end lets the call return.
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaVisorFicherosPDF*>(w);
    ASSERT_NE(v, nullptr);
    visto = true;
    EXPECT_EQ(v->windowTitle(), "Ayuda");
    EXPECT_TRUE(v->isMaximized());
    EXPECT_EQ(v->NumeroPagina->text(), "Página: 1/3");
    v->close();
  });
  TDatosVisorPDF d;
  // Fills the request with its defaults first, so the fields set afterwards are not overwritten.
  InicializarDatosVisorPDF(d);
  d.FicheroPDF = tres;
  d.TipoPreview = 9;
  d.TitVentana = "Ayuda";
  MostrarVisorPDF(d);
  // The installed viewer is shared by the whole program, so it is removed for the tests that
  // follow.
  EstablecerVisorPDF(nullptr);
  // The checks inside the callback count only if it ran; this fails when no window was shown.
  EXPECT_TRUE(visto);
}

}  // namespace

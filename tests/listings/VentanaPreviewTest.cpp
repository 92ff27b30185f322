// The preview windows offscreen: zoom steps and labels, page navigation and
// its buttons, the keys, the panels by output kind, saving as PDF, the
// external reader, the mail and its proposals, the spreadsheet re-run with
// the previewed design, printing with printer choice, and the report
// window that hands a run's pages to the preview.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "controls/CarpetaGrabarPDF.h"
#include "PaginasPrueba.h"
#include "listings/VentanaPreview.h"
#include "listings/VentanaPreview2015.h"
#include "listings/VentanaReport.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"

namespace {

// The first page of the PDF is wider than tall.
bool Apaisada(const QString& Fichero) {
  QPdfDocument d;
  if (d.load(Fichero) != QPdfDocument::Error::None) return false;
  const QSizeF t = d.pagePointSize(0);
  return t.width() > t.height();
}

class Preview2015 : public ::testing::Test {
 protected:
  void SetUp() override {
    a.RutaTemporales = dir.path();
    v = new TVentanaPreview_2015();
    v->Titulo2015 = "Libro Diario 2014 (Enero)";
  }
  void TearDown() override {
    delete v.data();
    EstablecerDialogoCorreo({});
    EstablecerCorreoListado({});
    EstablecerGeneradorExcel({});
  }
  void Mostrar(int paginas, int tipo = 10) {
    v->TipoPreview2015 = tipo;
    v->AjustarPaneles();
    v->PasarInforme(PaginasDe(paginas));
    v->show();
  }
  QTemporaryDir dir;
  TAplicacion a;
  QPointer<TVentanaPreview_2015> v;
};

TEST_F(Preview2015, PasosDeZoom) {
  Mostrar(1);
  EXPECT_EQ(v->Zoom->text(), "Zoom: 91 %");
  const QList<QList<int>> casos = {{15, 5, 25}, {10, 10, 20}, {395, 385, 405}, {400, 390, 400}};
  for (const QList<int>& c : casos) {
    v->FijarZoom(c[0]);
    v->BotonZoomMenos->click();
    EXPECT_EQ(v->ZoomActual(), c[1]) << c[0];
    v->FijarZoom(c[0]);
    v->BotonZoomMas->click();
    EXPECT_EQ(v->ZoomActual(), c[2]) << c[0];
    EXPECT_EQ(v->Zoom->text(), QString("Zoom: %1 %").arg(c[2]));
  }
}

TEST_F(Preview2015, IntroTrasZoom100AjustaYTrasOtroVaA100) {
  Mostrar(1);
  v->BotonZoom100->click();
  EXPECT_TRUE(v->Total);
  QTest::keyClick(v, Qt::Key_Return);
  EXPECT_FALSE(v->Total);
  EXPECT_EQ(v->ZoomActual(), qRound(v->QRPreview->zoomFactor() * 100));
  v->BotonZoomMas->click();
  QTest::keyClick(v, Qt::Key_Return);
  EXPECT_EQ(v->ZoomActual(), 100);
  EXPECT_TRUE(v->Total);
  QTest::keyClick(v, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(v->ZoomActual(), 90);
  QTest::keyClick(v, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(v->ZoomActual(), 100);
}

struct TCasoNavegacion {
  int Paginas, Pagina;
  bool Atras, Adelante;
};

class NavegacionPreview : public Preview2015, public ::testing::WithParamInterface<TCasoNavegacion> {};

TEST_P(NavegacionPreview, BotonesPorPagina) {
  const TCasoNavegacion c = GetParam();
  Mostrar(c.Paginas);
  for (int p = 1; p < c.Pagina; ++p) QTest::keyClick(v, Qt::Key_PageDown);
  EXPECT_EQ(v->PaginaActual(), c.Pagina);
  EXPECT_EQ(v->NumeroPagina->text(), QString("Página: %1/%2").arg(c.Pagina).arg(c.Paginas));
  EXPECT_EQ(v->BotonPrimeraPagina->isEnabled(), c.Atras);
  EXPECT_EQ(v->BotonPaginaAnterior->isEnabled(), c.Atras);
  EXPECT_EQ(v->BotonPaginaSiguiente->isEnabled(), c.Adelante);
  EXPECT_EQ(v->BotonUltimaPagina->isEnabled(), c.Adelante);
}

INSTANTIATE_TEST_SUITE_P(Casos, NavegacionPreview,
                         ::testing::Values(TCasoNavegacion{1, 1, false, false}, TCasoNavegacion{3, 1, false, true},
                                           TCasoNavegacion{3, 2, true, true}, TCasoNavegacion{3, 3, true, false}));

TEST_F(Preview2015, InicioFinYBotonesDeNavegacion) {
  Mostrar(4);
  QTest::keyClick(v, Qt::Key_End);
  EXPECT_EQ(v->PaginaActual(), 4);
  v->BotonPaginaAnterior->click();
  EXPECT_EQ(v->PaginaActual(), 3);
  QTest::keyClick(v, Qt::Key_Home);
  EXPECT_EQ(v->PaginaActual(), 1);
  v->BotonUltimaPagina->click();
  EXPECT_EQ(v->PaginaActual(), 4);
  // Escape closes and frees the window.
  QTest::keyClick(v, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull());
}

struct TCasoPaneles {
  int Tipo;
  bool Grabar, Excel, Mail;
  const char* PistaGrabar;
};

class PanelesPorTipo : public Preview2015, public ::testing::WithParamInterface<TCasoPaneles> {};

TEST_P(PanelesPorTipo, SeMuestranSegunLaSalida) {
  const TCasoPaneles c = GetParam();
  Mostrar(1, c.Tipo);
  EXPECT_EQ(!v->PanelGrabar->isHidden(), c.Grabar);
  EXPECT_EQ(!v->PanelExcel->isHidden(), c.Excel);
  EXPECT_EQ(!v->PanelMail->isHidden(), c.Mail);
  EXPECT_EQ(!v->PanelAdobe->isHidden(), c.Mail);
  EXPECT_FALSE(v->PanelZoom->isHidden());
  EXPECT_FALSE(v->PanelImpresion->isHidden());
  EXPECT_FALSE(v->PanelNavegacion->isHidden());
  EXPECT_EQ(v->BotonGrabar->toolTip(), c.PistaGrabar);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, PanelesPorTipo,
    ::testing::Values(TCasoPaneles{1, false, false, false, "Guardar informe en formato PDF"},
                      TCasoPaneles{21, false, false, false, "Guardar informe en formato PDF"},
                      TCasoPaneles{3, true, false, true, "Guardar PDF"},
                      TCasoPaneles{10, true, true, true, "Guardar informe en formato PDF"}));

TEST_F(Preview2015, GuardarPdfTrasZoomYPagina) {
  Mostrar(3);
  v->BotonZoomMas->click();
  v->BotonPaginaSiguiente->click();
  const QString fichero = dir.path() + "/guardado.PDF";
  v->ElegirFicheroGrabar = [&](const QString&) { return fichero; };
  ASSERT_TRUE(v->BotonGrabar->isEnabled());
  v->BotonGrabar->click();
  EXPECT_EQ(PaginasPdf(fichero), 3);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Documento PDF guardado correctamente|"}));
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  EXPECT_FALSE(v->EnProceso);
  EXPECT_TRUE(v->BotonGrabar->isEnabled());
}

TEST_F(Preview2015, GuardarPdfAbreEnDocumentosYLuegoDondeSeGuardo) {
  Mostrar(1);
  OlvidarCarpetaGrabarPDF();
  QString propuesto;
  const QString fichero = dir.path() + "/sub/guardado.PDF";
  QDir().mkpath(dir.path() + "/sub");
  v->ElegirFicheroGrabar = [&](const QString& p) {
    propuesto = p;
    return fichero;
  };
  v->BotonGrabar->click();
  // Never the program's working folder: the user's documents (or home).
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString carpeta = QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
  EXPECT_EQ(QDir::cleanPath(propuesto), QDir::cleanPath(carpeta));
  EXPECT_EQ(PaginasPdf(fichero), 1);
  v->BotonGrabar->click();
  EXPECT_EQ(QDir::cleanPath(propuesto), QDir::cleanPath(dir.path() + "/sub"));
  OlvidarCarpetaGrabarPDF();
}

TEST_F(Preview2015, GuardarCanceladoNoHaceNada) {
  Mostrar(1);
  v->ElegirFicheroGrabar = [](const QString&) { return QString(); };
  v->BotonGrabar->click();
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Preview2015, ProgresoSoloPasadasDiezPaginas) {
  Mostrar(10);
  EXPECT_FALSE(v->ExportarPreviewPDF(dir.path() + "/diez.PDF", false));
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  v->PasarInforme(PaginasDe(11));
  EXPECT_FALSE(v->ExportarPreviewPDF(dir.path() + "/once.PDF", true));
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos.first().texto, "Preparando documento Adjunto...");
  EXPECT_TRUE(Mensajes().procesos.first().cerrado);
  EXPECT_EQ(PaginasPdf(dir.path() + "/once.PDF"), 11);
}

TEST_F(Preview2015, VisorExternoAbreElFicheroYCierra) {
  Mostrar(2);
  v->BotonAdobe->click();
  const QString fichero = dir.path() + "/Libro Diario  Enero_E.PDF";
  EXPECT_EQ(Escritorio().documentos, QStringList({fichero}));
  EXPECT_EQ(PaginasPdf(fichero), 2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull());
}

TEST_F(Preview2015, FicheroQueNoSePuedeSustituir) {
  Mostrar(1);
  // Folders of those names stand where the PDFs go.
  const QString guardado = dir.path() + "/ocupado.PDF";
  QDir().mkpath(guardado);
  QDir().mkpath(dir.path() + "/Libro Diario  Enero.PDF");
  QDir().mkpath(dir.path() + "/Libro Diario  Enero_E.PDF");
  v->ElegirFicheroGrabar = [&](const QString&) { return guardado; };
  bool dialogo = false;
  EstablecerDialogoCorreo([&](TDatosDialogoCorreo&) { return dialogo = true; });
  v->BotonGrabar->click();
  v->BotonMail->click();
  EXPECT_FALSE(dialogo);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  v->BotonAdobe->click();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Error al abrir el Fichero|"}));
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  EXPECT_FALSE(v.isNull());
  EXPECT_TRUE(v->BotonAdobe->isEnabled());
}

TEST_F(Preview2015, CorreoProponeLoEscritoLaVezAnterior) {
  Mostrar(1);
  v->EMail2015 = "cliente@ejemplo.es";
  QList<TDatosDialogoCorreo> propuestos;
  bool ocupada = true;
  EstablecerDialogoCorreo([&](TDatosDialogoCorreo& d) {
    propuestos << d;
    // The window is busy meanwhile: no second action can start.
    ocupada = ocupada && v->EnProceso && !v->BotonGrabar->isEnabled() && !v->BotonMail->isEnabled();
    d.Destinatarios = "gestor@ejemplo.es";
    d.Asunto = "Diario enero";
    d.Cuerpo = "Adjunto";
    return true;
  });
  QStringList enviados;
  EstablecerCorreoListado([&](const QString& p, const QString& s, const QString& m, const QString& f) {
    enviados << p + "|" + s + "|" + m + "|" + QFileInfo(f).fileName();
    return false;
  });
  v->BotonMail->click();
  v->BotonMail->click();
  ASSERT_EQ(propuestos.size(), 2);
  EXPECT_EQ(propuestos[0].Destinatarios, "cliente@ejemplo.es");
  EXPECT_EQ(propuestos[0].Asunto, "Libro Diario 2014 (Enero)");
  EXPECT_EQ(propuestos[1].Destinatarios, "gestor@ejemplo.es");
  EXPECT_EQ(propuestos[1].Asunto, "Diario enero");
  EXPECT_EQ(enviados, QStringList(2, "gestor@ejemplo.es|Diario enero|Adjunto|Libro Diario  Enero.PDF"));
  EXPECT_TRUE(ocupada);
  EXPECT_FALSE(v->EnProceso);
  EXPECT_TRUE(v->BotonMail->isEnabled());
}

TEST_F(Preview2015, HojaDeCalculoConElDisenoPrevisualizado) {
  TInforme informe;
  informe.Cabecera = {"{1}1{4}COD{5}Código{9}1"};
  v->InformeVZK2015 = &informe;
  v->Indice2015 = "COD";
  v->DisenoListado2015 = {"{1}1{4}COD{5}Cuenta{9}1"};
  QStringList listado;
  EstablecerGeneradorExcel([&](TInforme& i, const QString& indice) { listado << i.DisenoListado << indice; });
  Mostrar(1);
  ASSERT_TRUE(v->BotonExcel->isEnabled());
  v->BotonExcel->click();
  EXPECT_EQ(listado, QStringList({"{1}1{4}COD{5}Cuenta{9}1", "COD"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull());
}

TEST_F(Preview2015, SinSuListadoNoHayHojaDeCalculo) {
  auto informe = std::make_unique<TInforme>();
  v->InformeVZK2015 = informe.get();
  informe.reset();
  Mostrar(1);
  EXPECT_FALSE(v->BotonExcel->isEnabled());
  EXPECT_TRUE(v->BotonGrabar->isEnabled());
}

TEST_F(Preview2015, ImprimirConEleccionDeImpresora) {
  Mostrar(2);
  v->PasarInforme(PaginasDe(2, true));
  const QString fichero = dir.path() + "/impreso.pdf";
  v->PrepararImpresora = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(fichero);
    // The user turns the page in the dialog: the listing's stays.
    p.setPageOrientation(QPageLayout::Landscape);
    return true;
  };
  v->BotonImprimir->click();
  EXPECT_EQ(PaginasPdf(fichero), 2);
  EXPECT_TRUE(Apaisada(fichero));
  // A cancelled dialog prints nothing and leaves the buttons on.
  QFile::remove(fichero);
  v->PrepararImpresora = [](QPrinter&) { return false; };
  v->BotonImprimir->click();
  EXPECT_FALSE(QFile::exists(fichero));
  EXPECT_TRUE(v->BotonImprimir->isEnabled());
}

TEST(PreviewAntigua, ZoomYPaginaConSusTextos) {
  TVentanaPreview v;
  EXPECT_EQ(v.NumeroPagina->text(), "PAGINA : ");
  v.PasarInforme(PaginasDe(2));
  EXPECT_EQ(v.Zoom->text(), "ZOOM : 91 %");
  v.ZoomMas->click();
  EXPECT_EQ(v.Zoom->text(), "ZOOM :110 %");
  v.PaginaSiguiente->click();
  EXPECT_EQ(v.NumeroPagina->text(), "Página: 2/2");
  EXPECT_EQ(v.ImprimirSetup->toolTip(), "Opciones de Impresión");
  // Home and End are the newer window's.
  QTest::keyClick(&v, Qt::Key_Home);
  EXPECT_EQ(v.PaginaActual(), 2);
}

// Every toolbar button of both windows shows a picture and its hint.
TEST(BotonesPreview, CadaBotonConImagenYPista) {
  TVentanaPreview antigua;
  TVentanaPreview_2015 nueva;
  for (QDialog* v : {static_cast<QDialog*>(&antigua), static_cast<QDialog*>(&nueva)}) {
    const QList<QToolButton*> botones = v->findChildren<QToolButton*>();
    EXPECT_EQ(botones.size(), v == &antigua ? 10 : 13);
    for (QToolButton* b : botones) {
      EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
      EXPECT_FALSE(b->icon().pixmap(24, 24).isNull()) << b->objectName().toStdString();
    }
  }
  EXPECT_EQ(antigua.Imprimir->toolTip(), "Imprimir Listado");
  // Neighbouring buttons do not share one blank picture.
  EXPECT_NE(antigua.PrimeraPagina->icon().pixmap(24, 24).toImage(),
            antigua.UltimaPagina->icon().pixmap(24, 24).toImage());
}

// "Imprimir Listado" of the older window prints the listing; a printer
// with nowhere to print goes through the printer choice first.
class ImprimirListado : public ::testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    v.PasarInforme(PaginasDe(2));
    v.PrepararImpresora = [this](QPrinter& p) {
      ++dialogos;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(elegido);
      return true;
    };
  }
  QString TextoPdf(const QString& Fichero, int Pagina) {
    QPdfDocument d;
    if (d.load(Fichero) != QPdfDocument::Error::None) return {};
    return d.getAllText(Pagina).text();
  }
  QTemporaryDir dir;
  TVentanaPreview v;
  QString elegido = dir.path() + "/elegido.pdf";
  int dialogos = 0;
};

TEST_F(ImprimirListado, SinDestinoEligeLaImpresoraEImprime) {
  v.Impresora().setOutputFormat(QPrinter::PdfFormat);
  v.Impresora().setOutputFileName(QString());
  v.Imprimir->click();
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(PaginasPdf(elegido), 2);
  EXPECT_TRUE(TextoPdf(elegido, 1).contains("Página 2"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(ImprimirListado, ConDestinoImprimeSinPreguntar) {
  const QString fichero = dir.path() + "/directo.pdf";
  v.Impresora().setOutputFormat(QPrinter::PdfFormat);
  v.Impresora().setOutputFileName(fichero);
  v.Imprimir->click();
  EXPECT_EQ(dialogos, 0);
  EXPECT_EQ(PaginasPdf(fichero), 2);
  EXPECT_TRUE(TextoPdf(fichero, 0).contains("Página 1"));
}

// Ctrl+P is the print with printer choice: with a printer already set (a
// workstation with one) it still asks first, and prints where the user
// chose, not straight on the printer set.
TEST_F(ImprimirListado, ConDestinoCtrlPPreguntaLaImpresora) {
  const QString fichero = dir.path() + "/directo.pdf";
  v.Impresora().setOutputFormat(QPrinter::PdfFormat);
  v.Impresora().setOutputFileName(fichero);
  QTest::keyClick(&v, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(PaginasPdf(elegido), 2);
  EXPECT_FALSE(QFile::exists(fichero));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

TEST_F(ImprimirListado, FicheroQueNoSePuedeAbrirLoDice) {
  elegido = dir.path() + "/no/existe/listado.pdf";
  v.Impresora().setOutputFormat(QPrinter::PdfFormat);
  v.Impresora().setOutputFileName(QString());
  EXPECT_FALSE(v.ImprimirDirecto());
  EXPECT_FALSE(QFile::exists(elegido));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha podido imprimir el documento|" + elegido});
  // Through the printer choice of the setup button as well.
  Mensajes().Limpiar();
  v.ImprimirSetup->click();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha podido imprimir el documento|" + elegido});
}

// The report window creates the preview of the generation in use.
TEST(VentanaReport, PreviewDeCadaGeneracion) {
  TAplicacion a;
  a.Aplicacion = "DUVURO";
  for (int version : {14000, 15000}) {
    a.VersionPrograma = version;
    TDatosReport d;
    d.Paginas = PaginasDe(1);
    TVentanaReport r(d);
    ASSERT_TRUE(r.Preview);
    EXPECT_EQ(qobject_cast<TVentanaPreview_2015*>(r.Preview.data()) != nullptr, version == 15000);
    EXPECT_EQ(qobject_cast<TVentanaPreview*>(r.Preview.data()) != nullptr, version == 14000);
    delete r.Preview.data();
  }
}

// The printer of kinds 2 and 22 keeps the listing's orientation.
TEST(VentanaReport, ImprimeLasPaginasApaisadas) {
  QTemporaryDir dir;
  TDatosReport d;
  d.Paginas = PaginasDe(3, true);
  QPrinter p(QPrinter::HighResolution);
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(dir.path() + "/impreso.pdf");
  ASSERT_TRUE(ImprimirPaginasListado(p, d, QString()));
  EXPECT_EQ(PaginasPdf(dir.path() + "/impreso.pdf"), 3);
  EXPECT_TRUE(Apaisada(dir.path() + "/impreso.pdf"));
}

// The run through the report window: the preview of the generation in use
// gets the run's fields and pages.
TEST(VentanaReport, PasaLaEjecucionALaPreview) {
  TAplicacion a;
  a.Aplicacion = "DUVURO";
  a.VersionPrograma = 15000;
  TClientDataSet datos;
  datos.AddFieldDef("COD", ftString, 10);
  datos.CreateDataSet();
  datos.Insert();
  datos.FijarValorCampo(0, "R1");
  datos.Post();
  TInforme informe;
  informe.Titulo = "Clientes";
  informe.EMail = "cliente@ejemplo.es";
  informe.Cabecera = {"{1}1{4}COD{5}Código{7}1{9}1"};
  informe.FicheroDataSet = &datos;
  InstalarSalidasListados();
  ASSERT_TRUE(informe.Listar(10, "COD"));
  EstablecerPreviewListado({});
  EstablecerImpresoraListado({});
  TVentanaPreview_2015* v = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<TVentanaPreview_2015*>(w)) v = p;
  ASSERT_TRUE(v);
  EXPECT_EQ(v->windowTitle(), "Previsualización del Informe");
  EXPECT_EQ(v->TipoPreview2015, 10);
  EXPECT_EQ(v->Titulo2015, "Clientes");
  EXPECT_EQ(v->EMail2015, "cliente@ejemplo.es");
  EXPECT_EQ(v->Indice2015, "COD");
  EXPECT_EQ(v->InformeVZK2015, &informe);
  EXPECT_EQ(v->ParadoxPreview, 2);
  EXPECT_EQ(v->TotalPaginas(), 1);
  EXPECT_TRUE(v->isVisible());
  delete v;
}

// A listing run to the screen, printed from its preview to a PDF file
// through the printer dialog: the file holds the listing's title and rows.
TEST(VentanaReport, ElListadoSeImprimeDesdeLaPreviewAUnPdf) {
  QTemporaryDir dir;
  TAplicacion a;
  a.Aplicacion = "DUVURO";
  a.VersionPrograma = 15000;
  TClientDataSet datos;
  datos.AddFieldDef("COD", ftString, 10);
  datos.AddFieldDef("NOM", ftString, 30);
  datos.CreateDataSet();
  for (const char* c : {"R1", "R2"}) {
    datos.Insert();
    datos.FijarValorCampo(0, c);
    datos.FijarValorCampo(1, QString("Cliente ") + c);
    datos.Post();
  }
  TInforme informe;
  informe.Titulo = "Clientes";
  informe.Cabecera = {"{1}1{4}COD{5}Código{7}1{9}1", "{1}1{4}NOM{5}Nombre{7}200{9}1"};
  informe.FicheroDataSet = &datos;
  InstalarSalidasListados();
  ASSERT_TRUE(informe.Listar(10, "COD"));
  EstablecerPreviewListado({});
  EstablecerImpresoraListado({});
  TVentanaPreview_2015* v = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<TVentanaPreview_2015*>(w)) v = p;
  ASSERT_TRUE(v);
  const QString fichero = dir.path() + "/clientes.pdf";
  v->PrepararImpresora = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(fichero);
    return true;
  };
  v->BotonImprimir->click();
  QPdfDocument d;
  ASSERT_EQ(d.load(fichero), QPdfDocument::Error::None);
  ASSERT_EQ(d.pageCount(), 1);
  const QString texto = d.getAllText(0).text();
  EXPECT_TRUE(texto.contains("Clientes")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Cliente R2")) << texto.toStdString();
  delete v;
}

}  // namespace

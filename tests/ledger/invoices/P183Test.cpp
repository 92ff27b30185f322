// The scanning window and the scan button of the entry screen, with a fake
// scanner in place of SANE: pages of several scans joined into one PDF in
// the temporary folder and handed to the calling screen; the scanner's
// failures and a missing scanner told with their messages.

#include <QDir>
#include <QToolButton>

#include "ledger/Asientos06.h"
#include "app/DialogosDigitalizacion.h"
#include "controls/VisorDocumento.h"
#include "ledger/invoices/OpcionesEscaneo.h"
#include "ledger/invoices/P180B.h"
#include "ledger/invoices/P183.h"
#include "platform/scan/Escaneo.h"
#include "support/InformesInstalados.h"
#include "support/PdfPrueba.h"
#include "support/widgets/DialogoModal.h"

#include <QCheckBox>
#include <QTest>
#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// One byte per pixel with no row padding, so the buffer is exactly Ancho * Alto bytes. Each pixel
// has the same value, so the tests can tell pages apart by their size alone.
TPaginaEscaneada PaginaGris(int Ancho, int Alto) {
  TPaginaEscaneada p;
  p.Ancho = Ancho;
  p.Alto = Alto;
  p.Pixeles = QByteArray(Ancho * Alto, char(128));
  return p;
}

class Escaneo183 : public Base06Grabacion {
 protected:
  void SetUp() override {
    Preparar(mbLocal);
    temporales = QDir(e->Raiz()).filePath(QStringLiteral("TEMPORALES"));
    ASSERT_TRUE(QDir().mkpath(temporales));
    // The tests plant and look up the FTEMP files in this same folder, so it has to exist and be
    // set before a screen builds or loads a PDF.
    e->App().RutaTemporales = temporales;
    e->App().BDatos = QStringLiteral("EMP1");
    InstalarInformesPrograma(e->Raiz());
  }
  void TearDown() override {
    // The handlers live outside the fixture and capture locals or members by reference. They are
    // emptied here so that none outlives the test that set it.
    EstablecerEscanerPaginas({});
    EstablecerDispositivosEscaneo({});
    EstablecerDialogoEscaneo({});
    EstablecerDialogoParametrosDigitalizacion({});
    Base06Grabacion::TearDown();
  }
  QString temporales;
};

TEST_F(Escaneo183, DosEscaneosDanUnPdfConSusPaginasEnOrdenParaLaPantallaQueLlama) {
  ParametrosActual().NumeroEscaner = 2;
  QList<int> fuentes;
  EstablecerEscanerPaginas([&fuentes](int Fuente) {
    fuentes << Fuente;
    TResultadoEscaneo r;
    r.Paginas << PaginaGris(200, 280);
    // The first scan returns two pages and the second one, three in all. The 210 wide page sits in
    // the middle, so a wrong order would show in the widths.
    if (fuentes.size() == 1) r.Paginas << PaginaGris(210, 297);
    return r;
  });
  // An older file of the same name is replaced.
  EscribirPdfPrueba(QDir(temporales).filePath(QStringLiteral("FTEMP4.PDF")), 5);
  TF183 f;
  // The number becomes part of the file name: 4 gives FTEMP4.PDF.
  f.Tipo = 4;
  f.Barra1Funcion(2);
  f.Barra1Funcion(2);
  // The fake is called once per press and receives the configured scanner number, 2, both times.
  EXPECT_EQ(fuentes, (QList<int>{2, 2}));
  EXPECT_EQ(f.FacturaEscaneada.size(), 3);
  EXPECT_EQ(f.FacturaEscaneada.at(2).width(), 200);
  // Clears what the scans left, so the messages and progress texts checked below come from
  // GenerarDocumento alone.
  Mensajes().Limpiar();
  ASSERT_TRUE(f.GenerarDocumento()) << Vistos();
  EXPECT_EQ(DatosPrincipal().FicheroTempDigitalizacion, "FTEMP4.PDF");
  // The file planted above had 5 pages. Exactly 3 shows it was replaced, neither kept (5) nor
  // appended to (8).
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
  // The first row pairs a Correcto result with scanner number 0, so its message can come only from
  // the missing configuration. SinIniciar and SinFuente share one message.
  const QList<Caso> casos = {{0, TResultadoEscaneo::Correcto, QStringLiteral("No se ha configurado ningun escaner|")},
                             {1, TResultadoEscaneo::SinBiblioteca, QStringLiteral("El Escaner no esta instalado|")},
                             {1, TResultadoEscaneo::SinIniciar, QStringLiteral("El escaner no esta encendido|")},
                             {3, TResultadoEscaneo::SinFuente, QStringLiteral("El escaner no esta encendido|")}};
  for (const Caso& c : casos) {
    ParametrosActual().NumeroEscaner = c.escaner;
    EstablecerEscanerPaginas([&c](int) {
      TResultadoEscaneo r;
      r.Estado = c.estado;
      return r;
    });
    Mensajes().Limpiar();
    // A new screen for each case, so no page of an earlier case can make FacturaEscaneada look
    // filled.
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
  // Starting at 0 makes the entry screen ask for the parameters first. The handler below then sets
  // 1, which lets the scan go on.
  ParametrosActual().NumeroEscaner = 0;
  QList<int> origenes;
  EstablecerDialogoParametrosDigitalizacion([&origenes](int Origen, bool SoloEscaner) {
    // The bool goes into the list as an int, so the expected {6, 1} means origin 6 with
    // SoloEscaner true.
    origenes << Origen << SoloEscaner;
    ParametrosActual().NumeroEscaner = 1;
  });
  QList<int> tipos;
  // Takes the place of the scanning window: it leaves a two page PDF in the temporary folder, puts
  // its name in FicheroTempDigitalizacion and returns true. The caller finds the document through
  // that name.
  EstablecerDialogoEscaneo([this, &tipos](int Tipo) {
    tipos << Tipo;
    EscribirPdfPrueba(QDir(temporales).filePath(QStringLiteral("FTEMP3.PDF")), 2);
    DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("FTEMP3.PDF");
    return true;
  });
  Abrir();
  Leer(5);
  p->Adjunto.Funcion(1);
  EXPECT_EQ(origenes, (QList<int>{6, 1}));
  EXPECT_EQ(tipos, QList<int>{3});
  EXPECT_EQ(p->Adjunto.Visor->Tipo(), TVisorDocumento::Pdf);
  EXPECT_TRUE(p->Adjunto.Fichero.CambiadoGrafico);
  // The temporary name starts with the BDatos value set in SetUp and ends with the entry number
  // read by Leer(5).
  EXPECT_EQ(p->Adjunto.Fichero.FicDocumentoTemporal, "EMP1_A2024_A_5.PDF");
  // With no scanner chosen in the parameters, nothing is scanned.
  ParametrosActual().NumeroEscaner = 0;
  // This handler leaves the number at 0, as when the user closes the parameters without choosing.
  // The list tipos must then keep its single 3 from the first scan.
  EstablecerDialogoParametrosDigitalizacion([](int, bool) {});
  p->Adjunto.Funcion(1);
  EXPECT_EQ(tipos, QList<int>{3});
}


// A scripted device: its offer, the options it was given, and the sheets
// its feeder holds (a failure after them when asked).
struct TGuionDispositivo {
  TCapacidadesEscaneo capacidades;
  // Gets one entry per Aplicar call, refused calls included, so its size tells how many scans
  // reached the device.
  QList<TOpcionesEscaneo> aplicadas;
  int hojas = 0;
  bool fallaAlFinal = false;
  bool rechaza = false;
  // Kept in the script and not in the device, because a new device may be made over the same
  // script. Set it back to 0 to refill the feeder.
  int leidas = 0;
};

// Holds the script by reference: the script must outlive the device, and what the device did can
// still be read from it after the device is gone.
class TDispositivoGuionado final : public TDispositivoEscaneo {
 public:
  explicit TDispositivoGuionado(TGuionDispositivo& G) : g(G) {}
  TCapacidadesEscaneo Capacidades() const override { return g.capacidades; }
  bool Aplicar(const TOpcionesEscaneo& O) override {
    g.aplicadas << O;
    return !g.rechaza;
  }
  THoja Leer(TPaginaEscaneada& Pagina) override {
    // Reading past the last sheet changes no counter. With hojas 2 and fallaAlFinal the answers
    // are Hoja, Hoja, Fallo; without it the third is SinPapel.
    if (g.leidas >= g.hojas) return g.fallaAlFinal ? Fallo : SinPapel;
    ++g.leidas;
    // The counter has already been raised, so the first sheet is 101 wide, the second 102 and so
    // on. The tests check order and identity by these widths.
    Pagina = PaginaGris(100 + g.leidas, 140);
    return Hoja;
  }

 private:
  TGuionDispositivo& g;
};

// Names Flatbed as the device's own source, so a test that needs the feeder has to choose it or
// change Origen.
TCapacidadesEscaneo Multifuncion() {
  TCapacidadesEscaneo c;
  c.Origenes = QStringList{"Flatbed", "ADF", "ADF Duplex"};
  c.Origen = "Flatbed";
  c.Resoluciones = {75, 150, 300, 600};
  c.Modos = QStringList{"Color", "Gray", "Lineart"};
  c.Duplex = true;
  return c;
}

struct CasoAlimentador {
  // Becomes part of the test's name, so it must be unique and made of letters and digits, without
  // spaces.
  const char* nombre;
  const char* origen;  // empty: the device's own
  bool duplex;
  // Sheets the device could deliver, as against paginas, the pages expected: a glass scan stops at
  // 1 even with 3 sheets here.
  int hojas;
  bool fallaAlFinal;
  int paradaEn;  // Seguir answers false after this many pages (0 never)
  int paginas;
  TResultadoEscaneo::TEstado estado;
};

class Alimentador : public ::testing::TestWithParam<CasoAlimentador> {};

// Runs LeerPaginasDispositivo straight on the scripted device, with no screen. Running out of
// paper ends a scan as Correcto once a page has been read, and as SinPapel when there was none.
TEST_P(Alimentador, TakesSheetsUntilTheFeederIsEmpty) {
  const CasoAlimentador& c = GetParam();
  TGuionDispositivo g;
  g.capacidades = Multifuncion();
  g.hojas = c.hojas;
  g.fallaAlFinal = c.fallaAlFinal;
  TDispositivoGuionado d(g);
  TOpcionesEscaneo o;
  o.Origen = QString::fromLatin1(c.origen);
  o.Duplex = c.duplex;
  QList<int> avisos;
  const TResultadoEscaneo r = LeerPaginasDispositivo(d, o, [&](int n) {
    avisos << n;
    // Returning false stops the scan but keeps the page just announced. With paradaEn 2, page 1
    // gives 1 < 2 and goes on, page 2 gives 2 < 2 and stops, so 2 of the 5 sheets are read.
    return c.paradaEn == 0 || n < c.paradaEn;
  });
  EXPECT_EQ(r.Paginas.size(), c.paginas);
  EXPECT_EQ(r.Estado, c.estado);
  // The options go to the device once per scan, not once per page.
  ASSERT_EQ(g.aplicadas.size(), 1);
  EXPECT_EQ(g.aplicadas[0].Origen, o.Origen);
  QList<int> esperados;
  // Pages are announced for a feeder source, or for duplex even when no source is named. A single
  // page from the glass or from the device's own source brings no call, so the expected list stays
  // empty.
  const bool alimentador = EsOrigenAlimentador(o.Origen) || c.duplex;
  for (int n = 1; alimentador && n <= c.paginas; ++n) esperados << n;
  EXPECT_EQ(avisos, esperados);
  // The pages in feeding order.
  for (int i = 0; i < r.Paginas.size(); ++i) EXPECT_EQ(r.Paginas[i].Ancho, 101 + i);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Alimentador,
    ::testing::Values(
        CasoAlimentador{"ElAlimentadorHastaVaciarse", "ADF", false, 3, false, 0, 3, TResultadoEscaneo::Correcto},
        CasoAlimentador{"DobleCaraPorElAlimentador", "", true, 4, false, 0, 4, TResultadoEscaneo::Correcto},
        CasoAlimentador{"ElCristalUnaHoja", "Flatbed", false, 3, false, 0, 1, TResultadoEscaneo::Correcto},
        CasoAlimentador{"ElOrigenPropioDelAparato", "", false, 3, false, 0, 1, TResultadoEscaneo::Correcto},
        CasoAlimentador{"AlimentadorVacio", "ADF", false, 0, false, 0, 0, TResultadoEscaneo::SinPapel},
        CasoAlimentador{"UnAtascoConservaLasLeidas", "ADF", false, 2, true, 0, 2, TResultadoEscaneo::Fallo},
        CasoAlimentador{"CanceladoTrasLaSegunda", "ADF", false, 5, false, 2, 2, TResultadoEscaneo::Correcto}),
    [](const ::testing::TestParamInfo<CasoAlimentador>& i) { return std::string(i.param.nombre); });

// A plain TEST can share the name because the parameterised suite is registered as
// Casos/Alimentador.
TEST(Alimentador, OptionsTheDeviceRefusesStopTheScan) {
  TGuionDispositivo g;
  g.hojas = 2;
  g.rechaza = true;
  TDispositivoGuionado d(g);
  const TResultadoEscaneo r = LeerPaginasDispositivo(d, {});
  EXPECT_EQ(r.Estado, TResultadoEscaneo::Fallo);
  EXPECT_TRUE(r.Paginas.isEmpty());
  // Two sheets were waiting, so a successful read after the refusal would have raised this
  // counter.
  EXPECT_EQ(g.leidas, 0);
}

class EscaneoOpciones : public Escaneo183 {
 protected:
  void SetUp() override {
    // The base sets up the company first; the parameters and the device are then set on top of it.
    // Its TearDown also removes the device handler installed here.
    Escaneo183::SetUp();
    g.capacidades = Multifuncion();
    ParametrosActual().NumeroEscaner = 1;
    // Called for each scan with the configured number. It makes a new device each time, but all of
    // them share g, so sheets and applied options add up over the scans of a test.
    EstablecerDispositivosEscaneo([this](int Fuente, TResultadoEscaneo::TEstado& Estado) {
      fuentes << Fuente;
      Estado = TResultadoEscaneo::Correcto;
      return std::make_unique<TDispositivoGuionado>(g);
    });
  }
  TGuionDispositivo g;
  QList<int> fuentes;
};

TEST_F(EscaneoOpciones, TheOptionsWindowOffersWhatTheDeviceHasAndTheFeederIsReadUnderTheProgressWindow) {
  ParametrosActual().VentanaConfigEscaner = true;
  g.hojas = 3;
  QStringList origenes, resoluciones, modos;
  bool duplexVisible = false;
  // Must be registered before the scan starts: the modal window holds up Barra1Funcion until this
  // handler closes it with a click.
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaOpcionesEscaneo*>(w);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Opciones de escaneo");
    for (int i = 0; i < v->Origen->count(); ++i) origenes << v->Origen->itemText(i);
    for (int i = 0; i < v->Resolucion->count(); ++i) resoluciones << v->Resolucion->itemText(i);
    for (int i = 0; i < v->Modo->count(); ++i) modos << v->Modo->itemText(i);
    duplexVisible = v->Duplex->isVisible();
    // The device's own source, 300 ppp and colour are proposed.
    EXPECT_EQ(v->Origen->currentText(), "Flatbed");
    EXPECT_EQ(v->Resolucion->currentText(), "300 ppp");
    EXPECT_EQ(v->Modo->currentText(), "Color");
    v->Origen->setCurrentText("ADF");
    v->Resolucion->setCurrentText("150 ppp");
    v->Modo->setCurrentText("Escala de grises");
    v->Duplex->setChecked(true);
    // The click ends the dialog, so the choices have to be made before it.
    v->BotonEscanear->click();
  });
  TF183 f;
  f.Tipo = 3;
  f.Barra1Funcion(2);
  EXPECT_EQ(origenes, (QStringList{"Flatbed", "ADF", "ADF Duplex"}));
  EXPECT_EQ(resoluciones, (QStringList{"75 ppp", "150 ppp", "300 ppp", "600 ppp"}));
  EXPECT_EQ(modos, (QStringList{"Color", "Escala de grises", "Blanco y negro"}));
  EXPECT_TRUE(duplexVisible);
  ASSERT_EQ(g.aplicadas.size(), 1);
  EXPECT_EQ(g.aplicadas[0].Origen, "ADF");
  EXPECT_EQ(g.aplicadas[0].Resolucion, 150);
  // The window shows its own labels but the device gets its own words back: "Escala de grises"
  // returns as Gray, and "150 ppp" as the number 150.
  EXPECT_EQ(g.aplicadas[0].Modo, "Gray");
  EXPECT_TRUE(g.aplicadas[0].Duplex);
  EXPECT_EQ(f.FacturaEscaneada.size(), 3);
  // The first text is the window as it opens, the other three one per page read. The empty feeder
  // after page 3 is a normal end and brings no message.
  EXPECT_EQ(Mensajes().textosProceso,
            (QStringList{"Escaneando documento...", "Escaneando documento... Páginas leídas: 1",
                         "Escaneando documento... Páginas leídas: 2", "Escaneando documento... Páginas leídas: 3"}));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_EQ(Vistos(), "");

  // The next scan proposes what was chosen; Cancelar scans nothing.
  QString propuesto;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaOpcionesEscaneo*>(w);
    ASSERT_NE(v, nullptr);
    propuesto = v->Origen->currentText() + "|" + v->Resolucion->currentText() + "|" + v->Modo->currentText();
    v->BotonCancelar->click();
  });
  f.Barra1Funcion(2);
  EXPECT_EQ(propuesto, "ADF|150 ppp|Escala de grises");
  // Still the single entry of the first scan: Cancelar leaves before the options reach the device,
  // and the three pages already scanned stay.
  EXPECT_EQ(g.aplicadas.size(), 1);
  EXPECT_EQ(f.FacturaEscaneada.size(), 3);
}

TEST_F(EscaneoOpciones, WithoutTheScannersWindowTheScanRunsAtOnceAndItsEndsAreTold) {
  // A device that offers nothing: its own settings, one page from it.
  g.capacidades = TCapacidadesEscaneo();
  g.hojas = 1;
  TF183 f;
  f.Tipo = 4;
  f.Barra1Funcion(2);
  EXPECT_EQ(f.FacturaEscaneada.size(), 1);
  EXPECT_EQ(fuentes, QList<int>{1});
  EXPECT_EQ(Vistos(), "");

  struct Caso {
    int hojas;
    bool falla;
    QStringList mensajes;
    int paginas;
  };
  // With a feeder as the device's own source, the scan goes on past the first page although no
  // window chose a source.
  g.capacidades.Origen = "ADF";
  // The part after the bar is filled only when pages were kept: the failure after 2 sheets has it,
  // the failure with 0 does not.
  for (const Caso& c : {Caso{0, false, {"No hay papel en el alimentador del escáner|"}, 0},
                        Caso{2, true, {"Se ha producido un error durante el escaneo|Se conservan las páginas leídas"}, 2},
                        Caso{0, true, {"Se ha producido un error durante el escaneo|"}, 0}}) {
    g.hojas = c.hojas;
    // The script is shared by the three cases, so the count goes back to 0; otherwise the second
    // case would start with sheets already used.
    g.leidas = 0;
    g.fallaAlFinal = c.falla;
    TF183 otra;
    Mensajes().Limpiar();
    otra.Barra1Funcion(2);
    EXPECT_EQ(Mensajes().Textos(), c.mensajes);
    EXPECT_EQ(otra.FacturaEscaneada.size(), c.paginas);
  }
}

TEST_F(EscaneoOpciones, CancellingTheProgressWindowKeepsThePagesRead) {
  g.capacidades.Origen = "ADF";
  g.hojas = 10;
  // The cancel comes at the second page's update. That page is already read and is kept, and a
  // third sheet is never taken from the feeder.
  Mensajes().PulsarCancelarEn(2);
  TF183 f;
  f.Barra1Funcion(2);
  EXPECT_EQ(f.FacturaEscaneada.size(), 2);
  EXPECT_EQ(g.leidas, 2);
}

TEST_F(EscaneoOpciones, ARightClickShowsThePageInTheImageViewer) {
  g.hojas = 1;
  TF183 f;
  f.Barra1Funcion(2);
  ASSERT_EQ(f.FacturaEscaneada.size(), 1);
  QSize mostrada;
  QString titulo;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TF180B*>(w);
    ASSERT_NE(v, nullptr);
    titulo = v->windowTitle();
    mostrada = v->Image1->pixmap().size();
    v->close();
  });
  // The page's label is found by its object name, Hoja1 for the first page.
  auto* hoja = f.findChild<QLabel*>(QStringLiteral("Hoja1"));
  ASSERT_NE(hoja, nullptr);
  // Emitting the signal stands for the right click. The handler above closes the viewer, so the
  // lines after this run once the modal window has gone.
  emit hoja->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(titulo, "Visualización de factura");
  // 101 x 140 is the size of the first scripted sheet, so the viewer gets the page unscaled.
  EXPECT_EQ(mostrada, QSize(101, 140));
}

// The image viewer's zoom: the steps of the buttons, the slider box placed
// for each, and the snapping of a dragged box.
TEST(VisorImagen180B, ZoomStepsAndTheSliderBox) {
  TF180B v;
  v.setImagen(QImage(100, 140, QImage::Format_RGB32));
  EXPECT_EQ(v.ZoomActual, 100);
  EXPECT_EQ(v.EtiPorcentaje->text(), "100 %");
  // The box starts at half the track's width plus 40.
  EXPECT_EQ(v.CuadroZoom->x(), 105);
  const QSize base = v.Image1->size();
  QList<int> zooms, cajas;
  // Above 100 each press adds 40 to the zoom and 10 to the box, so the box is at 100 + (zoom -
  // 100) / 4: 140 gives 110 and 340 gives 160. The seventh press changes nothing, as 340 is the
  // upper limit.
  for (int i = 0; i < 7; ++i) {
    v.BotonmasZoomClick();
    zooms << v.ZoomActual;
    cajas << v.CuadroZoom->x();
  }
  EXPECT_EQ(zooms, (QList<int>{140, 180, 220, 260, 300, 340, 340}));
  EXPECT_EQ(cajas, (QList<int>{110, 120, 130, 140, 150, 160, 160}));
  EXPECT_EQ(v.EtiPorcentaje->text(), "340 %");
  EXPECT_EQ(base.width(), v.AnchoZoom100);
  // Adding 99 before the integer division rounds the width up: a base of 33 would give (11220 +
  // 99) / 100 = 113, not 112.
  EXPECT_EQ(v.Image1->width(), (v.AnchoZoom100 * 340 + 99) / 100);
  zooms.clear();
  // Six presses go down from 340 to 100 by 40 and six more to 40 by 10. The thirteenth stays at
  // the lower limit.
  for (int i = 0; i < 13; ++i) {
    v.BotonmenosZoomClick();
    zooms << v.ZoomActual;
  }
  EXPECT_EQ(zooms, (QList<int>{300, 260, 220, 180, 140, 100, 90, 80, 70, 60, 50, 40, 40}));
  EXPECT_EQ(v.CuadroZoom->x(), 40);
  // The dropped position is rounded to the nearest ten, with 5 going up, and held between 40 and
  // 160: 44 gives 40, 45 gives 50, 200 gives 160. Up to 100 the zoom equals the box; beyond it
  // each ten is worth 40, so 150 gives 300.
  struct {
    int p, caja, zoom;
  } const arrastres[] = {{30, 40, 40},   {44, 40, 40},   {45, 50, 50},   {94, 90, 90},    {95, 100, 100},
                         {104, 100, 100}, {105, 110, 140}, {150, 150, 300}, {154, 150, 300}, {155, 160, 340},
                         {200, 160, 340}};
  for (const auto& a : arrastres) {
    const TPasoZoomImagen paso = PasoZoomArrastreImagen(a.p);
    EXPECT_EQ(paso.Posicion, a.caja) << a.p;
    EXPECT_EQ(paso.Zoom, a.zoom) << a.p;
  }
  // Esc closes it; "+" and "-" step the zoom.
  QTest::keyClick(&v, Qt::Key_Plus);
  // The zoom was left at 40, below 100, so the key moves it by 10 and not by 40.
  EXPECT_EQ(v.ZoomActual, 50);
  QTest::keyClick(&v, Qt::Key_Minus);
  EXPECT_EQ(v.ZoomActual, 40);
}
}  // namespace

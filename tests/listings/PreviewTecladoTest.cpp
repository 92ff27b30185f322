// The listing previews by keyboard alone, offscreen: the focus shows where
// it is, Tab reaches the buttons of the bar, Enter presses the one reached,
// and Ctrl+P opens the print with printer choice; printed to a file
// through Qt's own print dialog, worked by keys, the file holds the
// listing's pages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>
#include <ostream>

#include "PaginasPrueba.h"
#include "app/Aplicacion.h"
#include "controls/CarpetaGrabarPDF.h"
#include "controls/IdiomaVentanas.h"
#include "listings/VentanaPreview.h"
#include "listings/VentanaPreview2015.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/widgets/DialogoImprimir.h"
#include "support/widgets/Teclado.h"

namespace {

class PreviewTeclado : public ::testing::Test {
 protected:
  void SetUp() override { a.RutaTemporales = dir.path(); }
  void TearDown() override {
    delete v.data();
    QLocale::setDefault(idioma);
  }
  // The window of the 2015 look on a listing of three pages, shown and
  // active.
  void Mostrar() {
    v = new TVentanaPreview_2015();
    v->Titulo2015 = "Libro Diario 2014 (Enero)";
    v->TipoPreview2015 = 10;
    v->AjustarPaneles();
    v->PasarInforme(PaginasDe(3));
    ASSERT_TRUE(MostrarActiva(v));
  }
  // Tab until the focus is on Boton; false when it never gets there.
  static bool TabHasta(QWidget* Boton) {
    for (int i = 0; i < 30 && QApplication::focusWidget() != Boton; ++i) Teclado::Salir();
    return QApplication::focusWidget() == Boton;
  }

  QTemporaryDir dir;
  TAplicacion a;
  QPointer<TVentanaPreview_2015> v;
  // Qt's dialogs are put in Spanish by one test.
  QLocale idioma;
};

// The colour of the page's edge, halfway down its left side.
QColor BordePagina(QWidget* Pagina) { return Pagina->grab().toImage().pixelColor(0, Pagina->height() / 2); }

// Opened, the focus is on the page, which shows it: its edge takes the
// highlight colour, and Enter there turns the zoom; Tab on to the first
// button of the bar takes the drawn focus with it, off the page.
TEST_F(PreviewTeclado, ElFocoSeVeDondeEsta) {
  ASSERT_NO_FATAL_FAILURE(Mostrar());
  QWidget* pagina = QApplication::focusWidget();
  ASSERT_TRUE(pagina && v->QRPreview->isAncestorOf(pagina));
  const QColor resaltado = pagina->palette().color(QPalette::Highlight);
  EXPECT_EQ(BordePagina(pagina).name().toStdString(), resaltado.name().toStdString());
  const bool total = v->Total;
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_NE(v->Total, total);
  Teclado::Salir();
  EXPECT_EQ(QApplication::focusWidget(), v->BotonZoomMenos);
  EXPECT_NE(BordePagina(pagina).name().toStdString(), resaltado.name().toStdString());
}

// Tab goes over every button shown and enabled, in the bar's order (on
// page 1 there is no going back; the spreadsheet needs the listing's
// screen), and comes back to where it started.
TEST_F(PreviewTeclado, ElTabuladorRecorreLosBotonesDeLaBarra) {
  ASSERT_NO_FATAL_FAILURE(Mostrar());
  QWidget* inicio = QApplication::focusWidget();
  ASSERT_NE(inicio, nullptr);
  QStringList alcanzados;
  for (int i = 0; i < 30; ++i) {
    Teclado::Salir();
    QWidget* w = QApplication::focusWidget();
    if (!w || w == inicio) break;
    if (qobject_cast<QToolButton*>(w)) alcanzados << w->objectName();
  }
  EXPECT_EQ(alcanzados, QStringList({"BotonZoomMenos", "BotonZoomMas", "botonZoomFit", "BotonZoom100",
                                     "BotonImprimir", "BotonPaginaSiguiente", "BotonUltimaPagina", "BotonGrabar",
                                     "BotonMail", "BotonAdobe"}));
  EXPECT_EQ(QApplication::focusWidget(), inicio);
}

// "Guardar informe en formato PDF" reached by Tab and pressed by Enter
// writes the pages, and Enter there leaves the zoom as it was; the button
// holds the focus again once the save is done.
TEST_F(PreviewTeclado, IntroPulsaElBotonAlcanzado) {
  OlvidarCarpetaGrabarPDF();
  ASSERT_NO_FATAL_FAILURE(Mostrar());
  const QString fichero = dir.path() + "/guardado.PDF";
  int elecciones = 0;
  v->ElegirFicheroGrabar = [&](const QString&) {
    ++elecciones;
    return fichero;
  };
  ASSERT_TRUE(TabHasta(v->BotonGrabar));
  const int zoom = v->ZoomActual();
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(elecciones, 1);
  EXPECT_EQ(PaginasPdf(fichero), 3);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Documento PDF guardado correctamente|"}));
  EXPECT_EQ(v->ZoomActual(), zoom);
  EXPECT_FALSE(v->Total);
  EXPECT_EQ(QApplication::focusWidget(), v->BotonGrabar);
  OlvidarCarpetaGrabarPDF();
}

// The keypad's Enter on a button of the older window reached by Tab
// presses it, as Enter does: "Página siguiente" turns the page, and the
// zoom stays as it was.
TEST_F(PreviewTeclado, IntroDelTecladoNumericoPulsaElBotonDeLaAntigua) {
  std::unique_ptr<TVentanaPreview> antigua(new TVentanaPreview());
  antigua->setAttribute(Qt::WA_DeleteOnClose, false);
  antigua->PasarInforme(PaginasDe(3));
  ASSERT_TRUE(MostrarActiva(antigua.get()));
  ASSERT_TRUE(TabHasta(antigua->PaginaSiguiente));
  const int zoom = antigua->ZoomActual();
  Teclado::Pulsar(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(antigua->PaginaActual(), 2);
  EXPECT_EQ(antigua->ZoomActual(), zoom);
  EXPECT_FALSE(antigua->Total);
}

// Ctrl+P opens the print with printer choice of either window, from the
// page or from a button the focus is on; the listing printed to a PDF
// file holds its pages.
struct TCasoCtrlP {
  const char* Nombre;
  std::function<TPreviewPaginas*()> Crear;
  int Tabs;
};

void PrintTo(const TCasoCtrlP& c, std::ostream* os) { *os << c.Nombre; }

class CtrlPPreview : public ::testing::TestWithParam<TCasoCtrlP> {};

TEST_P(CtrlPPreview, AbreLaImpresionConEleccion) {
  const TCasoCtrlP& c = GetParam();
  QTemporaryDir dir;
  std::unique_ptr<TPreviewPaginas> v(c.Crear());
  v->setAttribute(Qt::WA_DeleteOnClose, false);
  v->PasarInforme(PaginasDe(2));
  ASSERT_TRUE(MostrarActiva(v.get()));
  for (int i = 0; i < c.Tabs; ++i) Teclado::Salir();
  const QString fichero = dir.path() + "/impreso.pdf";
  int preguntas = 0;
  v->PrepararImpresora = [&](QPrinter& p) {
    ++preguntas;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(fichero);
    return true;
  };
  Teclado::Pulsar(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(preguntas, 1);
  EXPECT_EQ(PaginasPdf(fichero), 2);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

TPreviewPaginas* Nueva() {
  auto* v = new TVentanaPreview_2015();
  v->TipoPreview2015 = 10;
  v->AjustarPaneles();
  return v;
}
TPreviewPaginas* Antigua() { return new TVentanaPreview(); }

INSTANTIATE_TEST_SUITE_P(Ventanas, CtrlPPreview,
                         ::testing::Values(TCasoCtrlP{"NuevaDesdeLaPagina", Nueva, 0},
                                           TCasoCtrlP{"NuevaDesdeUnBoton", Nueva, 3},
                                           TCasoCtrlP{"AntiguaDesdeLaPagina", Antigua, 0},
                                           TCasoCtrlP{"AntiguaDesdeUnBoton", Antigua, 2}),
                         [](const ::testing::TestParamInfo<TCasoCtrlP>& i) { return std::string(i.param.Nombre); });

// The whole task by keys: Ctrl+P opens Qt's print dialog, "Imprimir a
// archivo (PDF)" is chosen with the keys, the file name typed and the
// dialog accepted with Enter.
TEST_F(PreviewTeclado, ImprimirAArchivoSoloConElTeclado) {
  ASSERT_TRUE(IdiomaVentanasQt());
  ASSERT_NO_FATAL_FAILURE(Mostrar());
  const QString fichero = dir.path() + "/LIBRO.PDF";
  EXPECT_TRUE(CtrlPImprimeAArchivo(fichero));
  EXPECT_EQ(PaginasPdf(fichero), 3);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

}  // namespace

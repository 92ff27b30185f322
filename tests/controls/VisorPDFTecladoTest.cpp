// The PDF viewer by keyboard alone, offscreen: Tab from the page reaches
// its buttons, Enter and Space press the one reached, and Ctrl+P opens the
// print set-up from the page or from a button; printed to a file through
// Qt's own print dialog, worked by keys, the file is the document.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPdfView>
#include <QPrinter>
#include <QToolButton>
#include <memory>

#include "app/Aplicacion.h"
#include "controls/CarpetaGrabarPDF.h"
#include "controls/IdiomaVentanas.h"
#include "controls/VisorFicherosPDF.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoImprimir.h"
#include "support/widgets/Teclado.h"

namespace {

class VisorPDFTeclado : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    tres = raiz.Ruta("TRES.PDF");
    EscribirPdfPrueba(tres, 3);
  }
  void TearDown() override { QLocale::setDefault(idioma); }
  // The viewer of a request with every panel, shown and active.
  std::unique_ptr<TVentanaVisorFicherosPDF> Abrir() {
    TFormularioVisorFicherosPDF f;
    f.FicheroPDF = tres;
    f.Grabar = true;
    f.Impresora = true;
    f.Mail = true;
    f.Acrobat = true;
    auto v = std::make_unique<TVentanaVisorFicherosPDF>(f);
    EXPECT_TRUE(MostrarActiva(v.get()));
    return v;
  }
  // Tab from the focus until it is back where it started (at most 30
  // steps): the object names of the widgets reached.
  static QStringList VueltaDeTab() {
    QStringList r;
    QWidget* inicio = QApplication::focusWidget();
    for (int i = 0; i < 30; ++i) {
      Teclado::Salir();
      QWidget* w = QApplication::focusWidget();
      if (!w || w == inicio) break;
      r << w->objectName();
    }
    return r;
  }
  // Tab until the focus is on Boton; false when it never gets there.
  static bool TabHasta(QWidget* Boton) {
    for (int i = 0; i < 30 && QApplication::focusWidget() != Boton; ++i) Teclado::Salir();
    return QApplication::focusWidget() == Boton;
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QString tres;
  // Qt's dialogs are put in Spanish by one test.
  QLocale idioma;
};

// The window opens on the page; Tab goes over every button shown and
// enabled, in the bar's order (on page 1 there is no going back), and
// comes back to the page.
TEST_F(VisorPDFTeclado, ElTabuladorRecorreLosBotonesDeLaBarra) {
  auto v = Abrir();
  ASSERT_EQ(QApplication::focusWidget(), v->Visor);
  EXPECT_EQ(VueltaDeTab(), QStringList({"BotonZoomMenos", "BotonZoomMas", "botonZoomFit", "BotonZoom100",
                                        "BotonPaginaSiguiente", "BotonUltimaPagina", "BotonGrabar", "BotonMail",
                                        "BotonImprimir", "BotonAdobe"}));
  EXPECT_EQ(QApplication::focusWidget(), v->Visor);
}

// "Guardar informe en formato PDF" reached by Tab and pressed by Enter or
// by Space saves the copy, as its click does.
class GuardarConTeclas : public VisorPDFTeclado, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(GuardarConTeclas, ElBotonAlcanzadoSePulsa) {
  OlvidarCarpetaGrabarPDF();
  auto v = Abrir();
  int elecciones = 0;
  v->ElegirFicheroGrabar = [&](const QString&) {
    ++elecciones;
    return raiz.Ruta("COPIA.PDF");
  };
  ASSERT_TRUE(TabHasta(v->BotonGrabar));
  Teclado::Pulsar(GetParam());
  EXPECT_EQ(elecciones, 1);
  EXPECT_EQ(raiz.Bytes("COPIA.PDF"), raiz.Bytes("TRES.PDF"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Documento PDF guardado correctamente|"});
  // Enter on a button does not change the zoom as it does on the page.
  EXPECT_FALSE(v->ZoomA100);
  OlvidarCarpetaGrabarPDF();
}

INSTANTIATE_TEST_SUITE_P(Teclas, GuardarConTeclas, ::testing::Values(Qt::Key_Return, Qt::Key_Space),
                         [](const ::testing::TestParamInfo<Qt::Key>& i) {
                           return std::string(i.param == Qt::Key_Return ? "Intro" : "Espacio");
                         });

// The keypad's Enter on a button reached by Tab presses it, as Enter
// does: "Página siguiente" turns the page and the zoom is not touched.
TEST_F(VisorPDFTeclado, IntroDelTecladoNumericoPulsaElBotonAlcanzado) {
  auto v = Abrir();
  ASSERT_TRUE(TabHasta(v->BotonPaginaSiguiente));
  Teclado::Pulsar(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(v->PaginaActual(), 2);
  EXPECT_FALSE(v->ZoomA100);
}

// Ctrl+P opens the print set-up once, from the page or from any button the
// focus is on, and the document printed to a PDF file is written.
class CtrlPVisor : public VisorPDFTeclado, public ::testing::WithParamInterface<int> {};

TEST_P(CtrlPVisor, AbreLaImpresionYLaHace) {
  auto v = Abrir();
  for (int i = 0; i < GetParam(); ++i) Teclado::Salir();
  int preguntas = 0;
  v->PrepararImpresora = [&](QPrinter& p) {
    ++preguntas;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(raiz.Ruta("IMPRESO.PDF"));
    return true;
  };
  Teclado::Pulsar(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(preguntas, 1);
  EXPECT_EQ(raiz.Bytes("IMPRESO.PDF"), raiz.Bytes("TRES.PDF"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Foco, CtrlPVisor, ::testing::Values(0, 2, 9),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return i.param == 0 ? std::string("DesdeLaPagina")
                                               : "DesdeElBoton" + std::to_string(i.param);
                         });

// A viewer without its print panel (a help document): Tab goes over the
// zoom and the pages alone, and Ctrl+P prints nothing.
TEST_F(VisorPDFTeclado, SinImpresionCtrlPNoHaceNada) {
  TFormularioVisorFicherosPDF f;
  f.FicheroPDF = tres;
  f.TipoPreview = 9;
  TVentanaVisorFicherosPDF v(f);
  ASSERT_TRUE(MostrarActiva(&v));
  EXPECT_EQ(VueltaDeTab(), QStringList({"BotonZoomMenos", "BotonZoomMas", "botonZoomFit", "BotonZoom100",
                                        "BotonPaginaSiguiente", "BotonUltimaPagina"}));
  bool preguntado = false;
  v.PrepararImpresora = [&](QPrinter&) { return preguntado = true; };
  Teclado::Pulsar(Qt::Key_P, Qt::ControlModifier);
  EXPECT_FALSE(preguntado);
  EXPECT_TRUE(v.isVisible());
}

// The whole task by keys: Ctrl+P opens Qt's print dialog, "Imprimir a
// archivo (PDF)" is chosen in its printer list with the keys, the file
// name typed and the dialog accepted with Enter.
TEST_F(VisorPDFTeclado, ImprimirAArchivoSoloConElTeclado) {
  ASSERT_TRUE(IdiomaVentanasQt());
  auto v = Abrir();
  const QString impreso = raiz.Ruta("LIBRO.PDF");
  EXPECT_TRUE(CtrlPImprimeAArchivo(impreso));
  EXPECT_EQ(raiz.Bytes("LIBRO.PDF"), raiz.Bytes("TRES.PDF"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

}  // namespace

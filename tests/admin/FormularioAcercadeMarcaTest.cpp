// The brands' about boxes: the version labels by program and the
// professional line's contact links.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <memory>

#include "admin/FormularioAcercadeMarca.h"
#include "app/Aplicacion.h"
#include "support/AplicacionPrueba.h"
#include "support/EscritorioGuionado.h"
#include "support/RaizTemporal.h"

namespace {

// Each test here runs twice, the bool going straight to the TVentanaAcercadeMarca constructor. In
// this file true is the window used with NombrePrograma and the two contact links, false the one
// used with NombrePrograma1, NombrePrograma2 and Fecha.
class AcercadeMarca : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { a = AplicacionDuvuroEnRaiz(raiz); }
  // Declared before the application so that it is destroyed after it: the root folder outlives the
  // program opened on it.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
};

TEST_P(AcercadeMarca, EsteProgramaSoloMuestraLaVersionDeConfiguracion) {
  // A complete version file is present, yet Version must stay empty: for this program the window
  // takes nothing from it.
  raiz.Escribir("DUVURO/CONFIG/DUVURO_V.VZK", {"Contabilidad General,15300,20150301"});
  TVentanaAcercadeMarca v(GetParam());
  v.MostrarVersion(*a);
  EXPECT_EQ(v.Version->text(), "");
  // The same window is asked again, so the file has to be read on each call. 1503 is split as 1, 5
  // and 03, giving "1.5.03".
  raiz.Escribir("VZKCFG/VZKCFG.VZK", {"VERSION=1503"});
  v.MostrarVersion(*a);
  EXPECT_EQ(v.Version->text(), "Versión: 1.5.03");
  // Each window has only some of these labels and the others are null, hence the check before
  // reading the text.
  for (QLabel* l : {v.NombrePrograma, v.NombrePrograma1, v.NombrePrograma2})
    if (l) {
      EXPECT_EQ(l->text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Marcas, AcercadeMarca, ::testing::Bool());

TEST(AcercadeConfiguracion, EtiquetasPorMarca) {
  TRaizTemporal raiz;
  auto a = AplicacionDuvuroEnRaiz(raiz);
  // Set before MostrarVersion, which then reads the version file of VZKCFG: name, version and date
  // between commas, 20150301 being shown as 01/03/2015.
  a->Aplicacion = "VZKCFG";
  raiz.Escribir("VZKCFG/CONFIG/VZKCFG_V.VZK", {"Configuracion,1.5.03,20150301"});
  TVentanaAcercadeMarca g(true);
  g.MostrarVersion(*a);
  EXPECT_EQ(g.NombrePrograma->text(), "[VZKCFG] Configuracion");
  EXPECT_EQ(g.Version->text(), "Versión: 1.5.03  01/03/2015");
  TVentanaAcercadeMarca v(false);
  v.MostrarVersion(*a);
  // The application is still VZKCFG; this window shows the code with its own prefix, without
  // brackets, and keeps the date in a separate label.
  EXPECT_EQ(v.NombrePrograma1->text(), "VELTCFG");
  EXPECT_EQ(v.NombrePrograma2->text(), "Configuracion");
  EXPECT_EQ(v.Version->text(), "Versión 1.5.03");
  EXPECT_EQ(v.Fecha->text(), "01/03/2015");
}

TEST(AcercadeGorvanti, LosEnlacesAbrenWebYCorreo) {
  TRaizTemporal raiz;
  auto a = AplicacionDuvuroEnRaiz(raiz);
  raiz.Escribir("SERVICIOS.VZK", {"WEBGORVANTI=www.ejemplo.test", "MAILGORVANTI=info@ejemplo.test"});
  TVentanaAcercadeMarca v(true);
  v.MostrarVersion(*a);
  // The signal is emitted by hand in place of a click. The scripted desktop keeps the addresses in
  // order, and comparing the whole list also shows that nothing else was opened.
  emit v.Direccion->linkActivated("https://www.ejemplo.test");
  emit v.Mail->linkActivated("mailto:info@ejemplo.test");
  EXPECT_TRUE(v.Direccion->text().contains("href=\"https://www.ejemplo.test\""));
  EXPECT_TRUE(v.Mail->text().contains("href=\"mailto:info@ejemplo.test\""));
  EXPECT_EQ(Escritorio().direcciones, (QStringList{"https://www.ejemplo.test", "mailto:info@ejemplo.test"}));
}

void Mover(QWidget* Sobre) {
  QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), Sobre->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the label's text can be checked on return.
  QCoreApplication::sendEvent(Sobre, &e);
}

TEST(AcercadeGorvanti, ElEnlaceBajoElRatonSeVeRojoYElOtroAzul) {
  TRaizTemporal raiz;
  auto a = AplicacionDuvuroEnRaiz(raiz);
  raiz.Escribir("SERVICIOS.VZK", {"WEBGORVANTI=www.ejemplo.test", "MAILGORVANTI=info@ejemplo.test"});
  TVentanaAcercadeMarca v(true);
  v.MostrarVersion(*a);
  EXPECT_TRUE(v.Direccion->text().contains("color:blue"));
  EXPECT_TRUE(v.Mail->text().contains("color:blue"));
  Mover(v.Direccion);
  EXPECT_TRUE(v.Direccion->text().contains("color:red"));
  EXPECT_TRUE(v.Mail->text().contains("color:blue"));
  Mover(v.Mail);
  EXPECT_TRUE(v.Direccion->text().contains("color:blue"));
  EXPECT_TRUE(v.Mail->text().contains("color:red"));
  // Moving over the surrounding group box, outside both links, must turn the last red one blue
  // again; the href has to survive the text being rewritten.
  Mover(v.findChild<QGroupBox*>("Grupo"));
  EXPECT_TRUE(v.Direccion->text().contains("color:blue"));
  EXPECT_TRUE(v.Mail->text().contains("color:blue"));
  EXPECT_TRUE(v.Direccion->text().contains("href=\"https://www.ejemplo.test\""));
}

TEST_P(AcercadeMarca, LaImagenDeLaMarcaDeLaCarpetaDelPrograma) {
  TVentanaAcercadeMarca sin(GetParam());
  sin.MostrarVersion(*a);
  EXPECT_TRUE(sin.Imagen->pixmap().isNull());
  // The files arrive after the application was created and only the window is new, so the image
  // has to be looked for by the window and not once at start.
  raiz.CopiarInstalacion();
  TVentanaAcercadeMarca v(GetParam());
  v.MostrarVersion(*a);
  EXPECT_FALSE(v.Imagen->pixmap().isNull());
}

}  // namespace

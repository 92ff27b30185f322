// The about box: the labels from the version file by installation, the
// configuration program's version, and Escape.

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "admin/FormularioAcercade.h"
#include "app/Aplicacion.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

class Acercade : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
  }
  // Fills the window before reading it and gives the labels in a fixed order: first name, second
  // name, version, date. Comparing the four together also catches a text that lands in the wrong
  // label.
  QStringList Etiquetas(TVentanaAcercade& v) {
    v.MostrarVersion(*a);
    return {v.NombrePrograma1->text(), v.NombrePrograma2->text(), v.Version->text(), v.Fecha->text()};
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
};

struct CasoTercero {
  int tercero;
  const char* nombre1;
  bool imagenes;
};

// Acercade already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PorInstalacion : public Acercade, public ::testing::WithParamInterface<CasoTercero> {};

TEST_P(PorInstalacion, EtiquetasDelFicheroDeVersion) {
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"), {"Contabilidad General,15300,20150301"});
  // Set before the window is built and filled, because the first label and the existence of both
  // images depend on it.
  a->Tercero = GetParam().tercero;
  TVentanaAcercade v;
  EXPECT_EQ(Etiquetas(v), QStringList({QString::fromLatin1(GetParam().nombre1), "Contabilidad General",
                                       "Versión 15300", "01/03/2015"}));
  EXPECT_EQ(v.ImagenDatos != nullptr, GetParam().imagenes);
  EXPECT_EQ(v.ImagenLogo != nullptr, GetParam().imagenes);
}

// Installation 0 has a name and images and 21 a name only. With 5 the first label is empty, while
// the other three are still filled from the file.
INSTANTIATE_TEST_SUITE_P(Acercade, PorInstalacion,
                         ::testing::Values(CasoTercero{0, "DUVURO", true}, CasoTercero{21, "QATURO", false},
                                           CasoTercero{5, "", false}));

TEST_F(Acercade, SinFicheroDeVersionLasEtiquetasQuedanVacias) {
  TVentanaAcercade v;
  // An old text is put in first, so an empty label afterwards proves that MostrarVersion clears
  // it.
  v.Version->setText(QStringLiteral("antes"));
  EXPECT_EQ(Etiquetas(v), QStringList({"", "", "", ""}));
}

TEST_F(Acercade, ElProgramaDeConfiguracionMuestraSuVersion) {
  a->Aplicacion = QStringLiteral("VZKCFG");
  TVentanaAcercade sinFichero;
  EXPECT_EQ(Etiquetas(sinFichero), QStringList({"", "", "", ""}));
  // Only the VERSION line exists for this program, so the names and the date remain empty and 1503
  // becomes "1.5.03".
  raiz.Escribir(QStringLiteral("VZKCFG/VZKCFG.VZK"), {"VERSION=1503"});
  TVentanaAcercade v;
  EXPECT_EQ(Etiquetas(v), QStringList({"", "", "Versión: 1.5.03", ""}));
}

TEST_F(Acercade, SeMuestraYEscapeLaCierra) {
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"), {"Contabilidad General,15300,20150301"});
  QString titulo;
  QString version;
  // Prepared before Execute, which does not return until the window closes. The texts are copied
  // out while it is open, since the window may no longer exist afterwards.
  AlMostrarseModal([&](QWidget* w) {
    titulo = w->windowTitle();
    version = static_cast<TVentanaAcercade*>(w)->Version->text();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  TFormularioAcercade f;
  f.Execute();
  EXPECT_EQ(titulo, QStringLiteral("Acerca de ..."));
  EXPECT_EQ(version, QStringLiteral("Versión 15300"));
}

}  // namespace

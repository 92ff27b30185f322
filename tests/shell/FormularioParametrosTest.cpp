// The quick-button layout dialog: the rows by screen width, the stored
// layout and the defaults, a typed option and a chosen picture, a code not
// in the menu clearing its row, the save question and what it writes.

#include <QGroupBox>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "FavoritosFixture.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "data/Configuracion.h"
#include "platform/db/ConexionBD.h"
#include "shell/FormularioIconos.h"
#include "shell/FormularioParametros.h"
#include "support/FicheroQueFalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

const char* const kGrabar = "Se ha modificado la disposición de los botones de acceso rápido|"
                            "Confirme que desea grabar la nueva configuración";

class Parametros : public favoritos::Fixture {
 protected:
  void TearDown() override {
    Fixture::TearDown();
    CerrarConexionesLocales();
  }
  void Ejecutar(const std::function<void(TVentanaParametros&)>& Accion) {
    AlMostrarseModal([&](QWidget* v) {
      QPointer<QWidget> vivo(v);
      auto* ventana = static_cast<TVentanaParametros*>(v);
      if (Accion) Accion(*ventana);
      if (!vivo || !vivo->isVisible()) return;
      // A window opened from this one gives the focus back once it is
      // active again.
      vivo->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(vivo));
      Teclado::Pulsar(Qt::Key_Escape);
    });
    TFormularioParametros f;
    EXPECT_FALSE(f.Execute());
  }
};

TEST_F(Parametros, LaDisposicionGuardadaYLosValoresPorDefecto) {
  Config({"DUVURO1=21,25", "DUVURO4=999,7", "DUVURO_5=6,1", "DUVURO6=6"});
  Ejecutar([&](TVentanaParametros& v) {
    EXPECT_EQ(v.windowTitle(), "Parámetros de la Aplicación");
    EXPECT_EQ(v.OpcionMenu[1]->Ve(), 3);
    EXPECT_EQ(v.Imagen(1), "NUE25");
    EXPECT_EQ(v.Grafico[1]->Ve(), 25);
    // A screen no longer in the menu: no option, the stored picture.
    EXPECT_EQ(v.OpcionMenu[4]->Ve(), 0);
    EXPECT_EQ(v.Imagen(4), "NUE7");
    // Defaults for the places not stored (catalogue items 10 and 11).
    EXPECT_EQ(v.OpcionMenu[3]->Ve(), 3);
    EXPECT_EQ(v.Imagen(3), "NUE24");
    EXPECT_EQ(v.OpcionMenu[12]->Ve(), 4);
    EXPECT_EQ(v.OpcionMenu[5]->Ve(), 0);
    EXPECT_EQ(v.OpcionMenu[6]->Ve(), 0);
    EXPECT_TRUE(v.Personalizada);
  });
  // Nothing changed: no question, nothing written.
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(LeerConfig(), QStringList({"DUVURO1=21,25", "DUVURO4=999,7", "DUVURO_5=6,1", "DUVURO6=6"}));
}

struct CasoAnchura {
  int anchura;
  int altura;
  bool ver1024;
  bool ver1280;
};

class AnchurasParametros : public Parametros, public ::testing::WithParamInterface<CasoAnchura> {};

TEST_P(AnchurasParametros, FilasVisibles) {
  a->AnchuraPantalla = GetParam().anchura;
  Ejecutar([&](TVentanaParametros& v) {
    EXPECT_EQ(v.height(), GetParam().altura);
    EXPECT_TRUE(v.GroupBox1->isVisible());
    EXPECT_EQ(v.Panel1024->isVisible(), GetParam().ver1024);
    EXPECT_EQ(v.Panel1280->isVisible(), GetParam().ver1280);
  });
}

INSTANTIATE_TEST_SUITE_P(Parametros, AnchurasParametros,
                         ::testing::Values(CasoAnchura{800, 358, false, false}, CasoAnchura{1024, 526, true, false},
                                           CasoAnchura{1280, 692, true, true}));

TEST_F(Parametros, EnOchocientosSeGrabanLasVeinteFilas) {
  a->AnchuraPantalla = 800;
  Config({"DUVURO1=6,25", "DUVURO17=107,30", "OTRA=1"});
  Mensajes().Responder(true);
  Ejecutar([&](TVentanaParametros& v) {
    // Option 5 ("Libro", screen 20) typed into row 1: its picture 30.
    EXPECT_EQ(Teclado::Foco(), v.OpcionMenu[1]->Edicion);
    Teclado::Teclear("5");
    Teclado::Salir();
    EXPECT_EQ(v.Imagen(1), "NUE30");
    EXPECT_EQ(v.Grafico[1]->Ve(), 30);
  });
  EXPECT_EQ(Mensajes().Textos(), QStringList({QString::fromUtf8(kGrabar)}));
  EXPECT_FALSE(Mensajes().Confirmaciones().at(0).botonSi);
  // The hidden rows keep what was loaded (17 stored, 12 and 18 defaults).
  EXPECT_EQ(LeerConfig(), QStringList({"OTRA=1", "DUVURO1=20,30", "DUVURO3=21,24", "DUVURO12=107,9",
                                       "DUVURO17=107,30", "DUVURO18=20,30"}));
}

TEST_F(Parametros, UnCodigoQueNoEstaEnElMenuVaciaLaFila) {
  Config({"DUVURO1=6,25"});
  Mensajes().Responder(true);
  Ejecutar([&](TVentanaParametros& v) {
    Teclado::Teclear("99");
    Teclado::Salir();
    EXPECT_EQ(v.OpcionMenu[1]->Ve(), 0);
    EXPECT_EQ(v.Imagen(1), "");
    EXPECT_EQ(v.Grafico[1]->Ve(), 0);
  });
  const QStringList lineas = LeerConfig();
  EXPECT_FALSE(lineas.contains("DUVURO1=6,25"));
  for (const QString& l : lineas) EXPECT_FALSE(l.startsWith("DUVURO1=")) << l.toStdString();
}

TEST_F(Parametros, ContestarNoAlGrabarNoCambiaNada) {
  Config({"DUVURO1=6,25"});
  Mensajes().Responder(false);
  Ejecutar([&](TVentanaParametros&) {
    Teclado::Teclear("4");
    Teclado::Salir();
  });
  EXPECT_EQ(Mensajes().Textos(), QStringList({QString::fromUtf8(kGrabar)}));
  EXPECT_EQ(LeerConfig(), QStringList({"DUVURO1=6,25"}));
}

// A settings file that cannot be rewritten: the dialog says so with the
// file's name when it closes, and the stored layout is left as it was.
TEST_F(Parametros, UnaConfiguracionQueNoSePuedeGrabarSeDice) {
  Config({"DUVURO1=6,25", "OTRA=1"});
  const QByteArray antes = raiz.Bytes(QStringLiteral("CONFIG.VZK"));
  Mensajes().Responder(true);
  EstablecerFabricaFicheroSeguro([](const QString& fichero) { return std::make_unique<TFicheroQueFalla>(fichero, 4); });
  Ejecutar([&](TVentanaParametros&) {
    Teclado::Teclear("4");
    Teclado::Salir();
  });
  EstablecerFabricaFicheroSeguro(nullptr);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({QString::fromUtf8(kGrabar),
                         QStringLiteral("No se puede grabar el fichero ") + raiz.Ruta(QStringLiteral("CONFIG.VZK")) + "|"}));
  EXPECT_EQ(raiz.Bytes(QStringLiteral("CONFIG.VZK")), antes);
}

// A disk that fills after the first few bytes: the old layout's lines
// would fit, the new layout does not. The save fails whole and says so;
// no stored row is lost on the way.
TEST_F(Parametros, UnDiscoLlenoAMitadNoPierdeLaDisposicionGuardada) {
  Config({"DUVURO1=6,25", "OTRA=1"});
  const QByteArray antes = raiz.Bytes(QStringLiteral("CONFIG.VZK"));
  Mensajes().Responder(true);
  EstablecerFabricaFicheroSeguro([](const QString& fichero) { return std::make_unique<TFicheroQueFalla>(fichero, 10); });
  Ejecutar([&](TVentanaParametros&) {
    Teclado::Teclear("4");
    Teclado::Salir();
  });
  EstablecerFabricaFicheroSeguro(nullptr);
  EXPECT_EQ(Mensajes().Textos().value(1),
            QStringLiteral("No se puede grabar el fichero ") + raiz.Ruta(QStringLiteral("CONFIG.VZK")) + "|");
  EXPECT_EQ(raiz.Bytes(QStringLiteral("CONFIG.VZK")), antes);
}

TEST_F(Parametros, ElGraficoSeEligeEnElSelector) {
  Config({"DUVURO1=6,25"});
  Mensajes().Responder(true);
  Ejecutar([&](TVentanaParametros& v) {
    AlMostrarseModal([](QWidget* Iconos) {
      auto* ventana = static_cast<TVentanaIconos*>(Iconos);
      EXPECT_EQ(ventana->windowTitle(), "Gráficos disponibles");
      ASSERT_EQ(ventana->Botones.size(), 174);
      EXPECT_EQ(ventana->Botones.at(17)->geometry().topLeft(), QPoint(2, 47));
      // The current picture has the focus; Space picks the one focused.
      EXPECT_EQ(Teclado::Foco(), ventana->Botones.at(24));
      ventana->Botones.at(4)->setFocus();
      Teclado::Pulsar(Qt::Key_Space);
    });
    v.Boton[1]->setFocus();
    Teclado::Pulsar(Qt::Key_Space);
    EXPECT_EQ(v.Imagen(1), "NUE5");
    EXPECT_EQ(v.Grafico[1]->Ve(), 5);
  });
  EXPECT_TRUE(LeerConfig().contains("DUVURO1=6,5"));
}

TEST_F(Parametros, EscapeEnElSelectorNoCambiaElGrafico) {
  TFormularioIconos iconos;
  iconos.Activado = 25;
  AlMostrarseModal([](QWidget*) { Teclado::Pulsar(Qt::Key_Escape); });
  iconos.Execute();
  EXPECT_EQ(iconos.Activado, 25);
}

TEST_F(Parametros, RestaurarYGrabarNoDejaLineasDelPrograma) {
  Config({"DUVURO1=6,25", "DUVURO17=107,30", "DUVURO_X=1", "OTRA=1"});
  Mensajes().Responder(true);
  Mensajes().Responder(true);
  Ejecutar([&](TVentanaParametros& v) {
    v.BotonDefecto->click();
    EXPECT_EQ(v.OpcionMenu[1]->Ve(), 2);
    EXPECT_EQ(v.Imagen(1), "NUE40");
    EXPECT_EQ(v.OpcionMenu[17]->Ve(), 0);
  });
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Confirme que desea restablecer los valores por defecto|de los Botones de Acceso rápido",
                         QString::fromUtf8(kGrabar)}));
  EXPECT_EQ(LeerConfig(), QStringList({"DUVURO_X=1", "OTRA=1"}));
}

}  // namespace

// The favourites dialog: the places read as the ribbon reads them, an option
// chosen from the look-up with the keyboard and written on closing, nothing
// written without a change, and the defaults restored leaving no favourite
// line of the program.

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTableWidget>
#include <QToolButton>

#include "FavoritosFixture.h"
#include "platform/db/ConexionBD.h"
#include "shell/FormularioFavoritos.h"
#include "shell/RibbonVZK.h"
#include "data/Configuracion.h"
#include "support/FicheroQueFalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

class Favoritos : public favoritos::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    a->MenuoRibbon = true;
  }
  void TearDown() override {
    Fixture::TearDown();
    CerrarConexionesLocales();
  }
  // Runs the dialog; Accion acts on the window, then Esc closes it.
  void Ejecutar(const std::function<void(TVentanaFavoritos&)>& Accion) {
    AlMostrarseModal([&](QWidget* v) {
      QPointer<QWidget> vivo(v);
      auto* ventana = static_cast<TVentanaFavoritos*>(v);
      if (Accion) Accion(*ventana);
      if (!vivo || !vivo->isVisible()) return;
      // A window opened from this one gives the focus back once it is
      // active again.
      vivo->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(vivo));
      Teclado::Pulsar(Qt::Key_Escape);
    });
    TFormularioFavoritos f;
    f.Execute();
  }
};

TEST_F(Favoritos, LeeLosSitiosComoLaCinta) {
  Config({"DUVURO2=21,11,Extracto", "DUVURO_X=6,1"});
  QString caption, recurso2, linea2, recurso1;
  Ejecutar([&](TVentanaFavoritos& v) {
    caption = v.windowTitle();
    recurso2 = TVentanaFavoritos::Recurso(v.Image[2]);
    linea2 = v.Label_1[2]->text();
    recurso1 = TVentanaFavoritos::Recurso(v.Image[1]);
    EXPECT_EQ(v.OpcionMenu[2], 3);
    EXPECT_EQ(v.OpcionMenu[1], 0);
  });
  EXPECT_EQ(caption, "Configuración de Favoritos");
  EXPECT_EQ(recurso2, "PNG11");
  EXPECT_EQ(linea2, "Extracto");
  // The workstation has lines: no catalogue default for slot 1.
  EXPECT_EQ(recurso1, "");
}

TEST_F(Favoritos, SinCambiosNoSeGrabaNada) {
  const QStringList lineas = {"DUVURO2=21,11,Extracto", "OTRA=1"};
  Config(lineas);
  const QByteArray antes = raiz.Bytes(QStringLiteral("CONFIG.VZK"));
  Ejecutar(nullptr);
  EXPECT_EQ(raiz.Bytes(QStringLiteral("CONFIG.VZK")), antes);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Favoritos, SinConfiguracionNoSeCreaElFichero) {
  Ejecutar(nullptr);
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("CONFIG.VZK"))));
}

TEST_F(Favoritos, UnaOpcionElegidaConElTecladoSeGrabaAlCerrar) {
  Config({"DUVURO2=21,11,Extracto", "OTRA=1"});
  Ejecutar([&](TVentanaFavoritos& v) {
    EXPECT_EQ(Teclado::Foco(), v.Image[1]);
    // The look-up lists the options with screens 1 to 299; the second is
    // "Extracto" (code 3), then "Balance" (code 4).
    AlMostrarseModal([](QWidget* Consulta) {
      auto* lista = Consulta->findChild<QTableWidget*>(QStringLiteral("Lista"));
      EXPECT_EQ(lista->rowCount(), 4);
      EXPECT_EQ(Consulta->windowTitle(), "Opción de menú");
      Teclado::Pulsar(Qt::Key_Down);
      Teclado::Pulsar(Qt::Key_Down);
      Teclado::Pulsar(Qt::Key_Return);
    });
    Teclado::Pulsar(Qt::Key_Space);
    EXPECT_EQ(v.OpcionMenu[1], 4);
    EXPECT_EQ(TVentanaFavoritos::Recurso(v.Image[1]), "PNG9");
    EXPECT_EQ(v.Label_1[1]->text(), "Sumas");
  });
  EXPECT_EQ(LeerConfig(), QStringList({"OTRA=1", "DUVURO1=107,9,Sumas", "DUVURO2=21,11,Extracto"}));
}

// A disk that fills after the first few bytes: the old places' removal
// would fit, the new places do not. The save fails whole and says so; no
// stored place is lost on the way.
TEST_F(Favoritos, UnDiscoLlenoAMitadNoPierdeLosFavoritosGuardados) {
  Config({"DUVURO1=21,11,Extracto", "OTRA=1"});
  const QByteArray antes = raiz.Bytes(QStringLiteral("CONFIG.VZK"));
  EstablecerFabricaFicheroSeguro([](const QString& fichero) { return std::make_unique<TFicheroQueFalla>(fichero, 10); });
  Ejecutar([&](TVentanaFavoritos& v) {
    AlMostrarseModal([](QWidget*) {
      Teclado::Pulsar(Qt::Key_Down);
      Teclado::Pulsar(Qt::Key_Down);
      Teclado::Pulsar(Qt::Key_Return);
    });
    Teclado::Pulsar(Qt::Key_Space);
    EXPECT_NE(v.OpcionMenu[1], 3);
  });
  EstablecerFabricaFicheroSeguro(nullptr);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("No se puede grabar el fichero ") + raiz.Ruta(QStringLiteral("CONFIG.VZK")) + "|"});
  EXPECT_EQ(raiz.Bytes(QStringLiteral("CONFIG.VZK")), antes);
}

TEST_F(Favoritos, RestaurarYCerrarQuitaTodasLasLineasDelPrograma) {
  Config({"DUVURO1=6,6,Asientos", "DUVURO16=21,3", "DUVURO20=107,9", "DUVURO_X=5", "FAVORITOSDUVURO=*",
          "DUVUVU1=6,6", "OTRA=1"});
  Mensajes().Responder(true);
  QString sitio16;
  Ejecutar([&](TVentanaFavoritos& v) {
    v.Boton->setFocus();
    Teclado::Pulsar(Qt::Key_Space);
    // The catalogue's defaults: slots 1, 2 and 16.
    EXPECT_EQ(v.OpcionMenu[1], 2);
    EXPECT_EQ(v.OpcionMenu[2], 3);
    EXPECT_EQ(v.OpcionMenu[16], 5);
    EXPECT_FALSE(v.Personalizada);
  });
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Confirme que desea restablecer los valores por defecto|de la pestaña de Favoritos"}));
  EXPECT_FALSE(Mensajes().Confirmaciones().at(0).botonSi);
  EXPECT_EQ(LeerConfig(), QStringList({"DUVURO_X=5", "FAVORITOSDUVURO=*", "DUVUVU1=6,6", "OTRA=1"}));
}

TEST_F(Favoritos, RestaurarContestandoNoNoCambiaNada) {
  Config({"DUVURO1=6,6,Asientos"});
  const QByteArray antes = raiz.Bytes(QStringLiteral("CONFIG.VZK"));
  Mensajes().Responder(false);
  Ejecutar([&](TVentanaFavoritos& v) {
    v.Boton->click();
    EXPECT_EQ(v.OpcionMenu[1], 2);
  });
  EXPECT_EQ(raiz.Bytes(QStringLiteral("CONFIG.VZK")), antes);
}

TEST_F(Favoritos, LaCintaAbreElDialogo) {
  TRibbonVZK cinta(a.get(), nullptr);
  QString caption;
  AlMostrarseModal([&](QWidget* v) {
    caption = v->windowTitle();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  cinta.ClickenOpcion(1050);
  EXPECT_EQ(caption, "Configuración de Favoritos");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

}  // namespace

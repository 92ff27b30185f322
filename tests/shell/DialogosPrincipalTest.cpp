// The users' dialogs installed on the main window: the company password
// asked with the password prompt, the about box from the utilities' entry,
// and what is not theirs handed on to the dialogs installed before.

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "admin/FormularioContrasena.h"
#include "app/Aplicacion.h"
#include "controls/RegistroPantallas.h"
#include "shell/DialogosPrincipal.h"
#include "shell/P00.h"
#include "support/DialogosGuionados.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

class Instalados : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana = std::make_unique<TF00>(registro);
    // Set before the installation, so that the new dialogs find these in place and hand on to them
    // what they do not handle.
    ventana->Aplicacion1->Dialogos = &anteriores;
    InstalarDialogosUsuarios(*ventana);
  }
  // The window holds a pointer to the scripted dialogs, so it is destroyed while they still exist.
  void TearDown() override { ventana.reset(); }

  TRegistroPantallas registro;
  TDialogosGuionados anteriores;
  std::unique_ptr<TF00> ventana;
};

TEST_F(Instalados, LaContrasenaDeLaEmpresaSePideConLaVentanaDeContrasena) {
  QString texto;
  // The function runs while the password window is open, so both attempts happen in one call: the
  // wrong one gives the message and keeps the window open, the second closes it. The password is
  // accepted in lower case although CLAVE is asked for.
  AlMostrarseModal([&](QWidget* w) {
    texto = static_cast<TVentanaContrasena*>(w)->Texto->text();
    Teclado::Teclear(QStringLiteral("mala"));
    Teclado::Pulsar(Qt::Key_Return);
    Teclado::Teclear(QStringLiteral("clave"));
    Teclado::Pulsar(Qt::Key_Return);
  });
  EXPECT_TRUE(ventana->PedirContrasena(QStringLiteral("CLAVE"), 0));
  EXPECT_EQ(texto, QStringLiteral("La Base de Datos está protegida con contraseña"));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"La contraseña es incorrecta|Inténtelo de nuevo"}));

  AlMostrarseModal([&](QWidget*) { Teclado::Pulsar(Qt::Key_Escape); });
  // Leaving with Escape counts as a refusal, without the right password ever being typed.
  EXPECT_FALSE(ventana->PedirContrasena(QStringLiteral("CLAVE"), 0));
}

TEST_F(Instalados, ElAcercaDeEsSuyoYLoDemasPasaALosAnteriores) {
  QString titulo;
  AlMostrarseModal([&](QWidget* w) {
    titulo = w->windowTitle();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  TDialogosAplicacion* d = ventana->Aplicacion1->Dialogos;
  // Without a replaced pointer the calls below would only test the scripted dialogs.
  ASSERT_NE(d, &anteriores);
  d->EjecutarDialogo(QStringLiteral("TFormularioAcercade"));
  EXPECT_EQ(titulo, QStringLiteral("Acerca de ..."));
  d->EjecutarDialogo(QStringLiteral("TFormularioAjeno"));
  d->MostrarVisorPDF(QStringLiteral("/tmp/manual.pdf"));
  // The about box is missing from this list, which shows that it was not handed on as well.
  EXPECT_EQ(anteriores.ejecutados, QStringList({"TFormularioAjeno", "PDF /tmp/manual.pdf"}));
}

}  // namespace

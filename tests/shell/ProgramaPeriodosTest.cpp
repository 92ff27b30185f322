// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Periodos Contables" opens
// the accounting periods screen, a new period is typed with the keyboard
// and saved with F1, and the company's period file holds it.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/chart/P16.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {
TF16* PantallaAbierta() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF16*>(w)) return f;
  return nullptr;
}

class ProgramaPeriodosTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaPeriodosTest, SeAbreDesdeElMenuYGraba) {
  TEntornoPrograma entorno(GetParam());

  bool hallada = false, activa = false, abierta = false, grabado = false;
  QString nombre;
  QVariant final;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    QAction* accion = AccionMenu(principal, QStringLiteral("Periodos Contables"));
    hallada = accion != nullptr;
    activa = hallada && accion->isEnabled();
    if (activa) accion->trigger();
    TF16* p = PantallaAbierta();
    abierta = p != nullptr;
    if (p) {
      p->Codigo->Foco();
      Teclado::Teclear(QStringLiteral("P2026"));
      Teclado::Salir();
      Teclado::Teclear(QStringLiteral("Ejercicio 2026"));
      Teclado::Salir();
      Teclado::Teclear(QStringLiteral("01/01/2026"));
      Teclado::Salir();
      Teclado::Teclear(QStringLiteral("31/12/2026"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      grabado = LocalizarRegistro(20, QStringLiteral("P2026"));
      if (grabado) {
        QVariant v;
        LeerCampo(20, QStringLiteral("NOM"), v);
        nombre = v.toString();
        LeerCampo(20, QStringLiteral("FIN"), final);
      }
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(grabado) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(nombre, QStringLiteral("Ejercicio 2026"));
  EXPECT_EQ(final.toInt(), 20261231);
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaPeriodosTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace

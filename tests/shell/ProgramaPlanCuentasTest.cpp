// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Mantenimiento del plan de
// cuentas" opens screen 152, a subaccount is typed short with the keyboard
// and saved with F1, and the company's chart then holds it with the
// ledger account taken from the shipped official chart. A picture of the
// screen is saved (test folder, artefactos/).

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/chart/P152.h"
#include "platform/db/ConexionBD.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {
class ProgramaPlanCuentasTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaPlanCuentasTest, SeAbreDesdeElMenuYGrabaUnaSubcuenta) {
  TEntornoPrograma entorno(GetParam());

  bool hallada = false, abierta = false;
  QString codigo, subcuenta, cuenta, grupo;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // The company's chart digits, as the company screen sets them.
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().DigitosAuxiliar = 0;
    ParametrosActual().TipoPlan = 2;
    QAction* entrada = AccionMenu(principal, QStringLiteral("Mantenimiento del plan de cuentas"));
    hallada = entrada != nullptr && entrada->isEnabled();
    if (!entrada) {
      principal.close();
      return;
    }
    entrada->trigger();
    QPointer<TFormulario> pantalla = principal.Pantalla(152);
    abierta = pantalla && qobject_cast<TF152*>(pantalla.data());
    if (abierta) {
      auto* p = qobject_cast<TF152*>(pantalla.data());
      MostrarActiva(p);
      p->CodigoSubcuenta->Foco();
      Teclado::Teclear(QStringLiteral("4301"));
      Teclado::Salir();
      codigo = p->CodigoSubcuenta->Text();
      Teclado::Teclear(QStringLiteral("CLIENTE UNO"));
      Teclado::Pulsar(Qt::Key_F1);
      // A picture of the screen for a person to look at.
      const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
      QDir().mkpath(carpeta);
      p->grab().save(QDir(carpeta).filePath(QStringLiteral("Pantalla152.png")));
      if (LocalizarRegistro(415, QStringLiteral("430000001"))) subcuenta = ColumnaPrograma(415, "NOM");
      if (LocalizarRegistro(413, 430)) cuenta = ColumnaPrograma(413, "NOM");
      if (LocalizarRegistro(411, 4)) grupo = ColumnaPrograma(411, "NOM");
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(codigo, QStringLiteral("430000001"));
  EXPECT_EQ(subcuenta, QStringLiteral("CLIENTE UNO"));
  EXPECT_FALSE(cuenta.isEmpty());
  EXPECT_FALSE(grupo.isEmpty());
  ParametrosActual().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaPlanCuentasTest, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace

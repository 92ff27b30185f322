// The whole program, offscreen, on a fresh installation, on the local engine
// and on Firebird: the shipped demonstration company, registered and not
// made yet, is created at its first opening with its company record, the
// standard data, its period and the small-companies chart, and a second
// start opens it as it was left, without making it again.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"

namespace {

class ProgramaDemostracionTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaDemostracionTest, SeCreaEnSuPrimeraAperturaYSoloEntonces) {
  TEntornoPrograma entorno(GetParam());

  QString empresa, nombre, cliente, periodo;
  int digitos = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    empresa = principal.Aplicacion1->BDatos;
    digitos = ParametrosActual().DigitosPlan;
    if (LocalizarRegistro(12, 1)) nombre = ColumnaPrograma(12, "NOMEMP");
    if (LocalizarRegistro(415, QStringLiteral("430000000"))) cliente = ColumnaPrograma(415, "TIP");
    if (LocalizarRegistro(20, QStringLiteral("2024"))) periodo = ColumnaPrograma(20, "DEF");
    // Changed now, to be found so at the next start.
    ModificarRegistro(12, QStringLiteral("1"), QStringLiteral("NOMEMP"), QStringLiteral("DEMOSTRACION CAMBIADA"));
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(empresa, QStringLiteral("DEMO"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(digitos, 9);
  EXPECT_EQ(nombre, QStringLiteral("Empresa de Demostración, S.L."));
  EXPECT_EQ(cliente, QStringLiteral("1"));
  EXPECT_EQ(periodo, QStringLiteral("*"));
  QString linea;
  for (const QString& l : entorno.Raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")))
    if (l.startsWith(QStringLiteral("BDDEMO="))) linea = l.mid(7);
  EXPECT_EQ(linea.split(QChar(0x00FF)).value(9), QString());

  DatosPrincipal().Reiniciar();
  nombre.clear();
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    if (LocalizarRegistro(12, 1)) nombre = ColumnaPrograma(12, "NOMEMP");
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(nombre, QStringLiteral("DEMOSTRACION CAMBIADA"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaDemostracionTest, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace

// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Conciliación Automática de
// Cuentas" opens screen 76; the period and an abbreviated subaccount are
// typed with the keyboard, F1 pairs the debit with the credit of the same
// amount and leaves the second debit, and function 5 asks before removing
// the marks with F5 (No keeps them, Yes removes them).

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/P76.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"
#include "MarcasApuntes.h"

namespace {

// Period 2024 and lines A/1 debit 100, A/2 credit 100, A/3 debit 100 on
// the subaccount, each the only line of its entry.
void EscribirApuntes(const QString& Cuenta) {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(415, {Cuenta}, {"NOM"}, {QStringLiteral("CLIENTE")});
  for (int n = 1; n <= 3; ++n)
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QString::number(n), QStringLiteral("1")},
                              {"FEC", "CTA", "DEB", "HAB", "PUN"},
                              {20240300 + n, Cuenta, n == 2 ? 0.0 : 100.0, n == 2 ? 100.0 : 0.0, QString()});
}

class ProgramaConciliacionTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaConciliacionTest, SeAbreDesdeElMenuConciliaYDesmarca) {
  TEntornoPrograma entorno(GetParam());

  bool activa = false, abierta = false;
  QString cuenta, final, tras1, trasNo, trasSi;
  QList<TMensajeMostrado> preguntas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // A chart of eight digits, so that "4301" expands to 43000001.
    ParametrosActual().DigitosPlan = 8;
    cuenta = ExpandirCuenta(QStringLiteral("4301"), ParametrosActual().DigitosPlan);
    EscribirApuntes(cuenta);
    activa = ElegirMenu(principal, QStringLiteral("Conciliación Automática de Cuentas"));
    auto* f = qobject_cast<TF76*>(principal.Pantalla(76));
    abierta = f != nullptr;
    if (f) {
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      f->SubcuentaInicial->Foco();
      Teclado::Teclear(QStringLiteral("4301"));
      Teclado::Salir();
      final = f->SubcuentaFinal->Text().trimmed();
      Teclado::Pulsar(Qt::Key_F1);
      tras1 = MarcasApuntes();
      Mensajes().Responder(false);
      Teclado::Pulsar(Qt::Key_F5);
      trasNo = MarcasApuntes();
      Mensajes().Responder(true);
      Teclado::Pulsar(Qt::Key_F5);
      trasSi = MarcasApuntes();
      preguntas = Mensajes().Confirmaciones();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(final, cuenta);
  EXPECT_EQ(tras1, QStringLiteral("**-")) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(trasNo, QStringLiteral("**-"));
  EXPECT_EQ(trasSi, QStringLiteral("---"));
  ASSERT_EQ(preguntas.size(), 2);
  EXPECT_EQ(preguntas[0].linea1,
            QStringLiteral("El proceso desmarcará toda la conciliación de las cuentas seleccionadas"));
  EXPECT_EQ(preguntas[0].linea2, QStringLiteral("Confirme que desea continuar"));
  EXPECT_FALSE(preguntas[0].botonSi);
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaConciliacionTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace

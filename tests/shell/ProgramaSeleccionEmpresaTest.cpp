// The whole program with two companies in the registry: the company
// selection window comes up at start and on "change company", and the
// company chosen with the keyboard is the one opened.
#include <QDir>
#include <QTableView>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "platform/db/ConexionBD.h"
#include "shell/FormularioBD.h"
#include "shell/Pantallas.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

class ProgramaSeleccionEmpresaTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaSeleccionEmpresaTest, LaEmpresaElegidaConElTecladoEsLaQueSeAbre) {
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz, GetParam());
  RegistrarDosEmpresas(raiz);

  TRegistroPantallas registro;
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);
  // Each time the window comes up the keys are those the user would press;
  // what the window listed is noted.
  QList<std::function<void()>> teclas{
      [] { Teclado::Pulsar(Qt::Key_Down); Teclado::Pulsar(Qt::Key_Return); },
      [] { Teclado::Teclear(QStringLiteral("p")); Teclado::Pulsar(Qt::Key_Return); }};
  QStringList titulos;
  QList<int> filas;
  opciones.AlCrear = [&](TF00& Principal) {
    InstalarDialogosUsuarios(Principal);
    auto ventanaReal = Principal.DialogoEmpresa;
    Principal.DialogoEmpresa = [&, ventanaReal] {
      AlMostrarseModal([&](QWidget* w) {
        auto* v = qobject_cast<TVentanaBD*>(w);
        ASSERT_NE(v, nullptr);
        titulos << v->windowTitle();
        filas << v->Filas();
        if (!teclas.isEmpty()) teclas.takeFirst()();
        else Teclado::Pulsar(Qt::Key_Escape);
      });
      return ventanaReal();
    };
  };
  QStringList abiertas;
  opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion* a = principal.Aplicacion1;
    abiertas << a->BDatos;
    a->ClickenVentanas(1007);
    abiertas << a->BDatos;
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(abiertas, QStringList({"SEGU", "PRIM"}));
  EXPECT_EQ(titulos, QStringList({"Selección de Empresa", "Selección de Empresa"}));
  EXPECT_EQ(filas, QList<int>({2, 2}));
  CerrarConexionesLocales();
  ReiniciarPeriodos();
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaSeleccionEmpresaTest, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace

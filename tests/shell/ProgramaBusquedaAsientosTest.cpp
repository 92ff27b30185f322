// The whole program, offscreen, with the demonstration company open and
// entries A/1 to A/4 of period 2024 in it, on the local engine:
// the menu option "Búsqueda de Asientos" opens the search screen,
// the period, a text of the description and an amount are typed with the
// keyboard, F6 shows the one line found in the accessible format's window,
// and picking it with Enter opens its entry in the journal entry screen.

#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "ledger/entries/P06.h"
#include "ledger/entries/P122.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/FormularioConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "shell/RibbonVZK.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

class ProgramaBusquedaAsientos : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaBusquedaAsientos, SeAbreDesdeElMenuBuscaConElTecladoYAbreElAsientoElegido) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);

  bool abierta = false, ventana = false;
  int filas = -1, documento = 0;
  QString ejercicio;
  double hasta = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirAsientosA2024();
    principal.Cinta()->ClickenOpcion(122);
    TF122* f = principal.findChild<TF122*>();
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    const auto teclear = [](TControlDatos* c, const QString& t) {
      c->Foco();
      if (!t.isEmpty()) Teclado::Teclear(t);
      Teclado::Salir();
    };
    teclear(f->Periodo, QStringLiteral("2024"));
    teclear(f->ImporteDesde, QStringLiteral("100"));
    hasta = f->ImporteHasta->V();
    teclear(f->Concepto, QStringLiteral("venta"));
    AlMostrarseModal([&](QWidget* w) {
      ventana = qobject_cast<TVentanaConsulta*>(w) != nullptr;
      filas = f->FicheroAcceso ? f->FicheroAcceso->RecordCount() : -1;
      Teclado::Pulsar(Qt::Key_Return);
    });
    f->Concepto->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    if (TF06* a = principal.findChild<TF06*>()) {
      ejercicio = a->Ejercicio->Text().trimmed();
      documento = a->Documento->Ve();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_DOUBLE_EQ(hasta, 100.0);
  EXPECT_TRUE(ventana);
  EXPECT_EQ(filas, 1);
  EXPECT_EQ(ejercicio.toStdString(), "2024");
  EXPECT_EQ(documento, 2);
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaBusquedaAsientos, ::testing::Values(mbLocal), NombreMotor);

}  // namespace

// The creation dialog of the company maintenance screen, offscreen and by
// keyboard: what each way of closing it hands to the screen.

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

#include "admin/P91Crear.h"
#include "app/Aplicacion.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

struct TCasoCrear {
  const char* Nombre;
  int TipoBD;
  std::function<void(TF91Crear&)> Teclas;
  bool SinGrabar;
  int PlanDefecto;
  int CrearDigitos;
  const char* Mensaje;
  int OpcionFinal;
};

class F91CrearTest : public ::testing::TestWithParam<TCasoCrear> {};

TEST_P(F91CrearTest, LoQueEntregaAlCerrarse) {
  const TCasoCrear& c = GetParam();
  Mensajes().Limpiar();
  TEmpresaPantalla e(mbLocal);
  e.App().TipoBD = c.TipoBD;
  TF91Crear d;
  int opcion = -1;
  AlMostrarseModal([&](QWidget*) {
    c.Teclas(d);
    opcion = d.TipoCreacion->Ve();
    // Still open after a refusal: closed with Esc, as the close box does.
    if (d.isVisible()) Teclado::Pulsar(Qt::Key_Escape);
  });
  const TEleccionCreacion r = d.Ejecutar();
  EXPECT_EQ(r.SinGrabar, c.SinGrabar);
  EXPECT_EQ(r.PlanDefecto, c.PlanDefecto);
  EXPECT_EQ(r.CrearDigitos, c.CrearDigitos);
  EXPECT_EQ(Mensajes().Textos().join(";").toStdString(), c.Mensaje ? std::string(c.Mensaje) : std::string());
  EXPECT_EQ(d.OpcionSeleccionada, c.SinGrabar ? 0 : d.TipoCreacion->Ve());
  if (c.OpcionFinal) {
    EXPECT_EQ(opcion, c.OpcionFinal);
  }
}

void Opcion(TF91Crear& d, int Veces) {
  for (int i = 0; i < Veces; ++i) {
    d.TipoCreacion->Foco();
    Teclado::Pulsar(Qt::Key_Down);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, F91CrearTest,
    ::testing::Values(
        TCasoCrear{"CerradoSinElegir", 1, [](TF91Crear&) { Teclado::Pulsar(Qt::Key_Escape); }, true, 0, 0, nullptr, 0},
        TCasoCrear{"EnBlancoPlanGeneral", 1,
                   [](TF91Crear& d) {
                     Opcion(d, 2);
                     d.TipoPlan->Foco();
                     Teclado::Pulsar(Qt::Key_Down);
                     Teclado::Salir();
                     d.Digitos->Foco();
                     Teclado::Teclear(QStringLiteral("9"));
                     Teclado::Salir();
                     Teclado::Pulsar(Qt::Key_F1);
                   },
                   false, 12, 9, nullptr, 0},
        TCasoCrear{"CopiaEnInterBase", 12,
                   [](TF91Crear& d) { Opcion(d, 1); }, true, 0, 0,
                   "Opción temporalmente deshabilitada|Utilice el panel de control para crear la contabilidad", 1},
        TCasoCrear{"SinDigitos", 1,
                   [](TF91Crear& d) {
                     d.Digitos->Foco();
                     Teclado::Pulsar(Qt::Key_F1);
                     EXPECT_EQ(QApplication::focusWidget() && d.Digitos->isAncestorOf(QApplication::focusWidget()),
                               true);
                   },
                   true, 0, 0, "El tipo de Plan de Cuentas y el número de dígitos es obligatorio|", 0},
        TCasoCrear{"CopiaSinContabilidad", 1,
                   [](TF91Crear& d) {
                     Opcion(d, 1);
                     Teclado::Pulsar(Qt::Key_F1);
                   },
                   true, 0, 0, "Debe indicar la contabilidad de la que desea hacer la copia|", 2}),
    [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace

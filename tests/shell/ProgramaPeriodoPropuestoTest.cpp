// The whole program, offscreen, on the local engine, on 15 March 2024 with
// a company whose current exercise is 2014: the return screens opened from
// the menu propose that exercise's last return (2014 "4T", or 2014 for the
// annual Modelo 347), not one of the machine's year, and with an exercise
// that holds today they propose what today gives.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/ControlDatos.h"
#include "controls/Formulario.h"
#include "data/InsertarRegistros.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"

namespace {

struct CasoPropuesta {
  const char* nombre;
  int pantalla;
  int ano;  // the company's current exercise
  int ejercicio;
  int periodo;  // 0: an annual return, with no period field
};

class ProgramaPeriodoPropuesto : public ::testing::TestWithParam<CasoPropuesta> {};

TEST_P(ProgramaPeriodoPropuesto, LaDeclaracionPropuestaEsDelEjercicioDeLaEmpresa) {
  const CasoPropuesta& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false;
  int ejercicio = 0, periodo = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const QString ano = QString::number(c.ano);
    InsertarRegistroConCampos(20, {ano}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año ") + ano, c.ano * 10000 + 101, c.ano * 10000 + 1231, 2});
    TParametrosActual& p = ParametrosActual();
    p.PeriodoDefecto = ano;
    p.AnoDefecto = c.ano;
    p.InicioDefecto = c.ano * 10000 + 101;
    p.FinalDefecto = c.ano * 10000 + 1231;
    p.ModelosMensuales = false;
    p.DevolucionMensual = false;
    // No calculation of the return proposed.
    for (int i = 0; i < 4; ++i) Mensajes().Responder(false);
    principal.Cinta()->ClickenOpcion(c.pantalla);
    TFormulario* f = principal.Pantalla(c.pantalla);
    abierta = f != nullptr;
    if (f) {
      if (auto* e = dynamic_cast<TControlDatos*>(f->FindComponent(QStringLiteral("Ejercicio"))))
        ejercicio = e->Valor().toInt();
      if (auto* e = dynamic_cast<TControlDatos*>(f->FindComponent(QStringLiteral("Periodo"))))
        periodo = e->Valor().toInt();
    }
    Mensajes().Responder(true);  // closing without saving
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(ejercicio, c.ejercicio);
  if (c.periodo != 0) {
    EXPECT_EQ(periodo, c.periodo);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, ProgramaPeriodoPropuesto,
    ::testing::Values(CasoPropuesta{"Iva303", 270, 2014, 2014, 4}, CasoPropuesta{"Retenciones111", 148, 2014, 2014, 4},
                      CasoPropuesta{"Alquileres115", 116, 2014, 2014, 4},
                      CasoPropuesta{"Operaciones347", 52, 2014, 2014, 0},
                      // An exercise that holds today: today's proposal.
                      CasoPropuesta{"Iva303Hoy", 270, 2024, 2024, 1},
                      CasoPropuesta{"Operaciones347Hoy", 52, 2024, 2023, 0}),
    [](const ::testing::TestParamInfo<CasoPropuesta>& i) { return std::string(i.param.nombre); });

}  // namespace

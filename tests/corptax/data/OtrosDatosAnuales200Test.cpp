// The other annual data proposed for a new period on the local engine and
// Firebird: the accounts format, the period's dates, the staff of the
// closing data and the application of the result from the saved note
// (document 27), a loss carried as zeros; and a cooperative's results.

#include <gtest/gtest.h>

#include "corptax/data/OtrosDatosAnuales200.h"
#include "EmpresaImpuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

class OtrosDatosAnuales : public TEmpresaImpuesto200 {
 protected:
  OtrosDatosAnuales() : TEmpresaImpuesto200({20, 410, 414}) {}
  void SetUp() override {
    TEmpresaImpuesto200::SetUp();
    m->Insertar(20, {{"COD", "E10"}, {"NOM", "Año 2010"}, {"INI", 20100101}, {"FIN", 20101231}});
  }
  void Nota(int Casilla, double Importe, const char* Periodo = "E10") {
    m->Insertar(410, {{"EJE", Periodo}, {"DOC", 27}, {"CAS", Casilla}, {"IMP", Importe}});
  }
};

long long Cts(double x) { return llround(x * 100); }

TEST_P(OtrosDatosAnuales, LaNotaDeAplicacionSeReparteEnSusCampos) {
  Nota(91000, 1000.0);
  Nota(91001, 50.0);
  Nota(91002, 200.0);
  Nota(91003, 300.0);
  Nota(91004, 99999.0);  // the note's own total is not read
  Nota(91005, 10.0);
  Nota(91006, 20.0);
  Nota(91007, 30.0);
  Nota(91008, 40.005);
  Nota(91009, 500.0);
  Nota(91010, 60.0);
  Nota(91011, 70.0);
  Nota(91002, 7777.0, "E09");  // another period
  m->Insertar(414, {{"EJE", "E10"}, {"FIJ", 4.0}, {"NOFIJ", 2.5}});
  const TPropuestaDatosAnuales p = ProponerDatosAnuales(QStringLiteral("E10"), 0, 2);
  EXPECT_EQ(p.Formato, 2);
  EXPECT_EQ(p.FechaInicio.value_or(0), 20100101);
  EXPECT_EQ(p.FechaCierre.value_or(0), 20101231);
  EXPECT_EQ(p.Fijo.value_or(-1), 4.0);
  EXPECT_EQ(p.NoFijo.value_or(-1), 2.5);
  EXPECT_FALSE(p.Negativo);
  EXPECT_EQ(Cts(p.Resultado[1]), 100000);
  EXPECT_EQ(Cts(p.Resultado[2]), 5000);
  EXPECT_EQ(Cts(p.Resultado[3]), 50000);
  EXPECT_EQ(Cts(p.Resultado[4]), 155000);
  EXPECT_EQ(Cts(p.Aplicacion[1]), 10001);
  EXPECT_EQ(Cts(p.Aplicacion[2]), 0);
  EXPECT_EQ(Cts(p.Aplicacion[3]), 50000);
  EXPECT_EQ(Cts(p.Aplicacion[6]), 6000);
  EXPECT_EQ(Cts(p.Aplicacion[7]), 7000);
  EXPECT_EQ(Cts(p.Aplicacion[8]), 73001);
}

TEST_P(OtrosDatosAnuales, UnaPerdidaNoSeTraspasa) {
  Nota(91000, -5000.0);
  Nota(91002, 200.0);
  Nota(91009, 100.0);
  const TPropuestaDatosAnuales p = ProponerDatosAnuales(QStringLiteral("E10"), 1, 2);
  EXPECT_TRUE(p.Negativo);
  EXPECT_EQ(p.Formato, 1);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.Resultado[i], 0.0) << i;
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(p.Aplicacion[i], 0.0) << i;
}

TEST_P(OtrosDatosAnuales, SinNotaNiCierreNiPeriodoTodoACero) {
  const TPropuestaDatosAnuales p = ProponerDatosAnuales(QStringLiteral("X99"), 0, 0);
  EXPECT_FALSE(p.Negativo);
  EXPECT_EQ(p.Formato, 0);
  EXPECT_FALSE(p.FechaInicio.has_value());
  EXPECT_FALSE(p.Fijo.has_value());
  EXPECT_EQ(p.Resultado[4], 0.0);
  EXPECT_EQ(p.Aplicacion[8], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Motores, OtrosDatosAnuales, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

TEST(ResultadosCooperativas, ResultadoYBaseDeCadaColumna) {
  TCooperativaAnual c;
  c.Ingresos1 = 1000;
  c.GastosEs1 = 200;
  c.GastosGen1 = 100;
  c.GastosFondo1 = 50;
  c.Aumentos1 = 10;
  c.Disminuciones1 = 20;
  c.Dotaciones1 = 30;
  c.Ingresos2 = 400;
  c.GastosEs2 = 100;
  c.GastosGen2 = 50;
  c.Variaciones2 = -25;
  c.GastosFondo2 = 5;
  c.Reserva1 = -40;
  c.Factor1 = -10;
  c.Factor2 = -20.005;
  const TResultadosCooperativa r = CalcularResultadosCooperativas(c);
  EXPECT_EQ(Cts(r.Resultado1), 65000);
  EXPECT_EQ(Cts(r.Base1), 56000);  // 650 + 10 - 20 - 30 - 40 - 10
  EXPECT_EQ(Cts(r.Resultado2), 22000);
  EXPECT_EQ(Cts(r.Base2), 20000);  // 220 - 20.005, rounded; the Canary reserve is the cooperative column's only
}

}  // namespace

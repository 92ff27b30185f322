// The movement test of the customers and suppliers listing: the forward
// walk over the subaccounts with lines (a code between two stays
// unmarked, a code already passed is not found again), the one DISTINCT
// statement with the period bound on every engine, and, on both engines
// over the tiny ledger, the subaccounts of a period whatever the entry
// set, and none for another period.

#include <gtest/gtest.h>

#include "accounting/MovimientosClientes.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"

namespace {

TEST(MovimientosClientes, AvanzaSinVolver) {
  TMovimientosClientes m({"43000001", "43000003", "43000005"});
  EXPECT_FALSE(m.ConMovimientos("40000001"));
  EXPECT_TRUE(m.ConMovimientos("43000001"));
  EXPECT_FALSE(m.ConMovimientos("43000002"));
  EXPECT_TRUE(m.ConMovimientos("43000003 "));
  // Past 43000005 the walk is at its end.
  EXPECT_FALSE(m.ConMovimientos("43000009"));
  EXPECT_FALSE(m.ConMovimientos("43000005"));
  TMovimientosClientes vacio;
  EXPECT_FALSE(vacio.ConMovimientos("43000001"));
}

TEST(MovimientosClientes, UnaSentenciaDistintaConElPeriodoEnlazado) {
  for (TFormaConsulta forma : {fcParadox, fcIB, fcSQL}) {
    TPeticionConsulta p;
    p.Forma = forma;
    p.Tabla = QStringLiteral("EMP1007");
    p.Sep = forma == fcParadox ? QStringLiteral("\"") : QString();
    p.Orden = QStringLiteral("CTA");
    p.Campos = QStringLiteral("CTA");
    p.Opciones = 2;
    p.Filtro = CondicionMovimientosClientes(QStringLiteral("2015' OR 'a'='a"));
    const TSentenciaConsulta c = ConstruirConsulta(p);
    EXPECT_TRUE(c.SQL.startsWith(QStringLiteral("SELECT DISTINCT "))) << c.SQL.toStdString();
    EXPECT_FALSE(c.SQL.contains(QStringLiteral("'a'"))) << c.SQL.toStdString();
    EXPECT_FALSE(c.SQL.contains(QStringLiteral("DOB"))) << c.SQL.toStdString();
    EXPECT_EQ(c.Valores, QVariantList{QStringLiteral("2015' OR 'a'='a")});
  }
}

class MovimientosClientesMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoLibroMinimo();
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(MovimientosClientesMotores, LasSubcuentasDelPeriodoSinMirarElConjunto) {
  // A line of the second set only, and a line of another period.
  e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 7}, {"LIN", 1}, {"ASI", 7}, {"FEC", 20150401},
                  {"CTA", "43000002"}, {"DEB", 5.0}, {"HAB", 0.0}, {"DOB", "*"}});
  e->Insertar(7, {{"EJE", "2016"}, {"SER", "A"}, {"COD", 1}, {"LIN", 1}, {"ASI", 1}, {"FEC", 20160101},
                  {"CTA", "43000003"}, {"DEB", 5.0}, {"HAB", 0.0}, {"DOB", ""}});
  TMovimientosClientes m = TMovimientosClientes::Leer(QStringLiteral("2015"));
  EXPECT_EQ(m.Cuentas(), (QStringList{"10000000", "12900000", "43000001", "43000002", "47700001", "57000001",
                                      "70000001"}));
  EXPECT_TRUE(m.ConMovimientos("43000001"));
  EXPECT_TRUE(m.ConMovimientos("43000002"));
  EXPECT_FALSE(m.ConMovimientos("43000003"));
  EXPECT_EQ(TMovimientosClientes::Leer(QStringLiteral("2016")).Cuentas(), QStringList{"43000003"});
  EXPECT_TRUE(TMovimientosClientes::Leer(QStringLiteral("1999")).Cuentas().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, MovimientosClientesMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace

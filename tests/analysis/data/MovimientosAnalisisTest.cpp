// The monthly movements of a code on the local engine and Firebird: the
// nature of a code (group 7, the equity and liabilities items of the
// balance-sheet definition), the signs of a sale, a purchase and a refund,
// an opening entry in month 1, the closing entries left out, the sets of
// entries, the slots of a July-to-June period, and a period whose database
// cannot be attached.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/data/MovimientosAnalisis.h"
#include "app/Aplicacion.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"
#include "support/EjemploAnalisis.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

class MovimientosAnalisis : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1", QStringLiteral("movimientos"), [](TBaseDatosPrueba& b) {
      tablas_catalogo::CrearTablas(b, QStringLiteral("EMP1"), {7, 9, 20});
    });
    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVURO");
    a->BDatos = QStringLiteral("EMP1");
    a->Moneda = MoEuros;
    a->RutaRaiz = QStringLiteral("/VZK");
    bd->AbrirEn(*a);
    ParametrosActual().Reiniciar();
    ParametrosActual().DigitosPlan = 8;
    ReiniciarPeriodos();
    Mensajes().Limpiar();
    EscribirPeriodoAnalisis(QStringLiteral("EJ14"), 20140701, 20150630);
    EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150701, 20160630);
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    a.reset();
    bd.reset();
  }
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
};

TEST_P(MovimientosAnalisis, SignosMesesYPeriodos) {
  InsertarRegistroConCampos(9, {QStringLiteral("14"), QStringLiteral("117")}, {"CTAS"}, {QStringLiteral("17,-4709")});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 1, 20150710, {{"57000000", 1000, 0}, {"70000000", 0, 1000}});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 2, 20150810, {{"60000000", 1000, 0}, {"57000000", 0, 1000}});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 3, 20150910, {{"57000000", 1000, 0}, {"60900000", 0, 1000}});
  // The opening, dated in March, counts in January; the closing never.
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 4, 20160310, {{"17000000", 0, 500}, {"57000000", 500, 0}}, 3);
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 5, 20160630, {{"17000000", 500, 0}, {"57000000", 0, 500}}, 5);
  // The second set only with Doble 2 or 3.
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 6, 20150710, {{"70000000", 0, 50}, {"57000000", 50, 0}}, 0,
                          QStringLiteral("*"));
  EscribirAsientoAnalisis(QStringLiteral("EJ14"), 1, 20140710, {{"57000000", 300, 0}, {"70000000", 0, 300}});
  const QList<TEjercicioComparado> e = EjerciciosComparados(QStringLiteral("EJ15"), 20150701, 20160630);
  ASSERT_EQ(e.size(), 2);
  EXPECT_EQ(e[1].FechaInicial, 20140701);
  EXPECT_EQ(e[1].FechaFinal, 20150630);
  ParametrosActual().TipoPlan = 1;
  const QStringList acreedoras = CuentasAcreedoras(1);
  EXPECT_EQ(acreedoras, (QStringList{"17", "-4709"}));
  EXPECT_TRUE(EsCuentaAcreedora(QStringLiteral("700"), acreedoras));
  EXPECT_TRUE(EsCuentaAcreedora(QStringLiteral("170"), acreedoras));
  EXPECT_FALSE(EsCuentaAcreedora(QStringLiteral("570"), acreedoras));
  EXPECT_TRUE(CuentasAcreedoras(9).isEmpty());
  const QList<TMovimientosEjercicio> m = LeerMovimientos(e, 1);
  struct {
    const char* Codigo;
    int Nivel;
    qint64 Ano1, Ano2;
  } casos[] = {{"700", 3, 100000, 30000}, {"600", 3, 100000, 0}, {"609", 3, -100000, 0}, {"6", 1, 0, 0},
               {"60900000", 5, -100000, 0}, {"170", 3, 50000, 0}};
  for (const auto& k : casos) {
    const QString c = QString::fromLatin1(k.Codigo);
    const TMovimientosCodigo r = MovimientosCodigo(m, 5, c, LongitudNivel(k.Nivel, 4), EsCuentaAcreedora(c, acreedoras));
    EXPECT_EQ(C(r.Importe[0]), k.Ano1) << k.Codigo;
    EXPECT_EQ(C(r.Importe[1]), k.Ano2) << k.Codigo;
    EXPECT_TRUE(r.HayDatos) << k.Codigo;
  }
  // Monthly: July, and the opening in January.
  const TMovimientosCodigo ventas = MovimientosCodigo(m, 1, QStringLiteral("700"), 3, true);
  EXPECT_EQ(C(ventas.ImporteMES[6]), 100000);
  EXPECT_EQ(C(ventas.ImporteMES[12]), 100000);
  const TMovimientosCodigo capital = MovimientosCodigo(m, 1, QStringLiteral("170"), 3, true);
  EXPECT_EQ(C(capital.ImporteMES[0]), 50000);
  EXPECT_EQ(C(capital.ImporteMES[2]), 0);
  // Both sets: the 50 of the second set added.
  EXPECT_EQ(C(MovimientosCodigo(LeerMovimientos(e, 2), 1, QStringLiteral("700"), 3, true).Importe[0]), 105000);
  EXPECT_EQ(C(MovimientosCodigo(LeerMovimientos(e, 3), 1, QStringLiteral("700"), 3, true).Importe[0]), 5000);
  EXPECT_FALSE(MovimientosCodigo(m, 5, QStringLiteral("620"), 3, false).HayDatos);
  // A period in a database that cannot be attached reads nothing.
  const QList<TMovimientosEjercicio> otra =
      LeerMovimientos({{QStringLiteral("EJ13"), 20130701, 20140630, QStringLiteral("EMPX")}}, 1);
  ASSERT_EQ(otra.size(), 1);
  EXPECT_TRUE(otra[0].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, MovimientosAnalisis, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace

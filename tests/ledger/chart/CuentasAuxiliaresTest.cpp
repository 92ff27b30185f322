// The auxiliary accounts screen (74) of the 1990 chart: the typed code
// expanded to the auxiliary digits, the upper levels named from their
// files or the official chart and created from it on saving, and the
// generation from the subaccounts (function 5) at two digit counts.

#include <gtest/gtest.h>

#include "ledger/EmpresaLedger.h"
#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "ledger/chart/P74.h"
#include "recordbar/Barra.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

class CuentasAuxiliares : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaLedger>(GetParam());
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().DigitosAuxiliar = 4;
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    e.reset();
  }
  std::unique_ptr<TEmpresaLedger> e;
};

TEST_P(CuentasAuxiliares, NivelesOficialesSeMuestranYSeCreanAlGrabar) {
  e->Insertar(1, {{"COD", 4}, {"NOM", "Mi grupo 4"}});
  TF74 p;
  ASSERT_TRUE(MostrarActiva(&p));
  EXPECT_EQ(p.Codigo->LongitudEdit(), 4);
  p.Codigo->Foco();
  Teclado::Teclear(QStringLiteral("430"));
  Teclado::Salir();
  // 430 expands to 4300; group from file 1, subgroup and account from 907.
  EXPECT_EQ(p.Codigo->Text(), QStringLiteral("4300"));
  EXPECT_EQ(p.NombreGrupo->Text(), QStringLiteral("Mi grupo 4"));
  EXPECT_EQ(p.NombreSubgrupo->Text(), QStringLiteral("Clientes"));
  EXPECT_EQ(p.NombreCuenta->Text(), QStringLiteral("Clientes"));
  p.Nombre->Foco();
  Teclado::Teclear(QStringLiteral("Clientes nacionales"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(e->Filas(39, "COD", {"GRU", "SUB", "CTA"}), QStringList{"4300:Clientes nacionales:4:43:430"});
  EXPECT_EQ(e->Filas(1, "COD"), QStringList{"4:Mi grupo 4"});
  EXPECT_EQ(e->Filas(2, "COD", {"GRU"}), QStringList{"43:Clientes:4"});
  EXPECT_EQ(e->Filas(3, "COD", {"GRU", "SUB"}), QStringList{"430:Clientes:4:43"});
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(CuentasAuxiliares, CuentaDesconocidaSeRechaza) {
  TF74 p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Codigo->Foco();
  Teclado::Teclear(QStringLiteral("4310"));
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La Cuenta contable no ha sido creada|"});
  EXPECT_EQ(p.Codigo->Text(), QString());
  EXPECT_TRUE(e->Filas(39, "COD").isEmpty());
}

struct CasoGeneracion {
  const char* nombre;
  int digitosAuxiliar;
  QString auxiliar;  // "COD:NOM:GRU:SUB:CTA"
  int ctaaux;
};

void PrintTo(const CasoGeneracion& c, std::ostream* os) { *os << c.nombre; }

class GeneracionAuxiliares : public ::testing::TestWithParam<std::tuple<TMotorBD, CasoGeneracion>> {};

// Subaccount 43000012 of an 8-digit plan; account 430 named in file 3.
TEST_P(GeneracionAuxiliares, CadaSubcuentaTieneSuCuentaAuxiliar) {
  const auto& [motor, caso] = GetParam();
  TEmpresaLedger e(motor);
  ParametrosActual().DigitosPlan = 8;
  ParametrosActual().DigitosAuxiliar = caso.digitosAuxiliar;
  e.Insertar(3, {{"COD", 430}, {"NOM", "Clientes"}, {"GRU", 4}, {"SUB", 43}});
  e.Insertar(5, {{"COD", "43000012"}, {"NOM", "Cliente doce"}, {"GRU", 4}, {"SUB", 43}, {"CTA", 430}, {"CTAAUX", 0}});
  {
    TF74 p;
    ASSERT_TRUE(MostrarActiva(&p));
    Teclado::Pulsar(Qt::Key_F5);
    EXPECT_EQ(Mensajes().textosProceso,
              (QStringList{"Generando Cuentas Auxiliares", "43000012 Cliente doce"}));
    EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  }
  EXPECT_EQ(e.Filas(39, "COD", {"GRU", "SUB", "CTA"}), QStringList{caso.auxiliar});
  EXPECT_EQ(e.Filas(5, "COD", {"CTAAUX"}), QStringList{QStringLiteral("43000012:Cliente doce:%1").arg(caso.ctaaux)});
  ParametrosActual().Reiniciar();
}

INSTANTIATE_TEST_SUITE_P(
    Digitos, GeneracionAuxiliares,
    ::testing::Combine(::testing::Values(mbLocal, mbFirebird),
                       ::testing::Values(CasoGeneracion{"Cuatro", 4, "4300:Clientes:4:43:430", 4300},
                                         CasoGeneracion{"Tres", 3, "430:Clientes:4:43:430", 430})),
    [](const auto& i) {
      return std::string(NombreMotorPantalla(std::get<0>(i.param))) + std::get<1>(i.param).nombre;
    });

INSTANTIATE_TEST_SUITE_P(Motores, CuentasAuxiliares, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace

// The subaccount file of a period and the levels of a code.

#include <gtest/gtest.h>

#include "accounting/PlanCuentas.h"

namespace {

struct CasoFichero {
  int ano;
  int fichero;
};
class FicheroSubcuentasTest : public ::testing::TestWithParam<CasoFichero> {};

TEST_P(FicheroSubcuentasTest, PorElAnoInicialDelPeriodo) {
  EXPECT_EQ(FicheroSubcuentasPeriodo(GetParam().ano), GetParam().fichero);
}

INSTANTIATE_TEST_SUITE_P(Anos, FicheroSubcuentasTest,
                         ::testing::Values(CasoFichero{2007, 5}, CasoFichero{2008, 415}, CasoFichero{1995, 5},
                                           CasoFichero{2024, 415}, CasoFichero{0, 5}),
                         [](const auto& info) { return std::to_string(info.param.ano); });

struct CasoNiveles {
  const char* nombre;
  const char* codigo;
  int auxiliares;
  TNivelesCodigo niveles;
};
class NivelesCodigoTest : public ::testing::TestWithParam<CasoNiveles> {};

TEST_P(NivelesCodigoTest, PrefijosComoEnteros) {
  const TNivelesCodigo n = NivelesCodigo(QString::fromUtf8(GetParam().codigo), GetParam().auxiliares);
  const TNivelesCodigo& e = GetParam().niveles;
  EXPECT_EQ(n.Grupo, e.Grupo);
  EXPECT_EQ(n.Subgrupo, e.Subgrupo);
  EXPECT_EQ(n.Cuenta, e.Cuenta);
  EXPECT_EQ(n.Auxiliar, e.Auxiliar);
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, NivelesCodigoTest,
    ::testing::Values(CasoNiveles{"ConAuxiliares", "430000012", 5, {4, 43, 430, 43000}},
                      CasoNiveles{"SinAuxiliares", "430000012", 0, {4, 43, 430, 0}},
                      // An auxiliary account of 11 digits does not fit 32 bits.
                      CasoNiveles{"OnceCifras", "572000000019", 11, {5, 57, 572, 57200000001}},
                      CasoNiveles{"CeroInicialDelNivel", "100000001", 4, {1, 10, 100, 1000}},
                      CasoNiveles{"CodigoCorto", "43", 5, {4, 43, 0, 0}},
                      CasoNiveles{"BlancosAlrededor", " 430000012 ", 4, {4, 43, 430, 4300}},
                      CasoNiveles{"NoCifras", "4A0000001", 4, {4, 0, 0, 0}},
                      CasoNiveles{"Vacio", "", 4, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

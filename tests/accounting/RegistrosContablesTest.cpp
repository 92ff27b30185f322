#include <gtest/gtest.h>

#include "accounting/RegistrosContables.h"
#include "common/Errores.h"

namespace {

struct CasoExpansion {
  const char* cuenta;
  int digitos;
  int prefijo;  // -1: ExpandirCuenta
  const char* resultado;
};

class ExpandirCuentaTest : public ::testing::TestWithParam<CasoExpansion> {};

TEST_P(ExpandirCuentaTest, Expande) {
  const CasoExpansion& c = GetParam();
  const QString cuenta = QString::fromLatin1(c.cuenta);
  const QString resultado = c.prefijo < 0 ? ExpandirCuenta(cuenta, c.digitos)
                                          : ExpandirCuentaPrefijo(cuenta, c.digitos, c.prefijo);
  EXPECT_EQ(resultado, QString::fromLatin1(c.resultado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExpandirCuentaTest,
    ::testing::Values(
        CasoExpansion{"4301", 9, -1, "430000001"}, CasoExpansion{"430", 9, -1, "430000000"},
        CasoExpansion{"430000001", 9, -1, "430000001"}, CasoExpansion{"43", 9, -1, "43000000"},
        CasoExpansion{"0", 9, -1, ""}, CasoExpansion{"", 9, -1, ""}, CasoExpansion{"0", 12, -1, ""},
        CasoExpansion{"430AB", 9, -1, "430000000"},
        // The rest keeps its first Digitos - 3 digits...
        CasoExpansion{"4301234567", 9, -1, "430123456"},
        // ...of its value read as a number: leading zeros go first.
        CasoExpansion{"4300000012", 9, -1, "430000012"},
        CasoExpansion{"57212", 12, -1, "572000000012"}, CasoExpansion{"4301", 3, -1, "430"},
        CasoExpansion{"41001", 9, 4, "410000001"}, CasoExpansion{"41001", 9, 0, "410000001"},
        CasoExpansion{"4100123", 6, 4, "410012"}, CasoExpansion{"41001", 4, 4, "4100"},
        CasoExpansion{"41001", 3, 4, "4100"}));

// A point stands for the zeros between the account and the number, however
// long the account part is and whatever prefix the caller gives.
INSTANTIATE_TEST_SUITE_P(
    ConPunto, ExpandirCuentaTest,
    ::testing::Values(
        CasoExpansion{"430.1", 6, -1, "430001"}, CasoExpansion{"430.1", 9, -1, "430000001"},
        CasoExpansion{"430.1", 12, -1, "430000000001"}, CasoExpansion{"572.1", 9, -1, "572000001"},
        CasoExpansion{"57.12", 9, -1, "570000012"}, CasoExpansion{"4.5", 6, -1, "400005"},
        CasoExpansion{"4300.25", 9, -1, "430000025"}, CasoExpansion{"4300.25", 12, -1, "430000000025"},
        CasoExpansion{"430.", 9, -1, "430000000"}, CasoExpansion{"430.0001", 9, -1, "430000001"},
        // The number keeps the digits that fit after the account.
        CasoExpansion{"430.1234567", 9, -1, "430123456"},
        CasoExpansion{"430.1", 3, -1, "430"},
        CasoExpansion{"41.1", 9, 4, "410000001"}, CasoExpansion{"4100.1", 6, 4, "410001"}));

TEST(ExpandirCuentaErrorTest, UnaCuentaNoNumericaLlegaAlLlamador) {
  EXPECT_THROW(ExpandirCuenta(QStringLiteral("ABC"), 9), ErrorConversion);
  EXPECT_THROW(ExpandirCuenta(QStringLiteral("4A01"), 9), ErrorConversion);
  EXPECT_THROW(ExpandirCuentaPrefijo(QStringLiteral("41X01"), 9, 4), ErrorConversion);
  EXPECT_THROW(ExpandirCuenta(QStringLiteral(".1"), 9), ErrorConversion);
  EXPECT_THROW(ExpandirCuenta(QStringLiteral("4A.1"), 9), ErrorConversion);
  EXPECT_THROW(ExpandirCuenta(QStringLiteral("-4.1"), 9), ErrorConversion);
}

TEST(InicializarRegistrosTest, VacianCadaCampoYCadaHueco) {
  RegistroCuenta cuenta;
  cuenta.NCuenta = QStringLiteral("430000001");
  cuenta.Postal = 28001;
  cuenta.Tipo = ctProveedor;
  cuenta.NoRegrabar = true;
  InicializarRegistroCuenta(cuenta);
  EXPECT_TRUE(cuenta.NCuenta.isEmpty());
  EXPECT_EQ(cuenta.Postal, 0);
  EXPECT_EQ(cuenta.Tipo, ctNinguna);
  EXPECT_FALSE(cuenta.NoRegrabar);

  RegistroMaestro maestro;
  maestro.Documento = 7;
  maestro.Importe = 12.34;
  maestro.Simulacion = true;
  maestro.TextoIncidencias = QStringLiteral("x");
  maestro.LineasAnalitica = 3;
  InicializarRegistroMaestro(maestro);
  EXPECT_EQ(maestro.Documento, 0);
  EXPECT_EQ(maestro.Importe, 0.0);
  EXPECT_FALSE(maestro.Simulacion);
  EXPECT_TRUE(maestro.TextoIncidencias.isEmpty());
  EXPECT_EQ(maestro.LineasAnalitica, 0);

  RegistroDetalle detalle;
  detalle.Cuenta = QStringLiteral("430000001");
  detalle.Debe = 100.5;
  detalle.CrearCuenta = true;
  detalle.GrupoAnalitica[1] = QStringLiteral("G1");
  detalle.ImporteAnalitica[100] = 5.25;
  detalle.ObraObras[50] = 9;
  detalle.ImporteObras[1] = 1.0;
  InicializarRegistroDetalle(detalle);
  EXPECT_TRUE(detalle.Cuenta.isEmpty());
  EXPECT_EQ(detalle.Debe, 0.0);
  EXPECT_FALSE(detalle.CrearCuenta);
  for (int i = 1; i <= 100; ++i) {
    EXPECT_TRUE(detalle.GrupoAnalitica[i].isEmpty());
    EXPECT_EQ(detalle.ImporteAnalitica[i], 0.0);
    EXPECT_EQ(detalle.ObraObras[i], 0);
    EXPECT_EQ(detalle.ImporteObras[i], 0.0);
  }
}

TEST(ParametrosConActualTest, UnSoloRegistroConReinicio) {
  ParametrosConActual().CuentaRetenModulos = QStringLiteral("473000001");
  EXPECT_EQ(ParametrosConActual().CuentaRetenModulos, QStringLiteral("473000001"));
  ParametrosConActual().Reiniciar();
  EXPECT_TRUE(ParametrosConActual().CuentaRetenModulos.isEmpty());
}

}  // namespace

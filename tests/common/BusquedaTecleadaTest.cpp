#include "common/BusquedaTecleada.h"

#include <gtest/gtest.h>

namespace {

TEST(BusquedaTecleadaTest, LoTecleadoSeguidoSeSumaYUnaPausaEmpiezaDeNuevo) {
  std::int64_t ahora = 5000;
  TBusquedaTecleada b([&ahora] { return ahora; });
  EXPECT_EQ(b.Anadir(QLatin1Char('A')), QStringLiteral("A"));
  ahora += 400;
  EXPECT_EQ(b.Anadir(QLatin1Char('B')), QStringLiteral("AB"));
  ahora += 1000;  // exactly a second: still the same text
  EXPECT_EQ(b.Anadir(QLatin1Char('C')), QStringLiteral("ABC"));
  ahora += 1001;
  EXPECT_EQ(b.Anadir(QLatin1Char('D')), QStringLiteral("D"));
}

TEST(BusquedaTecleadaTest, ElTemporizadorBorraElTexto) {
  std::int64_t ahora = 0;
  TBusquedaTecleada b([&ahora] { return ahora; });
  b.Anadir(QLatin1Char('A'));
  b.Anadir(QLatin1Char('B'));
  b.Limpiar();
  EXPECT_TRUE(b.Texto().isEmpty());
  EXPECT_EQ(b.Anadir(QLatin1Char('C')), QStringLiteral("C"));
}

}  // namespace

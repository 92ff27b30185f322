// The screen an entry opens by its origin and invoice kind.

#include <gtest/gtest.h>

#include "accounting/PantallaOrigen.h"

namespace {

TEST(PantallaOrigen, CadaOrigenAbreSuPantalla) {
  struct {
    int origen;
    int tipo;
    int pantalla;
  } casos[] = {{0, 0, 6},  {2, 0, 6},  {10, 1, 6}, {1, 1, 7}, {1, 2, 8}, {1, 0, 8},
               {11, 0, 0}, {12, 0, 0}, {13, 1, 0}, {-1, 0, 0}};
  for (const auto& c : casos) EXPECT_EQ(PantallaOrigen(c.origen, c.tipo), c.pantalla) << c.origen << "/" << c.tipo;
}


}  // namespace

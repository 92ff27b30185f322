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

// The chart's movement page opens the entry screen for origin 13 as well,
// and nothing more than the others for any other origin.
TEST(PantallaOrigen, ElPlanAbreTambienElOrigen13) {
  EXPECT_EQ(PantallaOrigen(13, 0, true), 6);
  EXPECT_EQ(PantallaOrigen(13, 1, true), 6);
  EXPECT_EQ(PantallaOrigen(1, 1, true), 7);
  EXPECT_EQ(PantallaOrigen(11, 0, true), 0);
  EXPECT_EQ(PantallaOrigen(12, 1, true), 0);
}


}  // namespace

// Colours in the settings' text form: standard names, "$00BBGGRR" and
// decimal numbers read; names written for the standard colours, eight
// hexadecimal digits for the others.

#include <gtest/gtest.h>

#include "common/TextoColor.h"

namespace {

struct CasoColor {
  const char* texto;
  TColor color;
  const char* escrito;
};

class TextoColor : public ::testing::TestWithParam<CasoColor> {};

TEST_P(TextoColor, SeLeeYSeEscribe) {
  TColor c = 1;
  ASSERT_TRUE(TextoAColor(QString::fromLatin1(GetParam().texto), c));
  EXPECT_EQ(c, GetParam().color);
  EXPECT_EQ(ColorATexto(c), QString::fromLatin1(GetParam().escrito));
}

INSTANTIATE_TEST_SUITE_P(Colores, TextoColor,
                         ::testing::Values(CasoColor{"$00E5F1FF", 15069695, "$00E5F1FF"},
                                           CasoColor{"11657725", 11657725, "$00B1E1FD"},
                                           CasoColor{"clRed", 0x0000FF, "clRed"},
                                           CasoColor{"CLWHITE", 0xFFFFFF, "clWhite"},
                                           CasoColor{"$00b0dbd1", 11590609, "$00B0DBD1"}));

TEST(TextoColorInvalido, NoCambiaElColor) {
  for (const char* t : {"", "azul", "$XYZ", "-5", "$1FFFFFFFF"}) {
    TColor c = 7;
    EXPECT_FALSE(TextoAColor(QString::fromLatin1(t), c)) << t;
    EXPECT_EQ(c, 7u) << t;
  }
}

}  // namespace

// The page tabs a screen draws itself: one bright and one dim tab per page,
// laid side by side with the current page's bright tab showing, and a
// click on a dim tab asking for its page.

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/Pestana.h"

namespace {

struct TCasoPestanas {
  int Actual;
  QList<bool> Encendidas;  // the "ON" tab of each page showing
};

class PestanasTest : public ::testing::TestWithParam<TCasoPestanas> {};

TEST_P(PestanasTest, SeColocanSegunLaPaginaActual) {
  QWidget tiras;
  tiras.resize(600, 30);
  QList<QLabel*> on, off;
  CrearPestanas(&tiras, {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")}, 100, {}, on, off);
  ASSERT_EQ(on.size(), 3);
  ASSERT_EQ(off.size(), 3);
  tiras.show();
  ColocarPestanas(on, off, GetParam().Actual, 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(on.at(i)->isVisible(), GetParam().Encendidas.at(i)) << i;
    EXPECT_EQ(off.at(i)->isVisible(), !GetParam().Encendidas.at(i)) << i;
    for (QLabel* l : {on.at(i), off.at(i)}) EXPECT_EQ(l->pos(), QPoint(i * 102, 4)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Paginas, PestanasTest,
                         ::testing::Values(TCasoPestanas{0, {true, false, false}},
                                           TCasoPestanas{2, {false, false, true}},
                                           TCasoPestanas{-1, {false, false, false}}),
                         [](const auto& i) { return "Actual" + std::to_string(i.param.Actual + 1); });

TEST(PestanaTest, UnaPestanaApagadaPideSuPagina) {
  QWidget tiras;
  QList<QLabel*> on, off;
  QList<int> pedidas;
  CrearPestanas(&tiras, {QStringLiteral("Uno"), QStringLiteral("Dos")}, 80, [&](int n) { pedidas << n; }, on, off);
  tiras.show();
  ColocarPestanas(on, off, 0);
  EXPECT_EQ(on.at(1)->objectName(), QStringLiteral("Pestana1ON"));
  EXPECT_EQ(off.at(1)->objectName(), QStringLiteral("Pestana1OFF"));
  EXPECT_EQ(off.at(1)->text(), QStringLiteral("Dos"));
  QTest::mouseClick(off.at(1), Qt::LeftButton);
  QTest::mouseClick(on.at(0), Qt::LeftButton);
  EXPECT_EQ(pedidas, QList<int>{1});
}

}  // namespace

// The windows Qt draws for the program speak Spanish: its own translations
// (the file chooser's "Carpeta", the standard buttons) and the Spanish
// month names of the calendars and file dates.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "controls/IdiomaVentanas.h"
#include "controls/MensajesVentana.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

class IdiomaVentanas : public ::testing::Test {
 protected:
  void TearDown() override { QLocale::setDefault(anterior); }
  QLocale anterior;
};

TEST_F(IdiomaVentanas, LasVentanasDeQtHablanEspanol) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(IdiomaVentanasQt());
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Folder"), QStringLiteral("Carpeta"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
  EXPECT_EQ(QLocale().monthName(1), QStringLiteral("enero"));
  EXPECT_EQ(QLocale().standaloneMonthName(12), QStringLiteral("diciembre"));
  // A second call keeps one translator and the same answers.
  EXPECT_TRUE(IdiomaVentanasQt());
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Folder"), QStringLiteral("Carpeta"));
}

TEST_F(IdiomaVentanas, LasVentanasDelProgramaLoInstalanYElFormatoPropioSigue) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  InstalarMensajesVentana();
  EXPECT_EQ(QLocale().language(), QLocale::Spanish);
  EXPECT_EQ(FormatoRegional().SeparadorDecimal, QLatin1Char(','));
  EXPECT_EQ(FormatoRegional().SeparadorMiles, QLatin1Char('.'));
}

}  // namespace

// The band engine's measure of texts: whatever way it takes (by pieces or
// whole, kept or fresh), a width is the font's own measure of the text.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "platform/report/InformeBandas.h"
#include "platform/report/MotorBandas.h"

namespace {

QFont Fuente(const QString& Nombre, double Puntos, bool Negrita, bool Cursiva) {
  QFont f(Nombre);
  f.setPixelSize(qMax(1, qRound(Puntos * kUnidadesPulgada / 72.0)));
  f.setBold(Negrita);
  f.setItalic(Cursiva);
  return f;
}

TEST(MotorBandas, ElAnchoDeUnTextoEsElDeSuFuente) {
  struct TFuente {
    const char* Nombre;
    double Puntos;
    bool Negrita, Cursiva;
  };
  const TFuente fuentes[] = {{"Liberation Sans", 8, false, false}, {"Arial", 7.5, true, false},
                             {"DejaVu Sans", 10, false, true},      {"Courier New", 9, false, false},
                             {"Times New Roman", 12, true, true}};
  // Kerning pairs (AV, To, Wa, LT, yo), ligatures (fi, ffi, fl), digits and
  // amounts, accents, spaces at the ends, a tab, characters beyond Latin-1
  // and a text that holds a pair met earlier in another.
  const QStringList textos = {
      QStringLiteral("AVATAR"),          QStringLiteral("Total (3 registros)"), QStringLiteral("Wally LTyo"),
      QStringLiteral("oficina fiel ffi"), QStringLiteral("4300000001"),          QStringLiteral("1.234.567,89"),
      QStringLiteral("-0,05"),            QStringLiteral("Ñandú, café, pingüino"), QStringLiteral("  dos  "),
      QStringLiteral("a\tb"),             QStringLiteral("€ 12,00"),             QStringLiteral("Página 12"),
      QStringLiteral("TOTAL AV. 7"),      QString(),                             QStringLiteral("ΩЖ ﬁ"),
      QStringLiteral("1/2 «x» ¿y?"),      QStringLiteral("31/12/2015")};
  for (const TFuente& f : fuentes) {
    const QFontMetricsF metricas(Fuente(QString::fromLatin1(f.Nombre), f.Puntos, f.Negrita, f.Cursiva));
    for (int vuelta = 0; vuelta < 2; ++vuelta)
      for (const QString& t : textos)
        EXPECT_EQ(AnchoTextoReport(QString::fromLatin1(f.Nombre), f.Puntos, f.Negrita, f.Cursiva, t),
                  metricas.horizontalAdvance(t))
            << f.Nombre << " " << f.Puntos << " \"" << qPrintable(t) << "\" vuelta " << vuelta;
  }
}

}  // namespace

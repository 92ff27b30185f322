#include <gtest/gtest.h>

#include <QSet>

#include "data/ClaveEmpresa.h"

namespace {

const QString Simbolos = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

class ClaveIdaVuelta : public ::testing::TestWithParam<const char*> {};

TEST_P(ClaveIdaVuelta, DecodificarDevuelveElTexto) {
  const QString texto = QString::fromLatin1(GetParam());
  const QString codificada = CodificarClave(texto);
  EXPECT_EQ(codificada.size(), texto.size());
  for (const QChar c : codificada) EXPECT_TRUE(Simbolos.contains(c)) << codificada.toStdString();
  EXPECT_EQ(DecodificarClave(codificada), texto);
}

INSTANTIATE_TEST_SUITE_P(ClaveEmpresa, ClaveIdaVuelta,
                         ::testing::Values("", "A", "ABC", "Z9", "CLAVE1", "0000000", "9999",
                                           // Longer than the alphabet: the shift wraps round.
                                           "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD",
                                           "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"));

TEST(ClaveEmpresa, CadaSimboloDeUnaLetraIdaYVuelta) {
  for (int posicion = 0; posicion < 40; ++posicion)
    for (const QChar c : Simbolos) {
      const QString texto = QString(posicion, QLatin1Char('A')) + c;
      EXPECT_EQ(DecodificarClave(CodificarClave(texto)), texto);
    }
}

TEST(ClaveEmpresa, LaMismaLetraSeCodificaDistintoSegunLaPosicion) {
  const QString codificada = CodificarClave(QStringLiteral("AAAA"));
  EXPECT_EQ(QSet<QChar>(codificada.begin(), codificada.end()).size(), 4);
  EXPECT_NE(codificada, QStringLiteral("AAAA"));
}

TEST(ClaveEmpresa, FueraDelAlfabetoDecodificaComoNueve) {
  // Outside symbols count as number 0: they come back as "9".
  EXPECT_EQ(DecodificarClave(CodificarClave(QStringLiteral("abc"))), QStringLiteral("999"));
  EXPECT_EQ(DecodificarClave(CodificarClave(QStringLiteral("A b"))), QStringLiteral("A99"));
}

TEST(ClaveEmpresa, TablaFijaDelFormatoGuardado) {
  // A password saved by an earlier version must still decode: the table is
  // part of the stored format.
  EXPECT_EQ(CodificarClave(QStringLiteral("ABC")), QStringLiteral("R3X"));
  EXPECT_EQ(DecodificarClave(QStringLiteral("R3X")), QStringLiteral("ABC"));
}

}  // namespace

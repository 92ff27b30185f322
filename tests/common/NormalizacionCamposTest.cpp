// Fixed-width fields, checked as the ISO-8859-1 bytes written to the files.

#include <gtest/gtest.h>

#include "common/CodigosPagina.h"
#include "common/Errores.h"
#include "common/NormalizacionCampos.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

struct TCasoCampo {
  const char* texto;  // UTF-8
  int tipo;
  int ancho;
  QByteArray bytes;  // ISO-8859-1
};

QByteArray latin1(const QString& texto) {
  int perdidos = -1;
  const QByteArray bytes = CodificarTexto(texto, TCodigoPagina::Iso88591, &perdidos);
  EXPECT_EQ(perdidos, 0) << texto.toStdString();
  return bytes;
}

}  // namespace

TEST(NormalizacionCampos, TextoPorTipo) {
  const TCasoCampo casos[] = {
      {"x-1234567 l", 2, 0, "X1234567L"},
      {"x-1234567 l", 2, 12, "X1234567L   "},
      {"12", 3, 5, "00012"},
      {"1a2", 3, 5, "00012"},
      {"1234567", 3, 5, "12345"},
      {"  Peña   Grande", 7, 12, "PE\xD1""A GRANDE "},
      {"  Peña   Grande", 14, 0, "  PE\xD1""A   GRANDE"},  // kind 14 keeps the blanks
      {"o'donnell, ç.", 6, 0, "O'DONNELL, \xC7."},
      {"50% a&b/c_d:e;", 7, 0, "50% A&B/C_D:E;"},
      {"árbol ñandú", 15, 0, "arbol nandu"},
      {"ÁRBOL Ñ", 15, 9, "ARBOL N  "},
      {"12.34", 11, 8, "12.34"},
      {"12.345,67", 11, 3, "12."},
      {"José", 0, 3, "JOS"},
      {"*p*", 12, 12, "**          "},
      {"s-n p", 12, 0, "- "},
      {"ñç", 1, 0, "\xD1\xC7"},
      {"éá", 10, 0, "\xE9" "a"},  // é is kept as it is, á as its plain letter
      {"abc", 17, 4, "    "},
      {"abc", 17, 0, ""},
      // Kind 16, the names of the informative returns, keeps the digits.
      {"Comunidad  Peñalba 12", 16, 0, "COMUNIDAD PE\xD1""ALBA 12"},
      {"Comunidad Peñalba 12", 6, 0, "COMUNIDAD PE\xD1""ALBA"},
      {"Irmãos & Çelik, 2ª fase", 16, 0, "IRMAOS \xC7""ELIK, 2 FASE"},
      {"a,b.c:d;e*f", 4, 0, "AB.C:D;E*F"},
      {"a,b1", 5, 6, "00A,B1"},
      {"-1.234,5€", 8, 0, "-1234,5"},
      {"-1.234,5", 9, 0, "-1234,5"},
      {"tab\there~", 13, 0, "tabhere~"},
      {"\xC2\x80\xC2\x87", 1, 0, "\x80\x87"},  // code points 128 and 135
      {"\xC2\x82\xC2\x90\xC2\xA0\xC2\xA5\xC2\xB5\xC3\x96\xC3\xA0\xC2\x81", 10, 0,
       "\x82\x90\xA0\xA5\xB5\xD6\xE0"},
      // Accented vowels become plain capitals where the kind upper-cases.
      {"Álvaro", 6, 0, "ALVARO"},
      {"García Muñoz", 7, 0, "GARCIA MU\xD1OZ"},
      {"Pérez Ibáñez, Ángel", 0, 0, "PEREZ IBANEZ, ANGEL"},  // no Ñ in kind 0: its plain N
      {"àèìòù äëïöü ÄËÏÖÜ", 2, 0, "AEIOUAEIOUAEIOU"},
      {"Müller Çelik", 1, 0, "MULLER \xC7""ELIK"},
      {"Logroño, Çelik", 1, 0, "LOGRO\xD1O, \xC7""ELIK"},
      // Every accented letter folds, none is dropped.
      {"Irmãos Conceição", 6, 0, "IRMAOS CONCEI\xC7""AO"},
      {"âêîôû ãõ åø ý", 7, 0, "AEIOU AO AO Y"},
      {"Irmãos", 15, 0, "Irmaos"},
      {"Hauptstraße", 1, 0, "HAUPTSTRASSE"},
      {"Vidal i Barraquer´", 6, 0, "VIDAL I BARRAQUER\xB4"},
      {"Œuvre", 7, 0, "OEUVRE"},  // beyond 255: never kept as it is, written by its letters
  };
  for (const TCasoCampo& c : casos) {
    const QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(latin1(NormalizarTexto(texto, c.tipo, c.ancho)), c.bytes)
        << "tipo " << c.tipo << " ancho " << c.ancho << ": " << c.texto;
  }
}

// Every letter of ISO-8859-1 comes out as its plain capitals in every kind
// that upper-cases (never dropped), and as its plain letter in kind 15;
// Ñ and Ç stay where the kind keeps them and are N and C elsewhere.
TEST(NormalizacionCampos, CadaLetraAcentuadaSePliega) {
  for (char16_t c = 0xC0; c <= 0xFF; ++c) {
    if (c == 0xD7 || c == 0xF7) continue;  // ×, ÷: no letters
    const QString letra(QChar{c});
    const bool enie = c == 0xD1 || c == 0xF1, cedilla = c == 0xC7 || c == 0xE7;
    const bool dos = c == 0xC6 || c == 0xE6 || c == 0xDE || c == 0xFE || c == 0xDF;  // Æ AE, Þ TH, ß SS
    for (int tipo : {0, 1, 2, 4, 5, 6, 7, 14, 16}) {
      const QString r = NormalizarTexto(letra, tipo, 0);
      EXPECT_TRUE(LetrasSinCabida(letra, tipo).isEmpty()) << int(c) << " tipo " << tipo;
      if (enie || cedilla) {
        const bool guarda = tipo == 1 || tipo == 6 || tipo == 7 || tipo == 14 || tipo == 16;
        EXPECT_EQ(r, guarda ? QString(QChar(enie ? 0xD1 : 0xC7)) : QString(enie ? "N" : "C"))
            << int(c) << " tipo " << tipo;
        continue;
      }
      ASSERT_EQ(r.size(), dos ? 2 : 1) << int(c) << " tipo " << tipo;
      for (QChar l : r)
        EXPECT_TRUE(l >= QLatin1Char('A') && l <= QLatin1Char('Z')) << int(c) << " tipo " << tipo;
    }
    if (c == 0xC6 || c == 0xE6 || c == 0xD0 || c == 0xF0 || c == 0xDE || c == 0xFE) continue;  // kept by kind 15
    const QString quince = NormalizarTexto(letra, 15, 0);
    ASSERT_EQ(quince.size(), c == 0xDF ? 2 : 1) << int(c);
    EXPECT_LT(quince.at(0).unicode(), 128) << int(c);
  }
}

// Letters beyond ISO-8859-1 are written with their plain letters, through
// their decomposition or, for those that have none, the table of their
// letters: no letter of a Polish, Czech, Danish, French or Turkish name is
// dropped.
struct TCasoPliegue {
  const char* texto;  // UTF-8
  int tipo;
  const char* escrito;  // UTF-8
};

class PliegueLetras : public testing::TestWithParam<TCasoPliegue> {};

TEST_P(PliegueLetras, CadaLetraSeEscribePlegada) {
  const QString texto = QString::fromUtf8(GetParam().texto);
  EXPECT_EQ(NormalizarTexto(texto, GetParam().tipo, 0), QString::fromUtf8(GetParam().escrito));
  EXPECT_TRUE(LetrasSinCabida(texto, GetParam().tipo).isEmpty());
  EXPECT_FALSE(QuedaEnBlanco(texto, GetParam().tipo));
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, PliegueLetras,
    testing::Values(TCasoPliegue{"Łódź", 16, "LODZ"}, TCasoPliegue{"Dvořák", 16, "DVORAK"},
                    TCasoPliegue{"Ærø", 16, "AERO"}, TCasoPliegue{"Œuvre", 16, "OEUVRE"},
                    TCasoPliegue{"Ayşe", 16, "AYSE"}, TCasoPliegue{"Ayşe Dvořák", 1, "AYSE DVORAK"},
                    TCasoPliegue{"Łódzkie Zakłady Włókiennicze Sp. z o.o.", 16,
                                 "LODZKIE ZAKLADY WLOKIENNICZE SP. Z O.O."},
                    TCasoPliegue{"Škoda Dvořák s.r.o.", 16, "SKODA DVORAK S.R.O."},
                    TCasoPliegue{"Ærø Smørrebrød ApS", 16, "AERO SMORREBROD APS"},
                    // What the kind drops that is no letter (€) stays dropped.
                    TCasoPliegue{"Łukasz Wałęsa & Dvořák \"Œuvre\" 5€", 1, "LUKASZ WALESA & DVORAK \"OEUVRE\" 5"},
                    TCasoPliegue{"Đorđe Ħal Þór Ĳssel ıç ŀl Straße", 7, "DORDE HAL THOR IJSSEL I\u00C7 LL STRASSE"},
                    TCasoPliegue{"Núñez Ørsted", 0, "NUNEZ ORSTED"},
                    TCasoPliegue{"ŁÓDŹ-1", 2, "LODZ1"},
                    TCasoPliegue{"Łódź Ærø", 15, "Lodz \u00C6ro"},  // kind 15 keeps Æ as it is
                    TCasoPliegue{"Łódź Żéro", 13, "Lodz Z\u00E9ro"},  // kind 13 keeps é as it is
                    TCasoPliegue{"Œuvre", 10, "OEuvre"}));

// A name pasted in decomposed form (the letter, then its combining mark)
// is written as the same name typed precomposed: Ñ and Ç stay where the
// kind keeps them and fold to N and C where it does not; no mark is lost
// from a letter the kind keeps accented.
struct TCasoDescompuesto {
  const char* descompuesto;  // UTF-8, letters followed by combining marks
  const char* compuesto;     // UTF-8, the same name precomposed
  int tipo;
  QByteArray bytes;  // ISO-8859-1
};

class TextoDescompuesto : public testing::TestWithParam<TCasoDescompuesto> {};

TEST_P(TextoDescompuesto, SeEscribeComoElCompuesto) {
  const TCasoDescompuesto& c = GetParam();
  const QString descompuesto = QString::fromUtf8(c.descompuesto);
  ASSERT_NE(descompuesto, QString::fromUtf8(c.compuesto));
  EXPECT_EQ(latin1(NormalizarTexto(descompuesto, c.tipo, 0)), c.bytes) << c.compuesto << " tipo " << c.tipo;
  EXPECT_EQ(NormalizarTexto(descompuesto, c.tipo, 0), NormalizarTexto(QString::fromUtf8(c.compuesto), c.tipo, 0));
  EXPECT_EQ(LetrasSinCabida(descompuesto, c.tipo), QString());
}

// "n" + U+0303 is ñ, "c" + U+0327 is ç, "e" + U+0301 is é.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDescompuesto,
    testing::Values(
        // Kinds that keep Ñ and Ç.
        TCasoDescompuesto{"Iban\xCC\x83""ez", "Ibañez", 16, "IBA\xD1""EZ"},
        TCasoDescompuesto{"IBAN\xCC\x83""EZ", "IBAÑEZ", 16, "IBA\xD1""EZ"},
        TCasoDescompuesto{"Llorenc\xCC\xA7", "Llorenç", 16, "LLOREN\xC7"},
        TCasoDescompuesto{"Iban\xCC\x83""ez Llorenc\xCC\xA7", "Ibañez Llorenç", 1, "IBA\xD1""EZ LLOREN\xC7"},
        TCasoDescompuesto{"Iban\xCC\x83""ez Llorenc\xCC\xA7", "Ibañez Llorenç", 6, "IBA\xD1""EZ LLOREN\xC7"},
        TCasoDescompuesto{"Iban\xCC\x83""ez Llorenc\xCC\xA7", "Ibañez Llorenç", 7, "IBA\xD1""EZ LLOREN\xC7"},
        TCasoDescompuesto{"Iban\xCC\x83""ez Llorenc\xCC\xA7", "Ibañez Llorenç", 14, "IBA\xD1""EZ LLOREN\xC7"},
        TCasoDescompuesto{"Pe\xCC\x81rez Iban\xCC\x83""ez", "Pérez Ibañez", 16, "PEREZ IBA\xD1""EZ"},
        // Kind 13 keeps é as it is.
        TCasoDescompuesto{"Pe\xCC\x81rez", "Pérez", 13, "P\xE9rez"},
        // Kinds that fold them.
        TCasoDescompuesto{"Iban\xCC\x83""ez Llorenc\xCC\xA7", "Ibañez Llorenç", 0, "IBANEZ LLORENC"},
        TCasoDescompuesto{"Iban\xCC\x83""ez Llorenc\xCC\xA7", "Ibañez Llorenç", 2, "IBANEZLLORENC"},
        TCasoDescompuesto{"Iban\xCC\x83""ez Llorenc\xCC\xA7", "Ibañez Llorenç", 15, "Ibanez Llorenc"}));

// A letter of another alphabet has no place in any kind: it is left out of
// the text, and named, once, to the writer that refuses the name.
struct TCasoPerdida {
  const char* texto;
  int tipo;
  const char* escrito;
  const char* perdidas;
};

class LetrasPerdidas : public testing::TestWithParam<TCasoPerdida> {};

TEST_P(LetrasPerdidas, SeNombranLasQueNoCaben) {
  const QString texto = QString::fromUtf8(GetParam().texto);
  EXPECT_EQ(NormalizarTexto(texto, GetParam().tipo, 0), QString::fromUtf8(GetParam().escrito));
  EXPECT_EQ(LetrasSinCabida(texto, GetParam().tipo), QString::fromUtf8(GetParam().perdidas));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LetrasPerdidas,
    testing::Values(TCasoPerdida{"Σοφία Łódź Σ", 16, "LODZ", "Σοφία"}, TCasoPerdida{"Ωmega", 1, "MEGA", "Ω"},
                    TCasoPerdida{"Иван", 2, "", "Иван"}, TCasoPerdida{"\xF0\x9D\x90\x80" "bc", 16, "BC", "\xF0\x9D\x90\x80"},
                    // The ordinal marks are no letters; kinds without letters lose none.
                    TCasoPerdida{"2ª fase, Nº 3", 16, "2 FASE, N 3", ""}, TCasoPerdida{"Иван 12", 3, "12", ""},
                    TCasoPerdida{"ÑP*", 12, "P*", ""}));

TEST(NormalizacionCampos, UnNombreQueQuedaEnBlanco) {
  EXPECT_TRUE(QuedaEnBlanco(QString::fromUtf8("5€"), 6));
  EXPECT_TRUE(QuedaEnBlanco(QString::fromUtf8(" € "), 1));
  EXPECT_FALSE(QuedaEnBlanco(QString::fromUtf8("5€"), 16));  // the digit stays
  EXPECT_FALSE(QuedaEnBlanco(QStringLiteral("   "), 6));     // nothing was there
  EXPECT_FALSE(QuedaEnBlanco(QStringLiteral("-"), 2));       // a code, not a name
  EXPECT_FALSE(QuedaEnBlanco(QString::fromUtf8("Œ"), 0));
}

TEST(NormalizacionCampos, Importes) {
  EXPECT_EQ(latin1(NormalizarImporte(15, 2, 'N', -1234.56)), "N0000000000123456");
  EXPECT_EQ(latin1(NormalizarImporte(15, 2, 'N', 1234.56)), "00000000000123456");
  EXPECT_EQ(latin1(NormalizarImporte(15, 2, 'N', -0.40)), "N0000000000000040");
  EXPECT_EQ(latin1(NormalizarImporte(15, 2, 'N', 1e15)), "100000000000000000");  // not cut
  EXPECT_EQ(latin1(NormalizarImporte(5, 0, '-', -42.4)), "-0042");
  EXPECT_EQ(latin1(NormalizarImporte(3, 2, 'N', 0.999)), "00100");
  // Half a cent rounds up on the amount as written.
  EXPECT_EQ(latin1(NormalizarImporte(5, 2, 'N', 1.005)), "0000101");
  EXPECT_EQ(latin1(NormalizarImporte(5, 2, 'N', -1.005)), "N000101");
  EXPECT_EQ(latin1(NormalizarImporte(13, 2, 'N', 82803078317.305)), "008280307831731");
  EXPECT_EQ(latin1(NormalizarImporteSigno(13, 2, ' ', '-', 50)), " 00000000005000");
  EXPECT_EQ(latin1(NormalizarImporteSigno(13, 2, ' ', '-', -7.5)), "-00000000000750");
  EXPECT_EQ(latin1(NormalizarImporteSigno(5, 0, '+', '-', -42)), "-0042");
  EXPECT_EQ(latin1(NormalizarImporteSigno(5, 0, '+', '-', 0)), "+0000");
  EXPECT_EQ(latin1(NormalizarImporteDecimales(1, 5, 1.23456789)), "123456");
  EXPECT_EQ(latin1(NormalizarImporteDecimales(1, 5, 2)), "200000");
  EXPECT_EQ(latin1(NormalizarImporteDecimales(3, 2, 1.5)), "00150");
  EXPECT_EQ(latin1(NormalizarImporteDecimales(1, 5, 0.999999)), "099999");
  EXPECT_EQ(latin1(NormalizarImporteDecimales(1, 5, 0.00005)), "000005");
}

// The sign is that of the amount written to the cent: a negative amount
// that rounds to zero is a plain zero, never "N" followed by zeros.
TEST(NormalizacionCampos, NegativoQueRedondeaACeroSinSigno) {
  EXPECT_EQ(latin1(NormalizarImporte(11, 2, 'N', -0.004)), "0000000000000");
  EXPECT_EQ(latin1(NormalizarImporte(11, 2, 'N', -0.005)), "N000000000001");
  EXPECT_EQ(latin1(NormalizarImporteSigno(10, 2, '0', 'N', -0.004)), "000000000000");
  EXPECT_EQ(latin1(NormalizarImporteSigno(10, 2, '0', 'N', -0.005)), "N00000000001");
}

TEST(NormalizacionCampos, TextoAImporte) {
  EXPECT_DOUBLE_EQ(TextoAImporte("1.234,56"), 1234.56);
  EXPECT_DOUBLE_EQ(TextoAImporte(""), 0.0);
  EXPECT_DOUBLE_EQ(TextoAImporte("   "), 0.0);
  EXPECT_DOUBLE_EQ(TextoAImporte("-12,5"), -12.5);
  EXPECT_DOUBLE_EQ(TextoAImporte(" 7 "), 7.0);
  EXPECT_DOUBLE_EQ(TextoAImporte("1234.56"), 123456.0);  // the point is dropped
  EXPECT_THROW(TextoAImporte("1,2,3"), ErrorConversion);
  EXPECT_THROW(TextoAImporte("12-3"), ErrorConversion);
  EXPECT_THROW(TextoAImporte("-"), ErrorConversion);
}

TEST(CodigosPagina, Windows1252YCuenta) {
  int perdidos = -1;
  const QString texto = QString::fromUtf8("€ Ñ “x” Œ ĳ");
  EXPECT_EQ(CodificarTexto(texto, TCodigoPagina::Windows1252, &perdidos),
            QByteArray("\x80 \xD1 \x93x\x94 \x8C ?"));
  EXPECT_EQ(perdidos, 1);
  EXPECT_EQ(CodificarTexto(texto, TCodigoPagina::Iso88591, &perdidos),
            QByteArray("? \xD1 ?x? ? ?"));
  EXPECT_EQ(perdidos, 5);
  // C1 control characters are ISO-8859-1 bytes but not Windows-1252 ones.
  EXPECT_EQ(CodificarTexto(QString(QChar(0x81)), TCodigoPagina::Windows1252, &perdidos), "?");
  EXPECT_EQ(perdidos, 1);
  EXPECT_EQ(DecodificarTexto("\x80\xD1\x81", TCodigoPagina::Windows1252),
            QString::fromUtf8("€Ñ\xEF\xBF\xBD"));
  EXPECT_EQ(DecodificarTexto("\x80\xD1", TCodigoPagina::Iso88591), QString(QChar(0x80)) + QChar(0xD1));
}

// The DOS page of the AEB books: Ñ is 165, ñ 164, Ç 128; a character it
// lacks is counted.
TEST(CodigosPagina, Ibm850DeLosCuadernosAEB) {
  int perdidos = -1;
  EXPECT_EQ(CodificarTexto(QString::fromUtf8("MUÑOZ ñ Ç Á € A1"), TCodigoPagina::Ibm850, &perdidos),
            QByteArray("MU\xA5OZ \xA4 \x80 \xB5 ? A1"));
  EXPECT_EQ(perdidos, 1);
  EXPECT_EQ(DecodificarTexto("\xA5\xA4\x80\xB5 ", TCodigoPagina::Ibm850), QString::fromUtf8("ÑñÇÁ "));
}

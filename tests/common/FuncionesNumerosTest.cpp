// Numbers to text and back, rounding and amounts in words.

#include <QLocale>
#include <clocale>
#include <cmath>
#include <iomanip>
#include <gtest/gtest.h>

#include "common/FuncionesNumeros.h"
#include "platform/rtl/FormatoRegional.h"

TEST(FuncionesNumeros, EnteroYTexto) {
  EXPECT_EQ(EnteroATexto(7, 3), "007");
  EXPECT_EQ(EnteroATexto(12345, 3), "123");  // cut from the left end
  // Width 0 means no width at all, so nothing is cut.
  EXPECT_EQ(EnteroATexto(5, 0), "5");
  // The zeros are put before the finished text, whose minus sign counts as one of its characters:
  // "-5" needs one more to reach 3.
  EXPECT_EQ(EnteroATexto(-5, 3), "0-5");
  struct Caso { const char* texto; qint64 valor; };
  // Blanks around the number are dropped, but one inside it spoils the whole text. Twenty nines do
  // not fit in a qint64 and give 0, just like a text that is no number.
  for (const Caso& c : {Caso{"", 0}, Caso{"12a", 0}, Caso{"-42", -42}, Caso{" 17 ", 17},
                        Caso{"1 2", 0}, Caso{"99999999999999999999", 0}, Caso{"+8", 8}}) {
    EXPECT_EQ(TextoAEntero(c.texto), c.valor) << c.texto;
  }
}

TEST(FuncionesNumeros, TextoAReal) {
  EXPECT_DOUBLE_EQ(TextoAReal("1234,5"), 1234.5);
  EXPECT_DOUBLE_EQ(TextoAReal("-0,25"), -0.25);
  EXPECT_DOUBLE_EQ(TextoAReal("1.5"), 0.0);  // the point is not the program's separator
  EXPECT_DOUBLE_EQ(TextoAReal("1.234,5"), 0.0);
  EXPECT_DOUBLE_EQ(TextoAReal("abc"), 0.0);
  EXPECT_DOUBLE_EQ(TextoAReal(""), 0.0);
  // DecimalXSAReal takes the point as its separator and refuses the comma, the reverse of what
  // TextoAReal does with the program's comma format.
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12.75"), 12.75);
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12,75"), 0.0);
  EXPECT_DOUBLE_EQ(DecimalXSAReal(QString()), 0.0);
  // The separator is shared state that TextoAReal looks up when it is called: the same "1.5" that
  // gave 0 above now reads as 1.5.
  FormatoRegional().SeparadorDecimal = QLatin1Char('.');
  EXPECT_DOUBLE_EQ(TextoAReal("1.5"), 1.5);
}

struct TCasoRedondeo {
  int decimales;
  double valor;
  double esperado;  // the decimal result, as the compiler reads its text
};

class RedondearSobreElDecimal : public ::testing::TestWithParam<TCasoRedondeo> {};

TEST_P(RedondearSobreElDecimal, MitadesLejosDelCero) {
  const TCasoRedondeo& c = GetParam();
  const double r = Redondear(c.decimales, c.valor);
  // The comparison is exact on purpose: EXPECT_DOUBLE_EQ would let through a result a few bits
  // away from the double nearest to the decimal text.
  EXPECT_EQ(r, c.esperado) << std::setprecision(17) << c.valor;
  // -0.0 == 0.0 holds, so the check above cannot see a negative zero. -0.004 to two decimals has
  // to come out as plain 0, and only the sign bit tells.
  EXPECT_FALSE(std::signbit(r) && r == 0.0) << "-0 for " << c.valor;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RedondearSobreElDecimal,
    ::testing::Values(TCasoRedondeo{0, 2.5, 3}, TCasoRedondeo{0, -2.5, -3},
                      TCasoRedondeo{2, 1.005, 1.01}, TCasoRedondeo{2, 1.015, 1.02},
                      TCasoRedondeo{2, 5.015, 5.02}, TCasoRedondeo{2, 0.285, 0.29},
                      TCasoRedondeo{2, -1.005, -1.01}, TCasoRedondeo{2, 10.075, 10.08},
                      TCasoRedondeo{2, 1.2349, 1.23}, TCasoRedondeo{2, 1.0049, 1.0},
                      TCasoRedondeo{1, -0.04, 0.0}, TCasoRedondeo{2, -0.004, 0.0},
                      TCasoRedondeo{2, -0.005, -0.01}, TCasoRedondeo{3, 5.0, 5.0},
                      TCasoRedondeo{3, 2.0005, 2.001}, TCasoRedondeo{0, 0.49999999999999994, 0},
                      TCasoRedondeo{2, 0.1 + 0.2, 0.3}, TCasoRedondeo{2, 82803078317.305, 82803078317.31},
                      TCasoRedondeo{2, -82803078317.305, -82803078317.31},
                      TCasoRedondeo{2, 9999999999999.993, 9999999999999.99},
                      TCasoRedondeo{2, 9999999999999.995, 1e13}, TCasoRedondeo{2, 1e20, 1e20},
                      TCasoRedondeo{2, 1e-300, 0.0}, TCasoRedondeo{2, 0.0, 0.0}));

// Amounts of every size up to 10^13 written with a third decimal 4, 5 or 6:
// the expected value is worked out on the digits of the text.
TEST(FuncionesNumeros, RedondearAlCentimoSobreElTexto) {
  // A fixed start value makes every run draw the same amounts, so a failure can be repeated.
  quint64 semilla = 20240101;
  int errores = 0;
  for (int vuelta = 0; vuelta < 20000 && errores < 10; ++vuelta) {
    // Unsigned arithmetic wraps modulo 2^64, which this generator relies on. The low bits of such
    // a sequence repeat soon, so the draw below shifts them out before taking the remainder.
    semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
    // Cents of 1 to 15 digits, spread over every magnitude.
    const int cifras = 1 + vuelta % 15;
    quint64 tope = 1;
    for (int i = 0; i < cifras; ++i) tope *= 10;
    const quint64 centimos = (semilla >> 11) % tope;
    const int tercera = 4 + vuelta % 3;
    // Writes cents as decimal text from integers alone, so no rounding slips into the test data:
    // 1205 with a third digit 5 gives "12.055", and -1 leaves the third digit out. The two-digit
    // padding keeps 1205 from becoming "12.5".
    auto texto = [](quint64 c, int mas) {
      return QString::number(c / 100) + QLatin1Char('.') +
             QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0')) +
             (mas >= 0 ? QString::number(mas) : QString());
    };
    // Above 2^43 a double no longer tells the thousandths apart: only halves
    // and more are asked there.
    const double valor = texto(centimos, tercera).toDouble();
    if (tercera == 4 && valor >= 8.7e12) continue;
    // The rounding is done on the integer: 1234 cents with a third digit 5 become 1235, read back
    // as 12.35, while a 4 leaves them at 1234.
    const double esperado = texto(centimos + (tercera >= 5 ? 1 : 0), -1).toDouble();
    // Halves go away from zero, so a negative amount must give the exact mirror of the positive
    // one.
    for (double signo : {1.0, -1.0}) {
      if (Redondear(2, signo * valor) != signo * esperado) {
        ++errores;
        ADD_FAILURE() << texto(centimos, tercera).toStdString() << " gives " << std::setprecision(17)
                      << Redondear(2, signo * valor);
      }
    }
  }
}

TEST(FuncionesNumeros, RedondearArriba) {
  struct Caso { double valor; int esperado; };
  // Up means towards plus infinity, not away from zero: 2.1 gives 3, but -0.5 gives 0. Whole
  // values stay as they are.
  for (const Caso& c : {Caso{2.1, 3}, Caso{2, 2}, Caso{0.3, 1}, Caso{0, 0}, Caso{-0.5, 0},
                        Caso{-1, -1}}) {
    EXPECT_EQ(RedondearArriba(c.valor), c.esperado) << c.valor;
  }
}

TEST(FuncionesNumeros, DescomponerImporte) {
  struct Caso { double importe; qint64 entero; int centimos; };
  // The amount is rounded to cents before it is split. 0.29 * 100 is 28.999999999999996 in
  // doubles, so plain cutting would lose a cent; 0.999 carries over into 1 and 0. The sign stays
  // with the whole part, and the cents of -1234.56 are 56. An amount too large for qint64 stops at
  // its highest value, with 0 cents.
  for (const Caso& c : {Caso{1.15, 1, 15}, Caso{0.29, 0, 29}, Caso{8.7, 8, 70},
                        Caso{-1234.56, -1234, 56}, Caso{0.999, 1, 0}, Caso{1.005, 1, 1},
                        Caso{-1.005, -1, 1}, Caso{0, 0, 0}, Caso{123456789.99, 123456789, 99},
                        Caso{82803078317.305, 82803078317, 31},
                        Caso{9999999999999.99, 9999999999999, 99}, Caso{1e300, 0x7fffffffffffffff, 0}}) {
    const TPartesImporte p = DescomponerImporte(c.importe);
    EXPECT_EQ(p.Entero, c.entero) << c.importe;
    EXPECT_EQ(p.Centimos, c.centimos) << c.importe;
  }
}

struct TCasoFormato {
  // 99 asks for as many decimals as the value has, up to five, with no trailing zeros.
  int decimales;
  // An empty text means the program's own comma, "0" means no separator at all (12.5 gives
  // "1250"), and another character is used as it stands.
  const char* separador;
  bool agrupar;
  // Least number of digits in the whole part, filled with zeros: width 4 turns 12,5 into "0012,5".
  int ancho;
  double valor;
  const char* esperado;
};

TEST(FuncionesNumeros, FormatearNumero) {
  // Decimals are cut, but from the value taken to 15 significant digits. 0.1 + 0.7 is stored as
  // 0.7999999999999999, and cutting that directly would write 0,79. A minus sign disappears when
  // no digit other than zero is left: -1e-7 gives "0", while -0.00005 keeps its sign.
  const TCasoFormato casos[] = {
      {2, "0", false, 0, 12.5, "1250"},
      {1, "", false, 4, 12.5, "0012,5"},
      {2, "", true, 0, 1234.5, "1.234,50"},
      {2, "", true, 0, 0.129, "0,12"},  // cut, not rounded
      {2, "", true, 0, -1234.5, "-1.234,50"},
      {2, "", true, 0, 0.1 + 0.7, "0,80"},  // 15 significant digits
      // Every cent up to 10^13, and never an exponent.
      {2, "", true, 0, 123456789012.34, "123.456.789.012,34"},
      {2, "", false, 0, 9999999999999.99, "9999999999999,99"},
      {2, "", true, 0, -1234567890.12, "-1.234.567.890,12"},
      {2, "", true, 0, 1e15, "1.000.000.000.000.000,00"},
      {99, "", true, 0, 1e20, "100.000.000.000.000.000.000"},
      {2, "", true, 0, 1e-7, "0,00"},
      {99, "", true, 0, -1e-7, "0"},
      {0, "", true, 0, 1234567.9, "1.234.567"},
      {3, "#", false, 0, 1.5, "1#500"},
      {99, "", true, 0, 1234567.5, "1.234.567,5"},
      {99, "", true, 0, 1.23456789, "1,23456"},  // at most five decimals
      {99, "", true, 0, 300, "300"},
      {2, "", true, 0, 123456, "123.456,00"},
      {2, "", true, 0, -0.0, "0,00"},
      // Fixed notation down to 0.00001, as the general format writes it.
      {2, "", true, 0, 0.00005, "0,00"},
      {99, "", true, 0, -0.00005, "-0,00005"},
      {99, "", true, 0, 0.0001, "0,0001"},
  };
  for (const TCasoFormato& c : casos) {
    EXPECT_EQ(FormatearNumero(c.decimales, c.separador, c.agrupar, c.ancho, c.valor), c.esperado)
        << c.valor;
  }
  EXPECT_EQ(FormatearNumeroMiles(1234567.5), "1.234.567,5");
  EXPECT_EQ(FormatearNumeroMiles(1.23456789), "1,23456");
  EXPECT_EQ(FormatearNumeroDecimales(2, 1234.5), "1.234,50");
  EXPECT_EQ(FormatearNumeroDecimales(2, 0.129), "0,12");
  EXPECT_EQ(FormatearNumeroDecimales(2, -1234.5), "-1.234,50");
  EXPECT_EQ(FormatearNumeroDecimales(2, 999999999999.99), "999.999.999.999,99");
  EXPECT_EQ(FormatearNumeroMiles(123456789012.34), "123.456.789.012,34");
}

TEST(FuncionesNumeros, TextoGeneral) {
  EXPECT_EQ(TextoGeneral(0.00005, 12), "0,00005");
  EXPECT_EQ(TextoGeneral(-0.0000123456, 15), "-0,0000123456");
  // Rounding to 12 digits turns the fourteen nines into 0.0001, so the digits before the rounding
  // do not decide the text.
  EXPECT_EQ(TextoGeneral(0.000099999999999999, 12), "0,0001");
  // Below 0.00001 the exponent form comes back; the first cases above that limit are written out
  // in full.
  EXPECT_EQ(TextoGeneral(0.000001, 12), "1e-06");
  EXPECT_EQ(TextoGeneral(1234.5, 12), "1234,5");
}

// Every text the readers take gives the very double of the general
// reader (the C-locale reading of the same text with a point): amounts of
// every cent up to 200,00, long and signed ones, forms with leading
// zeros, a lone separator or blanks, and texts that are not numbers.
TEST(FuncionesNumeros, LosRealesLeidosSonLosDelLectorGeneral) {
  // The regional format is shared by the whole program, so the test sets it to a known state here
  // and restores it at the end.
  RestablecerFormatoRegional();
  FormatoRegional().SeparadorDecimal = QLatin1Char(',');
  // 9007199254740993 is 2^53 + 1, which no double can hold, so it checks that long texts are
  // rounded as the general reader does. "-0" has to keep its sign.
  QStringList textos = {"0",     "-0",     "0,1",    "0,3",   "-0,07",   "123456789012,345", "999999999999999",
                        "1234567890123456", "0,000000000000001", "12,",  ",5",  "007",   "00,5", " 42,5 ",
                        "+3",    "1e3",    "1,5e-2", "--1",   "1-2",     "",        "abc",   "12,3,4", "9007199254740993"};
  for (int c = 0; c <= 20000; ++c) {
    textos << QString::number(c / 100) + QLatin1Char(',') + QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0'));
    textos << QLatin1Char('-') + QString::number(c / 1000) + QLatin1Char(',') +
                  QStringLiteral("%1").arg(c % 1000, 3, 10, QLatin1Char('0'));
  }
  for (const QString& t : textos) {
    bool ok = false;
    double esperado = QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || t.contains(QLatin1Char('.'))) esperado = 0;
    const double leido = TextoAReal(t);
    // Compared apart because EXPECT_EQ takes -0.0 and 0.0 as equal.
    EXPECT_EQ(std::signbit(leido), std::signbit(esperado)) << qPrintable(t);
    EXPECT_EQ(leido, esperado) << qPrintable(t);
    EXPECT_EQ(DecimalXSAReal(QString(t).replace(QLatin1Char(','), QLatin1Char('.'))), esperado) << qPrintable(t);
  }
  RestablecerFormatoRegional();
}

// Amounts of whole cents take the general format's 15 digits as the
// general writer gives them: every cent to 300,00 either sign, amounts
// spread over every magnitude up to 10^13, the limits, and values that
// are not whole cents.
TEST(FuncionesNumeros, LosCentimosEnElFormatoGeneralSonLosDelEscritorGeneral) {
  RestablecerFormatoRegional();
  FormatoRegional().SeparadorDecimal = QLatin1Char(',');
  QList<double> valores = {0.0, -0.0, 0.01, -0.01, 0.1, 0.3, 1e12, 9999999999999.99, -9999999999999.99, 1e13,
                           1e13 + 0.5, 123456789012.345, 0.005, 1.0 / 3, 2.675, 1e-5, 1e15, 4503599627370496.0};
  for (int c = -30000; c <= 30000; ++c) valores << c / 100.0;
  // This xor and shift generator must not start at 0, since it would then give 0 forever.
  quint64 x = 88172645463325252ULL;
  for (int i = 0; i < 40000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // Shifting by 0 to 47 bits spreads the cents from 15 digits down to a single one; without it
    // nearly all the amounts would be close to the upper limit.
    const qint64 n = qint64(x % 1000000000000000ULL) / (qint64(1) << (i % 48));
    valores << (i % 2 ? -1.0 : 1.0) * double(n) / 100.0;
  }
  for (double v : valores) {
    QString esperado = QString::number(v, 'g', 15);
    esperado.replace(QLatin1Char('.'), QLatin1Char(','));
    // In this range the general writer gives an exponent, such as 5e-05, where TextoGeneral writes
    // 0,00005, so the two cannot be compared.
    if (std::fabs(v) >= 1e-5 && std::fabs(v) < 1e-4) continue;  // the fixed form below 0.0001 is apart
    EXPECT_EQ(TextoGeneral(v, 15), esperado) << std::setprecision(17) << v;
  }
  RestablecerFormatoRegional();
}

TEST(FuncionesNumeros, PesetasAEuros) {
  // The fixed rate is 166.386 pesetas to the euro, so 166386 gives exactly 1000. 1000 pesetas are
  // 6.0101 euros, written 6,01 with two decimals and 6 with none.
  EXPECT_EQ(PesetasAEurosTexto(2, true, 166386), "1.000,00");
  EXPECT_EQ(PesetasAEurosTexto(2, true, 1000), "6,01");
  EXPECT_EQ(PesetasAEurosTexto(0, false, 1000), "6");
  EXPECT_EQ(PesetasAEurosTexto(2, false, 166386), "1000,00");
  EXPECT_EQ(PesetasAEurosTexto(2, true, -1664), "-10,00");
  EXPECT_EQ(PesetasAEurosTexto(3, true, 100), "0,601");
  EXPECT_EQ(PesetasAEurosTexto(2, true, 16639), "100,00");
}

TEST(FuncionesNumeros, ImporteEnLetra) {
  struct Caso { double importe; bool masculino; bool mayusculas; const char* texto; };
  // The blank at the end of "Dos millones " or "Veinte " is part of the result. The masculine form
  // joins the cents with "con" and the feminine with "coma", and cents below ten are read with
  // their zero. Rounding comes first, so 1.999 is "Dos" with no cents.
  const Caso casos[] = {
      {1234.56, true, false, "Mil doscientos treinta y cuatro con cincuenta y seis"},
      {2000000, true, false, "Dos millones "},
      {101, true, false, "Ciento uno"},
      {1.05, true, false, "Uno con cero cinco"},
      {21, false, false, "Veintiuna"},
      {21, true, false, "Veintiuno"},
      {0, true, false, "Cero"},
      {-3, true, false, "Menos tres"},
      {100000, true, false, "Cien mil "},
      {1000000, true, false, "Un millon "},
      {120000, true, false, "Ciento veinte mil "},
      {200, false, false, "Doscientas "},
      {16.16, true, true, "DIECISEIS CON DIECISEIS"},
      {20, true, false, "Veinte "},
      {40, true, false, "Cuarenta"},
      {35.7, true, false, "Treinta y cinco con setenta"},
      {999999999.99, true, false,
       "Novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos "
       "noventa y nueve con noventa y nueve"},
      // Mended: cents below 10 in the feminine form, and amounts below one unit.
      {1.05, false, false, "Una coma cero cinco"},
      {1.5, false, false, "Una coma cincuenta"},
      {0.5, true, false, "Cero con cincuenta"},
      {-0.07, true, false, "Menos cero con cero siete"},
      {1.999, true, false, "Dos"},
      // Half a cent rounds up before the words are written.
      {1.005, true, false, "Uno con cero uno"},
      // "uno" is shortened before "mil" and "millones"; "una" is kept.
      {21000, true, false, "Veintiun mil "},
      {101000, true, false, "Ciento un mil "},
      {31000, true, false, "Treinta y un mil "},
      {201001, true, false, "Doscientos un mil uno"},
      {21000000, true, false, "Veintiun millones "},
      {101000000, true, false, "Ciento un millones "},
      {21021021, true, false, "Veintiun millones veintiun mil veintiuno"},
      {21000, false, false, "Veintiuna mil "},
      {101000, false, false, "Ciento una mil "},
      {21021, false, false, "Veintiuna mil veintiuna"},
      {1000, true, false, "Mil "},
      {11000, true, false, "Once mil "},
  };
  for (const Caso& c : casos) {
    // The arguments run capitals, gender, amount, which is not the order of the fields in Caso;
    // swapping the two bools would still compile.
    EXPECT_EQ(ImporteEnLetra(c.mayusculas, c.masculino, c.importe), QString::fromUtf8(c.texto))
        << c.importe;
  }
}

TEST(FuncionesNumeros, CentenaEnLetra) {
  EXPECT_EQ(CentenaEnLetra(100, true), " cien ");
  EXPECT_EQ(CentenaEnLetra(16, true), " dieciseis");
  EXPECT_EQ(CentenaEnLetra(21, false), " veintiuna");
  // The hundreds end in a blank and the tens begin with one, hence the two in the middle. The
  // texts of ImporteEnLetra above have single blanks between words.
  EXPECT_EQ(CentenaEnLetra(535, false), "quinientas  treinta y cinco");
  EXPECT_EQ(CentenaEnLetra(120, true), "ciento  veinte ");
  EXPECT_EQ(CentenaEnLetra(0, true), "");
}

// The program's format holds whatever the machine's locale says.
TEST(FuncionesNumeros, IgualBajoOtroIdioma) {
  // A default QLocale copies the current default, so it has to be taken before setDefault changes
  // it.
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // The C library keeps its own locale apart from Qt's. If the machine lacks this one, setlocale
  // changes nothing and only the Qt half is put to the test.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(FormatearNumeroDecimales(2, 1234.5), "1.234,50");
  EXPECT_EQ(FormatearNumeroMiles(1234567.5), "1.234.567,5");
  EXPECT_EQ(PesetasAEurosTexto(2, true, 166386), "1.000,00");
  EXPECT_DOUBLE_EQ(TextoAReal("1234,5"), 1234.5);
  // German grouping would read this as 1234, so the 0 shows that the default locale is not
  // consulted.
  EXPECT_DOUBLE_EQ(TextoAReal("1.234"), 0.0);
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12.75"), 12.75);
  EXPECT_EQ(TextoAEntero("1.234"), 0);
  EXPECT_EQ(ImporteEnLetra(false, true, 1234.56),
            "Mil doscientos treinta y cuatro con cincuenta y seis");
  // English swaps the roles of point and comma, which would expose a dependence that German, with
  // the same separators as the program, hides.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(FormatearNumeroDecimales(2, -1234.5), "-1.234,50");
  EXPECT_DOUBLE_EQ(TextoAReal("0,5"), 0.5);
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(anterior);
}

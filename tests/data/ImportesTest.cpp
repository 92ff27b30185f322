/*
 * Checks how amounts are rounded and written as text in euros and in pesetas. The functions under
 * test take no currency: they read it from the live TAplicacion, so a test creates one and sets
 * Moneda before calling them. Separators come from the shared regional format. Tables of chosen
 * cases fix the rules, and long loops over generated amounts then compare the results with slower
 * references that work on decimal digits. The generators start from fixed seeds, so a failure can
 * be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Importes.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

struct CasoRedondeo {
  TMoneda moneda;
  double importe;
  double esperado;
};

class Redondeo : public ::testing::TestWithParam<CasoRedondeo> {};

TEST_P(Redondeo, AlCentimoOALaUnidad) {
  TAplicacion aplicacion;
  aplicacion.Moneda = GetParam().moneda;
  const double r = RedondearImporte(GetParam().importe);
  // Exact equality is meant: the result must be the very double that the decimal literal gives,
  // not one close to it.
  EXPECT_EQ(r, GetParam().esperado) << GetParam().importe;
  // Minus zero compares equal to zero, so the sign bit needs its own check: -0.0049 euros must
  // give plain 0.
  EXPECT_FALSE(std::signbit(r) && r == 0.0) << "minus zero";
}

// Many halves are not exact in binary: 2.675 is stored slightly below the half cent and must still
// give 2.68. Euros round up from 0.4999 of a cent, so 1.004999 gives 1.01 but 1.004998 gives 1.00;
// pesetas need a full half, so 2.4999 gives 2. The last case is the double just under 0.5, which
// would become 1 if 0.5 were added and the result cut.
INSTANTIATE_TEST_SUITE_P(
    Importes, Redondeo,
    ::testing::Values(CasoRedondeo{MoEuros, 0.005, 0.01}, CasoRedondeo{MoEuros, -0.005, -0.01},
                      CasoRedondeo{MoEuros, 2.675, 2.68}, CasoRedondeo{MoEuros, -2.675, -2.68},
                      CasoRedondeo{MoEuros, 1.005, 1.01}, CasoRedondeo{MoEuros, 1.00498, 1.0},
                      CasoRedondeo{MoEuros, 0.0049, 0.0}, CasoRedondeo{MoEuros, -0.0049, 0.0},
                      CasoRedondeo{MoEuros, 1234567.894, 1234567.89},
                      CasoRedondeo{MoEuros, 0.1 + 0.2, 0.3}, CasoRedondeo{MoPesetas, 2.5, 3.0},
                      CasoRedondeo{MoPesetas, -2.5, -3.0}, CasoRedondeo{MoPesetas, 2.4999, 2.0},
                      CasoRedondeo{MoPesetas, -0.4, 0.0},
                      // Half cents on the decimal value, of every size up to 10^13.
                      CasoRedondeo{MoEuros, 1.015, 1.02}, CasoRedondeo{MoEuros, 5.015, 5.02},
                      CasoRedondeo{MoEuros, 0.285, 0.29}, CasoRedondeo{MoEuros, -1.005, -1.01},
                      CasoRedondeo{MoEuros, 1.004999, 1.01},  // from 0.4999 of a cent
                      CasoRedondeo{MoEuros, 1.004998, 1.0},
                      CasoRedondeo{MoEuros, 82803078317.305, 82803078317.31},
                      CasoRedondeo{MoEuros, -82803078317.305, -82803078317.31},
                      CasoRedondeo{MoEuros, 17200000000.005, 17200000000.01},
                      CasoRedondeo{MoEuros, 999999999999.995, 1e12},
                      CasoRedondeo{MoEuros, 9999999999999.985, 9999999999999.99},
                      CasoRedondeo{MoEuros, 9999999999999.99, 9999999999999.99},
                      CasoRedondeo{MoPesetas, 4503599627370495.5, 4503599627370496.0},
                      CasoRedondeo{MoPesetas, 0.49999999999999994, 0.0}));

// Half cents from 1.7·10^10 to 10^13, written out and worked out on their
// digits: each rounds up to the next cent.
TEST(Importes, MitadesDeCentimoGrandes) {
  TAplicacion aplicacion;
  aplicacion.Moneda = MoEuros;
  quint64 semilla = 17;
  int errores = 0;
  for (int vuelta = 0; vuelta < 20000 && errores < 10; ++vuelta) {
    // Unsigned overflow wraps, which this generator relies on. The next line drops the low bits,
    // the least random ones.
    semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
    // Gives whole cents from 17,200,000,000.00 up to just under 10^13.
    const quint64 centimos = 1720000000000ULL + (semilla >> 11) % 998280000000000ULL;
    const QString cent = QStringLiteral("%1").arg(centimos % 100, 2, 10, QLatin1Char('0'));
    // Built as text and converted once, so it is the double nearest to the half cent; adding 0.005
    // to a double would round more than once. For 1720000000000 cents the text is
    // "17200000000.005" and the expected result 17200000000.01.
    const double mitad = (QString::number(centimos / 100) + QLatin1Char('.') + cent + QLatin1Char('5')).toDouble();
    // The step to the next cent is made on integers, so 99 cents carry into the units without
    // error.
    const quint64 siguiente = centimos + 1;
    const double esperado = (QString::number(siguiente / 100) + QLatin1Char('.') +
                             QStringLiteral("%1").arg(siguiente % 100, 2, 10, QLatin1Char('0')))
                                .toDouble();
    if (RedondearImporte(mitad) != esperado || RedondearImporte(-mitad) != -esperado) {
      ++errores;
      ADD_FAILURE() << centimos << " and a half cent";
    }
  }
}

// Whole cents (and units in pesetas), the doubles next to them and sums
// of amounts, of every size up to 10^13 and beyond: the rounding is the
// decimal rule's.
TEST(Importes, LosImportesEnterosSeRedondeanComoSuTexto) {
  TAplicacion aplicacion;
  quint64 semilla = 5;
  int errores = 0;
  for (TMoneda moneda : {MoEuros, MoPesetas}) {
    aplicacion.Moneda = moneda;
    const int decimales = moneda == MoEuros ? 2 : 0;
    // The digits after the last kept decimal from which the reference rounds up: 4999 for euros, 5
    // for pesetas.
    const char* umbral = moneda == MoEuros ? "4999" : "5";
    double suma = 0;
    for (int vuelta = 0; vuelta < 40000 && errores < 10; ++vuelta) {
      semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
      // Picks the number of digits first, from 1 to 16, so small amounts are as frequent as large
      // ones. Drawing straight from the whole range would give almost only large ones.
      const quint64 digitos = 1 + (semilla >> 20) % 16;
      quint64 tope = 1;
      for (quint64 i = 0; i < digitos; ++i) tope *= 10;
      const double unidades = static_cast<double>((semilla >> 7) % tope);
      const double entero = moneda == MoEuros ? unidades / 100.0 : unidades;
      // Adding thirds builds a sum with a long binary fraction, as totals of real amounts have.
      suma += entero / 3.0;
      // Besides the amount itself, its two neighbouring doubles are tried, where a shortcut for
      // whole cents could go wrong, then the running sum and that sum already rounded. Both signs
      // are checked.
      for (double x : {entero, std::nextafter(entero, 0.0), std::nextafter(entero, 1e300), suma,
                       RedondearDecimal(decimales, suma, umbral)})
        for (double v : {x, -x})
          if (RedondearImporte(v) != RedondearDecimal(decimales, v, umbral)) {
            ++errores;
            ADD_FAILURE() << qPrintable(QString::number(v, 'g', 17));
          }
    }
  }
}

struct CasoTexto {
  TMoneda moneda;
  bool separadores;
  double importe;
  const char* esperado;
};

// Texts are expected in the default format, with a point for thousands and a decimal comma.
class Texto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(Texto, ConElFormatoDelPrograma) {
  TAplicacion aplicacion;
  aplicacion.Moneda = GetParam().moneda;
  EXPECT_EQ(ImporteATexto(GetParam().separadores, GetParam().importe),
            QString::fromUtf8(GetParam().esperado));
}

// Writing does not round to the currency: 12.345 euros keeps its three decimals and 2.5 pesetas
// its one, while missing decimals are padded in euros. Noise past 15 digits disappears, so 0.1 +
// 0.2 gives "0,30". In -123456 no separator may follow the minus sign.
INSTANTIATE_TEST_SUITE_P(
    Importes, Texto,
    ::testing::Values(CasoTexto{MoEuros, true, 1234567.5, "1.234.567,50"},
                      CasoTexto{MoEuros, false, 1234567.5, "1234567,50"},
                      CasoTexto{MoEuros, true, -0.5, "-0,50"}, CasoTexto{MoEuros, true, 3, "3,00"},
                      CasoTexto{MoEuros, true, 0, "0,00"}, CasoTexto{MoEuros, true, 12.345, "12,345"},
                      CasoTexto{MoEuros, true, 0.1 + 0.2, "0,30"},
                      CasoTexto{MoEuros, true, -1234567, "-1.234.567,00"},
                      CasoTexto{MoEuros, true, -123456, "-123.456,00"},
                      CasoTexto{MoEuros, true, 999.99, "999,99"},
                      CasoTexto{MoPesetas, true, 1500, "1.500"},
                      CasoTexto{MoPesetas, true, 100, "100"},
                      CasoTexto{MoPesetas, true, 1000, "1.000"},
                      CasoTexto{MoPesetas, false, 1000, "1000"},
                      CasoTexto{MoPesetas, true, 2.5, "2,5"},
                      CasoTexto{MoEuros, true, 1e12, "1.000.000.000.000,00"},
                      CasoTexto{MoEuros, true, 0.00005, "0,00005"},
                      CasoTexto{MoEuros, true, -0.00002, "-0,00002"},
                      // Every cent up to 10^13.
                      CasoTexto{MoEuros, true, 1234567890.12, "1.234.567.890,12"},
                      CasoTexto{MoEuros, true, 9999999999.99, "9.999.999.999,99"},
                      CasoTexto{MoEuros, true, -82803078317.31, "-82.803.078.317,31"},
                      CasoTexto{MoEuros, false, 9999999999999.99, "9999999999999,99"},
                      CasoTexto{MoEuros, true, 1e15, "1.000.000.000.000.000,00"},
                      CasoTexto{MoPesetas, true, 123456789012345.0, "123.456.789.012.345"}));

// The separators are looked up when the text is made, so changing the shared format is enough to
// swap point and comma.
TEST(Importes, OtroFormatoDeNumeros) {
  TAplicacion aplicacion;
  aplicacion.Moneda = MoEuros;
  FormatoRegional().SeparadorDecimal = QLatin1Char('.');
  FormatoRegional().SeparadorMiles = QLatin1Char(',');
  EXPECT_EQ(ImporteATexto(true, -1234567.5), "-1,234,567.50");
}

// The amount's text as the general writer gives it: its 15 significant
// digits (fixed notation), the integer digits grouped by thousands, then the
// separator with at most five decimals and at least the currency's.
QString TextoDelEscritorGeneral(bool ConSeparadores, double Importe, int Decimales) {
  const QChar separador = FormatoRegional().SeparadorDecimal;
  QString s = TextoGeneral(Importe, 15);
  // An exponent appears when 15 digits are not enough, as with 1e15. Fixed notation then takes
  // over with the currency's decimals, and a result made up only of zeros loses its minus sign.
  if (s.contains(QLatin1Char('e'))) {
    s = QString::number(Importe, 'f', Decimales);
    if (QString(s).remove(QLatin1Char('-')).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
      s.remove(QLatin1Char('-'));
    s.replace(QLatin1Char('.'), separador);
  }
  const bool negativo = s.startsWith(QLatin1Char('-'));
  // The sign is taken off before grouping so that it does not count as a digit.
  if (negativo) s.remove(0, 1);
  const qsizetype coma = s.indexOf(separador);
  const QString entero = coma < 0 ? s : s.left(coma);
  // Decimals after the fifth are cut off, not rounded.
  QString fraccion = coma < 0 ? QString() : s.mid(coma + 1, 5);
  QString r = negativo ? QStringLiteral("-") : QString();
  // A separator goes before a digit when the digits left are a multiple of three: 1234567 gets one
  // with six left and one with three left, giving 1.234.567. The test on i keeps 123456 from
  // starting with one.
  for (qsizetype i = 0; i < entero.size(); ++i) {
    if (ConSeparadores && i > 0 && (entero.size() - i) % 3 == 0) r += FormatoRegional().SeparadorMiles;
    r += entero[i];
  }
  while (fraccion.size() < Decimales) fraccion += QLatin1Char('0');
  // Pesetas without decimals get no trailing separator.
  if (!fraccion.isEmpty()) r += separador + fraccion;
  return r;
}

// Every cent to 300,00 either sign, whole cents of every magnitude up to
// 10^13 and past it, the doubles next to them, running sums and zero, in
// both currencies, with and without separators and in two number formats:
// the same text as the general writer's, character for character.
TEST(Importes, ElTextoDeCentimosEsElDelEscritorGeneral) {
  TAplicacion aplicacion;
  QList<double> valores = {0.0, -0.0, 1e13, -1e13, 9999999999999.99, 1e13 + 0.5, 1e15, 0.005, 1e-5, 2.675};
  for (int c = -30000; c <= 30000; ++c) valores << c / 100.0;
  // The xorshift steps below need a seed other than zero, since zero would only produce more
  // zeros.
  quint64 x = 88172645463325252ULL;
  double suma = 0;
  for (int i = 0; i < 40000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // Dividing by 2^0 to 2^53 in turn spreads the amounts over every magnitude, from about 10^16
    // cents down to one or none.
    const qint64 n = qint64(x % 10000000000000000ULL) / (qint64(1) << (i % 54));
    const double v = (i % 2 ? -1.0 : 1.0) * double(n) / 100.0;
    suma += v / 7.0;
    valores << v << std::nextafter(v, 0.0) << std::nextafter(v, 1e300) << suma;
  }
  int errores = 0;
  // The format is set before either text is made, because the function and the reference both read
  // it.
  for (const auto& [decimal, miles] : {std::pair{',', '.'}, std::pair{'.', ','}}) {
    FormatoRegional().SeparadorDecimal = QLatin1Char(decimal);
    FormatoRegional().SeparadorMiles = QLatin1Char(miles);
    for (TMoneda moneda : {MoEuros, MoPesetas}) {
      aplicacion.Moneda = moneda;
      for (bool separadores : {true, false})
        for (double v : valores) {
          const QString esperado = TextoDelEscritorGeneral(separadores, v, moneda == MoEuros ? 2 : 0);
          // The counter rises only on a mismatch. All of them are counted, but just the first nine
          // are printed.
          if (ImporteATexto(separadores, v) != esperado && ++errores < 10)
            ADD_FAILURE() << qPrintable(QString::number(v, 'g', 17)) << " " << qPrintable(esperado);
        }
    }
  }
  EXPECT_EQ(errores, 0);
  // The format outlives this test, so it is put back for those that run afterwards in the same
  // process.
  RestablecerFormatoRegional();
}

// With no application alive there is no currency to read and pesetas apply: no decimals, and a
// half rounds up to the unit.
TEST(Importes, SinAplicacionSonPesetas) {
  EXPECT_EQ(ObtenerAplicacion(), nullptr);
  EXPECT_EQ(RedondearImporte(2.5), 3.0);
  EXPECT_EQ(ImporteATexto(true, 1500), "1.500");
}

}  // namespace

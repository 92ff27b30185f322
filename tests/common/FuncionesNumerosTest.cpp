// Numbers to text and back, rounding and amounts in words.

#include <QLocale>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

#include "common/FuncionesNumeros.h"
#include "platform/rtl/FormatoRegional.h"

TEST(FuncionesNumeros, EnteroYTexto) {
  EXPECT_EQ(EnteroATexto(7, 3), "007");
  EXPECT_EQ(EnteroATexto(12345, 3), "123");  // cut from the left end
  EXPECT_EQ(EnteroATexto(5, 0), "5");
  EXPECT_EQ(EnteroATexto(-5, 3), "0-5");
  struct Caso { const char* texto; qint64 valor; };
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
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12.75"), 12.75);
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12,75"), 0.0);
  EXPECT_DOUBLE_EQ(DecimalXSAReal(QString()), 0.0);
  FormatoRegional().SeparadorDecimal = QLatin1Char('.');
  EXPECT_DOUBLE_EQ(TextoAReal("1.5"), 1.5);
}

TEST(FuncionesNumeros, RedondearSinCorreccionDecimal) {
  struct Caso { int decimales; double valor; double esperado; };
  for (const Caso& c : {Caso{0, 2.5, 3}, Caso{0, -2.5, -3}, Caso{2, 1.005, 1.00},
                        Caso{2, 0.285, 0.28}, Caso{2, 10.075, 10.07}, Caso{2, 1.2349, 1.23},
                        Caso{1, -0.04, 0.0}, Caso{3, 5.0, 5.0}}) {
    EXPECT_DOUBLE_EQ(Redondear(c.decimales, c.valor), c.esperado) << c.valor;
  }
  EXPECT_FALSE(std::signbit(Redondear(2, -0.004)));
}

TEST(FuncionesNumeros, RedondearArriba) {
  struct Caso { double valor; int esperado; };
  for (const Caso& c : {Caso{2.1, 3}, Caso{2, 2}, Caso{0.3, 1}, Caso{0, 0}, Caso{-0.5, 0},
                        Caso{-1, -1}}) {
    EXPECT_EQ(RedondearArriba(c.valor), c.esperado) << c.valor;
  }
}

TEST(FuncionesNumeros, DescomponerImporte) {
  struct Caso { double importe; qint64 entero; int centimos; };
  for (const Caso& c : {Caso{1.15, 1, 15}, Caso{0.29, 0, 29}, Caso{8.7, 8, 70},
                        Caso{-1234.56, -1234, 56}, Caso{0.999, 1, 0}, Caso{1.005, 1, 0},
                        Caso{0, 0, 0}, Caso{123456789.99, 123456789, 99}}) {
    const TPartesImporte p = DescomponerImporte(c.importe);
    EXPECT_EQ(p.Entero, c.entero) << c.importe;
    EXPECT_EQ(p.Centimos, c.centimos) << c.importe;
  }
}

struct TCasoFormato {
  int decimales;
  const char* separador;
  bool agrupar;
  int ancho;
  double valor;
  const char* esperado;
};

TEST(FuncionesNumeros, FormatearNumero) {
  const TCasoFormato casos[] = {
      {2, "0", false, 0, 12.5, "1250"},
      {1, "", false, 4, 12.5, "0012,5"},
      {2, "", true, 0, 1234.5, "1.234,50"},
      {2, "", true, 0, 0.129, "0,12"},  // cut, not rounded
      {2, "", true, 0, -1234.5, "-1.234,50"},
      {2, "", true, 0, 0.1 + 0.7, "0,80"},  // 12 significant digits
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
}

TEST(FuncionesNumeros, TextoGeneral) {
  EXPECT_EQ(TextoGeneral(0.00005, 12), "0,00005");
  EXPECT_EQ(TextoGeneral(-0.0000123456, 15), "-0,0000123456");
  EXPECT_EQ(TextoGeneral(0.000099999999999999, 12), "0,0001");
  EXPECT_EQ(TextoGeneral(0.000001, 12), "1e-06");
  EXPECT_EQ(TextoGeneral(1234.5, 12), "1234,5");
}

TEST(FuncionesNumeros, PesetasAEuros) {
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
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ImporteEnLetra(c.mayusculas, c.masculino, c.importe), QString::fromUtf8(c.texto))
        << c.importe;
  }
}

TEST(FuncionesNumeros, CentenaEnLetra) {
  EXPECT_EQ(CentenaEnLetra(100, true), " cien ");
  EXPECT_EQ(CentenaEnLetra(16, true), " dieciseis");
  EXPECT_EQ(CentenaEnLetra(21, false), " veintiuna");
  EXPECT_EQ(CentenaEnLetra(535, false), "quinientas  treinta y cinco");
  EXPECT_EQ(CentenaEnLetra(120, true), "ciento  veinte ");
  EXPECT_EQ(CentenaEnLetra(0, true), "");
}

// The program's format holds whatever the machine's locale says.
TEST(FuncionesNumeros, IgualBajoOtroIdioma) {
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(FormatearNumeroDecimales(2, 1234.5), "1.234,50");
  EXPECT_EQ(FormatearNumeroMiles(1234567.5), "1.234.567,5");
  EXPECT_EQ(PesetasAEurosTexto(2, true, 166386), "1.000,00");
  EXPECT_DOUBLE_EQ(TextoAReal("1234,5"), 1234.5);
  EXPECT_DOUBLE_EQ(TextoAReal("1.234"), 0.0);
  EXPECT_DOUBLE_EQ(DecimalXSAReal("12.75"), 12.75);
  EXPECT_EQ(TextoAEntero("1.234"), 0);
  EXPECT_EQ(ImporteEnLetra(false, true, 1234.56),
            "Mil doscientos treinta y cuatro con cincuenta y seis");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(FormatearNumeroDecimales(2, -1234.5), "-1.234,50");
  EXPECT_DOUBLE_EQ(TextoAReal("0,5"), 0.5);
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(anterior);
}

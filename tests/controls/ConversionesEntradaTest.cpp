/*
 * Runs typed text through ConvertirTexto and compares the shown text, the value and the message
 * with tables of expected results. The tables share one parameterised test, which turns a row into
 * a fresh options object, so a case is added by adding a row. Today is pinned to 10 March 2015
 * there, and the results that fill in a missing year depend on it. The plain tests at the end
 * cover other separators and the way back, from a value to text that can be typed again, so the
 * two directions have to change together.
 */
#include <gtest/gtest.h>
#include <string>

#include "controls/ConversionesEntrada.h"
#include "ImpresionQt.h"

namespace {

// The defaulted members are filled by position, so a row that needs a late one must spell out
// those before it: the padding cases write MEEuros, TeNormal, true, false just to reach longitud
// 4. A new member goes at the end, or the existing rows shift.
struct CasoConversion {
  const char* nombre;
  TEntradaTipo tipo;
  const char* tecleado;
  const char* mostrado;
  double v;
  // Dates as yyyymmdd, hours as minutes, months as yyyymm and month-days as mmdd: 9:30 is 9 * 60 +
  // 30 = 570.
  int vf;
  const char* mensaje;  // "" when accepted
  TMonedaEntrada moneda = MEEuros;
  SalidasFecha salida = TeNormal;
  bool ceros = false;
  bool valorCero = false;
  int longitud = 10;
};

void PrintTo(const CasoConversion& c, std::ostream* os) { *os << c.nombre; }

class Conversion : public ::testing::TestWithParam<CasoConversion> {};

TEST_P(Conversion, DaTextoValorYMensaje) {
  const CasoConversion& c = GetParam();
  TOpcionesConversion o;  // Spanish separators
  o.Tipo = c.tipo;
  o.Moneda = c.moneda;
  o.SalidaFecha = c.salida;
  o.Ceros = c.ceros;
  o.ValorCero = c.valorCero;
  o.LongitudEdit = c.longitud;
  // A fixed day keeps the rows true whenever they run: "0102", typed without a year, becomes 1
  // February 2015.
  o.Hoy = 20150310;
  const TResultadoConversion r = ConvertirTexto(QString::fromUtf8(c.tecleado), o);
  EXPECT_EQ(r.Mensaje, QString::fromUtf8(c.mensaje));
  EXPECT_EQ(r.Rechazado, !QString::fromUtf8(c.mensaje).isEmpty());
  // A refused text that isn't kept stops here, so the mostrado, v and vf of such a row are not
  // compared. When Conservar is set the checks go on, and the shown text must match the row too.
  if (r.Rechazado && !r.Conservar) return;
  EXPECT_EQ(r.Mostrado, QString::fromUtf8(c.mostrado));
  EXPECT_DOUBLE_EQ(r.V, c.v);
  EXPECT_EQ(r.Vf, c.vf);
}

// googletest needs these names to be unique inside a suite and made of letters, digits or
// underscores, so nombre can't hold spaces.
std::string NombreCaso(const ::testing::TestParamInfo<CasoConversion>& info) {
  return info.param.nombre;
}

const char* const kFebrero28 = "El mes de Febrero tiene 28 días ";
const char* const kImporte = " Importe incorrecto ";
// Typed amounts far beyond what an amount holds.
const std::string kUnoYCuatrocientosCeros = "1" + std::string(400, '0');
// A named object at namespace scope because the rows store just the c_str() pointer: a temporary
// string would be gone before the test reads it.
const std::string kDoscientosMilNueves(200000, '9');

// Euro amounts are completed to two decimals and cut, not rounded, at five: 1.1234567 gives
// 1,12345 where rounding would give 1,12346. Pesetas get no added decimals. A text starting with
// "=" is left alone with value 0, signs included. The bound is ten million million:
// 9999999999999,99 is taken and 10000000000000 is refused, with either sign.
INSTANTIATE_TEST_SUITE_P(
    Importes, Conversion,
    ::testing::Values(
        CasoConversion{"ComaDecimal", Importe, "1234,5", "1.234,50", 1234.5, 0, ""},
        CasoConversion{"CuatroDecimales", Importe, "1234.5678", "1.234,5678", 1234.5678, 0, ""},
        CasoConversion{"CincoDecimalesComoMaximo", Importe, "1.1234567", "1,12345", 1.12345, 0, ""},
        CasoConversion{"AsteriscoFuera", Importe, "12*3", "123,00", 123, 0, ""},
        CasoConversion{"Negativo", Importe, "-5", "-5,00", -5, 0, ""},
        CasoConversion{"PuntoTrasLaComaSeRechaza", Importe, "1,2.3", "1,2.3", 0, 0, kImporte},
        CasoConversion{"IgualSeQueda", Importe, "=5", "=5", 0, 0, ""},
        CasoConversion{"CeroVacia", Importe, "0", "", 0, 0, ""},
        CasoConversion{"CerosDelanteSeQuedan", Importe, "001234", "001.234,00", 1234, 0, ""},
        CasoConversion{"Pesetas", Importe, "1234", "1.234", 1234, 0, "", MEPesetas},
        CasoConversion{"PesetasConFraccion", Importe, "1234,5", "1.234,5", 1234.5, 0, "", MEPesetas},
        CasoConversion{"SignoDetrasSeRechaza", Importe, "5-3", "5-3", 0, 0, kImporte},
        CasoConversion{"DosSignosSeRechaza", Importe, "-5-3", "-5-3", 0, 0, kImporte},
        CasoConversion{"MillonesAgrupados", Importe, "1234567,8", "1.234.567,80", 1234567.8, 0, ""},
        CasoConversion{"UnDecimalSeCompleta", Importe, "0,5", "0,50", 0.5, 0, ""},
        CasoConversion{"IgualConSignosSeQueda", Importe, "=5+3", "=5+3", 0, 0, ""},
        CasoConversion{"IgualConDosSignosSeQueda", Importe, "=5-3+1", "=5-3+1", 0, 0, ""},
        CasoConversion{"HastaElLimite", Importe, "9999999999999,99", "9.999.999.999.999,99",
                       9999999999999.99, 0, ""},
        CasoConversion{"LimiteSeRechaza", Importe, "10000000000000", "10000000000000", 0, 0, kImporte},
        CasoConversion{"LimiteNegativoSeRechaza", Importe, "-10000000000000", "-10000000000000", 0, 0,
                       kImporte},
        CasoConversion{"CuatrocientosCerosSeRechaza", Importe, kUnoYCuatrocientosCeros.c_str(),
                       kUnoYCuatrocientosCeros.c_str(), 0, 0, kImporte},
        CasoConversion{"DoscientosMilNuevesSeRechaza", Importe, kDoscientosMilNueves.c_str(),
                       kDoscientosMilNueves.c_str(), 0, 0, kImporte}),
    NombreCaso);

// Amounts as accountants type them: thousands points before a decimal
// comma, points grouping by three, the keypad's point as a decimal point;
// what reads as no amount is refused and stays as typed.
INSTANTIATE_TEST_SUITE_P(
    ImportesConMiles, Conversion,
    ::testing::Values(
        CasoConversion{"MilesYComa", Importe, "1.210,00", "1.210,00", 1210, 0, ""},
        CasoConversion{"MillonesYComa", Importe, "12.345.678,9", "12.345.678,90", 12345678.9, 0, ""},
        CasoConversion{"MilesNegativo", Importe, "-1.210,5", "-1.210,50", -1210.5, 0, ""},
        CasoConversion{"MilesSinFraccion", Importe, "12.345.678", "12.345.678,00", 12345678, 0, ""},
        CasoConversion{"MilesYComaPesetas", Importe, "1.210,5", "1.210,5", 1210.5, 0, "", MEPesetas},
        CasoConversion{"PuntoDelTecladoNumerico", Importe, "1210.5", "1.210,50", 1210.5, 0, ""},
        CasoConversion{"UnPuntoEsDecimal", Importe, "1.210", "1,210", 1.21, 0, ""},
        CasoConversion{"SinParteEntera", Importe, ",5", ",50", 0.5, 0, ""},
        CasoConversion{"CeroConMilesVacia", Importe, "0.000,00", "", 0, 0, ""},
        CasoConversion{"GrupoCortoSeRechaza", Importe, "1.21,00", "1.21,00", 0, 0, kImporte},
        CasoConversion{"DosPuntosSinGruposSeRechaza", Importe, "1.2.3", "1.2.3", 0, 0, kImporte},
        CasoConversion{"DosComasSeRechaza", Importe, "1,2,3", "1,2,3", 0, 0, kImporte},
        CasoConversion{"SoloSignoSeRechaza", Importe, "-", "-", 0, 0, kImporte},
        CasoConversion{"SoloComaSeRechaza", Importe, ",", ",", 0, 0, kImporte},
        CasoConversion{"SoloAsteriscoSeRechaza", Importe, "*", "*", 0, 0, kImporte}),
    NombreCaso);

// Unlike amounts, a number that can't be read is emptied without a message. The ninth decimal is
// cut: 1.123456789 gives 1,12345678. Cientifico adds one to the leading digit and moves the point
// six places: 5,123456 becomes (5 + 1) * 1000000 + 123456 = 6123456.
INSTANTIATE_TEST_SUITE_P(
    Numeros, Conversion,
    ::testing::Values(
        CasoConversion{"Punto", Numero, "12.5", "12,5", 12.5, 0, ""},
        CasoConversion{"Coma", Numero, "12,5", "12,5", 12.5, 0, ""},
        CasoConversion{"NegativoCorto", NumeroCorto, "-3,25", "-3,25", -3.25, 0, ""},
        CasoConversion{"OchoDecimales", Numero, "1.123456789", "1,12345678", 1.12345678, 0, ""},
        CasoConversion{"SoloSignoVacia", Numero, "-", "", 0, 0, ""},
        CasoConversion{"PuntoYComaVacia", Numero, "1,2.3", "", 0, 0, ""},
        CasoConversion{"EnteroLargoComoTecleado", EnteroLargo, "123456789012", "123456789012",
                       123456789012.0, 0, ""},
        CasoConversion{"EnteroLargoConSignoDentro", EnteroLargo, "12-3", "", 0, 0, ""},
        CasoConversion{"CientificoSinFraccion", Cientifico, "5", "5,000000", 6000000, 0, ""},
        CasoConversion{"CientificoConFraccion", Cientifico, "5,123456", "5,123456", 6123456, 0,
                       ""}),
    NombreCaso);

// With ceros the text is padded to longitud, so 7 at length 4 shows 0007, but a zero still shows
// empty; valorCero is what makes it show 0. 99999999999 is beyond a 32-bit int and leaves the
// field empty with no message.
INSTANTIATE_TEST_SUITE_P(
    Enteros, Conversion,
    ::testing::Values(
        CasoConversion{"CerosRellena", Entero, "7", "0007", 7, 0, "", MEEuros, TeNormal, true, false, 4},
        CasoConversion{"CerosCeroVacia", Entero, "0", "", 0, 0, "", MEEuros, TeNormal, true, false, 4},
        CasoConversion{"ValorCeroMuestraCero", Entero, "0", "0", 0, 0, "", MEEuros, TeNormal, false,
                       true},
        CasoConversion{"SinCerosQuitaLosDelante", Entero, "007", "7", 7, 0, ""},
        CasoConversion{"FueraDeRangoVacia", Entero, "99999999999", "", 0, 0, ""}),
    NombreCaso);

// A year not typed, or typed as 00, is that of Hoy. Three year digits are taken literally: 0101201
// is year 201, stored as 201 * 10000 + 101 = 2010101. 1900 is no leap year and 2000 is, so the
// century rule is covered. The long and short forms are also fed back in and must give the same
// date.
INSTANTIATE_TEST_SUITE_P(
    Fechas, Conversion,
    ::testing::Values(
        CasoConversion{"SeisCifras", Fecha, "010215", "01/02/2015", 0, 20150201, ""},
        CasoConversion{"DiaYMes", Fecha, "0102", "01/02/2015", 0, 20150201, ""},
        CasoConversion{"AnoSetentaYCinco", Fecha, "010275", "01/02/1975", 0, 19750201, ""},
        // The pivot: 49 is of the current century, 50 of the 1900s.
        CasoConversion{"AnoCuarentaYNueve", Fecha, "010249", "01/02/2049", 0, 20490201, ""},
        CasoConversion{"AnoCincuenta", Fecha, "010250", "01/02/1950", 0, 19500201, ""},
        CasoConversion{"AnoCeroEsElActual", Fecha, "010100", "01/01/2015", 0, 20150101, ""},
        CasoConversion{"OchoCifras", Fecha, "31121999", "31/12/1999", 0, 19991231, ""},
        CasoConversion{"TresCifrasDeAnoSeQuedan", Fecha, "0101201", "01/01/0201", 0, 2010101, ""},
        CasoConversion{"ConSeparadores", Fecha, "05/01/2015", "05/01/2015", 0, 20150105, ""},
        CasoConversion{"TreintaDeFebrero", Fecha, "300215", "", 0, 0, kFebrero28},
        CasoConversion{"BisiestoDosMilDieciseis", Fecha, "29022016", "29/02/2016", 0, 20160229, ""},
        CasoConversion{"BisiestoDosMil", Fecha, "29022000", "29/02/2000", 0, 20000229, ""},
        CasoConversion{"MilNovecientosNoBisiesto", Fecha, "29021900", "", 0, 0, kFebrero28},
        CasoConversion{"MesTrece", Fecha, "011315", "", 0, 0, " Mes incorrecto "},
        CasoConversion{"DiaCero", Fecha, "000315", "", 0, 0, "El mes de Marzo tiene 31 días "},
        CasoConversion{"Larga", Fecha, "05012015", "5 de Enero de 2015", 0, 20150105, "", MEEuros,
                       TeLarga},
        CasoConversion{"LargaLeidaDeVuelta", Fecha, "5 de Enero de 2015", "5 de Enero de 2015", 0,
                       20150105, "", MEEuros, TeLarga},
        CasoConversion{"Corta", Fecha, "05012015", "5-ene-2015", 0, 20150105, "", MEEuros, TeCorta},
        CasoConversion{"CortaLeidaDeVuelta", Fecha, "5-ene-2015", "5-ene-2015", 0, 20150105, "",
                       MEEuros, TeCorta},
        CasoConversion{"CortaMesDesconocido", Fecha, "5-xxx-2015", "", 0, 0, " Mes incorrecto ",
                       MEEuros, TeCorta}),
    NombreCaso);

// The sign applies to the whole: -0930 is -(9 * 60 + 30) = -570. A single digit is an hour, not
// minutes. The last two rows sit just past the limits, minute 60 and hour 24, and have different
// messages.
INSTANTIATE_TEST_SUITE_P(
    Horas, Conversion,
    ::testing::Values(
        CasoConversion{"HoraYMinutos", Hora, "0930", "09:30h", 0, 570, ""},
        CasoConversion{"Negativa", Hora, "-0930", "-09:30h", 0, -570, ""},
        CasoConversion{"SoloHora", Hora, "9", "09:00h", 0, 540, ""},
        CasoConversion{"MostradaSeLeeIgual", Hora, "09:30h", "09:30h", 0, 570, ""},
        CasoConversion{"MinutosSesenta", Hora, "2360", "", 0, 0, " Minutos incorrectos "},
        CasoConversion{"Veinticuatro", Hora, "2400", "", 0, 0, " Hora incorrecta "}),
    NombreCaso);

// Three year digits count from 2000 here, unlike in a full date: 03199 is March 2199. A month-day
// has no year, so 29 February is accepted and the message for the 30th speaks of 29 days, not 28.
INSTANTIATE_TEST_SUITE_P(
    MesesYDias, Conversion,
    ::testing::Values(
        CasoConversion{"AnoMesCompleto", AnoMes, "0315", "03/2015", 0, 201503, ""},
        CasoConversion{"AnoMesSinAno", AnoMes, "03", "03/2015", 0, 201503, ""},
        CasoConversion{"AnoMesTresCifras", AnoMes, "03199", "03/2199", 0, 219903, ""},
        CasoConversion{"AnoMesCuatroCifras", AnoMes, "121999", "12/1999", 0, 199912, ""},
        CasoConversion{"AnoMesMesCero", AnoMes, "0015", "", 0, 0, " Mes incorrecto "},
        CasoConversion{"MesDiaVeintinueveDeFebrero", MesDia, "2902", "29/02", 0, 229, ""},
        CasoConversion{"MesDiaTreintaDeFebrero", MesDia, "3002", "", 0, 0,
                       "El mes de Febrero tiene 29 días "},
        CasoConversion{"MesDiaMesTrece", MesDia, "0113", "", 0, 0, " Mes incorrecto "}),
    NombreCaso);

TEST(Conversion, SeparadoresDeOtroFormato) {
  TOpcionesConversion o;
  o.SeparadorDecimal = QLatin1Char('.');
  o.SeparadorMiles = QLatin1Char(',');
  o.SeparadorFecha = QLatin1Char('-');
  o.Hoy = 20150310;
  o.Moneda = MEEuros;
  o.Tipo = Importe;
  TResultadoConversion r = ConvertirTexto("1234,5", o);
  EXPECT_EQ(r.Mostrado, "1,234.50");
  EXPECT_DOUBLE_EQ(r.V, 1234.5);
  o.Tipo = Numero;
  r = ConvertirTexto("12,5", o);
  EXPECT_EQ(r.Mostrado, "12.5");
  EXPECT_DOUBLE_EQ(r.V, 12.5);
  o.Tipo = Fecha;
  r = ConvertirTexto("05-01-2015", o);
  EXPECT_EQ(r.Mostrado, "05-01-2015");
  EXPECT_EQ(r.Vf, 20150105);
}

// The text for typing has no grouping and uses a decimal point, and a zero number or date gives an
// empty one. Dates, hours and months come as bare digits in the order they are typed.
TEST(Conversion, TextoParaTeclear) {
  EXPECT_EQ(TextoParaTeclear(Importe, 1234.5, 0), "1234.5");
  EXPECT_EQ(TextoParaTeclear(Numero, 0, 0), "");
  // Never in exponent form: the typed-back text must read.
  // A large amount comes back whole, to the cent.
  EXPECT_EQ(TextoParaTeclear(Importe, 123456789012.5, 0), "123456789012.5");
  EXPECT_EQ(TextoParaTeclear(Importe, 123456789.12, 0), "123456789.12");
  EXPECT_EQ(TextoParaTeclear(Numero, 123456.12345, 0), "123456.12345");
  // 0.1 + 0.2 is 0.30000000000000004 as a double; the binary tail mustn't reach the text.
  EXPECT_EQ(TextoParaTeclear(Importe, 0.1 + 0.2, 0), "0.3");
  EXPECT_EQ(TextoParaTeclear(Fecha, 0, 20150105), "05012015");
  EXPECT_EQ(TextoParaTeclear(Hora, 0, -570), "-0930");
  // Minutes alone are padded to four digits, since a 5 by itself would read back as five o'clock.
  EXPECT_EQ(TextoParaTeclear(Hora, 0, 5), "0005");
  EXPECT_EQ(TextoParaTeclear(AnoMes, 0, 201503), "032015");
  EXPECT_EQ(TextoParaTeclear(MesDia, 0, 229), "2902");
  EXPECT_EQ(TextoParaTeclear(Fecha, 0, 0), "");
}

// Undoes the added one: 6123456 - 1000000 = 5123456, shown as 5,123456. A value under a million
// doesn't come from that form and is written as a plain number, with a point although the
// separator passed is a comma.
TEST(Conversion, CientificoDeVueltaDesdeElValor) {
  EXPECT_EQ(TextoCientificoDeValor(6123456, QLatin1Char(',')), "5,123456");
  EXPECT_EQ(TextoCientificoDeValor(-6123456, QLatin1Char(',')), "-5,123456");
  EXPECT_EQ(TextoCientificoDeValor(12.5, QLatin1Char(',')), "12.5");
}

// A negative value whose leading digit is 1 keeps its sign: the text read
// back gives the same value.
TEST(Conversion, CientificoNegativoDeUnMillonVuelveConSigno) {
  for (double v : {-1234567.0, -1000000.0, 1234567.0}) {
    const QString t = TextoCientificoDeValor(v, QLatin1Char(','));
    TOpcionesConversion o;
    o.Tipo = Cientifico;
    o.SeparadorDecimal = QLatin1Char(',');
    o.SeparadorMiles = QLatin1Char('.');
    EXPECT_DOUBLE_EQ(ConvertirTexto(t, o).V, v) << t.toStdString();
  }
  // 1234567 less the million leaves 234567, whose leading digit is 0; a 0 carries no sign, so the
  // minus has to be written apart.
  EXPECT_EQ(TextoCientificoDeValor(-1234567, QLatin1Char(',')), "-0,234567");
}

// What doesn't read whole as an int gives 0 rather than an error: 3000000000 is past 2147483647,
// and 12a isn't read as 12.
TEST(Conversion, EnteroDeTextoNuncaFalla) {
  EXPECT_EQ(EnteroDeTexto(""), 0);
  EXPECT_EQ(EnteroDeTexto("42"), 42);
  EXPECT_EQ(EnteroDeTexto("-7"), -7);
  EXPECT_EQ(EnteroDeTexto("12a"), 0);
  EXPECT_EQ(EnteroDeTexto("3000000000"), 0);
  EXPECT_EQ(EnteroDeTexto("99999999999999999999999"), 0);
  EXPECT_EQ(TextoDeEntero(42, true, false, 5), "00042");
  EXPECT_EQ(TextoDeEntero(0, false, true, 5), "0");
  EXPECT_EQ(TextoDeEntero(-1, false, true, 5), "");
  EXPECT_EQ(TextoDeEntero(0, false, false, 5), "");
}

}  // namespace

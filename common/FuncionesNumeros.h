#pragma once
// Numbers to text and back, rounding, and amounts written out in Spanish
// words. Always in the program's number format (platform/rtl/FormatoRegional.h),
// never the machine's locale.

#include <QString>
#include <QtGlobal>

// The value in decimal; with a width above 0, zeros in front up to the
// width and a longer text cut to its first width characters.
QString EnteroATexto(qint64 Valor, int Ancho);
// The integer the whole text denotes (blanks at both ends allowed, one
// sign); 0 when empty, not an integer or out of range.
qint64 TextoAEntero(const QString& Texto);
// The value the text denotes with the program's decimal separator; 0 when
// empty or not a number.
double TextoAReal(const QString& Texto);
// A decimal value from the web services, read with "." as the decimal point;
// 0 when there is none or it is not a number.
double DecimalXSAReal(const QString& Texto);

// x rounded to n decimals, halves away from zero, on the decimal value the
// user sees (the shortest text that reads back as the double): 1.005 gives
// 1.01 although its double lies just below the half. Never -0.
double Redondear(int Decimales, double Valor);
// The same with the threshold of the rest given as decimal digits: "5" is
// the half, "4999" rounds from 0.4999 of the last place on.
double RedondearDecimal(int Decimales, double Valor, const char* Umbral);

// Amounts are kept, rounded and shown to the cent below this magnitude.
inline constexpr double kLimiteImportes = 1e13;
// Rounds up to an integer: 0 for 0, 1 below one unit, x when whole; a
// negative value that is not whole goes to its integer part plus 1.
int RedondearArriba(double Valor);

// Integer part and cents of an amount rounded to 2 decimals; the cents are
// always 0 to 99, the sign stays with the integer part.
struct TPartesImporte {
  qint64 Entero = 0;
  int Centimos = 0;
};
TPartesImporte DescomponerImporte(double Importe);

// The number written with 15 significant digits (every cent below 10^13,
// never an exponent): Decimales 0 to 3 digits cut
// (not rounded), or 99 for as many as it has (at most 5); Separador before
// the decimals ("" the program's separator, "0" none); thousands grouping;
// integer digits zero-padded to AnchoEntero when it is not 0.
QString FormatearNumero(int Decimales, const QString& Separador, bool Agrupar, int AnchoEntero,
                        double Valor);
QString FormatearNumeroDecimales(int Decimales, double Valor);
QString FormatearNumeroMiles(double Valor);
// A peseta amount shown in euros, rounded to n decimals.
QString PesetasAEurosTexto(int Decimales, bool Agrupar, double Pesetas);

// The amount in Spanish words, masculine or feminine, for cheques, notes and
// certificates ("Mil doscientos treinta y cuatro con cincuenta y seis").
QString ImporteEnLetra(bool Mayusculas, bool Masculino, double Importe);
// The words of 0 to 999, with the blanks the amount in words joins on.
QString CentenaEnLetra(int Numero, bool Masculino);

// Text of a double in general format with the given significant digits and
// the program's decimal separator (the platform's shortest general form).
QString TextoGeneral(double Valor, int Digitos);

#pragma once
// Fields of the fixed-width records for the tax agency, the banks and the
// printed forms: restricted character sets, upper case, zero padding and
// amounts without a decimal point.

#include <QString>

// The province of a postcode: the first two digits of the code written
// with five digits (a code of five digits or fewer by arithmetic, any other
// through its text).
int ProvinciaPostal(int Postal);

// The text reduced to the character set of its field kind (0 to 16),
// upper-cased where the kind says so, cut to Ancho and padded to it (Ancho 0
// leaves the length alone). Any other kind keeps nothing.
QString NormalizarTexto(const QString& Texto, int Tipo, int Ancho);

// An amount as digits without separator: the integer part zero-padded to
// Ancho (never cut), a negative amount with Signo in the first place, then
// Decimales digits of cents.
QString NormalizarImporte(int Ancho, int Decimales, QChar Signo, double Importe);
// The same with a sign position always present: SignoPositivo for amounts
// of 0 or more, SignoNegativo for negative ones.
QString NormalizarImporteSigno(int Ancho, int Decimales, QChar SignoPositivo, QChar SignoNegativo,
                               double Importe);
// The integer part zero-padded to Ancho followed by exactly Decimales
// decimal digits (cut, not rounded), without separator.
QString NormalizarImporteDecimales(int Ancho, int Decimales, double Valor);
// The amount typed in a text field (thousands points dropped); 0 for an
// empty text. A text that is still not a number throws ErrorConversion.
double TextoAImporte(const QString& Texto);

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
// leaves the length alone). Any other kind keeps nothing. A letter the kind
// does not keep as it is is written with its plain letters ("Ł" L, "ř" R,
// "Æ" AE, "ß" SS in the kinds of capitals); Ñ and Ç stay where the kind
// keeps them. A letter followed by its combining marks is taken as the one
// letter they compose ("n" and U+0303 is "ñ").
QString NormalizarTexto(const QString& Texto, int Tipo, int Ancho);

// The plain letters a Latin letter is written with where its own has no
// place: the letter without its marks ("ř" "r", "Ñ" "N"), or the letters of
// a table for those that do not decompose ("Ł" "L", "Æ" "AE", "Þ" "TH").
// Empty for any other character (a Greek or Cyrillic letter, a sign).
QString LetrasBase(QChar Letra);

// A letter of a name, of any script; not the ordinal marks of "2ª", "Nº".
bool EsLetraDeNombre(QChar Caracter);

// Each letter of the text that kind Tipo leaves out even through its plain
// letters (a Greek letter in a kind of capitals), once, in order; empty when
// every letter has its place or the kind writes no letters.
QString LetrasSinCabida(const QString& Texto, int Tipo);

// Whether a text with something more than blanks comes out blank in a kind
// of names and texts (one that writes letters and blanks): "5€" in a kind
// without digits.
bool QuedaEnBlanco(const QString& Texto, int Tipo);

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

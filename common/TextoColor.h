#pragma once
// Colours in the text form the settings files keep them: a standard colour
// name ("clWhite") or "$" and eight hexadecimal digits 00BBGGRR; a decimal
// number is read as well.

#include <QString>

#include "common/TiposBasicos.h"

// The colour a settings text names; false (Color untouched) when the text
// is none of the forms.
bool TextoAColor(const QString& Texto, TColor& Color);
// The text form of a colour: its standard name when it has one, else
// "$00BBGGRR".
QString ColorATexto(TColor Color);

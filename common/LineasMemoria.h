#pragma once
// The line arithmetic of the rich-text memo, over its lines as plain text:
// a line holds its text in the first MaxLongitud - 11 columns and may hold
// an amount in its last 11 columns; the memo sums that column, converts it
// from pesetas to euros, justifies or cuts a line to the text width, and
// keeps a second memo line by line in step with it.

#include <QString>
#include <QStringList>

// Width of the text part of a line.
int AnchoTextoLinea(int MaxLongitud);

// The sum of the amount column: a "-" among its characters makes the
// amount negative; blanks, "-" and "." are dropped and the rest read as a
// number (0 when empty or not a number).
double CalculoLineas(const QStringList& Lineas, int MaxLongitud);

// Every line whose amount column (without its ".") reads as a number other
// than 0 becomes its text part followed by the amount taken as pesetas and
// written in euros with 2 decimals and thousands points, right-aligned in
// 11 columns. Other lines stay as they are.
void DevolverEurosLineas(QStringList& Lineas, int MaxLongitud);

// The line widened to the text width by widening its gaps evenly, the
// leftmost gaps one blank more when the blanks do not divide the missing
// width. A line without blanks, or already as wide, stays as it is.
QString JustificarTextoLinea(const QString& Linea, int MaxLongitud);

// The line cut to, or padded with blanks to, the text width (the amount
// column emptied).
QString AjustarTextoLinea(const QString& Linea, int MaxLongitud);

// The related memo's lines kept in step: an empty line inserted at Indice
// (appended past the end); the line at Indice deleted (nothing past the
// end).
void InsertarLineaRelacionada(QStringList& Lineas, int Indice);
void BorrarLineaRelacionada(QStringList& Lineas, int Indice);

// The cursor position (characters from the start, one separator between
// lines) at the end of line Indice of Lineas; past the last line, the end
// of the last one.
int PosicionCursorLinea(const QStringList& Lineas, int Indice);

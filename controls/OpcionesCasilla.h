#pragma once
// Tick-box options (TEntrada of mode TeCheck), each with its caption on its
// left: the caption as wide as its text, in the caption's own font, so that
// the box stands against it and apart from the next option.

#include <QList>

class TEntrada;

// The options of a column: every caption as wide as the column's widest
// text, so that each box stands against the caption beside it and the
// boxes line up; fitted again when the captions' font changes. A column of
// one option fits its caption to its own text.
void AjustarColumnaOpciones(const QList<TEntrada*>& Columna);

// The options of a row, in order, across Ancho from Izquierda: each caption
// as wide as its text, and the spare width shared out between one option's
// box and the next option's caption, at least SeparacionMinima; captions
// too wide for the row are narrowed alike and drawn condensed.
void DisponerFilaOpciones(const QList<TEntrada*>& Fila, int Izquierda, int Ancho, int SeparacionMinima);

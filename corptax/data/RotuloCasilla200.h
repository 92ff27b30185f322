#pragma once
// The caption a box of the corporate-tax return shows before it, on the
// return screen and on the printed draft alike.

#include <QString>

struct TDefinicionCasilla200;

// The box's catalogue caption; for a numbered box the form's box number
// ("Casilla 00552", "Total 01417"; the changes-in-equity labels of pages 10
// and 11 carry the number plus 2000); for a page total "Total 5 de la
// página 14"; for the identification and annex fields the text of their
// column on the form ("Ejercicio", "Teléfono", "N.I.F."). A label that
// shows its own text takes no caption: empty, never its internal name.
QString RotuloCasilla200(const TDefinicionCasilla200& Casilla);

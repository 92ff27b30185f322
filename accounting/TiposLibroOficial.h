#pragma once
// The one mapping between the statement kinds of the official-book
// definitions (TIP of file 9) and the kinds of their default lists in
// system table 907: 1-4 -> 1001-1004, 13-23 -> 1013-1023, 50 -> 1050 and
// the cooperative kinds 24-34 -> 1051-1061. The notes annexes 60 and 70
// keep their defaults in the installation settings keys "CON6" and "CON7".

#include <QString>

// The default kind of a statement kind; 0 when its defaults are not rows
// of table 907 (60, 70, 99 and any kind not listed).
int TipoDefectoLibro(int Tipo);
// The statement kind whose defaults a 907 kind holds; 0 for any other.
int TipoLibroDeDefecto(int TipoDefecto);
// The installation settings key of an annex kind ("CON6" for 60, "CON7"
// for 70); empty for any other kind.
QString ClaveAnexoLibro(int Tipo);

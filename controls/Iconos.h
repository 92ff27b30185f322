#pragma once
// The program's button pictures. A picture is named "BAR" and its number
// ("BAR12"); each number maps to an icon of the desktop's free icon theme
// (Adwaita) through one table, and a number without an icon gets a tile
// drawn with its number. A few pictures go by a name of their own
// ("CALENDARIO").

#include <QIcon>
#include <QPixmap>
#include <QString>

// The theme icon name of picture number Numero; empty when it has none.
QString NombreIconoTema(int Numero);

// The picture number of a resource name "BARn" (1 to 60); 0 for any other
// name.
int NumeroRecurso(const QString& Recurso);

// The picture of a resource name ("BARn" or a named picture): the theme
// icon, or a generated tile; a null icon for a name that is no picture of
// the program.
QIcon IconoRecurso(const QString& Recurso);

// A theme icon by its own name ("zoom-in"): the free theme's picture
// wherever the program runs, the desktop's theme when the free one lacks
// it, otherwise a tile drawn with the name's first letter; never a blank.
QIcon IconoTemaNombre(const QString& Nombre);

// The PNG file of a theme icon, the size nearest 24 pixels first; empty when
// the theme has none.
QString FicheroIconoTema(const QString& Nombre);

// The greyed, faded form of a picture (a disabled button's).
QPixmap Apagada(const QPixmap& Imagen);

// The tile drawn for a number with no icon (size pixels square).
QPixmap TeselaGenerada(int Numero, int Tamano = 24);

#pragma once
// The quick-button pictures: "NUE" + number, 1 to 174. Each number maps to
// an icon of the desktop's free icon theme (Adwaita) through one table; a
// number without an icon gets a tile with its number.

#include <QPixmap>
#include <QString>

// The number of a resource name "NUEn" (1 to 174); 0 for any other name.
int NumeroImagenRapida(const QString& Recurso);

// The theme icon name of picture Numero; empty when it has none.
QString NombreIconoRapido(int Numero);

// The picture of a resource name at Tamano pixels square; a null picture
// for a name that is no quick-button picture.
QPixmap ImagenRapida(const QString& Recurso, int Tamano = 32);

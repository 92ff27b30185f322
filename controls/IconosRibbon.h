#pragma once
// The ribbon's pictures: "PNG" + number for an entry's icon, "GRI" + the
// same number for its greyed form (generated from the icon), and the named
// bitmaps of the top strip ("SEPE", "CAMBIARBD", ... and their "OFF" forms,
// drawn under the mouse). Each number and name maps to an icon of the
// desktop's free icon theme (Adwaita) through one table; a number without
// an icon gets a tile with its number.

#include <QPixmap>
#include <QString>

// The theme icon name of ribbon picture Numero; empty when it has none.
QString NombreIconoRibbon(int Numero);

// The picture of a ribbon resource name at Tamano pixels square; a null
// picture for a name that is no picture of the ribbon.
QPixmap ImagenRibbon(const QString& Recurso, int Tamano);

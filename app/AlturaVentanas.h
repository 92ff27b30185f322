#pragma once
// Height of a screen from its layout kind, the display height and the menu
// style, and whether the newer (2015) mail dialog and preview are used.

// Height in pixels for layout kind Tipo (0 to 15) and its variant; 0 for a
// kind out of range. Reads AlturaPantalla and MenuoRibbon of the
// application object (a display of 0 pixels when there is none).
int AlturaVentana(int Tipo, bool Variante);

// True for every program but the eleven older ones, and for those from
// version 15000 on; true as well without an application object.
bool EsVersion2015();

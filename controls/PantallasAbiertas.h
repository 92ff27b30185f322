#pragma once
// The open screens by number, for a window that calls back the screen that
// asked for it (the scanning window hands its PDF to the screen of its
// kind). The main window installs its registry of open screens; with none
// installed no screen is found. A screen is asked for at the moment of the
// call, never kept.

#include <functional>

class TFormulario;

using TBuscadorPantallas = std::function<TFormulario*(int Numero)>;
void EstablecerBuscadorPantallas(TBuscadorPantallas Buscador);
// The open screen Numero, or null.
TFormulario* PantallaAbierta(int Numero);

/*
 * Keeps one replaceable search function, created on first use, and answers null while it is empty.
 */
#include "controls/PantallasAbiertas.h"

#include "controls/Formulario.h"

namespace {
TBuscadorPantallas& Buscador() {
  static TBuscadorPantallas b;
  return b;
}
}  // namespace

void EstablecerBuscadorPantallas(TBuscadorPantallas Nuevo) { Buscador() = std::move(Nuevo); }

TFormulario* PantallaAbierta(int Numero) { return Buscador() ? Buscador()(Numero) : nullptr; }

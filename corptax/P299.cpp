#include "corptax/P299.h"

TF299::TF299(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2010, QStringLiteral("Visualización de la declaración 2010")) {
  setObjectName(QStringLiteral("F299"));
}

// The 2010 identification, the bank texts of a stored return, the
// calculation and the box rules are the 2010 year's own steps; until they
// are there a return not stored starts blank, to be typed and saved.
void TF299::IdentificarDeclaracion() {}

void TF299::CompletarLectura() {}

void TF299::CalcularDeclaracion(bool) {}

void TF299::EjecutarManejador(const TDefinicionCasilla200&) {}

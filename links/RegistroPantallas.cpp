#include "links/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "links/P64.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLinks(TRegistroPantallas& Registro) {
  Registro.Registrar(64, QStringLiteral("TF64"), &CrearPantalla<TF64>);
}

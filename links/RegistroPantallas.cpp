#include "links/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLinks(TRegistroPantallas& Registro) {
  (void)Registro;
}

#include "corptax/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasCorptax(TRegistroPantallas& Registro) {
  (void)Registro;
}

#include "admin/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasAdmin(TRegistroPantallas& Registro) {
  (void)Registro;
}

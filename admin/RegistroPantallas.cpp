#include "admin/RegistroPantallas.h"

#include "shell/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasAdmin(TRegistroPantallas& Registro) {
  (void)Registro;
}

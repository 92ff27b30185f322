#include "filing/RegistroPantallas.h"

#include "shell/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasFiling(TRegistroPantallas& Registro) {
  (void)Registro;
}

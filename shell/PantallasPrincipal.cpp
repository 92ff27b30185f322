#include "shell/PantallasPrincipal.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasShell(TRegistroPantallas& Registro) {
  (void)Registro;
}

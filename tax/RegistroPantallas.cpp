#include "tax/RegistroPantallas.h"

#include "shell/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasTax(TRegistroPantallas& Registro) {
  (void)Registro;
}

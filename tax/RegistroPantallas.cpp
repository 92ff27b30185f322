#include "tax/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasTax(TRegistroPantallas& Registro) {
  (void)Registro;
}

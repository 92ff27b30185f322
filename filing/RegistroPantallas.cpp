#include "filing/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasFiling(TRegistroPantallas& Registro) {
  (void)Registro;
}

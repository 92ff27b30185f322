#include "statements/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasStatements(TRegistroPantallas& Registro) {
  (void)Registro;
}

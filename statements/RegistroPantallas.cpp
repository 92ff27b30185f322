#include "statements/RegistroPantallas.h"

#include "shell/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasStatements(TRegistroPantallas& Registro) {
  (void)Registro;
}

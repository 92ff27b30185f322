#include "analysis/RegistroPantallas.h"

#include "shell/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasAnalysis(TRegistroPantallas& Registro) {
  (void)Registro;
}

#include "analysis/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasAnalysis(TRegistroPantallas& Registro) {
  (void)Registro;
}

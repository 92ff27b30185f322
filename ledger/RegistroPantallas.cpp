#include "ledger/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "ledger/P152.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLedger(TRegistroPantallas& Registro) {
  Registro.Registrar(152, "TF152", &CrearPantalla<TF152>);
}

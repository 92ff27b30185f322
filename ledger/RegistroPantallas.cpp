#include "ledger/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLedger(TRegistroPantallas& Registro) {
  (void)Registro;
}

#include "ledger/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "ledger/P16.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLedger(TRegistroPantallas& Registro) {
  Registro.Registrar(16, "TF16", &CrearPantalla<TF16>);
}

#include "ledger/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "ledger/P06.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLedger(TRegistroPantallas& Registro) {
  Registro.Registrar(6, "TF06", &CrearPantalla<TF06>);
}

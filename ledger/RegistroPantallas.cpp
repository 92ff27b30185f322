#include "ledger/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "ledger/P01.h"
#include "ledger/P02.h"
#include "ledger/P03.h"
#include "ledger/P74.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLedger(TRegistroPantallas& Registro) {
  Registro.Registrar(1, "TF01", &CrearPantalla<TF01>);
  Registro.Registrar(3, "TF03", &CrearPantalla<TF03>);
  Registro.Registrar(2, "TF02", &CrearPantalla<TF02>);
  Registro.Registrar(74, "TF74", &CrearPantalla<TF74>);
}

#include "ledger/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "ledger/P06.h"
#include "ledger/P122.h"
#include "ledger/P152.h"
#include "ledger/P16.h"
#include "ledger/P69.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLedger(TRegistroPantallas& Registro) {
  Registro.Registrar(6, QStringLiteral("TF06"), &CrearPantalla<TF06>);
  Registro.Registrar(16, QStringLiteral("TF16"), &CrearPantalla<TF16>);
  Registro.Registrar(69, QStringLiteral("TF69"), &CrearPantalla<TF69>);
  Registro.Registrar(122, QStringLiteral("TF122"), &CrearPantalla<TF122>);
  Registro.Registrar(152, QStringLiteral("TF152"), &CrearPantalla<TF152>);
}

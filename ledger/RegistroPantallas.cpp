#include "ledger/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "ledger/P01.h"
#include "ledger/P02.h"
#include "ledger/P03.h"
#include "ledger/P74.h"
#include "ledger/P05.h"
#include "ledger/P12.h"
#include "ledger/P15.h"
#include "ledger/P33.h"
#include "ledger/P09.h"
#include "ledger/P10.h"
#include "ledger/P84.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLedger(TRegistroPantallas& Registro) {
  Registro.Registrar(1, "TF01", &CrearPantalla<TF01>);
  Registro.Registrar(3, "TF03", &CrearPantalla<TF03>);
  Registro.Registrar(2, "TF02", &CrearPantalla<TF02>);
  Registro.Registrar(74, "TF74", &CrearPantalla<TF74>);
  Registro.Registrar(5, "TF05", &CrearPantalla<TF05>);
  Registro.Registrar(12, "TF12", &CrearPantalla<TF12>);
  Registro.Registrar(15, "TF15", &CrearPantalla<TF15>);
  Registro.Registrar(33, "TF33", &CrearPantalla<TF33>);
  Registro.Registrar(9, "TF09", &CrearPantalla<TF09>);
  Registro.Registrar(10, "TF10", &CrearPantalla<TF10>);
  Registro.Registrar(84, "TF84", &CrearPantalla<TF84>);
}

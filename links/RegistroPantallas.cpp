#include "links/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "links/P187.h"
#include "links/P188.h"
#include "links/P34.h"
#include "links/P64.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLinks(TRegistroPantallas& Registro) {
  Registro.Registrar(34, QStringLiteral("TF34"), &CrearPantalla<TF34>);
  Registro.Registrar(64, QStringLiteral("TF64"), &CrearPantalla<TF64>);
  Registro.Registrar(187, QStringLiteral("TF187"), &CrearPantalla<TF187>);
  Registro.Registrar(188, QStringLiteral("TF188"), &CrearPantalla<TF188>);
}

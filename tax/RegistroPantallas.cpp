#include "tax/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "tax/P270.h"
#include "tax/P70.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasTax(TRegistroPantallas& Registro) {
  Registro.Registrar(70, QStringLiteral("TF70"), &CrearPantalla<TF70>);
  Registro.Registrar(270, QStringLiteral("TF270"), &CrearPantalla<TF270>);
}

#include "shell/PantallasPrincipal.h"

#include "controls/RegistroPantallas.h"
#include "shell/P280.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasShell(TRegistroPantallas& Registro) {
  (void)Registro;
  Registro.Registrar(280, QStringLiteral("TF280"), &CrearPantalla<TF280>);
}

#include "filing/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "filing/P161.h"
#include "filing/P35.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasFiling(TRegistroPantallas& Registro) {
  Registro.Registrar(35, QStringLiteral("TF35"), &CrearPantalla<TF35>);
  Registro.Registrar(161, QStringLiteral("TF161"), &CrearPantalla<TF161>);
}

#include "admin/RegistroPantallas.h"

#include "admin/P55.h"
#include "admin/P91.h"
#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasAdmin(TRegistroPantallas& Registro) {
  Registro.Registrar(55, QStringLiteral("TF55"), &CrearPantalla<TF55>);
  Registro.Registrar(91, QStringLiteral("TF91"), &CrearPantalla<TF91>);
}

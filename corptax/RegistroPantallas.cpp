#include "corptax/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "corptax/P130.h"
#include "corptax/P289.h"
#include "corptax/P291.h"
#include "corptax/P296.h"
#include "corptax/P299.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasCorptax(TRegistroPantallas& Registro) {
  Registro.Registrar(130, QStringLiteral("TF130"), &CrearPantalla<TF130>);
  Registro.Registrar(289, QStringLiteral("TF289"), &CrearPantalla<TF289>);
  Registro.Registrar(291, QStringLiteral("TF291"), &CrearPantalla<TF291>);
  Registro.Registrar(296, QStringLiteral("TF296"), &CrearPantalla<TF296>);
  Registro.Registrar(299, QStringLiteral("TF299"), &CrearPantalla<TF299>);
}

#include "analysis/RegistroPantallas.h"

#include "analysis/P200.h"
#include "analysis/P201.h"
#include "analysis/P202.h"
#include "analysis/P203.h"
#include "analysis/P204.h"
#include "controls/RegistroPantallas.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasAnalysis(TRegistroPantallas& Registro) {
  Registro.Registrar(200, QStringLiteral("TF200"), &CrearPantalla<TF200>);
  Registro.Registrar(201, QStringLiteral("TF201"), &CrearPantalla<TF201>);
  Registro.Registrar(202, QStringLiteral("TF202"), &CrearPantalla<TF202>);
  Registro.Registrar(203, QStringLiteral("TF203"), &CrearPantalla<TF203>);
  Registro.Registrar(204, QStringLiteral("TF204"), &CrearPantalla<TF204>);
}

/*
 * Registers the filing screens with the screen factory, so that each can be created from its
 * number. The factory receives a function pointer and not an object, so no screen is built here.
 * CrearPantalla is instantiated with each class, which is why every screen header is included
 * above.
 */
#include "filing/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "filing/P159.h"
#include "filing/P160.h"
#include "filing/P161.h"
#include "filing/P162.h"
#include "filing/P163.h"
#include "filing/P164.h"
#include "filing/P165.h"
#include "filing/P167.h"
#include "filing/P168.h"
#include "filing/P169.h"
#include "filing/P170.h"
#include "filing/P173.h"
#include "filing/P176.h"
#include "filing/P177.h"
#include "filing/P35.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasFiling(TRegistroPantallas& Registro) {
  // Number, name and class must agree on each line: the compiler checks that the class exists, but
  // a wrong number or name would compile. A new screen needs its include as well as its line.
  Registro.Registrar(35, QStringLiteral("TF35"), &CrearPantalla<TF35>);
  Registro.Registrar(159, QStringLiteral("TF159"), &CrearPantalla<TF159>);
  Registro.Registrar(160, QStringLiteral("TF160"), &CrearPantalla<TF160>);
  Registro.Registrar(161, QStringLiteral("TF161"), &CrearPantalla<TF161>);
  Registro.Registrar(162, QStringLiteral("TF162"), &CrearPantalla<TF162>);
  Registro.Registrar(163, QStringLiteral("TF163"), &CrearPantalla<TF163>);
  Registro.Registrar(164, QStringLiteral("TF164"), &CrearPantalla<TF164>);
  Registro.Registrar(165, QStringLiteral("TF165"), &CrearPantalla<TF165>);
  Registro.Registrar(167, QStringLiteral("TF167"), &CrearPantalla<TF167>);
  Registro.Registrar(168, QStringLiteral("TF168"), &CrearPantalla<TF168>);
  Registro.Registrar(169, QStringLiteral("TF169"), &CrearPantalla<TF169>);
  Registro.Registrar(170, QStringLiteral("TF170"), &CrearPantalla<TF170>);
  Registro.Registrar(173, QStringLiteral("TF173"), &CrearPantalla<TF173>);
  Registro.Registrar(176, QStringLiteral("TF176"), &CrearPantalla<TF176>);
  Registro.Registrar(177, QStringLiteral("TF177"), &CrearPantalla<TF177>);
}

/*
 * Enters the corporate tax screens in the factory's register, giving for each a number, a class
 * name and a function that creates it. Whoever holds the register can then open a screen without
 * knowing its class.
 */
#include "corptax/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "corptax/P130.h"
#include "corptax/P139.h"
#include "corptax/P209.h"
#include "corptax/P213.h"
#include "corptax/P214.h"
#include "corptax/P229.h"
#include "corptax/P233.h"
#include "corptax/P236.h"
#include "corptax/P237.h"
#include "corptax/P238.h"
#include "corptax/P239.h"
#include "corptax/P242.h"
#include "corptax/P247.h"
#include "corptax/P269.h"
#include "corptax/P289.h"
#include "corptax/P291.h"
#include "corptax/P295.h"
#include "corptax/P296.h"
#include "corptax/P299.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasCorptax(TRegistroPantallas& Registro) {
  // The number, the text and the template argument of a line must name the same screen. The
  // compiler checks only the class, so a wrong number or text would still build. Taking the
  // address of CrearPantalla instantiates it, which needs the header of the class above.
  Registro.Registrar(130, QStringLiteral("TF130"), &CrearPantalla<TF130>);
  Registro.Registrar(139, QStringLiteral("TF139"), &CrearPantalla<TF139>);
  Registro.Registrar(209, QStringLiteral("TF209"), &CrearPantalla<TF209>);
  Registro.Registrar(213, QStringLiteral("TF213"), &CrearPantalla<TF213>);
  Registro.Registrar(214, QStringLiteral("TF214"), &CrearPantalla<TF214>);
  Registro.Registrar(229, QStringLiteral("TF229"), &CrearPantalla<TF229>);
  Registro.Registrar(233, QStringLiteral("TF233"), &CrearPantalla<TF233>);
  Registro.Registrar(236, QStringLiteral("TF236"), &CrearPantalla<TF236>);
  Registro.Registrar(237, QStringLiteral("TF237"), &CrearPantalla<TF237>);
  Registro.Registrar(238, QStringLiteral("TF238"), &CrearPantalla<TF238>);
  Registro.Registrar(239, QStringLiteral("TF239"), &CrearPantalla<TF239>);
  Registro.Registrar(242, QStringLiteral("TF242"), &CrearPantalla<TF242>);
  Registro.Registrar(247, QStringLiteral("TF247"), &CrearPantalla<TF247>);
  Registro.Registrar(269, QStringLiteral("TF269"), &CrearPantalla<TF269>);
  // The five return screens are not numbered in the order of their years: 289 is 2013, 291 is
  // 2009, 295 is 2011, 296 is 2012 and 299 is 2010.
  Registro.Registrar(289, QStringLiteral("TF289"), &CrearPantalla<TF289>);
  Registro.Registrar(291, QStringLiteral("TF291"), &CrearPantalla<TF291>);
  Registro.Registrar(295, QStringLiteral("TF295"), &CrearPantalla<TF295>);
  Registro.Registrar(296, QStringLiteral("TF296"), &CrearPantalla<TF296>);
  Registro.Registrar(299, QStringLiteral("TF299"), &CrearPantalla<TF299>);
}

/*
 * Fills the screen factory's registry with the screens of the statements and annual accounts. The
 * one function takes the registry by reference and makes one call for each screen, handing over
 * its number, its class name as text and the address of a creation function instantiated for that
 * class. CrearPantalla is passed here, not called, so these lines describe how to build a screen
 * without building it themselves. Nothing is returned or kept in this code; the result is whatever
 * the registry holds afterwards.
 */
#include "statements/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "statements/BorradorEstado.h"
#include "statements/DefinicionEstado1990.h"
#include "statements/P100.h"
#include "statements/P102.h"
#include "statements/P103.h"
#include "statements/P104.h"
#include "statements/P105.h"
#include "statements/P106.h"
#include "statements/P108.h"
#include "statements/P113.h"
#include "statements/P120.h"
#include "statements/P149.h"
#include "statements/P156.h"
#include "statements/P157.h"
#include "statements/P158.h"
#include "statements/P166.h"
#include "statements/P178.h"
#include "statements/P179.h"
#include "statements/P191.h"
#include "statements/P192.h"
#include "statements/P23.h"
#include "statements/P250.h"
#include "statements/P251.h"
#include "statements/P252.h"
#include "statements/P253.h"
#include "statements/P254.h"
#include "statements/P255.h"
#include "statements/P256.h"
#include "statements/P259.h"
#include "statements/P260.h"
#include "statements/P266.h"
#include "statements/P271.h"
#include "statements/P272.h"
#include "statements/P273.h"
#include "statements/P274.h"
#include "statements/P275.h"
#include "statements/P276.h"
#include "statements/P277.h"
#include "statements/P37.h"
#include "statements/P38.h"
#include "statements/P45.h"
#include "statements/P67.h"
#include "statements/P80.h"
#include "statements/P82.h"
#include "statements/P83.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasStatements(TRegistroPantallas& Registro) {
  // The number, the text and the template argument have to agree. The compiler checks only that
  // the class exists: 23 with "TF26" and CrearPantalla<TF23> would still build, and the text would
  // then name another class than the one created. The calls run in ascending number, which makes a
  // repeated or misplaced number easy to spot.
  Registro.Registrar(23, QStringLiteral("TF23"), &CrearPantalla<TF23>);
  // TF26, TF32, TF61, TF62, TF72 and TF73 have no include named after their own number, so their
  // declarations arrive through another header of the list. Check these lines before removing an
  // include that seems to serve no screen.
  Registro.Registrar(26, QStringLiteral("TF26"), &CrearPantalla<TF26>);
  Registro.Registrar(32, QStringLiteral("TF32"), &CrearPantalla<TF32>);
  Registro.Registrar(37, QStringLiteral("TF37"), &CrearPantalla<TF37>);
  Registro.Registrar(38, QStringLiteral("TF38"), &CrearPantalla<TF38>);
  Registro.Registrar(45, QStringLiteral("TF45"), &CrearPantalla<TF45>);
  Registro.Registrar(61, QStringLiteral("TF61"), &CrearPantalla<TF61>);
  Registro.Registrar(62, QStringLiteral("TF62"), &CrearPantalla<TF62>);
  Registro.Registrar(67, QStringLiteral("TF67"), &CrearPantalla<TF67>);
  Registro.Registrar(72, QStringLiteral("TF72"), &CrearPantalla<TF72>);
  Registro.Registrar(73, QStringLiteral("TF73"), &CrearPantalla<TF73>);
  Registro.Registrar(80, QStringLiteral("TF80"), &CrearPantalla<TF80>);
  Registro.Registrar(82, QStringLiteral("TF82"), &CrearPantalla<TF82>);
  Registro.Registrar(83, QStringLiteral("TF83"), &CrearPantalla<TF83>);
  // The number is also the Pantalla value of the member built in BalanceNormal.cpp, so a
  // renumbering has to change both places.
  Registro.Registrar(100, QStringLiteral("TF100"), &CrearPantalla<TF100>);
  Registro.Registrar(102, QStringLiteral("TF102"), &CrearPantalla<TF102>);
  Registro.Registrar(103, QStringLiteral("TF103"), &CrearPantalla<TF103>);
  Registro.Registrar(104, QStringLiteral("TF104"), &CrearPantalla<TF104>);
  // 105 is repeated as Pantalla in BalanceAbreviado.cpp.
  Registro.Registrar(105, QStringLiteral("TF105"), &CrearPantalla<TF105>);
  Registro.Registrar(106, QStringLiteral("TF106"), &CrearPantalla<TF106>);
  // 108 is repeated as the first argument of MiembroEstado1990 in BalanceAbreviado1990.cpp.
  Registro.Registrar(108, QStringLiteral("TF108"), &CrearPantalla<TF108>);
  Registro.Registrar(113, QStringLiteral("TF113"), &CrearPantalla<TF113>);
  Registro.Registrar(120, QStringLiteral("TF120"), &CrearPantalla<TF120>);
  Registro.Registrar(149, QStringLiteral("TF149"), &CrearPantalla<TF149>);
  Registro.Registrar(156, QStringLiteral("TF156"), &CrearPantalla<TF156>);
  Registro.Registrar(157, QStringLiteral("TF157"), &CrearPantalla<TF157>);
  Registro.Registrar(158, QStringLiteral("TF158"), &CrearPantalla<TF158>);
  Registro.Registrar(166, QStringLiteral("TF166"), &CrearPantalla<TF166>);
  Registro.Registrar(178, QStringLiteral("TF178"), &CrearPantalla<TF178>);
  Registro.Registrar(179, QStringLiteral("TF179"), &CrearPantalla<TF179>);
  Registro.Registrar(191, QStringLiteral("TF191"), &CrearPantalla<TF191>);
  Registro.Registrar(192, QStringLiteral("TF192"), &CrearPantalla<TF192>);
  Registro.Registrar(250, QStringLiteral("TF250"), &CrearPantalla<TF250>);
  Registro.Registrar(251, QStringLiteral("TF251"), &CrearPantalla<TF251>);
  Registro.Registrar(252, QStringLiteral("TF252"), &CrearPantalla<TF252>);
  // 253 is repeated as Pantalla in BalanceAbreviado2014.cpp.
  Registro.Registrar(253, QStringLiteral("TF253"), &CrearPantalla<TF253>);
  Registro.Registrar(254, QStringLiteral("TF254"), &CrearPantalla<TF254>);
  Registro.Registrar(255, QStringLiteral("TF255"), &CrearPantalla<TF255>);
  Registro.Registrar(256, QStringLiteral("TF256"), &CrearPantalla<TF256>);
  Registro.Registrar(259, QStringLiteral("TF259"), &CrearPantalla<TF259>);
  Registro.Registrar(260, QStringLiteral("TF260"), &CrearPantalla<TF260>);
  Registro.Registrar(266, QStringLiteral("TF266"), &CrearPantalla<TF266>);
  Registro.Registrar(271, QStringLiteral("TF271"), &CrearPantalla<TF271>);
  Registro.Registrar(272, QStringLiteral("TF272"), &CrearPantalla<TF272>);
  Registro.Registrar(273, QStringLiteral("TF273"), &CrearPantalla<TF273>);
  Registro.Registrar(274, QStringLiteral("TF274"), &CrearPantalla<TF274>);
  Registro.Registrar(275, QStringLiteral("TF275"), &CrearPantalla<TF275>);
  Registro.Registrar(276, QStringLiteral("TF276"), &CrearPantalla<TF276>);
  Registro.Registrar(277, QStringLiteral("TF277"), &CrearPantalla<TF277>);
}

#pragma once
// Every folder's screens, registered for the screen factory. The program's
// main calls it once, before the main window is created.

#include "admin/RegistroPantallas.h"
#include "analysis/RegistroPantallas.h"
#include "controls/RegistroPantallas.h"
#include "corptax/RegistroPantallas.h"
#include "filing/RegistroPantallas.h"
#include "ledger/RegistroPantallas.h"
#include "links/RegistroPantallas.h"
#include "shell/PantallasPrincipal.h"
#include "statements/RegistroPantallas.h"
#include "tax/RegistroPantallas.h"

inline void RegistrarPantallas(TRegistroPantallas& Registro) {
  RegistrarPantallasShell(Registro);
  RegistrarPantallasAdmin(Registro);
  RegistrarPantallasLedger(Registro);
  RegistrarPantallasTax(Registro);
  RegistrarPantallasStatements(Registro);
  RegistrarPantallasFiling(Registro);
  RegistrarPantallasCorptax(Registro);
  RegistrarPantallasAnalysis(Registro);
  RegistrarPantallasLinks(Registro);
}

#pragma once
// What the whole-program tests of the annual-accounts filing share: the
// main window closed, and the PDF viewer given back, when the run's handler
// ends; and the company set to deposit its accounts, with the menus rebuilt
// so that the filing's entries are there and enabled.

#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "accounting/ParametrosEmpresa.h"
#include "shell/P00.h"

struct TCierrePrograma {
  TF00& Principal;
  ~TCierrePrograma() {
    EstablecerVisorPDF(nullptr);
    Principal.close();
  }
};

inline void ActivarDeposito(TF00& Principal) {
  TAplicacion& a = *ObtenerAplicacion();
  ParametrosActual().Deposito = true;
  a.NumeroNudos = 0;
  a.ConstruirMenuAcceso(a.OtroMenu, QString());
  a.ConstruirMenuUtilidades();
  Principal.DesactivarOpciones();
}

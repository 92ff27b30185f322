#include "accounting/RegistrosEmpresa.h"

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/TiposIVA.h"
#include "app/EmpresaGeneral.h"

void ReiniciarRegistrosEmpresa() {
  ParametrosActual().Reiniciar();
  DatosEmpresaActual().Reiniciar();
  ParametrosConActual().Reiniciar();
  ReiniciarPeriodos();
  VaciarCuentasIVA();
  EmpresaGeneral() = TEmpresaGeneral();
}

bool CargarRegistrosEmpresa() {
  const bool leidos = LeerParametrosEmpresa();
  InicializarPeriodosLeidos();
  ActualizarTiposIVA();
  DatosEmpresaActual().Contabilidad = false;
  return leidos;
}

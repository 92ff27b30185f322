#include "ledger/P28.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

TF28::TF28(QWidget* Propietario) : TPantallaCierre(TAsientoFinal::Cierre, Propietario) {}

void TF28::PrimeraVez() {
  TPantallaCierre::PrimeraVez();
  const TDatosPrincipal& dp = DatosPrincipal();
  if (dp.EjercicioPaso.isEmpty()) return;
  Doble->setValor(dp.FichaPaso == 2 ? 2 : 1);
  DobleSalidaconCambio();
  Periodo->setText(dp.EjercicioPaso);
  Barra1->SalidaCampoClave(1, Barra1);
  PeriodoSalidaconCambio();
}

void TF28::CalcularAsiento() {
  if (!LeerPeriodo(CodigoPeriodo())) return;
  MostrarAsiento(CalcularCierre(PeriodoActual(), LibroDoble(), ParametrosActual().DigitosPlan));
}

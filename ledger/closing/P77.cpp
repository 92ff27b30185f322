/*
 * Computes the stock entry of a valid period and shows it for saving.
 */
#include "ledger/closing/P77.h"

#include "accounting/Periodos.h"

TF77::TF77(QWidget* Propietario) : TPantallaCierre(TAsientoFinal::Existencias, Propietario) {}

void TF77::CalcularAsiento() {
  if (!LeerPeriodo(CodigoPeriodo())) return;
  MostrarAsiento(CalcularExistencias(PeriodoActual()));
}

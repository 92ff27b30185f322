/*
 * Computes and shows a closing entry, first loading any period and ledger that were waiting in the
 * shared main data when the screen was built.
 */
#include "ledger/closing/P28.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

TF28::TF28(QWidget* Propietario) : TPantallaCierre(TAsientoFinal::Cierre, Propietario) {
  // The hand-over holds only while the screen is being opened: kept for
  // the first activation.
  const TDatosPrincipal& dp = DatosPrincipal();
  PeriodoEntregado = dp.EjercicioPaso;
  // Ledger 2 is kept; any other number, such as 0, becomes 1.
  LibroEntregado = dp.FichaPaso == 2 ? 2 : 1;
}

void TF28::PrimeraVez() {
  TPantallaCierre::PrimeraVez();
  if (PeriodoEntregado.isEmpty()) return;
  // The ledger goes first so that the period's handlers already find it chosen.
  Doble->setValor(LibroEntregado);
  DobleSalidaconCambio();
  Periodo->setText(PeriodoEntregado);
  Barra1->SalidaCampoClave(1, Barra1);
  PeriodoSalidaconCambio();
}

void TF28::CalcularAsiento() {
  if (!LeerPeriodo(CodigoPeriodo())) return;
  MostrarAsiento(CalcularCierre(PeriodoActual(), LibroDoble(), ParametrosActual().DigitosPlan));
}

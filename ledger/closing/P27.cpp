/*
 * Computes a period's opening entry and shows it on the shared closing screen, or stops with a
 * notice.
 */
#include "ledger/closing/P27.h"

#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"

TF27::TF27(QWidget* Propietario) : TPantallaCierre(TAsientoFinal::Apertura, Propietario) {}

void TF27::CalcularAsiento() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || !LeerPeriodo(CodigoPeriodo())) return;
  // CalcularApertura reports through this variable; SinAnterior means the returned entry must not
  // be shown.
  TAperturaCalculada resultado = TAperturaCalculada::Calculada;
  const TAsientoCierre asiento = CalcularApertura(*a, PeriodoActual(), LibroDoble(), resultado);
  if (resultado == TAperturaCalculada::SinAnterior) {
    MensajeAviso(QStringLiteral("Periodo contable anterior no definido"));
    return;
  }
  MostrarAsiento(asiento);
}

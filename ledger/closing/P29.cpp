/*
 * Computes the profit and loss entry against one configured account, then passes the saved period
 * and ledger to screen 28 if the user agrees. The account is read on first activation, before any
 * calculation can use it.
 */
#include "ledger/closing/P29.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"

TF29::TF29(QWidget* Propietario) : TPantallaCierre(TAsientoFinal::PerdidasGanancias, Propietario) {}

void TF29::PrimeraVez() {
  TPantallaCierre::PrimeraVez();
  CuentaPyG = ParametroCierre("PERGAN");
}

void TF29::CalcularAsiento() {
  if (CuentaPyG.isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha indicado la cuenta de Pérdidas y Ganancias en Parámetros"));
    Periodo->Foco();
    return;
  }
  if (!LeerPeriodo(CodigoPeriodo())) return;
  MostrarAsiento(
      CalcularPerdidasGanancias(PeriodoActual(), LibroDoble(), ParametrosActual().DigitosPlan, CuentaPyG));
}

void TF29::TrasGenerar() {
  if (!Confirmar(QStringLiteral("Confirme si desea continuar con el proceso de cierre del ejercicio"), QString(),
                 true))
    return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  // The period and ledger are handed over only while screen 28 opens.
  TPasoPantalla paso;
  paso.EjercicioPaso = PeriodoGrabado;
  // Same coding as TF28's constructor reads: 2 for the double ledger, 1 otherwise. PeriodoGrabado
  // and DobleGrabado describe the saved entry.
  paso.FichaPaso = DobleGrabado ? 2 : 1;
  a->EntrarenOpcion(28, paso);
}

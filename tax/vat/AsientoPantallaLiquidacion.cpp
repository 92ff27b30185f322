/*
 * Prepares the settlement entry for the VAT screens from the company's current parameters, and
 * asks the user before posting one that differs from the return.
 */
#include "tax/vat/AsientoPantallaLiquidacion.h"

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "common/Errores.h"
#include "common/Mensajes.h"

// The handed-over year is cleared as it is read, so it serves one call only: with 2013 pending, a
// call with 2015 returns 2013 and the next one returns 2015.
int EjercicioPasoLiquidacion(int Ano) {
  TParametrosActual& p = ParametrosActual();
  if (p.AnoPaso303 == 0) return Ano;
  Ano = p.AnoPaso303;
  p.AnoPaso303 = 0;
  return Ano;
}

void CargarCuentasIVALiquidacion() {
  try {
    // Only the program's own errors become a notice; any other exception goes on to the caller.
    CargarCuentasIVA(true);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

TParametrosAsiento303 ParametrosAsientoLiquidacion(const QString& Serie) {
  const TParametrosActual& p = ParametrosActual();
  return {Serie.isEmpty() ? p.SerieAutomatica : Serie, p.CuentaIVADeudor, p.CuentaIVAAcreedor, p.CuentaProrrata};
}

TDatosAsiento303 DatosAsientoLiquidacion(int Ejercicio, int Periodo, bool Mensual, const QString& EjercicioContable,
                                         int FechaFinal, const TProrrataLiquidacion& Prorrata, const QString& Serie) {
  TDatosAsiento303 d;
  d.Ejercicio = Ejercicio;
  d.Periodo = Periodo;
  d.Mensual = Mensual;
  d.EjercicioContable = EjercicioContable.trimmed();
  d.FechaFinal = FechaFinal;
  d.TipoProrrata = Prorrata.TipoProrrata;
  d.TipoCalculoProrrata = Prorrata.TipoCalculoProrrata;
  d.Parametros = ParametrosAsientoLiquidacion(Serie);
  return d;
}

bool GenerarAsientoLiquidacion(double Esperado, const TCasillas303& Resultado) {
  // The question is asked only when the amounts differ; a matching entry is accepted without it.
  return AsientoCoincide(Esperado, Resultado) ||
         Confirmar(QStringLiteral("El asiento contable no coincide con la liquidación"),
                   QStringLiteral("Indique <SI> si quiere generarlo"), false);
}

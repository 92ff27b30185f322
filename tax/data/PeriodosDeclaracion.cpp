#include "tax/data/PeriodosDeclaracion.h"

#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesFechas.h"
#include "platform/rtl/Reloj.h"

bool DeclaranteMensualIVA(bool ModelosMensuales, bool DevolucionMensual) {
  return ModelosMensuales || DevolucionMensual;
}

bool DeclaranteMensualRetenciones(bool ModelosMensuales) { return ModelosMensuales; }

int UltimoPeriodoDeclaracion(bool Mensual) { return Mensual ? 12 : 4; }

int PrimerDiaPeriodoDeclaracion(int Ejercicio, int Periodo, bool Mensual) {
  return Ejercicio * 10000 + (Mensual ? Periodo : 3 * Periodo - 2) * 100 + 1;
}

int UltimoDiaPeriodoDeclaracion(int Ejercicio, int Periodo, bool Mensual) {
  const int mes = Mensual ? Periodo : 3 * Periodo;
  return Ejercicio * 10000 + mes * 100 + DiasMes(mes, Ejercicio);
}

QString TextoPeriodoDeclaracion(int Periodo, bool Mensual) {
  if (Periodo <= 0) return QString();
  if (Mensual) return QStringLiteral("%1").arg(Periodo, 2, 10, QLatin1Char('0'));
  return QString::number(Periodo) + QLatin1Char('T');
}

TPeriodoPropuesto PeriodoPropuesto(int Hoy, bool Mensual) {
  const int mes = Hoy / 100 % 100;
  TPeriodoPropuesto p;
  p.Ejercicio = Hoy / 10000 - (mes == 1 ? 1 : 0);
  if (Mensual) {
    p.Periodo = mes == 1 ? 12 : mes - 1;
  } else if (mes == 1) {
    p.Periodo = 4;
  } else {
    p.Periodo = mes <= 4 ? 1 : mes <= 7 ? 2 : mes <= 10 ? 3 : 4;
  }
  return p;
}

int DiaPropuestaDeclaracion(int Hoy, int InicioEjercicio, int FinalEjercicio) {
  if (InicioEjercicio <= 0 || FinalEjercicio < InicioEjercicio) return Hoy;
  if (Hoy <= FinalEjercicio) return Hoy;
  return SumarDias(FinalEjercicio, 1);
}

int DiaPropuestaDeclaracionEmpresa() {
  const TParametrosActual& p = ParametrosActual();
  return DiaPropuestaDeclaracion(FechaHoy(), p.InicioDefecto, p.FinalDefecto);
}

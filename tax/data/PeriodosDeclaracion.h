#pragma once
// The periods of the periodic returns: a month 1 to 12 for a monthly filer,
// a quarter 1 to 4 otherwise. Their first and last days, the text shown
// for them, the last period of the year, who files monthly and the period
// an opening screen proposes for a day.

#include <QString>

// The VAT returns take a company as a monthly filer when it files monthly
// or is enrolled in the monthly-refund register; the withholding returns
// only when it files monthly.
bool DeclaranteMensualIVA(bool ModelosMensuales, bool DevolucionMensual);
bool DeclaranteMensualRetenciones(bool ModelosMensuales);

// 12 for a monthly filer, 4 otherwise.
int UltimoPeriodoDeclaracion(bool Mensual);

// First and last day (yyyymmdd) of a period: the month, or the quarter's
// three months.
int PrimerDiaPeriodoDeclaracion(int Ejercicio, int Periodo, bool Mensual);
int UltimoDiaPeriodoDeclaracion(int Ejercicio, int Periodo, bool Mensual);

// "05" for a month, "2T" for a quarter; empty for a period of 0 or less.
QString TextoPeriodoDeclaracion(int Periodo, bool Mensual);

// The return an opening screen proposes on day Hoy (yyyymmdd): the year,
// less one in January; a monthly filer the previous month (12 in January),
// a quarterly one the quarter by month: January 4, February to April 1,
// May to July 2, August to October 3, November and December 4.
struct TPeriodoPropuesto {
  int Ejercicio = 0;
  int Periodo = 0;
};
TPeriodoPropuesto PeriodoPropuesto(int Hoy, bool Mensual);

// The day an opening screen proposes its return from: today, unless the
// company's current exercise (Inicio to Final, yyyymmdd) is already over;
// then the day after it ends, so that a company still working on a past
// year is offered that exercise's last period (and, for an annual return,
// its year) rather than one of the machine's.
int DiaPropuestaDeclaracion(int Hoy, int InicioEjercicio, int FinalEjercicio);
// The same for the open company's default period.
int DiaPropuestaDeclaracionEmpresa();

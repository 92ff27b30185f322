#pragma once
// Dates as yyyymmdd integers (0 is no date), year-months yyyymm, month-days
// mmdd and times as counts of minutes: split, checked, shifted, counted and
// written with integer arithmetic.

#include <QString>

struct TPartesFecha {
  int Dia = 0;
  int Mes = 0;
  int Ano = 0;
};

TPartesFecha DescomponerFecha(int Fecha);
// As DescomponerFecha, returning the day (the parts when asked for).
int SepararFecha(int Fecha, TPartesFecha* Partes = nullptr);
TPartesFecha DescomponerMesDia(int MesDia);   // Dia and Mes
TPartesFecha DescomponerAnoMes(int AnoMes);   // Mes and Ano

// Days of the month; 0 outside 1 to 12. Year 0 is not a leap year.
int DiasMes(int Mes, int Ano);
// 1 Monday to 7 Sunday.
int DiaSemana(int Fecha);
// Days from Desde to Hasta, both included: kind 1 calendar days, 2 working
// days (Monday to Friday), 3 months of 30 days; any other kind 0.
int DiasEntreFechas(int Desde, int Hasta, int Tipo);
// The date Dias calendar days after Fecha, day by day across months and
// years; Dias of 0 or less gives Fecha itself.
int SumarDias(int Fecha, int Dias);
// A day 0 goes to the last day of the previous month, a day past the end of
// the month to the 1st of the next one.
int AjustarFecha(int Fecha);
// Due date of a term of Dias days counted from Fecha (its first day), then
// moved to the first payment day reached, tried in argument order. A payment
// day outside 1 to 31 counts as not given.
int CalcularFechaVencimiento(int Dias, int Fecha, int DiaPago1 = 0, int DiaPago2 = 0,
                             int DiaPago3 = 0);

QString FechaATexto(double Fecha);   // "dd/mm/yyyy"; empty for 0
QString FechaEnLetra(int Fecha);     // "5 de Marzo de 2015"
QString MinutosATexto(double Minutos);  // "01:15h"; empty for 0

QString NombreMes(int Mes, bool Mayusculas);
// Languages: 0 and 1 Spanish, 2 Catalan, 3 Galician, 4 Basque, 5 abbreviated.
QString NombreMesIdioma(int Mes, bool Mayusculas, int Idioma);
QString NombreDiaSemana(int Dia);

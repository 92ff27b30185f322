// Dates as yyyymmdd integers.

#include <QDate>
#include <gtest/gtest.h>

#include "common/FuncionesFechas.h"

TEST(FuncionesFechas, Partes) {
  const TPartesFecha f = DescomponerFecha(20150305);
  EXPECT_EQ(f.Dia, 5);
  EXPECT_EQ(f.Mes, 3);
  EXPECT_EQ(f.Ano, 2015);
  const TPartesFecha cero = DescomponerFecha(0);
  EXPECT_EQ(cero.Dia + cero.Mes + cero.Ano, 0);
  TPartesFecha partes;
  EXPECT_EQ(SepararFecha(20241231, &partes), 31);
  EXPECT_EQ(partes.Mes, 12);
  EXPECT_EQ(partes.Ano, 2024);
  // The shorter packings work like the full date: 1231 is month * 100 + day, and 201503 below is
  // year * 100 + month.
  EXPECT_EQ(DescomponerMesDia(1231).Mes, 12);
  EXPECT_EQ(DescomponerMesDia(1231).Dia, 31);
  EXPECT_EQ(DescomponerAnoMes(201503).Ano, 2015);
  EXPECT_EQ(DescomponerAnoMes(201503).Mes, 3);
}

TEST(FuncionesFechas, DiasMesYSemana) {
  // February follows the Gregorian rule: 1900 divides by 100 but not by 400, so it has 28 days,
  // while 2000 divides by 400 and has 29.
  EXPECT_EQ(DiasMes(2, 2000), 29);
  EXPECT_EQ(DiasMes(2, 1900), 28);
  EXPECT_EQ(DiasMes(2, 2016), 29);
  EXPECT_EQ(DiasMes(2, 2015), 28);
  // Year 0 gets 28 days, although 0 % 400 == 0 would make it a leap year by the plain rule. A
  // month out of range gives 0 days, not an error.
  EXPECT_EQ(DiasMes(2, 0), 28);
  EXPECT_EQ(DiasMes(13, 2015), 0);
  EXPECT_EQ(DiasMes(4, 2015), 30);
  struct Caso { int fecha; int dia; };
  for (const Caso& c : {Caso{19850101, 2}, Caso{20150315, 7}, Caso{20241231, 2},
                        Caso{20260101, 4}, Caso{20240315, 5}, Caso{20000229, 2}}) {
    EXPECT_EQ(DiaSemana(c.fecha), c.dia) << c.fecha;
  }
}

// Packs a date the way the functions take it: 5 March 2015 is 2015 * 10000 + 3 * 100 + 5 =
// 20150305.
int Entero(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// Every day from 1900 to 9999 against the calendar (1 Monday, 7 Sunday).
TEST(FuncionesFechas, DiaSemanaDelCalendario) {
  int errores = 0;
  // The walk covers nearly three million days, so it stops after ten mismatches to keep one
  // systematic error from flooding the output.
  for (QDate d(1900, 1, 1); d <= QDate(9999, 12, 31) && errores < 10; d = d.addDays(1)) {
    if (DiaSemana(Entero(d)) != d.dayOfWeek()) {
      ++errores;
      ADD_FAILURE() << Entero(d) << ": " << DiaSemana(Entero(d)) << ", calendar " << d.dayOfWeek();
    }
  }
  EXPECT_EQ(DiaSemana(19840301), 4);  // a Thursday
}

// Calendar and working days against a count over the calendar's dates.
TEST(FuncionesFechas, DiasEntreFechasDelCalendario) {
  struct Caso { QDate desde; QDate hasta; };
  const Caso casos[] = {
      {QDate(1900, 1, 1), QDate(1900, 12, 31)}, {QDate(1984, 2, 27), QDate(1984, 3, 5)},
      {QDate(1999, 12, 30), QDate(2000, 3, 1)}, {QDate(2015, 3, 16), QDate(2015, 3, 16)},
      {QDate(2015, 3, 21), QDate(2015, 3, 22)}, {QDate(2024, 1, 1), QDate(9999, 12, 31)},
      {QDate(1900, 1, 1), QDate(9999, 12, 31)}, {QDate(2023, 12, 29), QDate(2024, 1, 8)},
  };
  for (const Caso& c : casos) {
    int laborables = 0;
    for (QDate d = c.desde; d <= c.hasta; d = d.addDays(1))
      if (d.dayOfWeek() <= 5) ++laborables;
    const int desde = Entero(c.desde);
    const int hasta = Entero(c.hasta);
    // daysTo leaves out the first day, hence the + 1: from 16 March 2015 to itself it gives 0,
    // while one day is expected. Tipo 2 below counts Monday to Friday only, with no holidays, so
    // the weekend of 21 and 22 March gives 0.
    EXPECT_EQ(DiasEntreFechas(desde, hasta, 1), c.desde.daysTo(c.hasta) + 1) << desde << "-" << hasta;
    EXPECT_EQ(DiasEntreFechas(desde, hasta, 2), laborables) << desde << "-" << hasta;
  }
}

// A bound that is no date: the first one counts once as it stands, the last
// one ends at the last date before it.
TEST(FuncionesFechas, DiasEntreFechasConLimitesQueNoSonFechas) {
  struct Caso { int desde; int hasta; int tipo; int dias; };
  // 20150132 to 20150205 is 1 for the first bound plus 1 to 5 February, 6 in all. 20150225 to
  // 20150230 stops at the 28th and gives 4.
  const Caso casos[] = {
      {20150132, 20150205, 1, 6}, {20150200, 20150203, 1, 4}, {20150225, 20150230, 1, 4},
      {20151201, 20151299, 1, 31}, {20151201, 20151300, 1, 31}, {20151201, 20160000, 1, 31},
      {20150225, 20150300, 1, 4}, {20150229, 20150229, 1, 1}, {20150230, 20150301, 1, 2},
      // 20150132 reads as 1 February, a Sunday; 2 to 6 February are working days.
      {20150132, 20150208, 2, 5},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(DiasEntreFechas(c.desde, c.hasta, c.tipo), c.dias)
        << c.desde << "-" << c.hasta << " tipo " << c.tipo;
  }
}

TEST(FuncionesFechas, DiasEntreFechas) {
  struct Caso { int desde; int hasta; int tipo; int dias; };
  // Tipo 3 counts a whole month as 30 days and a partial one by its real days: 15 January to 31
  // March is 17 + 30 + 30 = 77. February 2015 taken whole gives 30, but 1 to 28 February 2016
  // gives 28, since the 29th is left out. A reversed range and tipo 4 give 0.
  const Caso casos[] = {
      {20150101, 20151231, 1, 365}, {20160101, 20161231, 1, 366}, {20150110, 20150101, 1, 0},
      {20150101, 20151231, 4, 0},   {20151230, 20160102, 1, 4},   {20150316, 20150322, 2, 5},
      {20150101, 20150131, 2, 22},  {20150101, 20150331, 3, 90},  {20150115, 20150331, 3, 77},
      {20150201, 20150228, 3, 30},  {20160201, 20160228, 3, 28},  {20150131, 20150201, 3, 2},
      {20150215, 20150220, 3, 6},   {20150101, 20151231, 3, 360}, {20150201, 20150301, 3, 31},
      {20151215, 20160115, 3, 32},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(DiasEntreFechas(c.desde, c.hasta, c.tipo), c.dias)
        << c.desde << "-" << c.hasta << " tipo " << c.tipo;
  }
}

TEST(FuncionesFechas, SumarDias) {
  // A negative count leaves the date as it is instead of going back: 20230615 with -5 stays
  // 20230615.
  const int casos[][3] = {{20231231, 1, 20240101}, {20240228, 1, 20240229}, {20230228, 1, 20230301},
                          {20240131, 30, 20240301}, {20230615, 0, 20230615}, {20230615, -5, 20230615}};
  for (const auto& c : casos) EXPECT_EQ(SumarDias(c[0], c[1]), c[2]) << c[0] << "+" << c[1];
}

TEST(FuncionesFechas, AjustarFecha) {
  struct Caso { int fecha; int ajustada; };
  // Day 0 goes back to the last day of the month before, and a day past the month's end goes to
  // the 1st of the next, so 20150431 becomes 20150501.
  for (const Caso& c : {Caso{20150300, 20150228}, Caso{20160300, 20160229},
                        Caso{20150100, 20141231}, Caso{20151232, 20160101},
                        Caso{20150115, 20150115}, Caso{20150431, 20150501}}) {
    EXPECT_EQ(AjustarFecha(c.fecha), c.ajustada) << c.fecha;
  }
}

TEST(FuncionesFechas, CalcularFechaVencimiento) {
  struct Caso { int dias; int fecha; int p1, p2, p3; int vencimiento; };
  // The start date counts as day one: 30 days from 10 January 2015 end on 8 February. With payment
  // days the date then moves forward to one of them, passing over months too short for it: day 31
  // gives 31 March. The days are not sorted: 20 and 5, for a term ending on 3 April, give the 20th
  // and not the 5th. A term or a date of 0 gives 0.
  const Caso casos[] = {
      {30, 20150110, 0, 0, 0, 20150208},  {30, 20150110, 10, 0, 0, 20150210},
      {30, 20150110, 5, 0, 0, 20150305},  {30, 20150110, 31, 0, 0, 20150331},
      {1, 20150301, 0, 0, 0, 20150301},   {30, 20150315, 0, 0, 0, 20150413},
      {30, 20150315, 5, 20, 0, 20150420}, {30, 20150315, 10, 0, 0, 20150510},
      {30, 20150315, 31, 0, 0, 20150531}, {20, 20150315, 20, 5, 0, 20150420},
      {60, 20151215, 0, 0, 0, 20160212},  {0, 20150101, 0, 0, 0, 0},
      {30, 0, 0, 0, 0, 0},                {30, 20151215, 0, 0, 10, 20160210},
      // A payment day above 31 counts as not given (it used to search forever).
      {30, 20150110, 32, 0, 0, 20150208}, {30, 20150110, 40, 10, 0, 20150210},
      {30, 20150110, -5, 0, 0, 20150208},
      // The term ends on a payment day; payment day 1 moves to the next 1st.
      {30, 20150110, 8, 0, 0, 20150208},  {30, 20150110, 1, 0, 0, 20150301},
      {30, 20151210, 1, 0, 0, 20160201},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CalcularFechaVencimiento(c.dias, c.fecha, c.p1, c.p2, c.p3), c.vencimiento)
        << c.dias << " " << c.fecha << " " << c.p1 << "," << c.p2 << "," << c.p3;
  }
}

TEST(FuncionesFechas, Textos) {
  EXPECT_EQ(FechaATexto(0), "");
  EXPECT_EQ(FechaATexto(20150305), "05/03/2015");
  EXPECT_EQ(FechaATexto(20241231.0), "31/12/2024");
  EXPECT_EQ(FechaEnLetra(20150305), "5 de Marzo de 2015");
  EXPECT_EQ(MinutosATexto(75), "01:15h");
  // Hours are not folded into days, so 6000 minutes stay 100 hours.
  EXPECT_EQ(MinutosATexto(6000), "100:00h");
  EXPECT_EQ(MinutosATexto(-30), "-00:30h");
  EXPECT_EQ(MinutosATexto(0), "");
  // The fraction of a minute is cut: rounding 59.9 would give 01:00h.
  EXPECT_EQ(MinutosATexto(59.9), "00:59h");
  EXPECT_EQ(NombreMes(1, false), "Enero");
  EXPECT_EQ(NombreMes(12, true), "DICIEMBRE");
  EXPECT_EQ(NombreMes(13, false), "");
  EXPECT_EQ(NombreMesIdioma(3, false, 2), QString::fromUtf8("març"));
  EXPECT_EQ(NombreMesIdioma(6, false, 3), QString::fromUtf8("xuño"));
  EXPECT_EQ(NombreMesIdioma(6, true, 3), QString::fromUtf8("XUÑO"));
  // Languages 0 and 1 both give Spanish names, in lower case unlike NombreMes. A language of 6 or
  // a month of 0 gives an empty text.
  EXPECT_EQ(NombreMesIdioma(1, false, 0), "enero");
  EXPECT_EQ(NombreMesIdioma(9, false, 1), "septiembre");
  EXPECT_EQ(NombreMesIdioma(8, false, 4), "abuztua");
  EXPECT_EQ(NombreMesIdioma(12, false, 5), "dic");
  EXPECT_EQ(NombreMesIdioma(3, false, 6), "");
  EXPECT_EQ(NombreMesIdioma(0, false, 1), "");
  EXPECT_EQ(NombreDiaSemana(3), QString::fromUtf8("Miércoles"));
  EXPECT_EQ(NombreDiaSemana(6), QString::fromUtf8("Sábado"));
  EXPECT_EQ(NombreDiaSemana(8), "");
}

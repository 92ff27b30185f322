#pragma once
// What the screens of the annual return of operations with third parties
// do alike: the bar's icons of the draft and the agency's program by year,
// the question before calculating a new return, and the double heading of
// the listing of the declared.

#include <QString>

class TBarra;

// Icons 5 and 6 of Barra1: both off unless Activos; else icon 6 on and,
// before 2012, icon 5 on too with icon 6's picture "BAR6". From 2012
// icon 6 shows "BAR4" when ConDibujo, and both go off otherwise.
void IconosModelo347(TBarra* Barra1, bool Activos, int Ano, bool ConDibujo);

// Whether a new return of declaration type TipoDeclaracion is calculated:
// a complementary one never (the notice says so); else as the user
// confirms, warned when the company takes the monthly VAT refund.
bool ConfirmarCalculo347(int TipoDeclaracion);

// The heading over the amounts of the operations and over the transfers
// of real estate subject to VAT.
QString DobleCabecera347();

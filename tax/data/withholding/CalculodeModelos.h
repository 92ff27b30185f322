#pragma once
// The withholding returns the journal supplies: the Modelo 115 (rents) and
// the part of the Modelo 111 the received invoices give, each from one
// ordered query of the invoice entries (file 6) of the period, and for a
// complementary return the result of the ordinary one (file 162 CAS5,
// file 199 CAS30). They read, write nothing and show nothing. The currency
// is read once at the start and every addition is rounded with it.

#include "common/TiposBasicos.h"
#include "data/Condiciones.h"

struct Resultado_Modelo115 {
  TArreglo<double, 1, 5> Casilla{};
  double CIngreso = 0;
};

// Boxes 1 (recipients), 2 (base), 3 (withheld) and 7 (deducted) of the
// Modelo 123; the others are the screen's.
struct Resultado_Modelo123 {
  TArreglo<double, 1, 8> Casilla{};
};

struct Resultado_Modelo111 {
  TArreglo<double, 1, 30> Casilla{};
  int FormaPago = 0;  // left 0 by the calculation
  double CIngreso = 0;
};

// The days of the period: a month to its day 31, a quarter to its last
// day; a quarter outside 1 to 4 reads 0 to 0.
struct TRangoModelo {
  int Desde = 0, Hasta = 0;
};
TRangoModelo RangoCalculodeModelos(int Ejercicio, int Periodo, bool Mensual);

// The invoice entries each return reads: received invoices of the period of
// the official books, withholding kind 2 (Modelo 115) or 1, 4 and 5 (111).
TCadenaFiltro FiltroModelo115(const TRangoModelo& Rango);
TCadenaFiltro FiltroModelo111(const TRangoModelo& Rango);
// Capital-income withholdings: kind 6.
TCadenaFiltro FiltroModelo123(const TRangoModelo& Rango);

// TipoDeclaracion 2 is complementary; any other value ordinary. Engine
// errors reach the caller as ErrorBaseDatos.
Resultado_Modelo115 CalcularModelo115(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual);
// The Modelo 115's steps with kind 6, the deduction of a complementary
// return from the ordinary one's CAS8 in file 406.
Resultado_Modelo123 CalcularModelo123(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual);
Resultado_Modelo111 CalcularModelo111(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual);

#pragma once
// What the accounting analysis makes of the statement-line figures: the
// masses of each period, the balance picture's percentages, the nine
// ratios with their captions and verdicts, and the economic and financial
// returns. Pure functions; the amounts as the program rounds them.

#include <QList>
#include <QString>

struct TCifrasPeriodo;

// The masses of one period slot, each the sum of its lines rounded once.
struct TMasasAnalisis {
  double ActivoNoCorriente = 0;
  double ActivoCorriente = 0;
  double PatrimonioNeto = 0;
  double Intangible = 0;
  double Material = 0;
  double InvInmobiliaria = 0;
  double Existencias = 0;
  double Tesoreria = 0;
  double Capital = 0;
  double Reservas = 0;
  double OtrasPartidas = 0;
  double DeudaCortoPlazo = 0;
  double DeudaLargoPlazo = 0;
  double BAII = 0;
  double ActivoTotal = 0;
  // In three rounded steps: the financial result, the result before tax,
  // the tax.
  double BNeto = 0;
};

// The masses read only for the chosen period.
struct TMasasEjercicio {
  double PasivoNoCorrienteEjercicio = 0;
  double PasivoCorrienteEjercicio = 0;
  double InversionesFinCPEjercicio = 0;
};

TMasasAnalisis CalcularMasas(const TCifrasPeriodo& Cifras);
TMasasEjercicio CalcularMasasEjercicio(const TCifrasPeriodo& Cifras);

// The balance picture, 100 pixels tall: each mass's whole percentage of
// the total assets (the current liabilities take what the other two leave)
// and the working-capital box (%AC - %PC, shown only when not negative).
struct TCuadroBalance {
  int ActivoNoCorriente = 0;
  int ActivoCorriente = 0;
  int PatrimonioNeto = 0;
  int PasivoNoCorriente = 0;
  int PasivoCorriente = 0;
  bool MargenVisible = false;
  int Margen = 0;
};
TCuadroBalance CuadroBalance(double AC, double ANC, double PN, double PNC);

// One ratio: numbered as its captions (1 liquidity … 9 working capital).
struct TRatioAnalisis {
  bool Calculado = false;
  double Valor = 0;
  QString Formula;
  QString Cantidad;
  QString Veredicto;
  bool Rojo = false;
};
// The nine ratios of the chosen period, index 0 for ratio 1; each rounded
// to 2 decimals before it is shown or compared (as whole hundredths); one
// whose divisor is 0 stays 0 with empty captions.
QList<TRatioAnalisis> AnalizarRatios(const TMasasAnalisis& Masas, const TMasasEjercicio& Ejercicio);

// A return over every slot (0 where the divisor is 0) and the captions of
// the chosen period's.
struct TRentabilidad {
  QList<double> Valores;
  QString Importe;
  QString Valor;
  QString Analisis;
};
TRentabilidad RentabilidadEconomica(const QList<TMasasAnalisis>& Masas);
TRentabilidad RentabilidadFinanciera(const QList<TMasasAnalisis>& Masas);

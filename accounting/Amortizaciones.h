#pragma once
// The depreciation of the fixed-asset cards (file 55): the charge of one
// card for one span (an accounting period, or a month or quarter of it),
// the annual forecast typed on the card, the spans of a monthly, quarterly
// or annual run and the keys of the charged lines (file 56).
//
// The charge and the forecast are pure functions of the values given; the
// readers below fill those values from the stored card.

#include <QList>
#include <QMap>
#include <QString>

class TClientDataSet;

// The values of a stored card that its charge depends on.
struct TFichaAmortizacion {
  int Codigo = 0;             // COD
  QString Nombre;             // NOM
  int FechaCompra = 0;        // FECCOM
  int FechaBaja = 0;          // FECVEN, 0 in service
  bool NoAmortizarVenta = false;  // NOAMO "*"
  double Precio = 0.0;        // PRE
  double ValorSuelo = 0.0;    // VALSUE
  double ValorResidual = 0.0; // VALRES
  double Acumulada = 0.0;     // AMOACU
  double Restante = 0.0;      // RES
  int Metodo = 0;             // TIPAMO: 0 and 1 fixed percentage, 2 progression, 3 free, 4 useful life
  double Porcentaje = 0.0;    // PORAMO
  int Periodicidad = 0;       // PERAMO: 1 monthly, 2 quarterly, 3 annual
  int Anos = 0;               // ANO, years of useful life
  // Method 3: the file-57 line of the period (EJE = the period's code).
  bool HayLibre = false;
  double Libre = 0.0;         // its IMP
  // The subaccounts: current chart and 1990 chart.
  QString CuentaAmortizacion2;  // CUEAM2
  QString CuentaDotacion2;      // CUEDO2
  QString CuentaAmortizacion;   // CUEAMO
  QString CuentaDotacion;       // CUEDOT
  QString GrupoExplotacion;     // GRUEXP
  int SubgrupoExplotacion = 0;  // SUBEXP
  QString TablaExplotacion;     // TABEXP
};

// The span charged and its accounting period.
struct TTramoAmortizacion {
  int FechaInicial = 0;  // first day of the span
  int FechaFinal = 0;    // last day
  int Ejercicio = 0;     // year in which the accounting period starts
  int Periodicidad = 3;  // of the run: 1 monthly, 2 quarterly, 3 annual
  int Mes = 0;           // month or quarter; 0 in annual runs
  QString Periodo;       // the accounting period's code
};

// The depreciable base: RedondearImporte(PRE - VALSUE - VALRES).
double BaseAmortizable(const TFichaAmortizacion& Ficha);
// The proration factor of the span: 0 in the year of sale with NOAMO, 0
// when bought after the span or gone before it, the share of its days in
// service (rounded to 4 decimals; 1 with a percentage of 100) when bought
// or sold inside it, else 1.
double FactorProrrata(const TFichaAmortizacion& Ficha, const TTramoAmortizacion& Tramo);
// The annual rate of method 2 in year k after the purchase year, or a
// negative rate once the useful life is over. A life of one year takes the
// whole base in the purchase year (rate 100) and is over after it.
double TasaProgresion(double Porcentaje, int Anos, int k);
// The charge of the card for the span, to the cent, capped at the stored
// RES and at what is left to depreciate; never below 0. Method 4, and a card without data, give 0.
double CalcularAmortizacion(const TFichaAmortizacion& Ficha, const TTramoAmortizacion& Tramo);

// "Valor contable", the RES of a card: RedondearImporte(PRE - VALRES -
// VALSUE - AMOACU), what is left to depreciate. The card screen and the run
// both write it with this one routine, so the cap of the next charge is the
// same whichever saved the card last.
double ValorContableFicha(double Precio, double ValorResidual, double ValorSuelo, double Acumulada);
// The card lacks what its depreciation needs (no method, no periodicity,
// or no percentage on a method other than 3): the screen asks before it
// saves.
bool FaltanDatosAmortizacion(int Metodo, int Periodicidad, double Porcentaje);
// Years of useful life are taken by methods 2 and 4 only.
bool AdmiteAnosVidaUtil(int Metodo);

// One year of the annual forecast (file 157).
struct TPrevisionAmortizacion {
  int Ano = 0;
  double Importe = 0.0;
};
// The annual forecast from the purchase date, price, residual value, land
// value and annual percentage typed on the card: the percentage of price
// less residual and land value each year, the first year in proportion to
// its days, until the forecast reaches price less residual value (the last
// year takes the rest). Empty without a date, a price or a percentage. It
// always ends: once a later year would add 0 or less, or after 100 years.
QList<TPrevisionAmortizacion> CalcularPrevisionAmortizacion(int FechaCompra, double Precio, double ValorResidual,
                                                           double ValorSuelo, double Porcentaje);

// The key of a span's line in file 56 as the run writes it: the period's
// code in annual runs; otherwise the code upper-cased, reduced to letters
// and digits and padded to 5, then the month or quarter in 2 digits.
QString ClaveAmortizacion(const QString& Periodo, int Periodicidad, int Mes);
// The key of a line typed on the card screen: an annual line takes the code
// upper-cased and padded with blanks to 5 ("2015 "), which finds the same
// line as the run's "2015" (trailing blanks do not count in a key).
QString ClaveLineaAmortizacion(const QString& Periodo, int Periodicidad, int Mes);

// The span of a run over the period from Inicio to Fin. Annual: the whole
// period. Monthly (Mes 1 to 12) and quarterly (1 to 4): that month or
// quarter in the calendar year in which it falls within the period (the
// year of Fin when it falls outside). False, with "Mes incorrecto" or
// "Trimestre incorrecto" in Mensaje, for a month outside 1 to 12 or a
// quarter outside 1 to 4.
bool TramoDePeriodo(int Periodicidad, int Mes, int Inicio, int Fin, int& FechaInicial, int& FechaFinal,
                    QString& Mensaje);

// ---- Readers of the stored cards ----

// The card Codigo of file 55 with its file-57 line of the period; false
// when there is no such card.
bool LeerFichaAmortizacion(int Codigo, const QString& Periodo, TFichaAmortizacion& Ficha);
// The cards of file 55 in code order (those of Periodicidad only, when it
// is not 0), each with its file-57 line of the period: two queries,
// whatever the number of cards.
QList<TFichaAmortizacion> LeerFichasAmortizacion(int Periodicidad, const QString& Periodo);
// The columns of file 55 that FichaDeConsulta reads, and the card on the
// current row of a query over them.
QString ColumnasFichaAmortizacion();
TFichaAmortizacion FichaDeConsulta(TClientDataSet* Consulta);
// The free amounts (file 57 IMP) of the year that equals the period's code,
// by card (none when the code is not a year): one query; and a card's own
// taken from them.
QMap<int, double> LeerLibresAmortizacion(const QString& Periodo);
void PonerLibreAmortizacion(TFichaAmortizacion& Ficha, const QMap<int, double>& Libres);
// The charge of the stored card Codigo for the span; 0 when there is no
// such card.
double CalcularAmortizacion(int Codigo, const TTramoAmortizacion& Tramo);

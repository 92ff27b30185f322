#pragma once
// The draft profit and loss account and balance sheet straight from the
// journal: one row per element of the chart at the level chosen (group to
// subaccount) with the debit and credit sums of its lines over a date range
// and their difference, optionally beside the same range one year
// earlier. The journal lines of each year are read in one query ordered by
// account and walked once, merged with the chart rows (which come in
// ascending code) by account range.

#include <QList>
#include <QString>
#include <array>

#include "data/Condiciones.h"

enum class TEstadoBorrador { PerdidasGanancias, Balance };

// One journal line as the draft reads it.
struct TApunteBorrador {
  QString Cuenta;
  int TipoAsiento = 0;
  double Debe = 0;
  double Haber = 0;
};

// The account range of a chart row: on the first four levels its code
// zero-padded to the level's digits (1, 2, 3 or DigitosAuxiliar) and
// filled with "0"s (Bajo) or "9"s (Alto) to DigitosPlan characters; on
// level 5 the subaccount itself.
struct TRangoBorrador {
  QString Bajo;
  QString Alto;
};
TRangoBorrador RangoFilaBorrador(int Nivel, const QString& Codigo, int DigitosPlan, int DigitosAuxiliar);

// The lines of one year in account order, consumed as the rows ask: a line
// above the row's range stops the walk and waits for the next row, a line
// below it is passed over, a line within it is added when its entry type
// is neither 4 (profit and loss) nor 5 (closing), or when that kind is
// included. The sums are rounded by the current currency, or to
// Decimales when it is given (0 or more).
class TRecorridoBorrador {
 public:
  TRecorridoBorrador() = default;
  explicit TRecorridoBorrador(QList<TApunteBorrador> Apuntes) : apuntes_(std::move(Apuntes)) {}
  void Sumar(const TRangoBorrador& Rango, bool IncluirPyG, bool IncluirCierre, double& Debe, double& Haber,
             int Decimales = -1);
  // The lines consumed so far.
  qsizetype Leidos() const { return posicion_; }
  qsizetype Total() const { return apuntes_.size(); }

 private:
  QList<TApunteBorrador> apuntes_;
  qsizetype posicion_ = 0;
};

// What a run lists, from the screen's fields.
struct TSeleccionBorrador {
  TEstadoBorrador Estado = TEstadoBorrador::PerdidasGanancias;
  QString Periodo;
  int Desde = 0;
  int Hasta = 0;
  int Nivel = 5;
  // 0 hidden (a euro period), 1 pesetas, 2 euros.
  int Moneda = 0;
  int Doble = 1;
  bool Saldos0 = true;
  bool Comparativo = false;
  bool IncluirPyG = false;
  bool IncluirCierre = false;
  bool AnteriorCompleto = false;
  int DigitosPlan = 8;
  int DigitosAuxiliar = 4;
  // The comparison, filled by PrepararComparacionBorrador.
  QString PeriodoAnterior;
  int InicioAnterior = 0;
  int FinalAnterior = 0;
  int MonedaActual = 2;
  int MonedaAnterior = 2;
};

// The comparison range of a comparative run from the period's and the
// previous period's file-20 rows: the previous period's code and currency,
// InicioAnterior (profit and loss: the previous period's year with the
// day and month of Desde; balance sheet: the previous period's first
// day), FinalAnterior (that year with the month and day of Hasta, or with
// AnteriorCompleto the period's last day moved to that year). A period
// with no previous one compares with the empty code. The period made
// current is the previous one, as the screen leaves it.
void PrepararComparacionBorrador(TSeleccionBorrador& Seleccion);

// The conditions of a year's journal query: its period code, the dates,
// the accounts of the statement (profit and loss: from "6" and "0"s to "7"
// and "9"s; balance sheet: below "6" and "0"s, codes of DigitosPlan
// characters) and the entry set of Doble. Every value is bound.
TCadenaFiltro CondicionApuntesBorrador(TEstadoBorrador Estado, const QString& Periodo, int Desde, int Hasta,
                                       int DigitosPlan, int Doble);
// That year's lines in one query ordered by account, materialised. Engine
// errors reach the caller.
QList<TApunteBorrador> LeerApuntesBorrador(const TCadenaFiltro& Condicion);

// The chart rows of the statement at a level: groups 6 and 7 for the
// profit and loss account, every other group for the balance sheet.
TCadenaFiltro CondicionFilasBorrador(TEstadoBorrador Estado, int Nivel);
// The chart file of a level (1 group to 5 subaccount) for a period
// starting in AnoInicial.
int FicheroNivelBorrador(int Nivel, int AnoInicial);

// The previous year's sum in the current year's currency: unchanged when
// both are the same; to euros (divided by 166.386, 2 decimals) when the
// current one is 2, else to pesetas (multiplied, units).
double ConvertirAnteriorBorrador(double Importe, int MonedaActual, int MonedaAnterior);

// Whether a row prints: not when every sum is 0, nor when the difference
// (both years' with Comparativo) rounds to 0 and Saldos0 is not ticked.
bool FilaBorradorVisible(const TSeleccionBorrador& Seleccion, double Debe, double Haber, double DebeAnterior,
                         double HaberAnterior);

// The month of the stock value that Hasta reads: its own month when it is
// the month's last day, else the month before.
int MesVariacionBorrador(int Hasta);
// A stock row of file 16: EXI0 and EXI1 to EXI12.
struct TExistenciaBorrador {
  double Inicial = 0;
  std::array<double, 13> Meses{};
};
// The stock variation of month m over the rows: EXIm − EXI0 per row whose
// EXIm is not 0 (to euros, 2 decimals, when Euros, and then summed to the
// cent), summed.
double VariacionExistenciasBorrador(const QList<TExistenciaBorrador>& Filas, int Mes, bool Euros);
// The period's rows of file 16 in one query.
QList<TExistenciaBorrador> LeerExistenciasBorrador(const QString& Periodo);

// A row's sums and the run's totals.
struct TFilaBorrador {
  QString Codigo;
  QString Nombre;
  double Debe = 0;
  double Haber = 0;
  double DebeAnterior = 0;
  double HaberAnterior = 0;
};

// The state of one run, shared by the screen's listing events and the
// calculation without a listing.
class TBorrador {
 public:
  // Reads the journal lines of the run's year (and of the previous one
  // with Comparativo), one query each; the totals to 0.
  void Iniciar(const TSeleccionBorrador& Seleccion);
  // The same over lines already read.
  void Iniciar(const TSeleccionBorrador& Seleccion, QList<TApunteBorrador> Apuntes,
               QList<TApunteBorrador> ApuntesAnteriores);
  // The sums of the chart row Codigo from the lines not yet consumed;
  // true when it prints, and then its sums join the totals.
  bool Fila(const QString& Codigo, TFilaBorrador& Fila);
  // The stock variations of the run (profit and loss only), from file 16.
  void CalcularVariacion();
  void CalcularVariacion(const QList<TExistenciaBorrador>& Actual, const QList<TExistenciaBorrador>& Anterior);

  // The difference of a row or a total: credit − debit for the profit
  // and loss account, debit − credit for the balance sheet.
  double Diferencia(double Debe, double Haber) const;
  // The difference of the totals, rounded by the current currency, or to
  // 2 decimals with the euro option of a balance sheet.
  double DiferenciaTotal(double Debe, double Haber) const;

  const TSeleccionBorrador& Seleccion() const { return seleccion_; }
  double TotalDebe = 0;
  double TotalHaber = 0;
  double TotalDebeAnterior = 0;
  double TotalHaberAnterior = 0;
  double Variacion = 0;
  double VariacionAnterior = 0;
  const TRecorridoBorrador& Recorrido() const { return actual_; }

 private:
  TSeleccionBorrador seleccion_;
  TRecorridoBorrador actual_;
  TRecorridoBorrador anterior_;
};

// The whole draft without a listing: the chart rows of the level read in
// code order and each row's sums, the rows that print only.
QList<TFilaBorrador> CalcularBorrador(TBorrador& Borrador, const TSeleccionBorrador& Seleccion);

#pragma once
// The statement-line figures of the accounting analysis: the balance sheet
// (definition kind 14, by side and line, "-" and "*" read) and the profit
// and loss account (kind 13, credit minus debit, a leading "*" part of the
// prefix) of the chosen period and of up to four earlier ones, summed from
// the journal through the statement engine: one ordered query per
// statement and period, the accounts matched against the definition items
// (an account that feeds two lines counts on both). The definitions grow
// with what file 9 holds: no bound on items or lines.

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>

#include "data/Condiciones.h"
#include "statements/data/DefinicionesLibro.h"

struct TMiembroEstado;

// The analysis reads no period that starts before this day.
constexpr int InicioAnalisisContable = 20080101;
// The chosen period and up to four earlier ones.
constexpr int MaximoPeriodosAnalisis = 5;

struct TPeriodoAnalisis {
  QString Codigo;
  int FechaInicial = 0;
  int FechaFinal = 0;
};

// The earlier periods of file 20: FIN before the chosen one's and INI on
// or after 20080101, newest first.
TCadenaFiltro CondicionPeriodosAnteriores(int FechaFinal);
// The chosen period (from file 20) followed by up to four earlier ones;
// empty when the code names no period.
QList<TPeriodoAnalisis> PeriodosAnalisis(const QString& Codigo);

// The members the engine sums with: the balance sheet leaves out entry
// kind 5 and checks the accounts below group 6, the profit and loss leaves
// out kind 4 and reads groups 6 and 7; both the ordinary entries only, the
// unassigned account pointing to the F8 button.
const TMiembroEstado& MiembroAnalisisBalance();
const TMiembroEstado& MiembroAnalisisPerdidas();

// The line totals of one period: NUM of the definition to amount.
struct TCifrasPeriodo {
  QMap<int, double> Balance;
  QMap<int, double> Perdidas;
  // Line l of part p of the balance sheet (NUM (p - 1) x 100 + l), line l
  // of the profit and loss.
  double B(int Parte, int Linea) const { return Balance.value((Parte - 1) * 100 + Linea); }
  double P(int Linea) const { return Perdidas.value(Linea); }
};

class TCifrasAnalisis {
 public:
  TCifrasAnalisis();
  // The definitions of kinds 14 and 13 read from file 9.
  void AsignarCuentasBalance();
  void AsignarCuentasPyG();
  void FijarDefiniciones(const TDefinicionLibro& Balance, const TDefinicionLibro& Perdidas);

  // Whether every account posted in the period (ordinary entries, every
  // kind) belongs to a line; the first that does not shows "La cuenta …
  // no está asignada a ningún apartado del Libro Oficial" / "Puede
  // configurar la cuenta en el botón F8".
  bool ChequearCuentasBalance(const TPeriodoAnalisis& Periodo, int DigitosPlan);
  bool ChequearCuentasPyG(const TPeriodoAnalisis& Periodo, int DigitosPlan);
  // The line totals of a period.
  QMap<int, double> CalcularBalance(const TPeriodoAnalisis& Periodo, int DigitosPlan);
  QMap<int, double> CalcularPyG(const TPeriodoAnalisis& Periodo, int DigitosPlan);

  // Every period's figures, slot 1 the chosen period: each statement's
  // check over the chosen period, then its sums over every period with the
  // progress text handed to Progreso; a failed check leaves that statement
  // at zero while the other is still computed.
  QList<TCifrasPeriodo> CalcularDatosContables(const QList<TPeriodoAnalisis>& Periodos, int DigitosPlan,
                                               const std::function<void(const QString&)>& Progreso = {});

 private:
  struct TDatos;
  std::shared_ptr<TDatos> datos_;
};

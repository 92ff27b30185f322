#pragma once
// Manual matching of a subaccount's lines: the working table of the lines
// shown (one row a line, with its running balance and its mark), the
// balances of each group of marks, the pairing of the rows shown, and the
// save of the marks into the lines (PUN of file 7). The marks live in the
// working table until saved.
//
// Each row keeps the period code of its own line, so that a line of
// another period dated inside the range is saved on its own key and never
// on a line of the period chosen.

#include <QString>

class TClientDataSet;

// The working table's columns.
extern const char* const kDefinicionPunteo;

// Which rows are shown: 1 not matched, 2 matched, 3 all (0 none chosen).
enum TVisualizarPunteo { vpNinguno = 0, vpNoPunteados = 1, vpPunteados = 2, vpTodos = 3 };

struct TPeticionPunteo {
  QString Ejercicio;
  QString Subcuenta;
  int FechaInicial = 0;  // 0: the period's first date
  int FechaFinal = 0;    // 0: the period's last date
  int IniciodelPeriodo = 0;
  int FinaldelPeriodo = 0;
  int Visualizar = vpNoPunteados;
  // The tick-only form of the screen of ticks by hand: the lines in period,
  // series, number and line order, and view 2 lists the "*" marks only.
  bool SoloMarca = false;
};

// The totals of the rows ticked "*": debit, credit (each partial sum
// rounded) and their difference.
struct TSumasPunteo {
  double SumaDebe = 0;
  double SumaHaber = 0;
  double SumaSaldo = 0;
};

struct TSaldosPunteo {
  double SaldoTotal = 0;
  double SaldoPunteados0 = 0;  // "*"
  double SaldoPunteados1 = 0;  // "1"
  double SaldoPunteados2 = 0;  // "2"
  double SaldonoPunteados = 0;
};

// A new, open working table, owned by the caller.
TClientDataSet* CrearTablaPunteo();
// The lines of the subaccount within the dates, without the 'D' mark and of
// the view chosen, in period, date, series, number and line order, each a
// row with its running balance. Engine errors as ErrorBaseDatos.
void CargarMovimientos(TClientDataSet* Tabla, const TPeticionPunteo& Peticion);
TSaldosPunteo CalcularSaldos(TClientDataSet* Tabla);
// The mark after Marca when its row is chosen: empty or blank, "*", "1",
// "2", blank.
QString SiguienteMarca(const QString& Marca);
TSumasPunteo CalcularSumas(TClientDataSet* Tabla);
// The tick after Marca: "*" for anything else, a blank for "*".
QString MarcaContraria(const QString& Marca);
// Writes Marca into one journal line (a row's own period code, series,
// number and line), in one statement. Engine errors as ErrorBaseDatos.
void GrabarMarcaLinea(const QString& Ejercicio, const QString& Serie, int Documento, int Linea,
                      const QString& Marca);
// Pairs each unmarked row with the first later unmarked row of the same
// amount on the opposite side (to the currency's unit); both get "*".
void PunteoAutomatico(TClientDataSet* Tabla);
// Every "*", "1" or "2" emptied.
void DespuntearTodos(TClientDataSet* Tabla);
// Every unmarked row gets "*".
void PuntearTodos(TClientDataSet* Tabla);
// Writes the mark of every row (an empty one too) into its line, in one
// transaction, with the progress window "Grabando información del punteo".
// False with the engine's text when nothing could be written.
bool GrabarPunteo(TClientDataSet* Tabla, QString& TextoError);
// True when the period holds a line of the subaccount within the dates
// given (0 for none) and of the view chosen.
bool TieneMovimientos(const TPeticionPunteo& Peticion, const QString& Codigo);
// The previous (Paso -1) or next (+1) code of the subaccount file after
// Desde that has lines to show; empty when there is none.
QString SubcuentaConMovimientos(int FicheroSubcuentas, const TPeticionPunteo& Peticion, const QString& Desde,
                                int Paso);

#pragma once
// Change of one subaccount for another throughout the ledger data of one
// accounting period and date range: entry lines (account and counterpart),
// entry headers (customer or supplier with its name and tax id, collection
// or payment, withholding and due-date accounts), invoice expense and
// income lines and analytic lines; the stored amounts of the opening
// (file 21) when the range starts on the period's first day, of stock (24),
// regularisation (23) and closing (22) when it ends on its last day.
//
// Every condition is typed and bound: the codes typed never become SQL.
// The updates over the ledger are one statement per step, whatever the
// number of lines. The whole change is one transaction: an engine error
// leaves every file as it was before the run.

#include <QString>

class TCadenaFiltro;

struct TPeticionCambioCuentas {
  QString Periodo;
  int FechaInicial = 0;  // yyyymmdd
  int FechaFinal = 0;    // yyyymmdd
  QString Actual;        // the subaccount replaced
  QString Nueva;         // the subaccount that takes its place
};

enum TResultadoCambioCuentas {
  rcTerminado,
  rcFaltanDatos,   // "Faltan datos para comenzar proceso" shown
  rcNoCodificada,  // the new subaccount is not in the subaccount file
  rcFallido        // an engine error; nothing written (TextoError)
};

// The progress window's first line.
extern const char* const kTextoCambioCuentas;

// The common conditions of the ledger steps: EJE = period, FEC from the
// first to the last date, then Columna = the current subaccount.
TCadenaFiltro FiltroCambioCuenta(const TPeticionCambioCuentas& Peticion, const QString& Columna);

// The whole change. The input is checked first ("Faltan datos para
// comenzar proceso"), then the new subaccount is read afresh from
// FicheroSubcuentas ("Subcuenta no codificada" when it is gone); nothing
// is written in either case. A new subaccount that already holds a record
// in files 21 to 24 gets the moved amounts added to its own. An engine
// error rolls everything back, shows its text and gives rcFallido.
TResultadoCambioCuentas CambiarCuenta(const TPeticionCambioCuentas& Peticion, int FicheroSubcuentas,
                                      QString& TextoError);

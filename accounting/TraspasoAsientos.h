#pragma once
// Transfer of the journal entries of one accounting period (optionally of
// one series, between two dates) from one company of this program to
// another: every entry header (file 6) with all its lines (file 7). An
// entry the destination already holds under the same key is overwritten
// column by column, its own lines beyond the origin's kept; a missing one
// is created. When the origin's chart has other digits than the current
// company's, the lines' subaccounts are lengthened or shortened to the
// current company's digits; counterparts and header subaccounts travel as
// they are.
//
// Both companies are reached only through the other-company helper (the
// code checked, the database located by the engine), never through a path
// built from a code; the open company is read or written in its own files.
// The origin's entries are read in one ordered pass and the origin
// released before the destination is attached, so the two may be any two
// companies. Each entry is written in one transaction: an entry whose
// line subaccount would lose digits in the current chart is refused whole
// and reported; an engine error stops the run, keeping the entries
// already written.

#include <QString>
#include <QStringList>

class TAplicacion;

struct TPeticionTraspaso {
  QString Origen;  // company codes
  QString Destino;
  QString Periodo;
  QString Serie;  // empty: every series
  int FechaInicial = 0;
  int FechaFinal = 0;
};

struct TResultadoTraspaso {
  bool Hecho = false;      // the run went through to the end
  int Traspasados = 0;     // entries written
  QStringList Rechazados;  // "series/number" of the entries refused
  QString TextoError;      // the engine error that stopped the run
};

// The progress window's first line.
extern const char* const kTextoTraspasoAsientos;

// A line subaccount of an origin chart of DigitosOrigen digits in a chart
// of Digitos: expanded to Digitos (the first three characters, then the
// rest as a number with leading zeros). Empty when its significant digits
// do not fit; the code as it is when both charts have the same digits.
QString SubcuentaEnDigitos(const QString& Cuenta, int DigitosOrigen, int Digitos);

// The whole transfer: the input checked ("Faltan datos para comenzar
// proceso"), the origin and then the destination reached (a company that
// is not found is named in a message, before anything is read or
// written), the entries copied; the refused entries listed in a message at
// the end.
TResultadoTraspaso TraspasarAsientos(TAplicacion& Aplicacion, const TPeticionTraspaso& Peticion);

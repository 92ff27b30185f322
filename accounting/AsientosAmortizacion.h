#pragma once
// The depreciation run: the list of the cards of one periodicity with the
// charge of a span (already posted, or computed), its checks, the posting
// of one entry per card with its line in file 56 and the card's totals, and
// the deletion of what was posted.
//
// Each card is posted, or its posting deleted, as one unit under the
// posting guard: the old entry's deletion, the header, both lines, the
// file-56 line and the card's AMOACU and RES together, or none of them. A
// card that is refused rolls back alone and stops the run; the cards before
// it stay posted.

#include <QList>
#include <QString>

#include "accounting/Amortizaciones.h"

// One line of the run's list (working table 43).
struct TLineaAmortizacion {
  int Codigo = 0;      // COD, the card
  QString Nombre;      // NOM
  double Importe = 0.0;  // IMP, the charge of the span
  QString Serie;       // SER of the entry already posted, blank if none
  int Documento = 0;   // DOC, 0 if none
};

// A message window: its two lines.
struct TAvisoAmortizacion {
  QString Mensaje1;
  QString Mensaje2;
};

// The list of the cards whose periodicity is the run's, in code order: a
// card whose span has a file-56 line takes that line's amount, series and
// number; the others their charge, and no line when it is 0. Shows the
// progress window "Calculando elementos a amortizar". Three queries,
// whatever the number of cards.
QList<TLineaAmortizacion> CalcularElementosAmortizacion(const TTramoAmortizacion& Tramo);

// "Ficha Inmovilizado: " + code + " " + description.
QString TextoFichaAmortizacion(int Codigo, const QString& Nombre);

// Before a line of the list is saved: every listed card has both the
// expense and the accumulated-depreciation subaccounts of the period's
// year (CUEDOT and CUEAMO for periods starting before 2008, else CUEDO2 and
// CUEAM2). False, with the first failing card's message, otherwise.
bool ComprobarCuentasAmortizacion(const QList<TLineaAmortizacion>& Lineas, int Ejercicio,
                                  TAvisoAmortizacion& Aviso);

// The checks of generating and deleting: the period (read afresh) is not
// closed and the month of the entry date is not locked.
bool ComprobarPeriodoAmortizacion(const QString& Periodo, int FechaAsiento, TAvisoAmortizacion& Aviso);

// What a generation or a deletion did.
struct TResultadoAmortizacion {
  // The checks that stopped it before anything was written, in the order
  // they are shown.
  QList<TAvisoAmortizacion> Avisos;
  // The cards posted (or whose posting was deleted), in order.
  QList<int> Procesadas;
  // The card that was refused while it was being written (0 when none),
  // why, and which card: that card wrote nothing and the run stopped.
  int Rechazada = 0;
  TAvisoAmortizacion Rechazo;
  bool Correcto() const { return Avisos.isEmpty() && Rechazada == 0; }
};

// Generates the entries of the list, dated FechaAsiento, after the checks
// (period, then every card's subaccounts and method data until the first
// card that fails, then the series for automatic processes). A posted line
// is posted again under its own series and number (its old entry deleted
// first); the others in SerieAutomatica with the next free number. Each
// entry: "Amortización " + code + ". " + description, the expense line on
// the debit (with the card's analytic slot) and the accumulated line on the
// credit; then the span's file-56 line, and the card's AMOACU (the sum of
// its file-56 lines) and RES (PRE - VALRES - VALSUE - AMOACU).
TResultadoAmortizacion GenerarAsientosAmortizacion(const QList<TLineaAmortizacion>& Lineas,
                                                  const TTramoAmortizacion& Tramo, int FechaAsiento,
                                                  const QString& SerieAutomatica);

// Deletes the entries of the posted lines of the list after the period
// checks: each entry, the span's file-56 line, and its amount taken off the
// card's AMOACU and given back to its RES.
TResultadoAmortizacion BorrarAsientosAmortizacion(const QList<TLineaAmortizacion>& Lineas,
                                                 const TTramoAmortizacion& Tramo, int FechaAsiento);

#pragma once
// Fixed-asset cards brought from another company attached as the origin
// (files 8000 + n): the card (55) with its depreciation booked (56), its
// free and fiscal depreciation (57) and its forecast (157).
//
// One card transferred: copied under a free number of the open company
// with the open company's subaccounts, the origin's card marked disposed
// ("TRASPASO"), and two entries posted under the posting guard, each on
// its own database: the disposal in the origin, the addition in the open
// company. The two periods are checked before anything is written, and a
// posting refused on either side rolls back both sides; the open company
// commits first, and when the origin's commit then fails the open
// company's card and entry are taken back, so a transfer is done whole or
// not at all and the card is never in both companies.
//
// All the cards: the open company's fixed-asset records replaced by the
// origin's under the same numbers, nothing posted; the deletion is one
// transaction, each card copied is another, so a cancel keeps the cards
// finished.

#include <QList>
#include <QString>

class TEmpresaOrigen;

struct TPeticionTraspasoFicha {
  int CodigoOrigen = 0;  // the origin's card
  int Fecha = 0;         // date of both entries and of the disposal
  // The origin's entry (its period, series and debit subaccount).
  QString Ejercicio;
  QString SerieOrigen;
  QString SubcuentaDestino;
  // The open company's entry (its series and credit subaccount).
  QString SerieDestino;
  QString SubcuentaOrigen;
  // The new card's subaccounts, the open company's.
  QString Amortizacion;
  QString Dotacion;
  QString Inmovilizado;
  int CodigoDestino = 0;  // the new card's number; the next free one when taken
};

struct TResultadoTraspasoFicha {
  bool Hecho = false;
  int CodigoDestino = 0;
  int DocumentoOrigen = 0;
  int DocumentoDestino = 0;
  QString TextoError;
};

struct TResultadoFichas {
  bool Hecho = false;
  bool Cancelado = false;
  int Copiadas = 0;
  QString TextoError;
};

// The origin's files each screen reads (numbers below 1000).
QList<int> FicherosOrigenTraspasoFicha();
QList<int> FicherosOrigenFichas();

// The open company's next free card number.
int SiguienteFichaInmovilizado();

// The second line of the final message: "Origen: 2014.A.17  Destino 2014.B.9".
QString TextoDocumentosTraspasoFicha(const QString& Ejercicio, const QString& SerieOrigen, int DocumentoOrigen,
                                     const QString& SerieDestino, int DocumentoDestino);

// One card: the input checked ("Faltan datos para comenzar traspaso"),
// the confirmation (No by default), the copy, the marks and the two
// entries, then "Se han generado los documentos siguientes".
TResultadoTraspasoFicha TraspasarFichaInmovilizado(const TEmpresaOrigen& Origen, const TPeticionTraspasoFicha& Peticion);

// All the cards: "Faltan datos para comenzar proceso" without an origin,
// the confirmation (No by default), then the deletion and the copy under
// the progress window with cancel.
TResultadoFichas TraspasarFichasInmovilizado(const TEmpresaOrigen& Origen);

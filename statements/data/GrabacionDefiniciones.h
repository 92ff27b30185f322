#pragma once
// The save of the definition screen: every kind it edits (13 to 34, 50,
// 60 and 70) rewritten in file 9 in one transaction, then the notes
// annexes' lists kept as the installation's defaults ("CON6", "CON7").

#include <QList>
#include <QString>
#include <utility>

#include "data/Condiciones.h"

// A line to store: kind, NUM and its list.
struct TLineaGrabada {
  int Tipo = 0;
  int Numero = 0;
  QString Cuentas;
};

// The one condition that takes every row of the kinds the screen edits.
TCadenaFiltro CondicionTiposDefinicion();

// Deletes every row of those kinds with one condition, then inserts the
// lines whose list is not empty, in the order given, the values bound; one
// transaction, so a failure leaves the previous definitions. False with
// the engine's text in TextoError.
bool GrabarDefinicionesLibro(const QList<TLineaGrabada>& Lineas, QString& TextoError);

// The annex keys from the lines of kinds 60 and 70 among Lineas: each key
// written with its non-empty lines, or removed when there is none.
void GrabarClavesAnexos(const QList<TLineaGrabada>& Lineas);

#pragma once
// The rows of the fixed-asset listings: the depreciation realised in a
// period (kind 1), the forecast for a period (kind 2) and the cards in
// service on a date (kind 3), ungrouped or grouped by subaccount or by
// classification, with their group and report totals.
//
// The rows are read in ordered queries walked once (the cards, the charged
// lines of file 56, the periods of file 20 and, for the forecast, the free
// amounts of file 57), whatever the number of cards or lines.

#include <QList>
#include <QString>

#include "accounting/Amortizaciones.h"

// One printed card.
struct TFilaInmovilizado {
  TFichaAmortizacion Ficha;
  QString Subcuenta;       // CUEIN2
  int Clasificacion = 0;   // TIPACT
  double AmortizacionFiscal = 0.0;  // AMOFIS
  // Kinds 1 and 2: the period's amount (realised or forecast), the
  // accumulated amount and the net value PRE - accumulated. Kind 3: AMOACU
  // and RES as stored (Ejercicio 0).
  double Ejercicio = 0.0;
  double Acumulada = 0.0;
  double ValorContable = 0.0;
};

struct TTotalesInmovilizado {
  double Precio = 0.0;
  double Ejercicio = 0.0;
  double Acumulada = 0.0;
  double ValorContable = 0.0;
  double Fiscal = 0.0;
  void Sumar(const TFilaInmovilizado& Fila);
};

// A group (the whole listing when ungrouped): its key (the subaccount or
// the classification as text; empty ungrouped), its cards and totals.
struct TGrupoInmovilizado {
  QString Clave;
  QList<TFilaInmovilizado> Filas;
  TTotalesInmovilizado Totales;
};

struct TListadoInmovilizado {
  QList<TGrupoInmovilizado> Grupos;  // only groups with a printed card
  TTotalesInmovilizado Totales;
};

// What the listing is asked for.
struct TPeticionInmovilizado {
  int Tipo = 1;         // 1 realised, 2 forecast, 3 cards in service
  int Agrupacion = 1;   // 1 none, 2 by subaccount (CUEIN2), 3 by classification (TIPACT)
  int Ordenacion = 1;   // 1 code, 2 purchase date, 3 disposal date (kind 2: code only)
  QString Periodo;      // kinds 1 and 2
  int FechaAlta = 0;    // kind 3: bought on or before it and not disposed before it
};

// The order of the cards: "COD", "FECCOM,COD" or "FECVEN,COD", preceded by
// "CUEIN2," or "TIPACT," when grouped.
QString OrdenListadoInmovilizado(int Agrupacion, int Ordenacion, int Tipo);

// The listing. Kind 1 prints the cards with a charge in the period: the
// period's lines in "Ejercicio" and in "Acumulada", with those of every
// period that ends on or before its end. Kind 2 the cards with a forecast
// (the annual charge of the period): "Acumulada" adds the lines of the
// periods that end before it starts. A group is printed only when one of
// its cards is. False when the period of kinds 1 and 2 is not on file.
bool ListadoInmovilizado(const TPeticionInmovilizado& Peticion, TListadoInmovilizado& Listado);

#pragma once
// The header of the two invoice registers with no widgets: what the
// customer's or supplier's subaccount gives the invoice (its kind, its
// Modelo 340 key, the cash criterion), the concepts built from the name
// and the invoice number, the predefined concept a "*" code names, and the
// look-ups of the header: the subaccount of a tax id and an invoice already
// holding the number typed. Every look-up binds its values.

#include <QString>

#include "data/Condiciones.h"

// The cash-criterion mark of an invoice ("*" or empty) from the company's
// regime and the subaccount's own mark (CUEAMO "*").
QString CriterioCajaFactura(int TipodeFactura, bool EmpresaCriterioCaja, bool CriterioCajaSubcuenta);
// The invoice kind of the screen from the subaccount's TIPFAC (the series'
// table): 0 takes the series' Tipo303; issued 11 is 9; received 10 is 11
// and 11 is 12; any other value is the same.
int ClasificacionSubcuenta(int TIPFAC, int TipodeFactura, int Tipo303);
// The Modelo 340 key: the subaccount's CLAVE, else the series' Tipo340.
int Clave340Subcuenta(int CLAVE, int Tipo340);

// What rebuilds the concepts: leaving the name (or applying a counterparty)
// or leaving the invoice number.
enum class TDisparoConcepto { Nombre, Numero };

// A concept rebuilt: whether it changes, to what, and whether the focus is
// to go to the entry concept for the user to type it.
struct TConceptoFactura {
  bool Cambia = false;
  QString Texto;
  bool FocoConcepto = false;
};

// The invoice number and the name as one text: "number-name", or the name
// alone without a number.
QString TextoNumeroNombre(const QString& Numero, const QString& Nombre);
// A template's text before its first "*" followed by the number.
QString TextoPlantilla(const QString& Plantilla, const QString& Numero);

// The width of the entry concept's column (DES of file 6).
constexpr int kLongitudConceptoAsiento = 40;

// The entry concept by the series' kind, cut to its column, so that a
// concept built from a long number and name reads as it is stored;
// nothing while the user's own concept (ConceptoActual) stands.
TConceptoFactura ConceptoPartidaFactura(int Tipo, TDisparoConcepto Disparo, int TipodeFactura, const QString& Numero,
                                        const QString& Nombre, const QString& Plantilla,
                                        const QString& ConceptoActual);
// The concept of each income or expense line by the series' kind.
TConceptoFactura ConceptoContrapartidaFactura(int Tipo, TDisparoConcepto Disparo, int TipodeFactura,
                                              const QString& Numero, const QString& Nombre,
                                              const QString& Plantilla);
// The concept of each collection or payment line by the series' kind.
TConceptoFactura ConceptoCobroFactura(int Tipo, TDisparoConcepto Disparo, int TipodeFactura, const QString& Numero,
                                      const QString& Nombre, const QString& Plantilla);

// The predefined-concept code of a concept typed as "*" and up to five
// characters, in upper case; empty for any other concept.
QString CodigoConceptoPredefinido(const QString& Concepto);
// The text of predefined concept Codigo (file 19); false when there is none.
bool BuscarConceptoPredefinido(const QString& Codigo, QString& Nombre);

// The conditions of the search of a customer (issued) or supplier
// (received) by tax id.
TCadenaFiltro FiltroSubcuentaNIF(int TipodeFactura, const QString& NIF);
// The first subaccount of file Fichero (415 or 5) of the screen's kind with
// that tax id; empty when there is none, and for a tax id holding "ÿ",
// which no stored tax id holds.
QString BuscarSubcuentaNIF(int Fichero, int TipodeFactura, const QString& NIF);

// The conditions of the duplicate search: issued numbers are unique in the
// period, received numbers in the period and supplier.
TCadenaFiltro FiltroFacturaDuplicada(const QString& Ejercicio, int TipodeFactura, const QString& Subcuenta,
                                     const QString& Numero);
// The first invoice of file 6 holding that number; false when none does.
// The invoice on the screen is not left out.
bool BuscarFacturaDuplicada(const QString& Ejercicio, int TipodeFactura, const QString& Subcuenta,
                            const QString& Numero, QString& Serie, int& Documento);
// The question of a duplicate number, first line.
QString TextoFacturaDuplicada(int TipodeFactura, const QString& Serie, int Documento);

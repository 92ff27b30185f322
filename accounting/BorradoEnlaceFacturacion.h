#pragma once
// The clearing of the links between the invoicing program's documents and
// the ledger: the posted invoices or remittances a selection finds, and
// the clearing of the entry key (CONEJE, CONSER, CONDOC) of those the user
// ticks, so that the next posting run takes them as not posted; a ticked
// document that the invoicing program marked deleted is removed from its
// files at the same time. The ledger's entries are not touched. The
// invoicing database must be attached (files 5012, 5013, 5015, 5025 and
// 5026 open, accounting/EmpresaAdjunta.h).

#include <QList>
#include <QString>
#include <functional>

#include "data/Condiciones.h"

// What a search takes: the document type (1 invoices, 2 remittances), the
// kind of range (1 by date, 2 by number; invoices only), the year and the
// series (invoices only; 0 and empty: any) and the ranges (0: no bound).
struct TSeleccionEnlaces {
  int TipoDocumento = 1;
  int TipoBorrado = 1;
  int Ano = 0;
  QString Serie;
  int FechaInicial = 0;
  int FechaFinal = 0;
  int CodigoInicial = 0;
  int CodigoFinal = 0;
};

// A posted document as the list shows it.
struct TDocumentoEnlazado {
  int Tipo = 1;  // 1 invoice, 2 remittance
  int Ano = 0;
  QString Serie;
  int Numero = 0;  // the invoice's or the remittance's number
  int Fecha = 0;
  double Total = 0.0;  // invoices only
  QString Nombre;      // the customer (invoices only)
  QString Asiento;     // period.series.document
  bool Borrado = false;
  // "year.series.number" of an invoice, the number of a remittance.
  QString Documento() const;
};

// The posted documents (CONDOC > 0) within the selection.
TCadenaFiltro CondicionesFacturasEnlazadas(const TSeleccionEnlaces& Seleccion);
TCadenaFiltro CondicionesRemesasEnlazadas(const TSeleccionEnlaces& Seleccion);

// The documents found, in ANOFAC, SER, COD (or COD) order. Avance is told
// of each document after it is added; true stops the search there.
QList<TDocumentoEnlazado> BuscarDocumentosEnlazados(const TSeleccionEnlaces& Seleccion,
                                                    const std::function<bool(const TDocumentoEnlazado&)>& Avance = {});

// Clears the links of the documents given, in order, in one transaction
// on the invoicing database: their entry key emptied, and a deleted one
// removed. Avance is told of each. An engine error rolls the whole run back
// and reaches the caller as ErrorBaseDatos.
void BorrarEnlaces(const QList<TDocumentoEnlazado>& Documentos,
                   const std::function<void(const TDocumentoEnlazado&)>& Avance = {});
// Every record of files 5012, 5013 and 5015 of the invoice.
void BorrarFacturaFacturacion(int Ano, const QString& Serie, int Numero);
// Every line of file 5026 of the remittance, then the remittance (5025).
void BorrarRemesaFacturacion(int Numero);

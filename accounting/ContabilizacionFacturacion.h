#pragma once
// The posting of the invoicing program's documents in the open company's
// ledger: its issued invoices, each as one invoice entry, and its
// collection remittances, each as one journal entry. The invoicing
// database must be attached (files 5000 + n, accounting/EmpresaAdjunta.h)
// with its files 5001, 5008, 5012, 5013, 5014, 5015, 5020, 5025 and 5026
// open.
//
// The marks of the invoicing files tie each document to its entry
// (CONEJE, CONSER, CONDOC), ask for a new posting (MOD "*") or for the
// removal of the document (BOR "*"). Each document is one unit: its entry
// is written under a posting guard on the company and its marks are
// written back into the invoicing database in that database's own
// transaction, inside the company's; the company commits only after the
// write-back has committed, and a refusal or an error in either leaves
// the entry and the marks as they were (the document stays pending). A
// refused document is listed with its reason; the others stay posted.

#include <QList>
#include <QString>

#include "data/Condiciones.h"

// What a run takes: an invoice series (empty: every series) and the date
// limits (0: no limit).
struct TSeleccionFacturacion {
  QString Serie;
  int FechaInicial = 0;
  int FechaFinal = 0;
};

// A document the run left as it was: "Factura A.7" or "Remesa 3", and
// why.
struct TRechazoFacturacion {
  QString Documento;
  QString Texto;
};

// The texts of the refusals the posting adds to those of the ledger.
extern const char* const kDemasiadosConceptos;
extern const char* const kDocumentoNoEncontrado;

// The pending documents: deleted, changed or not posted, with the
// series (invoices only) and the date limits of the selection.
TCadenaFiltro CondicionesFacturasPendientes(const TSeleccionFacturacion& Seleccion);
TCadenaFiltro CondicionesRemesasPendientes(const TSeleccionFacturacion& Seleccion);

// "Factura " + series + "." + number; "Remesa " + number.
QString DocumentoFactura(const QString& Serie, int Numero);
QString DocumentoRemesa(int Numero);

// The invoice run: every pending invoice in ANOFAC, SER, COD order, the
// progress window's second line naming each. A deleted one has its entry
// deleted (when its period and month are open, read fresh) and is
// removed from the invoicing files; any other is posted. The refused
// invoices, in order.
QList<TRechazoFacturacion> ContabilizarFacturas(const TSeleccionFacturacion& Seleccion);
// Posts one invoice (a posted one again, under its entry) and writes its
// entry's key back; MOD "*" becomes one blank. True when posted; false
// with the reason in Incidencia, nothing written.
bool ContabilizarFacturaEmitida(int Ano, const QString& Serie, int Numero, QString& Incidencia);
// Removes a deleted invoice from the invoicing files: its lines (5013),
// then the invoice (5012).
void EliminarFacturaEmitida(int Ano, const QString& Serie, int Numero);

// The remittance run, as the invoice run, in COD order.
QList<TRechazoFacturacion> ContabilizarRemesas(const TSeleccionFacturacion& Seleccion);
// Posts one remittance: the bank's debit line 1 with the sum of the
// collections, the customers' credit lines from 2; a posted one replaces
// its entry under the same key. True when posted; false with the reason.
bool ContabilizarRemesaCobro(int Numero, QString& Incidencia);
// Removes a deleted remittance: each line (5026), freeing REM and COB of
// the invoice it collected, then the remittance (5025).
void EliminarRemesaCobro(int Numero);

#pragma once
// What an invoice screen's save writes after the record bar has written
// the invoice's header and detail rows, with no widgets: the income or
// expense lines (file 59), the collection or payment lines (file 76), the
// posting of the invoice's entry lines, and the collection or payment
// entries of its lines. Runs inside the save's transaction; a refusal is
// returned with its text so that the caller rolls the whole save back.

#include <QList>
#include <QString>

#include "accounting/CobrosFactura.h"
#include "accounting/LineasFactura.h"
#include "accounting/RegistroFacturaPantalla.h"

struct TGrabacionFactura {
  TDatosRegistroFactura Datos;
  // The collection or payment lines by position: 1 the fixed line, k + 1
  // further line k. A line with an empty period is not stored.
  QList<TLineaPago> Pagos;
  // The entries of the lines read with the invoice.
  QList<TClaveAsientoCobro> CobrosAnteriores;
  // Something was typed since the invoice was read: the matching of every
  // recorded collection entry is undone, kept ones too.
  bool HayModificacion = false;
  QString TextoIncidencias;
};

// Undoes the bank matching of the invoice's entry lines, which the posting
// replaces, and of the collection entries it replaces or deletes (of every
// recorded one with HayModificacion); rewrites files 59 and 76, posts the invoice (ContabilizarFactura with
// VienedeFacturas), deletes the recorded collection entries no unchanged
// line still holds (only those still generated from the invoice, TIPINT
// 13), and posts every new or changed line as its own entry, numbered from
// the line's document on, with file 76's DOCPAG set to the number used.
// 0 done; otherwise the refusal of the posting (ContabilizarFactura's or
// GrabarAsiento's result) with TextoIncidencias. Engine errors reach the
// caller as ErrorBaseDatos.
int OtrosProcesosFactura(TGrabacionFactura& Grabacion);

// Deletes a stored invoice's ledger rows in the caller's transaction: the
// bank matching of its lines and of its collection entries undone, the
// invoice's entry deleted with BorrarAsiento, and each recorded collection
// entry that is still one (TIPINT 13).
void BorrarFacturaContable(const QString& Periodo, const QString& Serie, int Documento,
                           const QList<TClaveAsientoCobro>& Cobros);

// After a deletion's commit: removes the invoice's attached files from the
// documents folder Carpeta, found there by the invoice's name prefix
// (company, period, series, document), plain names inside the folder only,
// so that a user's original file named elsewhere is never touched. False
// when one of them could not be removed.
bool BorrarAdjuntosFactura(const QString& Carpeta, const QString& BaseDatos, const QString& Periodo,
                           const QString& Serie, int Documento);

// What a deletion of a stored invoice tests first, read fresh: its period
// closed, the month of its date locked, the subaccount locks on its date of
// the counterpart lines in order and then of the customer or supplier, and,
// when the collection or payment line on the form has an entry, the month
// of its date locked in the invoice's period and its subaccount's lock.
struct TBorradoFactura {
  QString Periodo;
  int Fecha = 0;
  QStringList Contrapartidas;  // the line on the form, then the further lines
  QString Subcuenta;
  int DocumentoPago = 0;
  int FechaPago = 0;
  QString SubcuentaPago;
};
// The lines of the refusal to show; empty when the invoice may be deleted.
QStringList ComprobarBorradoFactura(const TBorradoFactura& Borrado);

#pragma once
// The documents of a promissory-note remittance (screen 47, functions 6
// and 7): the values of a payment's note (its number, the issue date in
// words, the amount in figures and words, the supplier and the bank),
// the four layouts for the text printer (models 3 to 6 of MODPAG, their
// own, not those of the payment documents' issue screen), and the due
// dates of a printed payment marked as listed.

#include <QString>
#include <QStringList>
#include <functional>

#include "accounting/DocumentosPago.h"
#include "accounting/RemesasPagares.h"

// The values of one payment's document, built afresh for each payment.
struct TValoresPagare {
  QString NumeroDocumento;  // EJE.NUM.PAG: "2014.3.12"
  int Emision = 0;
  QString EmisionLetra;  // "5 de Marzo de 2014"
  int FechaPago = 0;
  double Total = 0.0;
  QString Importe;  // TOT with thousands separators
  TCuentaDocumento Proveedor;
  TCuentaDocumento Banco;
  QString PoblacionEmpresa;
  qint64 NumeroOficial = 0;
  int Control = 0;

  // The amount in words in at most two lines of 46 characters: " EUROS"
  // after it unless ConMoneda is false; Antes before the first line and
  // Despues after the last.
  QStringList Letras(bool ConMoneda = true, const QString& Antes = QString(), const QString& Despues = QString()) const;
};

// The values of a payment of the remittance; the supplier and the bank
// read from FicheroSubcuentas, the company's town from the parameters.
TValoresPagare ValoresPagare(const TRemesaPagares& Remesa, const TPagoRemesa& Pago, int FicheroSubcuentas);
// The town of a supplier or a bank: POB alone when POS is 0, else POS in
// five digits, a blank and POB.
QString PoblacionPagare(const TCuentaDocumento& Cuenta);

// True for the models written for the text printer (3 to 6).
bool ModeloTextoPagare(int Modelo);
// The 18 lines of a text model; empty for any other model.
QStringList LineasPagareTexto(int Modelo, const TValoresPagare& Valores);

// LIS "*" on every due date of the payment with a document and a number,
// looked up under the remittance's series (or that of due dates without
// entry), in its invoices' exercise.
void MarcarPagoListado(const TRemesaPagares& Remesa, const TPagoRemesa& Pago);

// The text of the models the program does not draw yet (the page forms of
// models 2 and 7 and the report definitions of models 8 and 9).
extern const char* const kModeloPagareNoDisponible;

// The documents of the payments (all of the remittance, or the one of
// Pago when it is not 0) in PAG order under model Modelo: a text model is
// printed on the text printer Impresora and its due dates marked as listed
// once printed; a model outside 2 to 9 prints nothing and marks them all
// the same; a model not drawn yet prints and marks nothing. Errores gets
// one line per document not produced. Progreso hears "Pago Nº " and the
// payment. The number of payments marked.
int EmitirPagosRemesa(const TRemesaPagares& Remesa, int Pago, int Modelo, int FicheroSubcuentas, int Impresora,
                      QStringList& Errores, const std::function<void(const QString&)>& Progreso = {});

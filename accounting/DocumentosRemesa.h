#pragma once
// The documents of a promissory-note remittance (screen 47, functions 6
// and 7): the values of a payment's note (its number, the issue date in
// words, the amount in figures and words, the supplier and the bank),
// the four layouts for the text printer (models 3 to 6 of MODPAG, their
// own, not those of the payment documents' issue screen), and the due
// dates of a printed payment marked as listed.

#include <QMap>
#include <QPair>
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

// One row of the invoice list of model 2: the invoice of a due date (its
// number, date and amount), the entry's date, the row's amount and the due
// date's concept for a row without entry, or the row's own date and amount
// for a manual row; empty for a row without a date.
struct TFilaFormaPagare {
  QString Factura;
  QString Fecha;
  QString Importe;
  QString Observaciones;
};
// The ten rows of a payment (the due dates of file 27 and, for rows
// without entry, the entry header of file 6 read).
QList<TFilaFormaPagare> FilasFormaPagare(const TRemesaPagares& Remesa, const TPagoRemesa& Pago);

// Every label of the page form of model 2 (TF60C) or 7 (TF60E) with its
// text for one payment (empty where there is no value); Pesetas when the
// program works in pesetas (model 2 says "Ptas." then). Empty for any other
// model.
QMap<QString, QString> TextosFormaPagare(int Modelo, const TValoresPagare& Valores,
                                         const QList<TFilaFormaPagare>& Filas, bool Pesetas);

// The invoices a payment lists in models 8 and 9: for each row with a date
// and a document, in row order, its due date's invoice ("S/FRA. Nº " FAC
// "/" year of its date, a blank, the due day.month.year), date and amount;
// and the due-date text, the long form of the last of those due dates (of
// the payment's date when none).
struct TConceptoPagare {
  QString Concepto;
  QString Fecha;
  QString Importe;
};
struct TFacturasPagare {
  QString Vencimiento;
  QList<TConceptoPagare> Conceptos;
};
TFacturasPagare FacturasPagare(const TRemesaPagares& Remesa, const TPagoRemesa& Pago);

// The texts of report "Pagare8" (Modelo 8) or "Pagare9" (9) for a payment,
// in the order they are set (the supplier's and the bank's only when those
// subaccounts exist); Empresa is the company's name. Empty for any other
// model.
QList<QPair<QString, QString>> TextosInformePagare(int Modelo, const TValoresPagare& Valores,
                                                   const TFacturasPagare& Facturas, const QString& Empresa);

// Where the page forms and reports of the payments go: a form printed at
// once, a report shown (the program: the graphic printer, and the PDF
// viewer that serves as the report preview). False, with the reason in
// Error, when the document was not produced.
class TSalidaPagares {
 public:
  virtual ~TSalidaPagares() = default;
  virtual bool Forma(TFormaDocumento Forma, const QMap<QString, QString>& Textos, QString& Error) = 0;
  virtual bool Informe(TFormaDocumento Forma, const QList<QPair<QString, QString>>& Textos, QString& Error) = 0;
};
class TSalidaPagaresPrograma : public TSalidaPagares {
 public:
  bool Forma(TFormaDocumento Forma, const QMap<QString, QString>& Textos, QString& Error) override;
  bool Informe(TFormaDocumento Forma, const QList<QPair<QString, QString>>& Textos, QString& Error) override;
};

// The documents of the payments (all of the remittance, or the one of
// Pago when it is not 0) in PAG order under model Modelo: a text model is
// printed on the text printer Impresora, models 2 and 7 on their page form
// and models 8 and 9 through their report (Salida, the program's when
// null), and the payment's due dates are marked as listed once its
// document was produced; a model outside 2 to 9 prints nothing and marks
// them all the same. Errores gets one line per document not produced.
// Progreso hears "Pago Nº " and the payment. The number of payments marked.
int EmitirPagosRemesa(const TRemesaPagares& Remesa, int Pago, int Modelo, int FicheroSubcuentas, int Impresora,
                      QStringList& Errores, const std::function<void(const QString&)>& Progreso = {},
                      TSalidaPagares* Salida = nullptr);

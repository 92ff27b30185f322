#pragma once
// "Búsqueda de un documento contable" / "Copia de un documento contable"
// of the invoice registers (TF07A issued, TF08B received): a modal dialog
// listing the documents of file 6 of a period and series, of any kind, so
// that one is chosen, either to be read on the invoice screen or to be
// copied into the new invoice typed there. One implementation over the
// invoice screen's side; only the last grid column's title differs. It
// exchanges the choice through the invoice screen's BuscarEjercicio,
// BuscarSerie, BuscarDocumento (0: none chosen) and BuscaroCopiar (true: a
// search), and keeps the screen by a guarded pointer: a screen freed while
// the dialog shows is never written to.

#include <QPointer>

#include "ledger/entries/DialogoBusquedaDocumento.h"

class TPantallaFacturas;

class TDialogoDocumentoFactura : public TDialogoBusquedaDocumento {
  Q_OBJECT

 public:
  explicit TDialogoDocumentoFactura(TPantallaFacturas* Factura);

  // The bar set up, the invoice screen's period and series on the keys and
  // the grid narrowed to their documents.
  void FormCreate();
  // Shows the dialog modally; true when a document was chosen.
  bool Ejecutar();

 protected:
  // First activation only: the caption by BuscaroCopiar.
  void PrimeraVez() override;

 private:
  QPointer<TPantallaFacturas> FFactura;
};

class TF07A : public TDialogoDocumentoFactura {
  Q_OBJECT

 public:
  explicit TF07A(TPantallaFacturas* Factura) : TDialogoDocumentoFactura(Factura) {}
};

class TF08B : public TDialogoDocumentoFactura {
  Q_OBJECT

 public:
  explicit TF08B(TPantallaFacturas* Factura) : TDialogoDocumentoFactura(Factura) {}
};

/*
 * Sets up the common document search dialog for an invoice screen, to find a document or to choose
 * one to copy. The base dialog receives pointers to the screen's own search fields, so the key it
 * gives back lands directly in the screen. Ejecutar then proposes the keys, shows the dialog and
 * tells from those fields whether a document was chosen.
 */
#include "ledger/invoices/DocumentoFactura.h"

#include <QApplication>

#include "app/Aplicacion.h"
#include "ledger/invoices/PantallaFacturas.h"

namespace {

// The values of the invoice screen the dialog proposes and gives back.
TDialogoBusquedaDocumento::TValores ValoresFactura(TPantallaFacturas* Factura) {
  // Without a screen the dialog gets no fields to propose from or write to.
  if (!Factura) return {};
  return {&Factura->BuscarEjercicio, &Factura->BuscarSerie, &Factura->BuscarDocumento};
}

}  // namespace

TDialogoDocumentoFactura::TDialogoDocumentoFactura(TPantallaFacturas* Factura)
    : TDialogoBusquedaDocumento(Factura, ValoresFactura(Factura)), FFactura(Factura) {
  const bool recibida = Factura && Factura->Lado().Recibida;
  setObjectName(recibida ? QStringLiteral("F08B") : QStringLiteral("F07A"));
  setModal(true);
  const TAplicacion* app = ObtenerAplicacion();
  // The height also sets the number of grid rows below: 685 gives 24 and 504 gives 16. With no
  // application object the smaller size is used.
  const int alto = app && app->Tamano1024 ? 685 : 504;
  resize(1014, alto);
  Construir({.RejillaClaves = true,
             .TituloDocumento = QStringLiteral("Docum."),
             .Rejilla = {.Name = QStringLiteral("Tabla1"), .Left = 8, .Top = 64, .Width = 998,
                         .Lineas = alto > 600 ? 24 : 16, .Columnas = QStringLiteral("3,F,6,M1,7,M1,8,M1,10,M1"),
                         .ColumnaOrdenacion = 2},
             .Columnas = {{QStringLiteral("EJE"), QStringLiteral("Ejercicio"), 70, Qt::AlignLeft},
                          {QStringLiteral("SER"), QStringLiteral("Serie"), 70, Qt::AlignLeft},
                          {QStringLiteral("COD"), QStringLiteral("Documento"), 80, Qt::AlignRight},
                          {QStringLiteral("FEC"), QStringLiteral("Fecha"), 75, Qt::AlignLeft},
                          {QStringLiteral("CLIPRO"), QStringLiteral("Subcuenta"), 90, Qt::AlignLeft},
                          {QStringLiteral("DES"), QStringLiteral("Concepto"), 220, Qt::AlignLeft},
                          {QStringLiteral("TOTBAS"), QStringLiteral("Base"), 80, Qt::AlignRight},
                          {QStringLiteral("TOTCUO"), QStringLiteral("Cuota"), 80, Qt::AlignRight},
                          {QStringLiteral("TOTFAC"), QStringLiteral("Total"), 80, Qt::AlignRight},
                          {QStringLiteral("SUB2"), QStringLiteral("C. Caja"), 56, Qt::AlignLeft},
                          {QStringLiteral("IMPCOB"), recibida ? QStringLiteral("Pagado") : QStringLiteral("Cobrado"),
                           80, Qt::AlignRight}},
             // The dialog sets its bar up itself before it shows, with the
             // keys proposed: showing it must not clear them.
             .NoInicializar = true});
}

void TDialogoDocumentoFactura::FormCreate() { Proponer(); }

void TDialogoDocumentoFactura::PrimeraVez() {
  // The flag changes only the title; the grid and the keys are the same for both uses.
  const bool busqueda = FFactura && FFactura->BuscaroCopiar;
  setWindowTitle(busqueda ? QStringLiteral("Búsqueda de un documento contable")
                          : QStringLiteral("Copia de un documento contable"));
}

bool TDialogoDocumentoFactura::Ejecutar() {
  if (!FFactura) return false;
  // The dialog runs its own event loop, in which the screen may be destroyed. The guarded pointer
  // then turns null and the answer is false, instead of a read from a deleted screen.
  QPointer<TPantallaFacturas> factura(FFactura);
  FormCreate();
  // Noted before the dialog opens, as afterwards the active window may be another one or none.
  QPointer<QWidget> anterior = QApplication::activeWindow();
  exec();
  // The window under it is active again (the platform may not do it), so
  // that the focus the copy gives goes to the invoice screen.
  if (anterior && QApplication::activeWindow() != anterior) QApplication::setActiveWindow(anterior);
  // The result of exec is not used: a document number other than 0 in the screen is what counts as
  // a choice.
  return factura && factura->BuscarDocumento != 0;
}

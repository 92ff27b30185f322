#pragma once
// The summaries of the promissory-note remittances (screen 114): the
// payments of file 64 selected by supplier, paying subaccount and payment
// date, the remittances kept by their issue date, and the detail of their
// due dates, one record per row with an amount, for the workstation's
// temporary file 65.

#include <QList>
#include <QString>
#include <functional>

#include "data/Condiciones.h"

// The selection of the screen; 0 and empty mean "any".
struct TSeleccionResumenPagares {
  int EmisionInicial = 0;
  int EmisionFinal = 0;
  int PagoInicial = 0;
  int PagoFinal = 0;
  QString Proveedor;
  QString Banco;
  // The detailed summary only.
  QString Serie;
  qint64 DocumentoInicial = 0;
  qint64 DocumentoFinal = 0;
};

// PRO, BAN and the ends of the payment date (FEC), values bound.
TCadenaFiltro FiltroPagosResumen(const TSeleccionResumenPagares& Seleccion);
// Whether a remittance issued on Emision lies inside the issue-date range.
bool EmisionIncluida(int Emision, const TSeleccionResumenPagares& Seleccion);
// The remittance as the detail names it: "2014.00003".
QString RemesaResumen(const QString& Ejercicio, qint64 Numero);
// The number of an ungrouped line: "2014.00003" . 4 . 2.
QString ComponerNumeroLinea(const QString& Primero, qint64 Segundo, qint64 Tercero);

// One record of file 65.
struct TDetallePagare {
  int Linea = 0;
  QString Proveedor;
  QString Banco;
  QString Remesa;
  int Emision = 0;
  int Vencimiento = 0;
  int FechaFactura = 0;
  double Importe = 0.0;
  QString Factura;
  QString Documento;
  int Pago = 0;
  int NumeroVencimiento = 0;
  int FechaPago = 0;
};

// The detail of the selected payments in EJE, NUM, PAG order: a payment
// whose remittance is of another series (when Serie is given) or was
// issued outside the range is left out; of a kept payment every row with
// an amount, within the document range when one is given (a manual row
// then falls out), with the invoice's date and number from its due date
// (none for a manual row, or when the due date is gone). Progreso hears
// "Remesa: " and each payment's remittance number.
QList<TDetallePagare> DetalleVencimientosPagares(const TSeleccionResumenPagares& Seleccion,
                                                 const std::function<void(const QString&)>& Progreso = {});
// The detail written to the workstation's file 65, emptied first, in one
// transaction; the number of records.
int GenerarDetalleVencimientos(const TSeleccionResumenPagares& Seleccion,
                               const std::function<void(const QString&)>& Progreso = {});

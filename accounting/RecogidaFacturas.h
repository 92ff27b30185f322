#pragma once
// The invoice collection of the demonstration screen: one fixed delivery of
// issued and received invoices, a run that steps through their labels under
// the progress window one second each, and the listing of the run's errors,
// warnings and posted invoices. Nothing is read from or written to a data
// file: the listing's rows live in an in-memory dataset.

#include <QList>
#include <QString>
#include <QStringList>

class TClientDataSet;

// The delivery the screen's grid shows: dates sent and processed
// (yyyymmdd) and the number of issued and received invoices in it.
struct TEntregaFacturas {
  int Envio = 20141201;
  int Procesado = 20141202;
  int Emitidas = 23;
  int Recibidas = 12;
};

// The progress lines of each phase: "Factura nº LRA/328" on, and
// "Factura nº OPE/122" on, one per invoice.
QStringList EtiquetasFacturasEmitidas(int Numero);
QStringList EtiquetasFacturasRecibidas(int Numero);

// One phase of the run: the progress window Titulo with its cancel button,
// each label in turn followed by a one-second wait (EsperarSegundos), until
// the labels end or the user cancels. The labels shown, cancel included.
int ContabilizarFase(const QString& Titulo, const QStringList& Etiquetas);

// One row of the run's listing: group (1 errors, 2 warnings, 3 issued and
// 4 received invoices posted), line within it, group title and text.
struct TLineaRecogida {
  int Tipo = 0;
  int Linea = 0;
  QString Error;
  QString Texto;
};

// The listing's rows in group order: 3 errors, 4 warnings and a posted
// line per issued and per received invoice of the delivery.
QList<TLineaRecogida> LineasInformeRecogida(const TEntregaFacturas& Entrega);

// The in-memory dataset "Informe193" (TIP, LIN keys; ERR, TEX), open, with
// the rows; the caller frees it.
TClientDataSet* CrearInformeRecogida(const QList<TLineaRecogida>& Lineas);

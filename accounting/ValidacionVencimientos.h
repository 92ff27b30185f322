#pragma once
// Validation of payments and collections: the due dates of one side read
// into the workstation's working table (file 47 for payments, 90 for
// collections), and the entry that settles the due dates picked, posted
// with the write-back of the marks into file 27.
//
// The posting is one unit on the ledger's connection: the entry read with
// the line is deleted (and every due date that names it loses its posting
// marks), the new entry is written header and lines, and the due dates
// take the marks; a refused header or line rolls all of it back.

#include <QList>
#include <QString>

#include "accounting/RegistrosContables.h"
#include "data/Condiciones.h"

// What tells the two screens apart.
struct TLadoValidacion {
  bool Pagos = true;
  int FicheroTrabajo = 47;
  // Working-table columns of the counterparty, its name and the payment
  // or collection subaccount.
  const char* ColumnaCuenta = "PRO";
  const char* ColumnaNombre = "NOMPRO";
  const char* ColumnaCobroPago = "PAG";
  const char* Titulo = "Validación de Pagos";
  const char* TituloCuentaPago = "Cuenta Pago";
  const char* TituloCuenta = "Proveedor";
  const char* TituloGridCuentaPago = "Cta.Pago";
  const char* MensajeSinFecha = "Debe indicar la fecha de pago del vencimiento";
  const char* MensajeSinCuenta = "Debe indicar la cuenta de pago para poder contabilizar el vencimiento";
  // The line concept, followed by the invoice number, and the entry's.
  const char* ConceptoFactura = "Pago S/Fra. Nº ";
  const char* ConceptoFacturas = "Pago facturas";
};

// Screen 85 (payments) and screen 143 (collections).
const TLadoValidacion& LadoPagos();
const TLadoValidacion& LadoCobros();
const TLadoValidacion& LadoValidacion(bool Pagos);

// The invoice number of a payment due date of series "22222" or "44444"
// is the user's: it may be typed and is written back.
bool FacturaEditable(const TLadoValidacion& Lado, const QString& Serie);

// The selection of the working table.
struct TSeleccionValidacion {
  QString CuentaPago;  // COBPAG; empty: any
  QString Tipo;        // TIPVEN; empty: any
  int FechaLimite = 0; // VEN not later; 0: any
  // 1 (or 0) not validated nor posted; 2 validated not posted; 3 validated
  // and posted; anything else: every due date of the side.
  int Opcion = 1;
};

// The conditions of the selection on file 27, the side's included; the
// typed values are bound.
TCadenaFiltro FiltroValidacion(const TLadoValidacion& Lado, const TSeleccionValidacion& Seleccion);

// One working line: a due date of file 27 with its name and the "D"
// mark of its document.
struct TLineaValidacion {
  int Linea = 0;
  QString Periodo;
  QString Serie;
  int Documento = 0;
  int Numero = 0;
  QString Validado;  // PUN: "*" or empty
  int FechaValidacion = 0;
  double Importe = 0.0;
  int Vencimiento = 0;
  int FechaFactura = 0;
  QString Factura;
  QString Cuenta;  // PRO / CLI
  QString Nombre;  // NOMPRO / NOMCLI
  QString CuentaPago;  // PAG / COB
  QString TipoVencimiento;
  QString Contabilizado;  // CON: "*" or empty
  QString PeriodoAsiento;
  QString SerieAsiento;
  int DocumentoAsiento = 0;
  QString Doble;  // DOB of the document's header; empty when none
  QString SubcuentaApunte;
  QString ConceptoApunte;
  double ImporteApunte = 0.0;
};

// The due dates of the selection in VEN, EJE, SER, DOC, NUM order,
// numbered 1, 2, 3 ..., in one query with the names (the subaccount file
// that holds subaccounts) and the headers' DOB joined.
QList<TLineaValidacion> LeerVencimientosValidacion(const TLadoValidacion& Lado,
                                                   const TSeleccionValidacion& Seleccion);

// The working table emptied and filled with the lines, in one transaction.
void EscribirTrabajoValidacion(const TLadoValidacion& Lado, const QList<TLineaValidacion>& Lineas);
// The working table's lines in LIN order.
QList<TLineaValidacion> LeerTrabajoValidacion(const TLadoValidacion& Lado);

// What the screen decided for the due dates picked.
struct TValidacion {
  QList<TLineaValidacion> Lineas;  // the lines picked, in the grid's order
  int Fecha = 0;                   // FechaVencimiento: the entry's date
  QString CuentaPago;
  QString TipoVencimiento;
  QString Validar;  // "*" or empty
  int FechaValidacion = 0;
  QString Contabilizar;  // "*" or empty
  // The entry to post (all three set) and the one read with the line.
  QString Periodo;
  QString Serie;
  int Documento = 0;
  QString PeriodoAnterior;
  QString SerieAnterior;
  int DocumentoAnterior = 0;
  // The extra line (none when the subaccount is empty).
  QString SubcuentaApunte;
  QString ConceptoApunte;
  double ImporteApunte = 0.0;
  // The amounts of the lines added, each sum rounded.
  double Importe = 0.0;
  // The invoice number of the panel (concept of a single line, and the
  // number written back where the series lets the user type it).
  QString NumeroFactura;
  // The counterparty of the line under the cursor: Contra of the closing
  // line.
  QString Contrapartida;
  bool Doble = false;
};

// The amounts of the lines added one by one, each sum rounded.
double ImporteLineas(const QList<TLineaValidacion>& Lineas);

// The entry that settles the due dates: header and lines, ready for
// GrabarAsiento and GrabarApunte. Pure.
struct TAsientoValidacion {
  RegistroMaestro Cabecera;
  QList<RegistroDetalle> Lineas;
};
TAsientoValidacion AsientoValidacion(const TLadoValidacion& Lado, const TValidacion& V);

// The checks before a save, in order: 0 may go on; 1 amount 0 (no
// message); 2 posting with data missing ("Faltan datos para contabilizar
// el vencimiento"); 3 the new entry's number is taken ("El documento ya
// existe"). Mensaje holds the text.
int ComprobarValidacion(const TValidacion& V, QString& Mensaje);

// Deletes the entry and clears CONTA, EJECON, SERCON and DOCCON of every
// due date that names it (VAL stays), in one transaction.
void BorrarAsientoValidacion(const QString& Periodo, const QString& Serie, int Documento);

// The whole unit of a save: the entry read with the line deleted (refused
// when it lies in a closed period or a locked month), the new one posted,
// the due dates written back. A header or line refused raises
// ErrorRechazo with the refusal's text, an engine error ErrorBaseDatos;
// either way nothing of it stays written.
void ContabilizarValidacion(const TLadoValidacion& Lado, const TValidacion& V);

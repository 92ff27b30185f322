#pragma once
// Grouping of supplier payments (due dates of file 27 with TIP 2): the
// picked payments that share supplier, payment subaccount, due date and
// due-date type become one grouped payment (key "0", "44444", 1, N, TIP
// 2000) for their total, and each member keeps N in AGR; releasing a group
// clears the members' AGR and deletes the grouped payment. Each group is
// written, and each release made, in one transaction.

#include <QList>
#include <QString>

// The search of payments to group (and, with Numero ranges, of groups).
// Empty texts and zeros do not restrict it.
struct TSeleccionPagos {
  QString Proveedor;
  QString Tipo;
  QString Periodo;
  QString Serie;
  int DocumentoInicial = 0;
  int DocumentoFinal = 0;
  int FechaInicial = 0;
  int FechaFinal = 0;
  // 1 every one, 2 validated and not listed, 3 validated and listed.
  int Situacion = 1;
};

// One due date of file 27 with the date and number of its invoice.
struct TPagoAgrupable {
  QString Periodo;
  QString Serie;
  int Documento = 0;
  int Numero = 0;
  int FechaFactura = 0;
  QString Factura;
  int Vencimiento = 0;
  double Importe = 0.0;
  QString TipoVencimiento;
  QString CuentaPago;
  QString Proveedor;
  // Names of the supplier (file 415) and of the due-date type (file 28).
  QString NombreProveedor;
  QString NombreTipo;
};

// The payments of suppliers that are not grouped, under the selection, in
// EJE, SER, DOC, NUM order.
QList<TPagoAgrupable> LocalizarVencimientos(const TSeleccionPagos& Seleccion);
// The grouped payments (TIP 2000) of the supplier, numbers from
// DocumentoInicial to DocumentoFinal and due dates in the range, in NUM
// order (Documento is 1 and Numero the group's number).
QList<TPagoAgrupable> LocalizarAgrupaciones(const TSeleccionPagos& Seleccion);
// The member due dates of group Numero, in EJE, SER, DOC, NUM order.
QList<TPagoAgrupable> RecibosAgrupados(int Numero);

struct TRegistrosDetalle {
  int Linea = 0;  // the row of the working table
  QString Periodo;
  QString Serie;
  int Documento = 0;
  int Recibo = 0;
  double Importe = 0.0;
  QString Factura;
  int FechaFactura = 0;
};

struct TRegistros {
  QString Proveedor;
  QString CuentaBanco;
  QString TipoPago;
  int Vencimiento = 0;
  double ImporteTotal = 0.0;  // rounded to the cent
  int NumeroRecibos = 0;
  QList<TRegistrosDetalle> Detalles;
};

// The picked payments (with their working-table rows) gathered by
// supplier, payment subaccount, due date and due-date type, in the order
// each group is first met.
QList<TRegistros> FormarGrupos(const QList<QPair<int, TPagoAgrupable>>& Marcados);

// Writes group Grupo (two receipts or more): the grouped payment under the
// next free number and AGR of every member, in one transaction. When
// another workstation takes the number meanwhile the whole group is tried
// again under the next one. The number used; engine errors reach the
// caller as ErrorBaseDatos with nothing of the group written.
int GrabarAgrupacion(const TRegistros& Grupo);

// Frees the members of group Numero and deletes the grouped payment, in
// one transaction. Engine errors as ErrorBaseDatos, nothing changed.
void LiberarAgrupacion(int Numero);

// The key of the grouped payments.
extern const char* const kPeriodoAgrupacion;  // "0"
extern const char* const kSerieAgrupacion;    // "44444"
constexpr int kDocumentoAgrupacion = 1;
constexpr int kTipoAgrupacion = 2000;

#pragma once
// The detail of the two invoice registers with no widgets: the income or
// expense lines (file 59), the due dates split over the total (file 27)
// and the collection or payment lines typed with the invoice (file 76).
// The screens hold the lines in the buffers below until the save, copy
// their fields in, call these and copy the results out. Every look-up
// binds its values.

#include <QList>
#include <QString>

#include "data/Condiciones.h"

// The conditions of the detail rows of invoice entry Periodo/Serie/Documento
// (files 59 and 76): its period, series and document, bound.
TCadenaFiltro FiltroLineasFactura(const QString& Periodo, const QString& Serie, int Documento);

// ---- Income or expense lines ----

// One counterpart line as the screen holds it.
struct TLineaContrapartida {
  QString Subcuenta;
  QString Concepto;
  double Importe = 0.0;
};

// The concept proposed for a line by the series' kind (0 to 4): the name;
// "N/Fra. Nº " (received "S/Fra. Nº ") and the number; number-name; the
// series' concept with the number in place of its first "*"; empty.
QString TextoContrapartida(int Tipo, int TipodeFactura, const QString& Numero, const QString& Nombre,
                           const QString& ConceptoContrapartida);
// What the lines have to cover: the bases and the disbursements, and on a
// received invoice the non-deductible VAT of the pro-rata too.
double ObjetivoContrapartidas(int TipodeFactura, double TotalBasesIVA, double Suplidos, double ImportePro);
// The main line's amount and then every further line's, rounded after each
// addition.
double CalcularTotalCuentas(const QList<double>& Importes);
// The amount proposed for line Linea (0 the main line) of Importes: the
// part of the target the other lines leave uncovered.
double PropuestaContrapartida(int TipodeFactura, double TotalBasesIVA, double Suplidos, double ImportePro,
                              const QList<double>& Importes, int Linea);
// Whether lines totalling TotalCuentas leave part of the target uncovered.
bool FaltaContrapartida(int TipodeFactura, double TotalCuentas, double TotalBasesIVA, double Suplidos,
                        double ImportePro);
// The rows of file 59 of an invoice entry, in LIN order.
QList<TLineaContrapartida> LeerContrapartidasFactura(const QString& Periodo, const QString& Serie, int Documento);

// ---- Due dates ----

// The date the due dates count from: the date of issue, else the entry's.
int FechaBaseVencimientos(int FechaFactura, int Fecha);
// The equal split of Total over n lines: every line R(Total / n), the last
// one what the others leave; none for n below 1.
QList<double> RepartirVencimientos(double Total, int n);
// The due dates' amounts summed, rounded after each addition.
double CalcularTotalVencimientos(const QList<double>& Importes);

// ---- Collection or payment lines ----

// The entry a collection or payment line is to be posted in.
struct TClaveAsientoPago {
  QString Periodo;
  QString Serie;
  int Documento = 0;
  bool operator==(const TClaveAsientoPago&) const = default;
};

// One collection or payment line as the screen holds it.
struct TLineaPago {
  QString Periodo;
  QString Serie;
  int Documento = 0;
  QString Subcuenta;
  int Fecha = 0;
  QString Concepto;
  double Importe = 0.0;
  QString Metalico;  // issued only: "*" collected in cash
  int Medio = 0;     // 0 none, 1 bank account, 2 cheque, 3 other
  QString Descripcion;
  QString Modificado;  // "*" once typed on since it was read
  TClaveAsientoPago Clave() const { return {Periodo, Serie, Documento}; }
};

// The concept of a collection or payment line by the series' kind: the
// name; number-name; the series' concept with the number in place of its
// first "*"; 0 and 2 "Cobro N/Fra. Nº " (received "Pago S/Fra. Nº ") and
// the number; any other kind leaves Actual.
QString TextoConceptoCobro(int Tipo, int TipodeFactura, const QString& Numero, const QString& Nombre,
                           const QString& ConceptoCobroSerie, const QString& Actual);
// Propuesta moved on by one while it equals the invoice's own entry or any
// of Anteriores (the lines above it), until a pass changes nothing.
int AjustarDocumentoPago(const TClaveAsientoPago& Propuesta, const TClaveAsientoPago& Factura,
                         const QList<TClaveAsientoPago>& Anteriores);
// The next entry number of the period and series in file 6 moved past the
// invoice and the lines above; 0 without a series or for a value holding
// "ÿ".
int ProponerDocumentoPago(const QString& Periodo, const QString& Serie, const TClaveAsientoPago& Factura,
                          const QList<TClaveAsientoPago>& Anteriores);
// The next entry number of the period and series alone (the automatic
// collection); 0 without a series or for a value holding "ÿ".
int SiguienteDocumentoPago(const QString& Periodo, const QString& Serie);
// What the total leaves to a line after the others' amounts (each partial
// sum rounded).
double ImportePendientePago(double Total, const QList<double>& OtrosImportes);
// The amounts of the lines summed, rounded after each addition.
double TotalPagos(const QList<TLineaPago>& Lineas);
// A line complete enough for another to open after it.
bool LineaPagoCompleta(const TLineaPago& Linea);
// A line that carries further data: the cash mark (issued), a medium or a
// description.
bool PagoConOtrosDatos(const TLineaPago& Linea, int TipodeFactura);
// The line emptied, as clearing its period leaves it.
void VaciarLineaPago(TLineaPago& Linea);
// Whether entry Periodo/Serie/Documento exists in file 6.
bool ExisteAsientoPago(const QString& Periodo, const QString& Serie, int Documento);
// The rows of file 76 of an invoice entry, in LIN order; the cash mark is
// read on issued invoices only.
QList<TLineaPago> LeerPagosFactura(const QString& Periodo, const QString& Serie, int Documento, int TipodeFactura);
// Whether subaccount Cuenta is in file 415, and then in IBAN the IBAN of its
// bank account (its CCC), ungrouped: empty when it has none.
bool IBANSubcuenta(const QString& Cuenta, QString& IBAN);

#pragma once
// Modelo 180 from the invoice register: the received invoices of the
// fiscal year that carry a rent withholding (type 2), read in one ordered
// query with the property data of the supplier's subaccount joined, one
// line per landlord's tax id and subaccount (one subaccount, one property)
// with the sums of its bases and withholdings. At most 400 lines.

#include <QList>
#include <QString>

// The property of a line, as the supplier's subaccount keeps it.
struct TInmueble180 {
  int Situacion = 0;  // SIT
  QString Catastral, TipoVia, Domicilio, Numeracion, Numero, Calificador, Bloque, Portal, Escalera, Piso, Puerta;
  int Postal = 0;        // POSINM
  int CodMunicipio = 0;  // CODMUN
  QString Complemento, Poblacion, Municipio;
  int Provincia = 0;  // PROINM
};

// One received invoice as the query gives it.
struct TFactura180 {
  QString Subcuenta;      // CLIPRO
  QString NombreFactura;  // NOMCLI
  QString CIFFactura;     // CIFCLI
  double Base = 0.0, Porcentaje = 0.0, Cuota = 0.0;  // BASRET, PORRET, CUORET
  QString NIFSubcuenta;
  int PostalSubcuenta = 0;
  TInmueble180 Inmueble;
};

// One line of the return.
struct TLinea180 {
  QString Subcuenta, NIF, Nombre;
  int Provincia = 0;
  double Base = 0.0, Porcentaje = 0.0, Retencion = 0.0;
  TInmueble180 Inmueble;
};

inline constexpr int kMaximoLineas180 = 400;

struct TAcumulado180 {
  QList<TLinea180> Lineas;
  bool Superado = false;  // a 401st line was met: the later invoices were not read
};

// The invoices gathered per (tax id, subaccount) in the order each is first
// met: the tax id as stored (the subaccount's, or the typed one with
// province 0 when the subaccount has none); every field but the sums from
// the line's last invoice.
TAcumulado180 AcumularModelo180(const QList<TFactura180>& Facturas);

class TCadenaFiltro;
// The query on file 6: its columns (the subaccount's joined to CLIPRO) and
// its conditions for the fiscal year.
QString CamposModelo180();
TCadenaFiltro FiltroModelo180(int Ejercicio);

// The calculation of the fiscal year from the company's files;
// "Se ha superado el máximo de 400 perceptores" is shown when there are
// more lines, and the first 400 are returned. Engine errors reach the
// caller as ErrorBaseDatos.
QList<TLinea180> CalcularModelo180(int Ejercicio);

// The totals of a return's lines: their number and the sums of bases and
// withholdings, rounded after every addition.
struct TTotales180 {
  int Perceptores = 0;
  double Base = 0.0, Retenciones = 0.0;
};
TTotales180 CalcularTotales180(const QList<double>& Bases, const QList<double>& Retenciones);

// Base × percentage / 100 rounded; the typed withholding when either is 0.
double RetencionLinea180(double Base, double Porcentaje, double Retencion);

#pragma once
// The Modelo 390 from fiscal year 2014 in the taxes program: the year's
// periodic VAT returns of one company (file 412) added up box by box into
// the annual box map, then the totals. The exemption of such a company
// follows its regime and its activity heading.

#include <QList>

#include "common/TiposBasicos.h"
#include "data/Condiciones.h"
#include "tax/data/vat/CalculoModelo390_2010.h"

struct TEmpresaActual;

// One periodic return of file 412 as the calculation reads it.
struct TDeclaracionIVA390 {
  int Periodo = 0;          // PER, 1 to 4 or 1 to 12
  int TipoDeclaracion = 0;  // TIPDEC: 1 ordinary, 2 a return that replaces it
  double Ingreso = 0;       // IMPING
  double Devolucion = 0;    // IMPDEV
  double Compensar = 0;     // IMPCOM
  TArreglo<double, 1, 67> Casillas;  // CAS1 to CAS44, CAS59 and CAS67
};

struct TDatosImpuestos390 {
  bool DevolucionMensual = false;   // monthly refund register
  bool DeclaracionMensual = false;  // monthly filer: the last period is 12
  TMoneda Moneda = MoEuros;
};

// The returns (in PER, TIPDEC order) into the boxes: an ordinary return of
// a period that also holds a replacing one is left out; every addition is
// rounded; the listed boxes are written (zeros included); then the totals.
void CalculoImpuestos390(const TDatosImpuestos390& Datos, const QList<TDeclaracionIVA390>& Declaraciones,
                         TCasillas390& Casillas);

// The year's returns of a company: one ordered query, every value bound.
// Engine errors reach the caller.
QList<TDeclaracionIVA390> LeerDeclaracionesIVA390(int Ano, int Empresa);
TCadenaFiltro FiltroDeclaracionesIVA390(int Ano, int Empresa);

// Exempt when the regime kind is 3 or the company's own activity heading
// is the letting of urban dwellings or premises.
bool ExentaImpuestos390(const TEmpresaActual& Empresa);

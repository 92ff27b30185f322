#pragma once
// What the calculations of the returns share over the rows of their queries:
// the amount rounding and the readers of a column, empty or 0 when the
// query does not hold it or the value is null.

#include <QList>
#include <QString>

#include "data/ColumnasConsulta.h"
#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"

class TDataSet;
class TClientDataSet;

namespace filas_calculo {

// An amount rounded as the program rounds amounts.
double R(double x);
// Suma plus Valor, rounded.
void Sumar(double& Suma, double Valor);
// The amount in whole cents.
qint64 Centimos(double x);

QString Texto(TDataSet* c, const QString& Columna);
int Entero(TDataSet* c, const QString& Columna);
double Real(TDataSet* c, const QString& Columna);

}  // namespace filas_calculo

// The readers of the queries the yearly returns open: the column must be
// in the query; texts come trimmed.
namespace columnas_consulta {

using columnas::Entero;
using columnas::Real;
using columnas::Texto;

// The province of a postcode: its first two digits written as five.
using ::ProvinciaPostal;

// The withholding of an invoice's query row: the party's tax id and name
// on the invoice, the base, rate and withholding (into Cuota), and the tax
// id and postcode of its subaccount.
template <typename F>
void LeerRetencionFactura(TClientDataSet* q, F& f, double F::*Cuota) {
  f.CIFFactura = Texto(q, "CIFCLI");
  f.NombreFactura = Texto(q, "NOMCLI");
  f.Base = Real(q, "BASRET");
  f.Porcentaje = Real(q, "PORRET");
  f.*Cuota = Real(q, "CUORET");
  f.NIFSubcuenta = Texto(q, "NIF_415_CLIPRO");
  f.PostalSubcuenta = Entero(q, "POS_415_CLIPRO");
}

// The rows of file Fichero that Filtro keeps, in Orden, each read by Leer
// from the query of Campos.
template <typename T, typename F>
QList<T> LeerFilas(int Fichero, const QString& Orden, const QString& Campos, const TCadenaFiltro& Filtro, F Leer) {
  QList<T> filas;
  TConsultaAbierta q(AbrirConsulta(Fichero, Orden, Campos, 0, Filtro));
  if (q)
    for (q->First(); !q->Eof(); q->Next()) filas << Leer(q.get());
  return filas;
}

}  // namespace columnas_consulta

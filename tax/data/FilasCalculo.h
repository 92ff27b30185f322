#pragma once
// What the calculations of the returns share over the rows of their queries:
// the amount rounding and the readers of a column, empty or 0 when the
// query does not hold it or the value is null.

#include <QList>
#include <QString>
#include <QVariantMap>
#include <utility>
#include <vector>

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

// The party of an invoice's query row: the tax id and name on the invoice,
// then the subaccount's generic mark ("*"), tax id and name.
template <typename F>
void LeerTerceroFactura(TClientDataSet* q, F& f) {
  f.CIFFactura = Texto(q, "CIFCLI");
  f.NombreFactura = Texto(q, "NOMCLI");
  f.SubcuentaGenerica = Texto(q, "GEN_415_CLIPRO") == QLatin1String("*");
  f.NIFSubcuenta = Texto(q, "NIF_415_CLIPRO");
  f.NombreSubcuenta = Texto(q, "NOM_415_CLIPRO");
}

// The members of a record R that a row fills by column: its texts, whole
// numbers, reals and marks (true for a column holding "*"), each with its
// column's name.
template <typename R>
struct TColumnasFila {
  std::vector<std::pair<const char*, QString R::*>> Textos;
  std::vector<std::pair<const char*, int R::*>> Enteros;
  std::vector<std::pair<const char*, double R::*>> Reales;
  std::vector<std::pair<const char*, bool R::*>> Marcas;
};

// Those members of Registro from the row Fila, which gives Texto (trimmed),
// Entero and Real by a column's name.
template <typename R, typename F>
void LeerColumnasFila(R& Registro, const F& Fila, const TColumnasFila<R>& Columnas) {
  for (const auto& [columna, miembro] : Columnas.Textos) Registro.*miembro = Fila.Texto(columna);
  for (const auto& [columna, miembro] : Columnas.Enteros) Registro.*miembro = Fila.Entero(columna);
  for (const auto& [columna, miembro] : Columnas.Reales) Registro.*miembro = Fila.Real(columna);
  for (const auto& [columna, miembro] : Columnas.Marcas) Registro.*miembro = Fila.Texto(columna) == QLatin1String("*");
}

// A row of a file read into a map of its columns, read by column as
// LeerColumnasFila asks: empty text or 0 for a column it does not hold.
struct TColumnasDeMapa {
  const QVariantMap& Fila;
  QString Texto(const char* Columna) const { return Fila.value(QString::fromLatin1(Columna)).toString().trimmed(); }
  int Entero(const char* Columna) const { return Fila.value(QString::fromLatin1(Columna)).toInt(); }
  double Real(const char* Columna) const { return Fila.value(QString::fromLatin1(Columna)).toDouble(); }
};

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

#pragma once
// Modelo 190 from the invoice register: the received invoices of the
// fiscal year that carry a professional (withholding type 1) or
// agricultural (types 4 and 5) withholding, read in one ordered query with
// the supplier's subaccount joined, gathered per perceptor (tax id) with
// the sums of their bases and withholdings. At most 400 perceptors.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One received invoice as the query gives it.
struct TFactura190 {
  int TipoRetencion = 0;  // TIPRET
  double Base = 0.0;      // BASRET
  double Cuota = 0.0;     // CUORET
  QString CIFFactura;     // CIFCLI, typed on an invoice of a generic subaccount
  QString NombreFactura;  // NOMCLI
  bool SubcuentaGenerica = false;
  QString NIFSubcuenta, NombreSubcuenta;
  int PostalSubcuenta = 0;
  int Subclave = 0;  // SUBCLA of the subaccount
};

// One perceptor, a line of the return.
struct TPerceptor190 {
  QString NIF, Nombre;
  int Provincia = 0;
  double Base = 0.0, Retencion = 0.0;
  QString Clave;  // "G" professional, "H" agricultural
  int Subclave = 0;
};

inline constexpr int kMaximoPerceptores190 = 400;

// The postcodes the common register holds for the tax ids asked (absent
// when not there).
using TPostalesComun190 = std::function<QHash<QString, int>(const QStringList& NIF)>;

struct TAcumulado190 {
  QList<TPerceptor190> Perceptores;
  bool Superado = false;  // a 401st perceptor was met: the later invoices were not read
};

// The invoices gathered per perceptor in the order each is first met; the
// name, province, key and subkey are those of its last invoice. A generic
// subaccount's perceptor takes its province from the common register
// (Comun may be empty: no common database).
TAcumulado190 AcumularModelo190(const QList<TFactura190>& Facturas, const TPostalesComun190& Comun = {});

class TCadenaFiltro;
// The query on file 6: its columns (the subaccount's joined to CLIPRO) and
// its conditions for the fiscal year.
QString CamposModelo190();
TCadenaFiltro FiltroModelo190(int Ejercicio);
// The common register's condition for a list of tax ids, each bound.
TCadenaFiltro FiltroNIFComun190(const QStringList& NIF);

// The calculation of the fiscal year from the company's files;
// "Se ha superado el máximo de 400 perceptores" is shown when there are
// more, and the first 400 are returned. Engine errors reach the caller as
// ErrorBaseDatos.
QList<TPerceptor190> CalcularModelo190(int Ejercicio);

#pragma once
// The invoicing listing, with no window: the invoices of a date range
// (file 6, issued or received) totalled per customer or supplier of the
// chart and per quarter, parties sharing a tax id merged on one line when
// asked, and the lines not above a threshold dropped. Screen 68 reads its
// fields into a TSeleccionFacturacion and lists the lines it gets back.

#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "data/Condiciones.h"

// What a run totals, read from the screen's fields.
struct TSeleccionFacturacion {
  int FechaInicial = 0;
  int FechaFinal = 0;
  int TipoFacturas = 1;   // 1 issued, 2 received (ASITIP and the parties' TIP)
  int GrupoFacturas = 0;  // kind of operation (TIPFAC); 0 any
  int Doble = 1;          // 1 ordinary entries, 2 both sets, 3 the second set
  QString Subcuenta;      // one party only; empty for all
  QString CIF;            // one tax id only; empty for all
  double Importe = 0;     // threshold; 0 none
  bool ConIVA = false;
  bool AgruparNIF = true;
  bool Modelo347 = false;
  int FicheroSubcuentas = 415;
};

// An invoice header as the merge reads it.
struct TFacturaListado {
  QString Cliente;  // CLIPRO
  int Fecha = 0;
  int Asitip = 0;
  int Tipfac = 0;
  int Tipret = 0;
  double Totbas = 0;
  double Totfac = 0;
  double Cuoret = 0;
};

// A customer or supplier of the chart.
struct TParteListado {
  QString Codigo;
  QString Nombre;
  QString NIF;
};

// A line of the listing: the subaccount, its 9-character tax id, the total
// and the four quarters.
struct TLineaFacturacion {
  QString CTA;
  QString CIF;
  double IMP = 0;
  std::array<double, 4> Trimestres{};
};

// The tax id as the listing compares it: NormalizarTexto kind 2 (upper
// case, digits and letters only) over 14 characters, cut to the first 9,
// without the padding.
QString NIFFacturacion(const QString& NIF);
// The quarter (0 to 3) of a yyyymmdd date by its month.
int TrimestreFacturacion(int Fecha);

// The title of the listing: "Listado de facturación" followed, for a kind
// of operation, by that kind's text for issued (1) or received invoices.
QString TituloFacturacion(int TipoFacturas, int GrupoFacturas);

// The conditions of the invoice query: the dates (no period code), the
// kind of entry, the entry set, the kind of operation and, for Modelo 347,
// the withholding kinds, the operations left out and the NO347 mark.
// Every outside value is bound.
TCadenaFiltro CondicionFacturasFacturacion(const TSeleccionFacturacion& Seleccion);
// The conditions of the party query: TIP equal to the invoice kind, and
// the one subaccount when given.
TCadenaFiltro CondicionPartesFacturacion(const TSeleccionFacturacion& Seleccion);

// The merge of invoices (ordered by CLIPRO) and parties (ordered by code),
// both walked forward only. Progreso is called with each party's code and
// name and answers true to stop (the lines gathered so far stay). The
// threshold of the selection is applied to the result.
QList<TLineaFacturacion> AcumularFacturacion(const QList<TFacturaListado>& Facturas,
                                             const QList<TParteListado>& Partes,
                                             const TSeleccionFacturacion& Seleccion,
                                             const std::function<bool(const QString&)>& Progreso = {});
// The lines whose total is greater than Importe, as whole cents; all of
// them when Importe is 0.
QList<TLineaFacturacion> UmbralFacturacion(const QList<TLineaFacturacion>& Lineas, double Importe);

// Both queries of a run on the company's engine, one statement each.
QList<TFacturaListado> LeerFacturasFacturacion(const TSeleccionFacturacion& Seleccion);
QList<TParteListado> LeerPartesFacturacion(const TSeleccionFacturacion& Seleccion);
// The whole run: both queries and the merge.
QList<TLineaFacturacion> CalcularFacturacion(const TSeleccionFacturacion& Seleccion,
                                             const std::function<bool(const QString&)>& Progreso = {});

// The columns and order of the two queries (the order completed with the
// file's key so that every engine returns ties alike).
QString CamposFacturasFacturacion();
QString OrdenFacturasFacturacion();

// The listing's dataset "Informe68" and its column design.
QString DefinicionInforme68();
QStringList DisenoListadoFacturacion();
// The extra line of the two-line heading.
QString TextoDobleCabeceraFacturacion();

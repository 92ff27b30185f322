#pragma once
// The invoices of a date range that carry a withholding (screen 92,
// "Listado de Retenciones"): the selection as bound conditions on the
// invoice headers of the journal (file 6), one ordered read of them, and
// the rows of the workstation's working table 70 the listing runs over,
// keyed by withholding type and the invoice's entry key.

#include <QList>
#include <QString>
#include <QVariantList>

#include "data/Condiciones.h"

struct TSeleccionRetenciones {
  int FechaInicial = 0;
  int FechaFinal = 0;
  int TipoFacturas = 2;    // 1 issued, 2 received (ASITIP)
  QString Subcuenta;       // one customer or supplier, or empty for all
  int TipoRetencion = 0;   // one withholding type, or 0 for every type but 0
  int Doble = 1;           // 1 the ordinary entries, 2 both sets, 3 the second set
};

// Dates, kind, entry set, type and the subaccount typed, each a bound value.
TCadenaFiltro FiltroFacturasRetencion(const TSeleccionRetenciones& Seleccion);

// The rows of working table 70 in its column order (TIP, EJE, SER, COD,
// FEC, CTA, BAS, POR, IMP, TOT), from one read of file 6 in entry order.
// Engine errors reach the caller as ErrorBaseDatos.
QList<QVariantList> FilasFacturasRetencion(const TSeleccionRetenciones& Seleccion);

// "Retenciones del 01/01/2015 al 31/12/2015".
QString TituloRetenciones(int FechaInicial, int FechaFinal);
// The listing's order: by series and number (Ordenacion 1) or date (2)
// within each type, and within each subaccount when grouped.
QString OrdenRetenciones(int Ordenacion, bool Agrupar);
// The listing date as printed: dd/mm/yyyy, or eight blanks for 0.
QString FechaListadoRetenciones(int Fecha);

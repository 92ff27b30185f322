#pragma once
// The account statement as a workbook: the lines of a range of
// subaccounts read in one query, written in one of three layouts
// (grouped by counterpart, abbreviated, extended) with a heading per
// subaccount (the balance brought forward), the lines with their running
// balance and the closing rows, on one worksheet "Extracto" or one per
// subaccount.

#include <QString>

#include "accounting/ExtractoCuenta.h"

class TExcel;

// What the workbook takes beyond the statement's selection.
struct TOpcionesExtractoExcel {
  int Ordenacion = 1;            // 1 by date, 2 by series and document
  int Tipo = 1;                  // 1 abbreviated, 2 extended, 3 totals only
  bool Agrupar = false;          // grouped by counterpart (Tipo ignored)
  bool PaginaSubcuenta = false;  // one worksheet per subaccount
  bool Asiento = false;          // the document column shows the entry number
  QString Titulo;
  int FicheroSubcuentas = 415;
};

// The order of the query by Agrupar and Ordenacion, completed with the
// period so that ties come back alike on every engine.
QString OrdenExcelExtracto(bool Agrupar, int Ordenacion);

// Writes the statement into a new workbook of Excel and shows it. The
// balances brought forward come from CalcularSaldoAnterior, the names of
// FicheroSubcuentas are read once. The progress window "Generando hoja de
// cálculo con Extracto" may be cancelled: no closing rows are written and
// nothing is shown or kept. A worksheet that cannot be added or named, or
// a row past the sheet's end, stops the pass with "No es posible generar
// más pestañas en el fichero excel" / "Deberá realizar la exportación por
// tramos de cuentas", and what was written is shown. True when the
// workbook was shown. Engine errors reach the caller.
bool GenerarExcelExtracto(TExcel& Excel, const TSeleccionExtracto& Seleccion, const TPeriodoExtracto& Periodo,
                          const TOpcionesExtractoExcel& Opciones);

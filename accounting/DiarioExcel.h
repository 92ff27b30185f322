#pragma once
// The journal book as a workbook by months: fourteen worksheets
// ("Apertura", "Enero" ... "Diciembre", "Cierre"), each with the title and
// the headings, and per entry its heading row, its lines, its total row and
// an empty row, on the sheet of its kind or month.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "accounting/LibrosDiario.h"

class TExcel;
class THojaExcel;

// A journal line as the spreadsheet journals write it.
struct TLineaDiarioExcel {
  QString Cuenta;
  QString Concepto;
  double Debe = 0;
  double Haber = 0;
};
using TLineasDiarioExcel = QHash<QPair<QString, qlonglong>, QList<TLineaDiarioExcel>>;

// The lines of file 7 under Filtro (CTA, DES, DEB, HAB) by series and
// document, each entry's in line order, in one query.
TLineasDiarioExcel LeerLineasDiarioExcel(const TCadenaFiltro& Filtro);
// Writes the lines of one entry below row Fila, from column Columna on:
// the subaccount, its name in Nombres, the concept, the debit and the
// credit (left empty when 0), then the totals row: a dashed line under the
// concepts and the two sums in bold. ConFormato gives the amounts the
// number format "#,00". Fila ends on the totals row.
void EscribirLineasDiarioExcel(const THojaExcel& Hoja, int& Fila, int Columna,
                               const QList<TLineaDiarioExcel>& Lineas, const QHash<QString, QString>& Nombres,
                               bool ConFormato);

// The names of the fourteen worksheets, in order.
QStringList HojasExcelDiario();
// The worksheet (0 to 13) of an entry by its kind and date: 0 the opening
// (3), 13 profit and loss and closing (4, 5), else the month of Fecha.
int HojaExcelDiario(int TipoAsiento, int Fecha);

// The conditions on the entry headers (file 6): period, series or
// activity, entry set (screen form), reference, third party, range.
TCadenaFiltro FiltroExcelDiario(const TSeleccionDiario& Seleccion);

// Writes the selection's journal into a new workbook of Excel and shows
// it. The headers are read in the order of Ordenacion, the period's lines
// once (the third party and reference conditions), the subaccount names
// of FicheroSubcuentas once. The progress window "Generando hoja de cálculo
// con Libro de Diario" may be cancelled: the reading stops and what was
// written is shown. A sheet refusing a row shows its message and nothing
// is shown. True when the workbook was shown. Engine errors reach the
// caller.
bool GenerarExcelDiario(TExcel& Excel, const TSeleccionDiario& Seleccion, const QString& Titulo,
                        int FicheroSubcuentas);

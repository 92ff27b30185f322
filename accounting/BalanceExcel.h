#pragma once
// The trial balance as a workbook: one worksheet "Datos" with the title,
// the analytic group and subgroup, the block and heading rows, and one row
// per code of the chosen level that has movements.

#include <QString>

#include "accounting/CalculoBalance.h"
#include "accounting/LibrosDiario.h"

class TExcel;

// The message when the workbook cannot be created.
QString MensajeExcelNoInstalado();

// Writes the trial balance of Seleccion (its Tipo: 1 date range and
// cumulative, 2 cumulative, 3 date range) into a new workbook of Excel
// and shows it; the level's codes come from its chart file of Ficheros.
// The progress window "Generando hoja de cálculo Excel" has no cancel.
// When the workbook cannot be written, "No está instalado el programa
// EXCEL en su ordenador" is shown and false answered. Engine errors reach
// the caller.
bool GenerarExcelBalance(TExcel& Excel, const TSeleccionBalance& Seleccion, const TFicherosPlan& Ficheros,
                         const QString& Titulo);

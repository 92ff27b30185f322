#pragma once
// What the ledger's book workbooks share: where a shown workbook is
// written (the user's work folder under the installation root) and how it
// is handed to the desktop.

#include <QString>
#include <functional>

class ErrorHojaCalc;
class TExcel;

// The work folder of the books' workbooks, unless the caller gave one,
// and the workbook's file name (without extension); the desktop opens
// what is shown.
void PrepararExcelLibro(TExcel& Excel, const QString& NombreLibro);

// Writes the workbook and opens it on the desktop; when it cannot be
// written says so ("No se ha podido grabar el fichero " and its name)
// and answers false.
bool MostrarExcelLibro(TExcel& Excel);

// A workbook the spreadsheet refused while being filled: the progress
// closed, the spreadsheet quit and the refusal said.
void AbandonarExcelLibro(TExcel& Excel, const ErrorHojaCalc& Error);

// Fills the workbook with Llenar under the progress window the caller
// opened: a refusal of the spreadsheet abandons the workbook (as
// AbandonarExcelLibro) and answers false; otherwise the progress window is
// closed. Any other error reaches the caller.
bool LlenarExcelLibro(TExcel& Excel, const std::function<void()>& Llenar);

#pragma once
// The template driver: screens load a template, select a page, copy pages
// as many times as a form needs (each copy's items named "P" + n + "_" +
// name), fill the items of the current page by name and then prepare and
// produce the result (printer, PDF shown in the viewer, PDF file, e-mail,
// RTF or spreadsheet file opened on the desktop) through
// ProcesarInformeFastReport. A prepared document keeps the laid-out
// pages, so that several preparations add up before one output.

#include <QList>
#include <QString>

#include "app/SalidasInformes.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"

// One page in use; pages are named, so an entry names its page.
struct TPaginaFastReport {
  QString Pagina;   // the page
  int NPagina = 0;  // 1 for the first page, previous + 1 for each new one
  QString CopiaDe;  // the page of the report it was copied from; empty from a template file
  bool EsCopia = false;
  QString Prefijo;  // "P" + number + "_" for a copy
};
using TPaginasFastReport = QList<TPaginaFastReport>;

// Operations 0 to 33 (see the .cpp); Marca is not read. True after 16 and
// 21 when the item was set, after 27 when the page was copied, after 14 and
// 15 when the e-mail was not sent; false otherwise.
bool ProcesarInformeFastReport(int Operacion, const QString& Nombre, const QString& Valor, int Marca = 0);

void SeleccionarInformeFastReport(const QString& Especificacion, const QString& Pagina);
void PonerEtiquetaFastReport(const QString& Nombre, const QString& Texto);
void MostrarGraficoFastReport(const QString& Nombre, bool Visible);
void CargarGraficoFastReport(const QString& Nombre, const QString& Fichero, bool Errores);
// Copies the page of the report, or of the template file Plantilla, as a
// new page of the report; true when copied.
bool CopiarPaginaFastReport(const QString& Pagina, const QString& Plantilla);
// Nueva takes every property of Plantilla but its name, and a copy of each
// of its items (memos, shapes, lines, pictures, check boxes, rich text and
// summary bands) named Prefijo + the item's name.
void CopiarPropiedadesPagina(const TPaginaInforme& Plantilla, TPaginaInforme& Nueva, const QString& Prefijo);
// Empties the page list; when there were copies, removes the listed pages
// and clears the report.
void LiberarPaginasFastReport();
// Loads a rich-text item from an HTML or plain-text file.
void CargarRichFastReport(const QString& Nombre, const QString& Fichero);
// The prefix of the current page's items: a copy's Prefijo, otherwise empty.
QString PrefijoPaginaFastReport();

// The report as a PDF by e-mail (Datos.Informe is not read). True when the
// message was sent.
bool EnviarInformeFastReportCorreo(const TDatosCorreoInforme& Datos);

// Loads the first report of a template file of the program's REPORTS
// folder as the report; false (nothing changed) when it cannot be read.
bool CargarFicheroFastReport(const QString& Fichero);

// The template file of operation 27 (empty when there is none).
QString FicheroPlantillaFastReport(const QString& Nombre);
// The state, for the tests: the report, its page list, the current page
// and the prepared document.
TInformeDefinido& InformeFastReport();
const TPaginasFastReport& PaginasFastReport();
QString PaginaActualFastReport();
const QList<TPaginaMaquetada>& DocumentoPreparadoFastReport();
// Forgets the report, the prepared document, the printer settings and the
// datasets handed to the report (not the offered ones).
void ReiniciarInformesFastReport();

// The datasets the main window offers the reports by name (case aside);
// nullptr withdraws the name. Operation 24 hands the one named to the
// report: from then on, a table item of that name (or the same item of a
// page copy) takes the dataset's records as its rows when the report is
// prepared, each record's fields in order over the table's columns.
class TDataSet;
void RegistrarDatasetFastReport(const QString& Nombre, TDataSet* Dataset);

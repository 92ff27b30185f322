#pragma once
// The pages of the official books drawn over reports: the general cover,
// the covers and signed summary sheets of the journal and of the inventory
// and annual accounts book (reports of the general project), and the
// statements of the inventory book in the three formats (the year's
// accounts project), the cash flow of the normal format included. The
// statement pages share the fills of the annual accounts' issue, with the
// books' differences: the previous year always printed, no page numbers,
// the "N" equity reports from 2010, and the normal format's boxes looked
// for over the pages of their report.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "filing/data/PaginasCuentas.h"

struct TParametrosActual;

// What the books' steps read of a run and write back: the period, the
// format and layout, the folders, the books' numbers, the page files of
// each book and the page counters the summary sheets read.
struct TPaginasLibros {
  QString Periodo;
  int Formato = 1;  // 1 SME, 2 abridged, 3 normal
  bool Papel = true;
  int AnoInicio = 0;
  int AnoAnterior = 0;
  int FechaCierre = 0;   // yyyymmdd
  int FechaEmision = 0;  // yyyymmdd
  QString RutaPDF, RutaFormato, RutaRave;
  int NumeroDiario = 0, NumeroInventario = 0;
  bool DiarioDetallado = false;
  int NivelSumasySaldos = 4;  // level of the trial balances, 1 group to 4 subaccount
  QStringList LDocumentosB, LDocumentosC;
  int PaginasDiario = 0, PaginasSumasySaldos = 0, PaginasBalance = 0, PaginasPyG = 0, PaginasPatrimonio = 0,
      PaginasFlujos = 0;
  std::array<int, 4> PaginasTrimestrales{0, 0, 0, 0};
};

// The journal and inventory projects' folders and project name of a run
// (the tables, the normal format included).
void PonerFormatoLibros(TPaginasLibros& L);

// ---- Covers and summary sheets ----

// "EtiPoblacion" of the general cover: the postcode in five digits, ". "
// and the town; the town alone without a postcode.
QString PoblacionPortadaLibros(int CodigoPostal, const QString& Poblacion);
TTextosPagina TextosPortadaGeneral(const TParametrosActual& P, int AnoInicio, int FechaEmision);
TTextosPagina TextosPortadaLibro(int AnoInicio);
TTextosPagina TextosResumenDiario(const TPaginasLibros& L);
// The nine pairs of the inventory summary: a part with pages its count, a
// part with none both fields emptied.
TTextosPagina TextosResumenInventario(const TPaginasLibros& L);

// ---- Statements ----

// The books' version of the page fills: the previous year always,
// "EtiAno2" of the abridged part A only after 2008.
QList<TTextosPagina> TextosEstadoLibros(const QString& Paso, const TPaginasLibros& L, const QList<TFilaPagina>& Filas);
// The boxes of a normal-format statement into the pages whose report has
// the item: Nombres holds each page's text items; a box whose item is on
// no page is left out.
QList<TTextosPagina> RepartirEnPaginas(const TTextosPagina& Textos, const QList<QSet<QString>>& Nombres);
// The texts of the normal balance sheet (document 8), profit and loss (9)
// and cash flow (30), before they are spread over the pages: an amount
// only when not 0, a text only when not empty.
TTextosPagina TextosNormalLibros(const QString& Paso, const QList<TFilaPagina>& Filas);

// ---- Steps ----

using TPasoLibros = std::function<bool(TPaginasLibros&)>;
// The steps of these pages by name ("GenerarPortadaGeneral",
// "GenerarBalanceNormal", "GenerarPatrimonioAbreviadoA" ...): each shows its
// line, returns true when cancel was pressed before it started (nothing
// written), else prints its file into RutaPDF, adds it to the journal's or
// the inventory's list and sets its page counter. Beside them
// "GenerarBalanceSumasySaldos" (the year's trial balance) and
// "GenerarBalancesTrimestrales" (quarters 1 to 4 in turn, stopping at a
// cancel) at NivelSumasySaldos.
QHash<QString, TPasoLibros> PasosPaginasLibros();

// A step's report, family, pictures, file and page counter.
struct TInformeLibros {
  QString Informe;
  QString Familia;
  QStringList Imagenes;
  QString Fichero;
  bool Diario = false;    // journal book (LDocumentosB in every layout)
  bool General = false;   // a report of the general project
  bool Repartir = false;  // boxes looked for over the pages
};
TInformeLibros InformePasoLibros(const QString& Paso, const TPaginasLibros& L);

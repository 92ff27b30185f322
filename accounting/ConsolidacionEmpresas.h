#pragma once
// Consolidation of a group's companies into the open company: its chart of
// accounts and series emptied and rebuilt from every listed company in list
// order (the first company's whole chart, then for each later company the
// series, groups, subgroups and accounts it adds and only the subaccounts
// its entry lines use; where codes repeat the first company's data win),
// and the period's entries of every company copied, document n of the k-th
// company becoming k × 1,000,000 + n, lines keeping their numbers. The
// destination's entries of other periods are kept.
//
// One copy path for every engine: each origin table read in one ordered
// query from the origin's connection, its rows inserted in the destination
// with one prepared statement per table, the renumbering done here. Table
// and column names come from the tables the catalogue made, checked as
// identifiers; every value is bound. The whole run is one transaction on
// the open company: a cancel, a company that is not found or an engine
// error rolls it back and leaves the books as they were.

#include <QList>
#include <QString>

class TAplicacion;

// One line of the consolidation list.
struct TBaseConsolidar {
  int Codigo = 0;   // line number (COD - 1000 in file 12)
  QString BDat;     // company code
  QString Nombre;   // the registry's name, for display
};

// The list kept in file 12 (COD 1000 + line, BDNOM), in line order, each
// with its name from the company registry (empty when it has none).
QList<TBaseConsolidar> LeerBasesConsolidar();
// Replaces the stored list: the records of file 12 over COD 1000 deleted,
// one written per line. Records up to 1000 are never touched.
void GrabarBasesConsolidar(const QList<TBaseConsolidar>& Lista);

// The chart files a period works on, by the year its start date falls in:
// after 2007 groups 411, subgroups 412, accounts 413, subaccounts 415;
// otherwise 1, 2, 3 and 5.
struct TFicherosPlanConsolidar {
  int Grupos, Subgrupos, Cuentas, Subcuentas;
};
TFicherosPlanConsolidar FicherosPlanConsolidar(int AnoEjercicio);

// Document Codigo of the Empresa-th company (from 1) in the consolidation.
qlonglong DocumentoConsolidado(int Empresa, qlonglong Codigo);

// The period's start year, 0 when file 20 has no period of that code.
int AnoPeriodoConsolidar(const QString& Periodo);

struct TResultadoConsolidacion {
  bool Hecho = false;      // committed
  bool Cancelado = false;  // the user pressed cancel: nothing changed
  QString TextoError;      // what stopped the run
};

// The progress window's first line.
extern const char* const kTextoConsolidacion;
// Told when the period typed is not in the period file.
extern const char* const kTextoPeriodoConsolidacionInexistente;

// The run: the period and the list checked (their messages), the
// confirmation asked (No by default), then both steps under the progress
// window with cancel, in one transaction.
TResultadoConsolidacion Consolidar(TAplicacion& Aplicacion, const QString& Periodo,
                                   const QList<TBaseConsolidar>& Lista);

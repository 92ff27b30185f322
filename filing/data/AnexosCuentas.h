#pragma once
// The notes-annex pages of the issue of the annual accounts: each ticked
// annex printed from its stored document (file 410) over its report pages
// as one part file "LIBROC83" to "LIBROC95", and the transition sheet as
// "LIBROC97". The table of the annexes is data: the tick, the progress
// line, the report and its page pictures, the documents of each page, the
// digits of the box names, the year texts and how they are set, the pages
// and the file. Each page is filled in the frame of the page steps
// (company texts, page number) with the year texts and the boxes' amounts
// through the same routine as the notes-annex screens.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include "filing/data/EmisionCuentas.h"

// How a text of a page is set: by exact name, telling a missing one
// ("Error en la etiqueta '...'"), by exact name in silence, or every text
// whose name begins with it.
enum class TModoTextoAnexo { Estricto, Suave, Prefijo };

// A group of year texts of a page.
struct TAnosAnexoCuentas {
  QStringList Nombres;
  TModoTextoAnexo Modo = TModoTextoAnexo::Suave;
};

// One page of an annex as the issue prints it.
struct TPaginaAnexoCuentas {
  int Pagina = 1;            // the report's page "Pagina" + number
  QString Imagen;            // the page picture in the form folder; empty: none
  TAnosAnexoCuentas Ano;     // := the period's first year
  TAnosAnexoCuentas Anterior;         // := the year - 1 with the previous year only
  TAnosAnexoCuentas AnteriorSiempre;  // := the year - 1 always
  QList<int> Documentos;              // documents whose amounts of the year it shows
  QList<int> DocumentosAnterior;      // ... and of the previous year, with it only
  bool ImportesEstrictos = false;     // the year's amounts tell a missing text
  bool SoloConAnterior = false;       // printed only with the previous year
};

struct TAnexoCuentas {
  QString Marca;    // the tick of the issue screen
  QString Paso;     // the page step of the production order
  QString Texto;    // the progress line
  QString Informe;  // the report of the period's project
  int Digitos = 3;  // digits of the box in the text names
  QString Fichero;  // the part file
  QList<TPaginaAnexoCuentas> Paginas;
  // False for the transition sheet: printed as it stands, with nothing
  // filled, no picture and no page number.
  bool Rellenar = true;
};

// The nine annexes and the transition sheet, in the order the issue runs
// them.
const QList<TAnexoCuentas>& TablaAnexosCuentas();
// The row of a step name ("GenerarAnexo5"); null when none.
const TAnexoCuentas* AnexoCuentas(const QString& Paso);

// The amounts of the documents an annex reads, by document and box: the
// year's and the previous year's (rows with amount 0 print blank).
struct TImportesAnexoCuentas {
  QMap<int, QMap<int, double>> Actual;
  QMap<int, QMap<int, double>> Anterior;
};

// A text set on a page, and a page with its texts in the order they are
// set (the company texts and the page number are the frame's).
struct TTextoAnexoCuentas {
  QString Nombre;
  QString Valor;
  TModoTextoAnexo Modo = TModoTextoAnexo::Suave;
};
struct TPaginaRellenaAnexo {
  int Pagina = 1;
  QString Imagen;
  QList<TTextoAnexoCuentas> Textos;
};

// The pages an annex prints, in order, with their year texts and
// amounts: the pages that need the previous year only with it
// (ConAnterior), and the previous year's texts and amounts only then,
// except those that always print.
QList<TPaginaRellenaAnexo> RellenarAnexoCuentas(const TAnexoCuentas& Anexo, int AnoInicio, bool ConAnterior,
                                                const TImportesAnexoCuentas& Importes);

// The stored amounts an annex prints: the period's documents of file 410
// and, with the previous year, the previous period's from file 410 or from
// the company BDAnterior attached for the read (none when it cannot be).
TImportesAnexoCuentas LeerImportesAnexoCuentas(const TAnexoCuentas& Anexo, const TEmisionCuentas& E);

// The page step of an annex: the progress line (true at once when cancel
// was pressed), each printed page filled and numbered in turn, and the
// part written (true, after the file-error message, when it was not).
bool GenerarAnexoCuentas(const TAnexoCuentas& Anexo, TEmisionCuentas& E);

bool GenerarAnexo3(TEmisionCuentas& E);
bool GenerarAnexo5(TEmisionCuentas& E);
bool GenerarAnexo6(TEmisionCuentas& E);
bool GenerarAnexo7(TEmisionCuentas& E);
bool GenerarAnexo10(TEmisionCuentas& E);
bool GenerarAnexo12(TEmisionCuentas& E);
bool GenerarAnexo13(TEmisionCuentas& E);
bool GenerarAnexo14(TEmisionCuentas& E);
bool GenerarAnexo15(TEmisionCuentas& E);
bool GenerarHojaTransicion(TEmisionCuentas& E);

// The steps above by name, for the production order.
QList<QPair<QString, TPasoCuentas>> PasosAnexosCuentas();

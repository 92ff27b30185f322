#pragma once
// The statements of changes in equity (the abbreviated, SME and normal
// models of the 2010 and 2014 forms, the cooperatives' abbreviated and
// PYME grids of the 2015 forms) as one grid engine: a member says its box
// family, rows, columns, definition kind, document, the rows the ledger's
// balances go to and the formulas as ordered steps; the engine sums the
// opening and closing entries of the exercise N, of N-1 and the closing of
// N-2 through the definition (one ordered query per exercise, every value
// bound), writes the balances into the grid, derives the movements, keeps
// the totals as boxes are typed and turns the grid into the stored
// document and back. A grid is a map of boxes keyed row x 100 + column.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/Condiciones.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/DefinicionesLibro.h"

class TAplicacion;

// A row of the grid in screen order: its code, its caption verbatim, the
// caption's prefix rewritten with a year at each load (with the year's
// offset from N), whether its boxes are computed only (read-only).
struct TFilaPatrimonio {
  int Fila = 0;
  QString Titulo;
  QString TituloAno;
  int DesplazamientoAno = 0;
  bool Calculada = false;
  bool Negrita = false;
};

// A formula step within the changed box's column: Fila := the sum of
// Componentes (rounded after each addition), run only when the changed
// box's row is in Disparan (empty: always) and, with NoCero, only while
// that row of the column is not 0.
struct TPasoPatrimonio {
  int Fila = 0;
  QList<int> Componentes;
  QList<int> Disparan;
  int NoCero = 0;
};

// The rows of the balances the ledger gives: A) the closing of N-2, B)
// the opening of N-1, C) its closing, D) the opening of N, E) its closing.
struct TFilasSaldosPatrimonio {
  int A = 511;
  int B = 514;
  int C = 611;
  int D = 614;
  int E = 625;
};

struct TMiembroPatrimonio {
  int Pantalla = 0;
  QString Caption;
  int Documento = 0;
  int Tipo = 0;
  // The boxes: "Cas" + four digits of row + two of column (Rejilla6) or
  // two and two (Rejilla4); stored as row x 100 + column either way.
  TFamiliaCasillas Familia = TFamiliaCasillas::Rejilla6;
  // The grid columns, the total column last.
  QList<int> Columnas;
  int ColumnaTotal = 13;
  QStringList Encabezados;
  QList<TFilaPatrimonio> Filas;
  // The transfer: the balances' rows; the result column, whose first
  // movement row of each year (Resultado...) takes C) and E) and whose
  // other variations take -B) and -D); in every other column the other
  // variations of each year take C) - B) and E) - D); then each copy
  // (row, row copied), unrounded.
  TFilasSaldosPatrimonio Saldos;
  int ColumnaResultado = 8;
  int ResultadoAnterior = 515;
  int ResultadoActual = 615;
  int VariacionesAnterior = 532;
  int VariacionesActual = 632;
  QList<QPair<int, int>> Copias = {{524, 532}, {624, 632}};
  // The formulas of a changed box's column, in order; the row totals
  // follow.
  QList<TPasoPatrimonio> Pasos;
  // Function 9's page code.
  int NumeroPaso = 0;
  // Printing: the pack and report, the picture of page p (Fondo + p +
  // ".JPG"), the columns of each page.
  QString Descarga;
  QString Informe;
  QString Carpeta;
  QString Fondo;
  QList<QList<int>> ColumnasPagina;
  QString NombrePdf;
  QString AsuntoCorreo;
  // Whether the mode without ledger of the program "VEROVA" and
  // installation kinds 1 and 3 applies.
  bool SinContabilidad = true;
  // The screen's flow: a save writes only after a change, with its
  // messages; an output clears the grid and the period (otherwise it
  // stores the grid first and keeps it); the corporate-tax return may open
  // the screen; the activity field filters the series.
  bool MarcaCambio = true;
  bool LimpiarTrasSalida = true;
  bool EnlaceImpuesto = true;
  bool Actividad = false;
  // The bar function of the book configuration (9 or 13).
  int FuncionConfiguracion = 9;
  // The progress text of a period load (empty: none).
  QString TextoProgreso;
  // The rows whose column-13 box is typed too (overwritten by the next
  // recalculation); leaving one changed runs the formulas.
  QList<int> TotalesTecleables;
  // The width of the amount boxes.
  int AnchoCasilla = 60;
  // A layout of its own (XTotal 0: the frame's): the window, the header
  // panel's height, the grid's first row and row spacing, the left of
  // column 01 (whose box carries the row caption), the x of column 02 and
  // of the total column (the columns between evenly apart), and the
  // grid's frame: a bold group box (GroupBox11) or a plain panel.
  int AnchoVentana = 0;
  int AltoVentana = 0;
  int AltoCabecera = 72;
  int ArribaRejilla = 40;
  int AltoFila = 22;
  int IzquierdaColumna1 = 4;
  int XColumna2 = 0;
  int XTotal = 0;
  bool RejillaEnGrupo = false;
  // Printing on a template page ("Pagina1" of Informe + ".fr3", picture
  // Fondo + ".JPG"): each memo whose last seven characters name a box of
  // the grid that is not 0 shows it; otherwise over the report's pages.
  bool ImpresionPlantilla = false;
  // The definitions on function 13 only in installation kind 0 (and never
  // for "VEROVA"); otherwise as the mode without ledger.
  bool ConfiguracionSoloInstalacionCero = false;
};

const TMiembroPatrimonio& MiembroPatrimonioAbreviado();
const TMiembroPatrimonio& MiembroPatrimonioPyme();
const TMiembroPatrimonio& MiembroPatrimonioNormal();

// The box number of a row and column, and the box name "Cas0" + row +
// column (four digits of row); in a member's family ("Cas" + two and two
// on Rejilla4).
inline int CasillaPatrimonio(int Fila, int Columna) { return Fila * 100 + Columna; }
QString NombreCasillaPatrimonio(int Fila, int Columna);
QString NombreCasillaPatrimonio(const TMiembroPatrimonio& Miembro, int Fila, int Columna);

// The formula steps of the 2010 and 2014 grids: B) from A) and its
// adjustments (rows 511 to 513, while A) is not 0), the subtotals of N-1,
// C) when one of DisparanC changed, D) from C) and its adjustments (while
// C) is not 0), the subtotals of N, E).
QList<TPasoPatrimonio> PasosPatrimonio2010(const QList<TPasoPatrimonio>& SubtotalesAnterior,
                                           const QList<int>& ComponentesC, const QList<int>& DisparanC,
                                           const QList<TPasoPatrimonio>& SubtotalesActual,
                                           const QList<int>& ComponentesE);

using TRejillaPatrimonio = QMap<int, double>;

// The caption of a row for the exercise of year N.
QString TituloFilaPatrimonio(const TFilaPatrimonio& Fila, int AnoEjercicio);

// The definition lines that feed a column of the member, in NUM order
// (rows with no item and NUMs naming no column of the member left out);
// only "-" is a mark.
struct TLineaPatrimonio {
  int Columna = 0;
  QList<TElementoLista> Elementos;
};
QList<TLineaPatrimonio> LineasPatrimonio(const TMiembroPatrimonio& Miembro, const QList<TFilaDefinicion>& Filas);

// The five balances of a line: the closing of N-2, the opening and
// closing of N-1, the opening and closing of N.
struct TSaldosPatrimonio {
  double CierreAno2 = 0;
  double AperturaAno1 = 0;
  double CierreAno1 = 0;
  double AperturaAno = 0;
  double CierreAno = 0;
};

// A journal line as the sums take it.
struct TApuntePatrimonio {
  QString Cuenta;
  double Debe = 0;
  double Haber = 0;
  int TipoAsiento = 0;
};
// The opening (credit minus debit) and closing (debit minus credit)
// sums of each line over the lines of one exercise, "-" reversing, every
// addition rounded; a line matching several prefixes adds to each.
struct TAperturaCierre {
  double Apertura = 0;
  double Cierre = 0;
};
QList<TAperturaCierre> SumarPatrimonio(const QList<TLineaPatrimonio>& Lineas, const QList<TApuntePatrimonio>& Apuntes,
                                       int DigitosPlan, const TRedondeoEstado& Redondeo);

// The series an activity keeps: none given (a null optional) reads every
// series; an empty list reads none.
using TSeriesPatrimonio = std::optional<QStringList>;

// The conditions of an exercise's read: EJE the period, lines without the
// D mark, the opening and closing entries (only the closing with
// SoloCierre), and the series when given; every value bound.
TCadenaFiltro CondicionPatrimonio(const QString& Periodo, bool SoloCierre, const TSeriesPatrimonio& Series = {});
// The series of an activity (file 4, ACT), in one query.
QStringList SeriesActividadPatrimonio(int Actividad);
// The lines of one exercise from file Fichero (7, or the attached
// database's) in one query ordered by account.
QList<TApuntePatrimonio> LeerApuntesPatrimonio(int Fichero, const TCadenaFiltro& Condicion);

// The balances of every line: N from file 7; N-1 from the previous period
// (file 7, or the previous database's through the scoped helper); N-2 the
// closing of the previous period's own previous period. A previous period
// that is missing or a database that cannot be attached leaves its sums 0.
// The chosen period is current again on return.
QList<TSaldosPatrimonio> SaldosPatrimonio(TAplicacion& Aplicacion, const QList<TLineaPatrimonio>& Lineas,
                                          const QString& Periodo, int DigitosPlan, const TRedondeoEstado& Redondeo,
                                          const TSeriesPatrimonio& Series = {});

// The balances into the grid (non-zero sums only, a later line of the same
// column overwriting) and the movements derived in every column.
void TraspasarImportesPatrimonio(const TMiembroPatrimonio& Miembro, const QList<TLineaPatrimonio>& Lineas,
                                 const QList<TSaldosPatrimonio>& Saldos, TRejillaPatrimonio& Rejilla,
                                 const TRedondeoEstado& Redondeo);

// The totals after box (Fila, Columna) changed: the member's steps in
// that column (none in the total column), then the row totals of every
// row over the other columns; each sum rounded after each addition.
void CalcularTotalesPatrimonio(const TMiembroPatrimonio& Miembro, int Fila, int Columna, TRejillaPatrimonio& Rejilla,
                               const TRedondeoEstado& Redondeo);
// The totals of a grid just computed from the ledger, as if the first box
// of each of Columnas had changed; the balance rows B) to E) keep the
// ledger's own figures (the steps that would derive them again from A)
// are left out), so that a closing or opening the ledger holds is never
// replaced by one chained from another exercise.
void TotalesCalculadosPatrimonio(const TMiembroPatrimonio& Miembro, const QList<int>& Columnas,
                                 TRejillaPatrimonio& Rejilla, const TRedondeoEstado& Redondeo);

// The printed page p (from 1): the label of a box, "Eti" + page (2) + row
// (4) + column (2); every label the page may receive (the boxes of its
// columns, the nine years, the tax id and the two name lines); and the
// texts of a grid on it (zero boxes left blank).
QString EtiquetaPatrimonio(int Pagina, int Fila, int Columna);
QStringList EtiquetasPaginaPatrimonio(const TMiembroPatrimonio& Miembro, int Pagina);
QMap<QString, QString> TextosPaginaPatrimonio(const TMiembroPatrimonio& Miembro, int Pagina,
                                              const TRejillaPatrimonio& Rejilla, int AnoEjercicio);

// The grid as the document's rows: every box in screen order, the first
// always and every other only when not 0.
QList<TFilaDocumento> FilasDocumentoPatrimonio(const TMiembroPatrimonio& Miembro,
                                                      const TRejillaPatrimonio& Rejilla);
// The grid of a document's rows (boxes outside the member's grid left
// out; boxes without a row 0).
TRejillaPatrimonio RejillaDocumentoPatrimonio(const TMiembroPatrimonio& Miembro,
                                              const QList<TFilaDocumento>& Filas);

#pragma once
// The detailed listings of the 1990 chart's abridged statements (screens
// 106, the profit and loss account, and 113, the balance sheet): the lines
// of a definition kind (lines 1 to 40 of each of two parts, any number of
// items), their amounts from the journal (file 7) or from the analytic
// lines (file 25, a line spread by a distribution table of file 44 taking
// each table line's rounded share) through the statement engine, the
// printed lines, the totals and, on the profit and loss account, the
// results I to VI; then the rows of the two-column listing, each statement
// line followed by its account detail at the chosen level, as the working
// file (68 or 69) holds them. One query reads the lines of the run, in
// account order, for the totals and for every detail; every value is
// bound.

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

#include "data/Condiciones.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/DefinicionesLibro.h"
#include "statements/data/DetallePartidas.h"

class TAplicacion;

// A line of a block of the listing: its column (1 left, 2 right), its
// caption verbatim, its amount (printed line Grupo of the column, or
// definition line Linea when Grupo is 0), and the definition line whose
// detail follows it (0 none) with its indent (Clase 1 five blanks, 2 ten).
// A lettered line (Clase 2, or Subordinada) is tried only when the last
// numbered line of its column was written.
struct TLineaBloque1990 {
  int Bloque = 0;
  int Columna = 1;
  QString Texto;
  int Grupo = 0;
  int Linea = 0;
  int Clase = 0;
  int Detalle = 0;
  bool Subordinada = false;
};

// The result rows of a block: the two titles, the two formula texts and
// the results shown (index into the results I to VI, from 1).
struct TResultadoBloque1990 {
  int Bloque = 0;
  QString Titulo1;
  QString Titulo2;
  QString Formula1;
  QString Formula2;
  int Resultado = 0;
};

struct TMiembroListado1990 {
  int Pantalla = 0;
  QString Caption;
  // Definition kind of file 9 and working file of the rows.
  int Tipo = 0;
  int Fichero = 0;
  QString TextoProgreso;
  // "... Ejercicio " followed by the period code.
  QString Titulo;
  // The entry kind the journal totals leave out (4 or 5).
  int TipoAsientoExcluido = 4;
  // The debit and credit of each journal line rounded before the detail
  // forms its amount.
  bool RedondearLineasDetalle = false;
  // The results I to VI of the profit and loss account.
  bool Resultados = false;
  // Row 1 of the listing with the column totals (empty for none).
  QString Cabecera1;
  QString Cabecera2;
  // The closing row with the two totals (empty for none).
  QString TotalGeneral1;
  QString TotalGeneral2;
  // The column titles given to design lines 0 and 2 (empty for none).
  QString TituloColumna1;
  QString TituloColumna2;
  // The definition lines each printed line adds, by column (printed line
  // n at index n - 1).
  QList<QList<int>> Grupos[2];
  QList<TLineaBloque1990> Lineas;
  QList<TResultadoBloque1990> FilasResultado;
  int Bloques = 0;
};

const TMiembroListado1990& MiembroPerdidasGananciasDetallada1990();
const TMiembroListado1990& MiembroBalanceDetallado1990();

// The listing's column design, the same for both.
QStringList CabeceraListado1990();

struct TSeleccionListado1990 {
  QString Periodo;
  int FechaInicial = 0;
  int FechaFinal = 0;
  // The start of the period loaded last (not the typed start date).
  int InicioPeriodo = 0;
  int Doble = 1;
  int Nivel = ndCuenta;
  // "Visualizar partidas sin importes".
  bool SinImportes = true;
  QString Grupo;
  int Subgrupo = 0;
  int DigitosPlan = 8;
  int DigitosAuxiliar = 4;
  bool Analitica() const { return !Grupo.trimmed().isEmpty() || Subgrupo != 0; }
};

// The definition the listing reads: the rows of lines 1 to 40 of parts 1
// (NUM 1 to 40) and 2 (NUM 101 to 140), every item of their lists; other
// rows are never read.
TDefinicionLibro DefinicionListado1990(const QList<TFilaDefinicion>& Filas);
TDefinicionLibro LeerDefinicionListado1990(int Tipo);

// The conditions of the run's one read: the date range, the period (when
// the member filters its totals by it and it is given), the book and,
// without analytic selection, the entry kind left out; with it the
// group's own lines (or of the group and subgroup) and every line with a
// distribution table.
TCadenaFiltro CondicionListado1990(const TMiembroListado1990& Miembro, const TSeleccionListado1990& Seleccion);
// The distribution-table lines of the chosen group (and subgroup when not
// 0).
TCadenaFiltro CondicionRepartoListado1990(const TSeleccionListado1990& Seleccion);

// A line of file 25 as read, and the shares of the distribution tables by
// code (each table line's percentage, in line order).
struct TApunteAnalitico1990 {
  QString Ejercicio;
  QString Cuenta;
  double Debe = 0;
  double Haber = 0;
  QString Tabla;
};
// The debit and credit a line brings to the chosen group: its own when it
// names no table, otherwise the rounded sums of its table's rounded shares
// (a table with no line of the group brings 0).
TApunteDetalle RepartirApunteAnalitico1990(const TApunteAnalitico1990& Linea,
                                           const QHash<QString, QList<double>>& Porcentajes,
                                           const TRedondeoEstado& Redondeo);

// The lines of a run: all for the totals; for the detail, those of the
// period code when one is given and, without analytic selection and with
// a start date other than the period's, not of the opening entry (kind 3).
struct TApuntesListado1990 {
  QList<TApunteEstado> Totales;
  TApuntesDetalle Detalle;
};
TApuntesListado1990 SepararApuntesListado1990(const TSeleccionListado1990& Seleccion, const QList<TApunteDetalle>& Leidos);
// The one ordered read of file 7 (or 25, with the distribution tables of
// file 44 read once). Engine errors reach the caller.
TApuntesListado1990 LeerApuntesListado1990(const TMiembroListado1990& Miembro, const TSeleccionListado1990& Seleccion,
                                           const TRedondeoEstado& Redondeo);

struct TImportesListado1990 {
  // The amount of every definition line by NUM.
  QMap<int, double> Lineas;
  // The printed lines of each column, from 1.
  QList<double> Grupo[2];
  // The column totals.
  double Total[2] = {0, 0};
  // The results I to VI of each column, from 1 (index 0 unused).
  double Resultado[2][7] = {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
  double LineaDefinicion(int Parte, int Linea) const { return Lineas.value((Parte - 1) * 100 + Linea); }
  double LineaGrupo(int Parte, int Numero) const { return Grupo[Parte - 1].value(Numero - 1); }
};
// The printed lines, totals and results from the definition lines'
// amounts.
TImportesListado1990 ImportesListado1990(const TMiembroListado1990& Miembro, const QMap<int, double>& Lineas,
                                         const TRedondeoEstado& Redondeo);
// The results I to VI of the profit and loss account from its printed
// lines (A1 to A15, B1 to B8), each rounded and never below 0, but VI.
void ResultadosListado1990(TImportesListado1990& Importes, const TRedondeoEstado& Redondeo);

// A row of the working file; a null value is a column the row leaves
// without value.
struct TFilaListado1990 {
  QVariant Texto1;
  QVariant Importe1;
  QVariant Texto2;
  QVariant Importe2;
};

// The name of a detail key at the run's level.
using TNombresDetalle = QHash<QString, QString>;
// The names of every key of a level, read in one query: files 1, 2, 3 and
// 39 by the integer value of their code, 5 by its text. None for level 1.
TNombresDetalle LeerNombresDetalle1990(int Nivel);

// Every row of the listing, in order (LIN from 1).
QList<TFilaListado1990> FilasListado1990(const TMiembroListado1990& Miembro, const TSeleccionListado1990& Seleccion,
                                         const TDefinicionLibro& Definicion, const TImportesListado1990& Importes,
                                         const TApuntesDetalle& Detalle, const TNombresDetalle& Nombres,
                                         const TRedondeoEstado& Redondeo);

// The whole run over the company's data: the definition, the one read of
// the lines, the amounts, the names of the level and every row; Progreso
// hears the step being run. Importes, when given, receives the amounts.
// Engine errors reach the caller.
QList<TFilaListado1990> CalcularListado1990(const TMiembroListado1990& Miembro, const TSeleccionListado1990& Seleccion,
                                           const TRedondeoEstado& Redondeo,
                                           const std::function<void(const QString&)>& Progreso = {},
                                           TImportesListado1990* Importes = nullptr);

// The rows written to the member's working file, emptied first, in one
// transaction with typed values.
void GrabarListado1990(TAplicacion& Aplicacion, int Fichero, const QList<TFilaListado1990>& Filas);

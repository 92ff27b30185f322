#pragma once
// The statements of recognised income and expense (the abbreviated and
// normal models of the 2010 and 2014 forms, the cooperatives' of the 2015
// forms) as one calculation: a member says its boxes and their family,
// definition kind, document, totals and the rule of the closing entry; the
// definition is read in its compact form keeping each row's box number;
// the journal lines of one exercise are summed in two ordered passes, the
// ordinary entries (kinds 4, 5 and 10 left out) and the closing entry
// (kind 5): either the closing entry feeds the result line alone and the
// ordinary entries every other line, whatever other rows exist, or both
// feed every line; the non-zero sums go into their boxes and the totals
// follow, each rounded once. Every value of a condition is bound.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/Condiciones.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/DefinicionesLibro.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "statements/data/PaginasPantalla.h"

class TAplicacion;

// Line A, the result of the profit and loss account, on the five-digit
// boxes.
inline constexpr int CasillaResultadoIngresosGastos = 59100;

// A line of the statement: its box, its caption verbatim, whether it is
// computed only (a subtotal or total).
struct TFilaIngresosGastos {
  int Casilla = 0;
  QString Titulo;
  bool Calculada = false;
};

// A total: the box and the boxes it adds, in order.
struct TTotalIngresosGastos {
  int Casilla = 0;
  QList<int> Componentes;
};

struct TMiembroIngresosGastos {
  int Pantalla = 0;
  QString Caption;
  int Tipo = 0;
  int Documento = 0;
  QList<TFilaIngresosGastos> Filas;
  // Applied in order, each rounded once after its additions.
  QList<TTotalIngresosGastos> Totales;
  // Whether the read takes the dates, the D-mark option and the series of
  // an activity (otherwise the whole exercise, unmarked lines only).
  bool Opciones = false;
  // The boxes: "Cas" + five digits + column (CincoDigitos), or "C" + two
  // digits + column (Linea), with their document numbering.
  TFamiliaCasillas Familia = TFamiliaCasillas::CincoDigitos;
  // The line the closing entry feeds, alone, while the ordinary entries
  // feed every other line; 0: both passes feed every line.
  int CasillaCierre = CasillaResultadoIngresosGastos;
};

// The member of screen Pantalla from the built-in table of the statements
// of income and expense (every screen of the kind has its block there).
TMiembroIngresosGastos MiembroIngresosGastosTabla(int Pantalla);

const TMiembroIngresosGastos& MiembroIngresosGastosAbreviado();
const TMiembroIngresosGastos& MiembroIngresosGastosNormal();

// Whether Casilla is a box of the member, and one that a sum may fill.
bool CasillaIngresosGastos(const TMiembroIngresosGastos& Miembro, int Casilla);
bool CasillaCalculableIngresosGastos(const TMiembroIngresosGastos& Miembro, int Casilla);

// A definition line: its box (NUM) and its items, "-" reversing and a
// first "9" reversing while kept in the prefix ("-9..." reversed once).
struct TLineaIngresosGastos {
  int Casilla = 0;
  QList<TElementoLista> Elementos;
};
// The compact definition in NUM order: rows with no item left out, any
// number of rows and items kept (growable storage).
QList<TLineaIngresosGastos> LineasIngresosGastos(const QList<TFilaDefinicion>& Filas);

// What one exercise's read takes. The dates, the D mark and the activity
// count only for a member with Opciones.
struct TSeleccionIngresosGastos {
  QString Periodo;
  int FechaInicial = 0;
  int FechaFinal = 0;
  int Doble = 1;
  int Actividad = 0;
};
// The conditions of pass 1 (the ordinary entries: kinds other than 4, 5
// and 10, or none) or of pass 2 (Cierre: kind 5 only).
TCadenaFiltro CondicionIngresosGastos(const TMiembroIngresosGastos& Miembro, const TSeleccionIngresosGastos& Seleccion,
                                      bool Cierre);

// The sums of every line by the member's rule of the closing entry: the
// ordinary lines into every line but its result line and the closing lines
// into that line only, or both into every line. Each prefix sums debit minus credit
// (credit minus debit when reversed) of every account it begins, rounded
// after each addition; an account adds to every prefix it matches; a
// line is the rounded sum of its prefixes. Keyed by box.
QMap<int, double> SumarIngresosGastos(const TMiembroIngresosGastos& Miembro, const QList<TLineaIngresosGastos>& Lineas,
                                      const QList<TApunteEstado>& Ordinarios, const QList<TApunteEstado>& Cierre,
                                      int DigitosPlan, const TRedondeoEstado& Redondeo);

// Both passes of one exercise over file Fichero (7, or the attached
// database's), each one query ordered by account.
QMap<int, double> ImportesIngresosGastos(int Fichero, const TMiembroIngresosGastos& Miembro,
                                         const QList<TLineaIngresosGastos>& Lineas,
                                         const TSeleccionIngresosGastos& Seleccion, int DigitosPlan,
                                         const TRedondeoEstado& Redondeo);
// The previous exercise: on file 7, or, with BDAnterior, on the previous
// company's database through the scoped helper; all zero (an empty map)
// when the period is empty or that database cannot be attached.
QMap<int, double> ImportesAnteriorIngresosGastos(TAplicacion& Aplicacion, const QString& BDAnterior,
                                                 const TMiembroIngresosGastos& Miembro,
                                                 const QList<TLineaIngresosGastos>& Lineas,
                                                 const TSeleccionIngresosGastos& Seleccion, int DigitosPlan,
                                                 const TRedondeoEstado& Redondeo);

// One amount column keyed by box.
using TColumnaIngresosGastos = QMap<int, double>;

// A screen's calculation of both columns: the definition of the member's
// kind read once, the current exercise on file 7 and, when Anterior is
// given, the previous one (file 7 or the previous company's database);
// each column then holds the non-zero sums of the boxes a sum may fill.
struct TColumnasIngresosGastos {
  TColumnaIngresosGastos Actual;
  TColumnaIngresosGastos Anterior;
};
TColumnasIngresosGastos CalcularIngresosGastos(TAplicacion& Aplicacion, const TMiembroIngresosGastos& Miembro,
                                               const TSeleccionIngresosGastos& Actual,
                                               const std::optional<TSeleccionIngresosGastos>& Anterior,
                                               const QString& BDAnterior, int DigitosPlan);
// The non-zero sums into the boxes a sum may fill (a NUM naming no such
// box ignored); other boxes keep their values.
void TraspasarIngresosGastos(const TMiembroIngresosGastos& Miembro, const QMap<int, double>& Sumas,
                             TColumnaIngresosGastos& Columna);
// The member's totals of one column, in order.
void TotalesIngresosGastos(const TMiembroIngresosGastos& Miembro, TColumnaIngresosGastos& Columna,
                           const TRedondeoEstado& Redondeo);

// The box name "Cas" + five-digit box + column ("AC", "AN", "NO").
QString NombreCasillaIngresosGastos(int Casilla, const QString& Columna);
// The box name in the member's family: "Cas" + five digits or "C" + two
// digits, then the column.
QString NombreCasillaIngresosGastos(const TMiembroIngresosGastos& Miembro, int Casilla, const QString& Columna);
// The print label "Eti01" + box + "01" (note), "02" (current), "03"
// (previous).
QString EtiquetaIngresosGastos(int Casilla, int Columna);
// Every label a member's page may receive.
QStringList EtiquetasIngresosGastos(const TMiembroIngresosGastos& Miembro);
// The texts of the page: every note (empty or not), the amounts not 0,
// "EtiAno1" the year and "EtiAno2" the previous year when given.
QMap<QString, QString> TextosIngresosGastos(const TMiembroIngresosGastos& Miembro,
                                            const TColumnaIngresosGastos& Actual,
                                            const TColumnaIngresosGastos& Anterior,
                                            const QMap<int, QString>& Notas, int Ano,
                                            std::optional<int> AnoAnterior);

// The fields of a save in screen order (each line's AC, AN and NO); the
// rule NoNulas of the member's family then stores the first line's current
// amount always and every other box when not 0 or not empty.
QList<TCampoDocumento> CamposIngresosGastos(const TMiembroIngresosGastos& Miembro,
                                            const TColumnaIngresosGastos& Actual,
                                            const TColumnaIngresosGastos& Anterior,
                                            const QMap<int, QString>& Notas);
QList<TFilaDocumento> FilasDocumentoIngresosGastos(const TMiembroIngresosGastos& Miembro,
                                                   const TColumnaIngresosGastos& Actual,
                                                   const TColumnaIngresosGastos& Anterior,
                                                   const QMap<int, QString>& Notas);
// A document's rows back into the columns and notes by the family's
// numbering (rows naming no box of the member left out; totals as stored).
void LeerFilasIngresosGastos(const TMiembroIngresosGastos& Miembro, const QList<TFilaDocumento>& Filas,
                             TColumnaIngresosGastos& Actual, TColumnaIngresosGastos& Anterior,
                             QMap<int, QString>& Notas);

// The frame member of a statement: its screen, document, kind, the boxes
// of its lines in its family (totals computed only) and its totals in
// order; the caller adds the rest.
TMiembroEstado MiembroEstadoIngresosGastos(const TMiembroIngresosGastos& Miembro);

// The normal model on the page-image statement frame: that frame's member
// (document 28, kind 19, page code 10, the five-digit boxes of the 21
// lines with the subtotals and totals disabled and applied in order,
// printing over PatNet01 of CUENTAS2010NORMAL; computed in every mode,
// stored without a question, any exercise storable, a closed one's notes
// offered from the previous document) and its one page of 1040 pixels
// over "PECPN_A_NORMAL", each row's boxes at their height.
const TMiembroEstado& MiembroEstadoIngresosGastosNormal();
const TDisposicionPaginas& DisposicionIngresosGastosNormal();

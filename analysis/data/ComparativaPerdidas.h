#pragma once
// The comparative profit and loss of screen 202: the account prefixes of
// each statement line (file 9, kind 13 PYMES or 15 abridged, lines 1 to
// 40), the check that every account of groups 6 and 7 with postings is
// covered, and the gathering of the postings (or of their analytic
// distribution) of one period slot, or of the months of one period, into
// the lines' amounts and, when printing, the account detail of the chosen
// line at the printing level.
//
// Sign rules: a line's result sum takes credit minus debit; a prefix's
// account amount takes debit minus credit for an account of group 6 and
// credit minus debit for any other; a prefix written with a leading "-"
// reverses both. A posting counts once for every prefix of every line it
// matches. The subtotal lines are then made from the result sums in the
// layout's order. Every addition is rounded.

#include <QList>
#include <QMap>
#include <QString>

#include "analysis/data/ComparativaEjercicios.h"

constexpr int LineasComparativaPyG = 40;

struct TPrefijoLinea {
  QString Cuenta;  // at most 12 characters
  bool Negativo = false;
};

// Prefixes per line code 1 to 40 (index 0 unused). A line keeps every item
// its definition gives.
struct TCuentasLineasPyG {
  QList<QList<TPrefijoLinea>> Lineas = QList<QList<TPrefijoLinea>>(LineasComparativaPyG + 1);
};

// The items of a definition's CTAS: non-empty items in order, "-" read,
// each cut to 12 characters.
QList<TPrefijoLinea> PrefijosDefinicionPyG(const QString& Cuentas);
// Lines 1 to 40 of kind 13 (Formato 1, PYMES) or 15 (2, abridged) of file
// 9; a second row of one line starts the line again.
TCuentasLineasPyG AsignarCuentasPyG(int Formato);

// What a run reads.
struct TSeleccionComparativaPyG : TSeleccionComparativa {};

// The first account of groups 6 and 7 posted in the slot's range that no
// prefix covers, in Cuenta; true when all are covered, and when the slot's
// database cannot be opened.
bool ChequearCuentasPyG(const TCuentasLineasPyG& Cuentas, const TEjercicioComparado& Ejercicio, int Doble,
                        int DigitosPlan, QString& Cuenta);

using TDetalleCuentaPyG = TDetalleCuentaComparada;

// What the runs gather: per line code 1 to 40 the thirteen amounts (the
// slots 1 to 5 in the yearly comparison; the calendar months 1 to 12 and
// the total in the monthly one); the detail of the chosen line by key.
struct TDatosComparativaPyG {
  double Partidas[LineasComparativaPyG + 1][13] = {};
  QMap<QString, TDetalleCuentaPyG> Detalle;
  double Importe(int Linea, int Columna) const { return Partidas[Linea][Columna - 1]; }
};

// One slot of the yearly comparison into column Slot (1 to 5). False, the
// column left at 0, when the slot's database cannot be opened.
bool CalcularEjercicioPyG(const TCuentasLineasPyG& Cuentas, const TSeleccionComparativaPyG& Seleccion,
                          const TEjercicioComparado& Ejercicio, int Slot, TDatosComparativaPyG& Datos);
// The open company's period Ejercicio by calendar months into columns 1 to
// 12, the total in 13.
void CalcularMesesPyG(const TCuentasLineasPyG& Cuentas, const TSeleccionComparativaPyG& Seleccion,
                      const TEjercicioComparado& Ejercicio, TDatosComparativaPyG& Datos);

// The subtotal lines of a layout, in the order they are made: line and the
// lines it sums.
QList<std::pair<int, QList<int>>> SubtotalesPyG(int Formato);
// The display order of a layout's lines (28 PYMES, 29 abridged) and the
// text of each line code.
QList<int> OrdenPartidasPyG(int Formato);
QString TextoPartidaPyG(int Formato, int Linea);

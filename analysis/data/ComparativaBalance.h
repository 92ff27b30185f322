#pragma once
// The comparative balance sheet of screen 203: the line lists of the
// PYMES, abridged and normal-model formats (assets side 1, equity and
// liabilities side 2) with their heading rows and fixed totals, the account
// prefixes of every line (file 9, kind 14, 16 or 17: NUM = 100 x (part - 1)
// + line; "-" reverses an account, "*" counts it only when its amount is
// above 0), the check that every account of groups 1 to 5 with postings is
// covered, and the gathering of one period slot or of the months of one
// period, from the postings or their analytic distribution.
//
// Side 1 takes debit minus credit, side 2 credit minus debit, "-"
// reverses. An account counts in every line whose prefix it matches, twice
// in one line when it matches two of its prefixes; the "*" rule applies to
// each column on its own; the fixed totals then overwrite the total lines.

#include <QList>
#include <QMap>
#include <QString>

#include "analysis/data/ComparativaEjercicios.h"

constexpr int LineasParteBalance = 74;

// One row of a format's line list: its part (1, 2), its line (0 a heading
// row) and its caption.
struct TPartidaBalance {
  int Tipo = 1;
  int Par = 0;
  QString Texto;
};
// The rows of the list of format 1 (PYMES), 2 (abridged) or 3 (normal
// model), in display order.
QList<TPartidaBalance> PartidasBalance(int Formato);
// The caption of a line of a format (empty when it has none).
QString TextoPartidaBalance(int Formato, int Tipo, int Par);

// A fixed total: the line of a part and the lines of that part it sums.
struct TTotalBalance {
  int Tipo = 1;
  int Par = 0;
  QList<int> Sumandos;
};
// The fixed totals of a format, in the order they are applied.
QList<TTotalBalance> TotalesBalance(int Formato);

struct TPrefijoBalance {
  QString Cuenta;  // at most 12 characters
  bool Negativo = false;
  bool Saldo = false;
};
// Prefixes per part (1, 2) and line 1 to 74; index 0 unused.
struct TCuentasLineasBalance {
  QList<QList<TPrefijoBalance>> Partes[3];
  TCuentasLineasBalance();
};
// The items of a CTAS: non-empty items in order, "-" and "*" read, each
// cut to 12 characters.
QList<TPrefijoBalance> PrefijosDefinicionBalance(const QString& Cuentas);
// Kind 14 (format 1), 16 (2) or 17 (3) of file 9; rows beyond line 74 of
// a part are not read.
TCuentasLineasBalance AsignarCuentasBalance(int Formato);

// The selected line's part (Partida its line).
struct TSeleccionComparativaBalance : TSeleccionComparativa {
  int Tipo = 1;
};

// The first account of groups 1 to 5 posted in the slot's range (the
// closing entry left out) that no prefix of either part covers, in Cuenta;
// true when all are covered, and when the slot's database cannot be read.
bool ChequearCuentasBalance(const TCuentasLineasBalance& Cuentas, const TEjercicioComparado& Ejercicio, int Doble,
                            int DigitosPlan, QString& Cuenta);

using TDetalleCuentaBalance = TDetalleCuentaComparada;

// Per part and line the thirteen amounts (slots 1 to 5, or the calendar
// months and the total); the detail of the selected line by key.
struct TDatosComparativaBalance {
  double Partidas[3][LineasParteBalance + 1][13] = {};
  QMap<QString, TDetalleCuentaBalance> Detalle;
  double Importe(int Tipo, int Linea, int Columna) const { return Partidas[Tipo][Linea][Columna - 1]; }
};

// Slot Slot (1 to 5) of the yearly comparison, read in the slot's own
// database. False, its column left at 0, when that database cannot be
// read.
bool CalcularEjercicioBalance(const TCuentasLineasBalance& Cuentas, const TSeleccionComparativaBalance& Seleccion,
                              const TEjercicioComparado& Ejercicio, int Slot, TDatosComparativaBalance& Datos);
// The months of period Ejercicio (the open company's database) into
// columns 1 to 12, the whole range in 13.
void CalcularMesesBalance(const TCuentasLineasBalance& Cuentas, const TSeleccionComparativaBalance& Seleccion,
                          const TEjercicioComparado& Ejercicio, TDatosComparativaBalance& Datos);

#pragma once
// The monthly movements of screen 204: the postings of every period slot
// read once, in account order, into a compact table (per account its debit
// minus credit by month, an entry of kind 3 in month 1, and how many of its
// postings have a debit or a credit), from which the movement of any code
// of a level, and every move to the previous or next code with postings,
// is computed in memory without another statement. Each slot's own
// database is attached for its read only.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "analysis/data/ComparativaEjercicios.h"
#include "data/Condiciones.h"

// The postings of one slot, by account.
struct TMovimientoCuenta {
  double Meses[12] = {};
  int Apuntes = 0;
};
using TMovimientosEjercicio = QMap<QString, TMovimientoCuenta>;

// The conditions of a slot's postings: its code, its range, the set of
// entries of Doble (1 the ordinary ones, 2 both, 3 the second set) and
// neither the profit and loss nor the closing entries (kinds 4 and 5).
TCadenaFiltro CondicionMovimientos(const TEjercicioComparado& Ejercicio, int Doble);
// Reads the slots' postings (a slot whose database cannot be attached
// reads nothing).
QList<TMovimientosEjercicio> LeerMovimientos(const QList<TEjercicioComparado>& Ejercicios, int Doble);

// The items of the equity and liabilities part (NUM 100 to 199) of the
// balance-sheet definition of the chart kind: kind 14 for TipoPlan 1, 3
// and 5, 16 for 2, 4 and 6; none for any other.
QStringList CuentasAcreedoras(int TipoPlan);
// Whether a code has credit nature: it begins with "7" or with one of the
// items.
bool EsCuentaAcreedora(const QString& Codigo, const QStringList& Acreedoras);

// The length of a code of a level (1 group, 2 subgroup, 3 account, 4
// auxiliary account, 5 subaccount: 0, the whole account).
int LongitudNivel(int Nivel, int DigitosAuxiliar);

// A code's movement: per slot (Importe, 1 to 5 used) and per month of
// the slots read (ImporteMES, 13 the total); each posting counted with the
// code's nature (credit: credit minus debit) and every sum rounded.
struct TMovimientosCodigo {
  double Importe[5] = {};
  double ImporteMES[13] = {};
  bool HayDatos = false;
};
// The movement of code Codigo over the first Slots slots.
TMovimientosCodigo MovimientosCodigo(const QList<TMovimientosEjercicio>& Movimientos, int Slots, const QString& Codigo,
                                     int Longitud, bool Acreedora);

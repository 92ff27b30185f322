#pragma once
// A company carried from the family's common register into the companies
// file of a linked program's database (payroll 1009, estimation 41006 and
// its activity file 41002, office management 5001): the record of the
// code added when missing, then the columns written into it.

#include <QList>
#include <QString>
#include <QStringList>

// One column carried over: its name in the linked file, the name of the
// control of the companies window it comes from, its value as text.
struct TColumnaEnlazada {
  QString Columna;
  QString Control;
  QString Valor;
};

// The company type of the common register as the estimation program
// numbers it: 4 -> 2, 5 -> 1, 6 -> 4, 7 -> 5, any other -> 0.
int TipoEmpresaEstimacion(int Tipo);

// Writes the columns into the record with the key (a "ÿ" list of key
// values): all of them when Todas, otherwise only those whose control is
// in Modificados, in the order given; nothing when none is left. The key
// is inserted when absent. Raises ErrorConversion, before anything is
// written, for a value holding "ÿ"; ErrorBaseDatos when the file cannot
// be written.
void GrabarEmpresaEnlazada(int Fichero, const QString& Clave, const QList<TColumnaEnlazada>& Columnas, bool Todas,
                           const QStringList& Modificados);

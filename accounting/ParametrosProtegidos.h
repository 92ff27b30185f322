#pragma once
// Passwords among the company's parameter records (file 12), stored
// protected under the installation's key, since every workstation reads
// them and the links need them back in plain form:
//   record 1   CONDOB  the password that guards the 'D' entries;
//   record 14  RES115  password of the hosted payroll link,
//              REPIV4  password of the hosted invoicing link;
//   record 16  REPIV2  password of the hosted corporate-tax link.
// The same columns mean other things in other records (record 1 RES115 is a
// subaccount, record 15 CONDOB a company code) and stay as typed there. A
// password stored before it was protected is read as it is.

#include <QString>
#include <QStringList>
#include <QVariantMap>

// True for a column of a record that holds a password.
bool EsContrasenaParametros(int Registro, const QString& Columna);

// A parameter row (column names in upper case, COD its record number) with
// its passwords in plain form.
QVariantMap DesprotegerFilaParametros(const QVariantMap& Fila);

// Writes the columns of one parameter record: the record is added when it
// is missing, then only the columns named change; the passwords among them
// are written protected. False when the file cannot be opened. Raises
// ErrorConversion, before anything is written, for a value holding the
// separator "ÿ", a protected password longer than its column or a count of
// values other than that of the columns; engine errors as ErrorBaseDatos.
bool GrabarRegistroParametros(int Registro, const QStringList& Columnas, const QStringList& Valores);

// Width of the password columns: a password of up to 50 characters fits
// protected.
constexpr int LongitudContrasenaParametros = 200;

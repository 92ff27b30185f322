#pragma once
// Locating the first record of a numbered data file whose named columns
// hold the given values, leaving it where LeerCampo reads (as a locate by
// key does). True when a record was found.
//
// Field list: names separated by "," or ";" (at most 10); on the system
// tables only ";" separates, so "A,B" there is one name (an unknown field).
// Value list: with one name the whole text is its value, "ÿ" included;
// with several, the p-th piece cut at "ÿ", pieces beyond the names
// ignored. Values are typed by their column (text, integer by
// TextoAEntero, real in the program's number format: a text that is not a
// number raises ErrorConversion) and bound. An unknown column or an engine
// error reaches the caller as ErrorBaseDatos.

#include <QString>

class TIBTable;
class TMSTable;

bool LocalizarRegistroCampos(int NumeroFichero, const QString& Campos, const QString& Valores);
// The same search on the server of a table object held by the caller; the
// row found becomes the file's current record.
bool LocalizarCamposIB(TIBTable* Tabla, int NumeroFichero, const QString& Campos, const QString& Valores);
bool LocalizarCamposSQL(TMSTable* Tabla, int NumeroFichero, const QString& Campos, const QString& Valores);
// The working tables' path: values typed by the definition's data kinds,
// leniently (an integer or real that is not a number is 0); the row found
// fills the definition's values.
bool LocalizarRegistroCamposSqlIte(int NumeroFichero, const QString& Campos, const QString& Valores);

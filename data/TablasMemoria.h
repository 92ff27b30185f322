#pragma once
// Temporary datasets declared in one line of text, and the routines that
// fill and query them (and any other dataset) by key or by fields.
//
// A definition is a ","-separated list of items "<kind><size>_<name>[*]":
// kind I integer, S string (size in the digits after S), R real, M memo;
// any other kind letter declares nothing. A name ending in "*" is a key
// column; the key columns, in order, make the table's primary unique index.
// Example: "I_TIP*,I_PAR*,S12_CTA*,S100_TEX,R_IMP1".
//
// Key values and field values travel as text joined by "ÿ", each turned
// into the kind of the column it goes to: text as it is, integer by
// TextoAEntero, real in the program's number format.

#include <QString>
#include <QVariant>

class TDataSet;
class TClientDataSet;

// A new, closed dataset owned by the running application, named Nombre when
// one is given. The caller opens and frees it.
TClientDataSet* CrearTablaMemoria(const QString& Nombre, const QString& DefinicionCampos);

// True when a row with those values (1 to 10) in the primary index's
// columns exists; the dataset is then on it.
bool BuscarClaveConsulta(TDataSet* Conjunto, const QString& Claves);
// Adds the row (values in column order) unless its key exists. True when
// the key existed or the row was added; False when adding failed (the row
// is then cancelled).
bool InsertarRegistroConsulta(TDataSet* Conjunto, const QString& Valores);
// Deletes the row with that key, if any.
void BorrarRegistroConsulta(TDataSet* Conjunto, const QString& Claves);
// Sets the listed fields of the row with that key. True when the key is not
// there or the fields were posted; False after the message "Error al Grabar
// el Campo" with the field's name.
bool ModificarCampos(TDataSet* Conjunto, const QString& Claves, const QString& Campos, const QString& Valores);
// Sets one field of the row with that key, if any.
void ModificarCampoConsulta(TDataSet* Conjunto, const QString& Claves, const QString& Campo,
                            const QString& Valor);
// True when a row with those values in the named fields (1 to 10, joined
// by "," or ";") exists; the dataset is then on it. Exact, case-sensitive.
bool BuscarCamposConsulta(TDataSet* Conjunto, const QString& Campos, const QString& Valores);
// The same with the names joined by "," only.
bool LocalizarCamposConsulta(TDataSet* Conjunto, const QString& Campos, const QString& Valores);
// Finds the row by the search fields and sets the listed fields; True.
bool ModificarCamposConsulta(TDataSet* Tabla, const QString& CamposBusqueda, const QString& ValoresBusqueda,
                             const QString& Valores, const QString& Campos);

// True when the dataset holds a row whose key columns of data file
// NumeroFichero hold the values given; the dataset is then on it.
bool LocalizarRegistroConsulta(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1);
bool LocalizarRegistroConsulta2Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2);
bool LocalizarRegistroConsulta3Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2, const QVariant& Clave3);
bool LocalizarRegistroConsulta4Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2, const QVariant& Clave3, const QVariant& Clave4);
bool LocalizarRegistroConsulta5Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2, const QVariant& Clave3, const QVariant& Clave4,
                                      const QVariant& Clave5);
bool LocalizarRegistroConsulta6Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2, const QVariant& Clave3, const QVariant& Clave4,
                                      const QVariant& Clave5, const QVariant& Clave6);
// Locates the row by the data file's key (the leading values of the list,
// in column order) or appends one holding the values given. True; False on
// any error.
bool LocalizarRegistroConsultaLista(TDataSet* Tabla, int NumeroFichero, const QString& Valores);

// The next free value of the key column that follows the leading key
// values given (1 when no row has them); with no values, the last row's
// first column plus 1 (1 for an empty table).
void SiguienteCodigoConsulta(TClientDataSet* Tabla, const QString& Valores, QVariant& Codigo);

// A value of a "ÿ" list turned into a column's kind (TFieldType): text as
// it is, integer by TextoAEntero, real in the program's number format (a
// text that is not a number raises ErrorConversion); other kinds give null.
QVariant ValorDeTextoParaColumna(const QString& Texto, int Tipo);

#pragma once
// Updating records of numbered data files on every engine.
//
// Key values: a "ÿ" list (at most 10), the k-th for the file's k-th column.
// Columns: a "," list of names; values: one per column, in order (with a
// single column the whole text, "ÿ" included; with several the k-th piece,
// pieces beyond the columns ignored). Values take their column's kind as
// in InsertarRegistros.h and are bound; texts are cut to their column's
// width and stored as typed on every engine. Memo columns
// named here are left as they are.
//
// Engine errors reach the caller as ErrorBaseDatos and conversion errors
// as ErrorConversion, raised before anything is written; only the working
// tables' form answers False instead.

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/db/ConjuntoDatos.h"

class TCadenaFiltro;
class TConexionBD;

// Writes the named columns of the record with the key. True when it was
// found and written; False when no record has the key (nothing is written)
// or the file cannot be opened.
// On a working table, the answer of ModificarRegistroSqlIte.
bool ModificarRegistro(int NumeroFichero, const QString& ValoresClave, const QString& Campos, const QString& Valores);
// The same for a record the caller has just inserted or read: one that is
// not there to be written (gone meanwhile) or a file that cannot be opened
// raises ErrorBaseDatos "No se ha podido grabar el registro del fichero N",
// so that the save around it stops and says so.
void ModificarRegistroExistente(int NumeroFichero, const QString& ValoresClave, const QString& Campos,
                                const QString& Valores);
// The record with the key added when missing (as InsertarRegistro does)
// and the named columns written (none when Campos is empty). A refusal
// raises ErrorBaseDatos "No se ha podido grabar el registro del fichero N"
// (N: Aviso when given, the number the user knows the file by, else
// NumeroFichero), with the engine's reason on its second line when the
// engine refused the insert or the change, in one line when the record was
// not there to be written. Conversion errors reach the caller as they are.
void InsertarYModificarRegistro(int NumeroFichero, const QString& ValoresClave, const QString& Campos,
                                const QString& Valores, int Aviso = 0);
// Runs Escribir, a write of a record of file NumeroFichero: its refusal
// (false, or ErrorBaseDatos from the engine) raises ErrorBaseDatos "No se
// ha podido grabar el registro del fichero N", with the engine's reason on
// its second line when it gave one.
void EscribirRegistroFichero(int NumeroFichero, const std::function<bool()>& Escribir);
// Writes one memo column of the record with the key. True; False when the
// file cannot be opened or is a working table (nothing is written then).
bool ModificarRegistroMemo(int NumeroFichero, const QString& ValoresClave, const QString& Campo, const QString& Texto);
// Writes the named columns (values as "ÿ" pieces) of every record that
// meets all the conditions, in one statement; every record when there are
// none.
void ModificarRegistrosCondicion(int NumeroFichero, const QString& Campos, const QString& Valores,
                                 const TCadenaFiltro& Condiciones);
// The working tables' form. True when the statement ran (also when it
// changed nothing); False when the engine refused it.
bool ModificarRegistroSqlIte(int NumeroFichero, const QString& ValoresClave, const QString& Campos,
                             const QString& Valores);

// The same columns written on many records of a file of the local engine
// or a server, one record at a time: one bound UPDATE by the slot's key
// columns, its text made once, so that the engine reuses the prepared
// statement. Values are typed by their columns (texts cut to the width) as
// in ModificarRegistro; a key that finds no record writes nothing. The
// file's cursor is left where it was. Valida is false when the file is on
// another path or cannot be opened (the caller then uses ModificarRegistro).
class TModificacionClave {
 public:
  TModificacionClave(int NumeroFichero, const QString& Campos);
  bool Valida() const { return conexion != nullptr; }
  // Claves: one value per key column, in the slot's order; Valores: one per
  // named column. Engine errors as ErrorBaseDatos, values that cannot be
  // made a column's kind as ErrorConversion.
  void Modificar(const QVariantList& Claves, const QVariantList& Valores);

 private:
  TConexionBD* conexion = nullptr;
  QString sql;
  QList<TFieldDef> columnas, claves;
};

#pragma once
// Inserting records into numbered data files on every engine.
//
// A value list holds the record's values in column order (key columns
// first), joined by "ÿ"; a trailing "ÿ" adds no value, an empty item
// between two is an empty value; at most 10 values. Each value takes the
// kind of the column at its position: text as it is, integer by
// TextoAEntero, real in the program's number format (an empty or malformed
// text raises ErrorConversion before anything is written), any other kind
// absent (never written). Every value is bound; reals keep their full
// precision. Texts are cut to their column's width and stored as typed,
// apostrophes included, on every engine.

#include <QString>
#include <QStringList>
#include <QVariantList>

// Inserts the record unless one with the same leading values (the unbroken
// run of present values from the second, at most 7) exists. True when it
// was inserted or already there; False on an engine error of the check,
// the insert or the web outbox, and when the file cannot be opened. A new
// record of a file below 1000 is handed to the web outbox.
bool InsertarRegistro(int NumeroFichero, const QString& Valores);
// For a record that must be new (a new entry's number): the same, but
// False when the record is already there (with no reason given), so that
// the caller takes the next key rather than another's record as its own.
bool InsertarRegistroNuevo(int NumeroFichero, const QString& Valores);
// The engine's reason for the last False of InsertarRegistro (empty when
// it had none to give), for the callers that tell why a record was not
// written.
QString UltimoErrorInsercion();
// The refusal of a record of file N: "No se ha podido grabar el registro
// del fichero N", with the engine's reason on a second line when there is
// one (Motivo, trimmed; for a record InsertarRegistro did not write, its
// UltimoErrorInsercion). A reason that is the connection gone is told as
// the statements tell it ("No hay conexión con la base de datos" first).
QString TextoRegistroNoGrabado(int NumeroFichero, const QString& Motivo = QString());

// The working tables' form: False when a record with the key exists or the
// insert failed. A trailing "ÿ" here adds an empty last value.
bool InsertarRegistroSqlIte(int NumeroFichero, const QString& Valores);

// Writes a whole record in one statement, without key check or web outbox:
// the values in column order, further columns by name ("," list) with
// their values ("ÿ" list), and memo columns by name with their texts (with
// one memo column its whole text). Engine errors reach the caller as
// ErrorBaseDatos; nothing is written when the file cannot be opened.
void InsertarRegistroMemos(int NumeroFichero, const QString& Valores, const QString& CamposNombrados,
                           const QString& ValoresNombrados, const QString& CamposMemo, const QString& TextosMemo);
void InsertarRegistroMemo(int NumeroFichero, const QString& Valores, const QString& CamposNombrados,
                          const QString& ValoresNombrados);

// Whether InsertarRegistroConCampos can write file N: a file of the local
// engine's cursor or of Firebird whose declared key is its leading
// ColumnasClave columns, with the web outbox off (the outbox needs to know
// whether the record was new).
bool AdmiteInsertarConCampos(int NumeroFichero, int ColumnasClave);

// The record with the key (its texts by column position, as
// InsertarRegistro takes them) inserted with the named columns' values,
// or, when it is already there, those columns changed: the insert of a key
// followed by the change of its columns, in one statement (on Firebird its
// UPDATE OR INSERT). Values travel as they are typed (a number to a number
// column; a text to any column converted by its kind, as ModificarRegistro
// does);
// an invalid value is not written. SoloNuevo: only the insert, which the
// engine refuses when the key is there. False, nothing written, when the
// file is not one AdmiteInsertarConCampos takes; refused by the engine:
// ErrorBaseDatos.
bool InsertarRegistroConCampos(int NumeroFichero, const QStringList& Clave, const QStringList& Campos,
                               const QVariantList& Valores, bool SoloNuevo = false);

// On Firebird, the record with the key (its texts by column position)
// held by the caller's transaction until it ends: a workstation that goes
// for the same record waits for that end, and is then refused as a clash
// if this one changed the record or held it. True when the record is there
// and now held; False when there is none, and on the other engines (the
// local engine's postings take turns; nothing is held). A clash or another
// engine error: ErrorBaseDatos with the engine's reason.
bool RetenerRegistro(int NumeroFichero, const QStringList& Clave);

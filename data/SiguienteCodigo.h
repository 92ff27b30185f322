#pragma once
// Next and previous codes of a numbered data file: the highest value of the
// last key field under the leading key values, plus one (next free), or the
// next or previous existing value of a whole key. One query, sorted on the
// key field, read to its first row; nothing is locked or reserved.
//
// Values are the leading key values as one "ÿ"-separated text, in key
// order. A value for an integer or decimal key column that is not a number
// raises ErrorConversion; an engine error raises ErrorBaseDatos. The result
// is left as it was on a path that has no query (system tables, and the
// working tables for AnteriorCodigo).

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"

// Next free: 0 when the file cannot be opened, 1 when nothing matches, the
// highest value plus one (an integer for integer and text columns, a real
// for decimal ones). Next existing (the whole key given): that value as
// stored, or Null.
void SiguienteCodigo(int NumeroFichero, const QString& Valores, QVariant& Resultado);
// The previous existing value of the key field at the last value's position,
// or 0.
void AnteriorCodigo(int NumeroFichero, const QString& Valores, QVariant& Resultado);
// The working tables' path of SiguienteCodigo.
void SiguienteCodigoSqlIte(int NumeroFichero, const QString& Valores, QVariant& Resultado);

// The values of a value text: SiguienteCodigo drops an empty last piece
// (an empty text gives none), AnteriorCodigo keeps it (one empty value).
QStringList ValoresSiguienteCodigo(const QString& Valores);
QStringList ValoresAnteriorCodigo(const QString& Valores);

// The statement of the three routines over a table (Forma gives the
// engine's naming and the first-row limit). Claves and Tipos: the key
// fields and their kinds in key order. Anterior: the AnteriorCodigo form.
TSentenciaConsulta SentenciaSiguienteCodigo(TFormaConsulta Forma, const QString& Tabla, const QString& Sep,
                                            const QStringList& Claves, const QList<TFieldType>& Tipos,
                                            const QStringList& Valores, bool Anterior);
// A key value typed as text, as the column's kind wants it bound.
QVariant ValorClaveDeTexto(const QString& Texto, TFieldType Tipo);

#pragma once
// Deleting records of a numbered data file: the record a key names (one to
// six key values, in key order) or every record that meets conditions.
// A delete by key first looks for the record and does nothing when it is
// not there; a record of a company file (numbers below 1000) that was
// deleted by key is handed to the web outbox. Engine errors reach the
// caller as ErrorBaseDatos, and a failed delete is never queued.
//
// On Firebird and SQL Server the key values are paired with the first
// columns of the table (its key, in key order): give the whole key, or
// every record sharing the values given goes. The local engine deletes the
// record found, by its full key.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"

void BorrarRegistro(int NumeroFichero, const QVariant& V1);
void BorrarRegistro2Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2);
void BorrarRegistro3Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2, const QVariant& V3);
void BorrarRegistro4Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2, const QVariant& V3,
                           const QVariant& V4);
void BorrarRegistro5Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2, const QVariant& V3,
                           const QVariant& V4, const QVariant& V5);
void BorrarRegistro6Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2, const QVariant& V3,
                           const QVariant& V4, const QVariant& V5, const QVariant& V6);
// Every record that meets all the conditions; with none, every record.
// On the server engines one statement and nothing queued; on the local
// engine each matching record is deleted (and queued) by its key.
void BorrarRegistros(int NumeroFichero, const TCadenaFiltro& Condiciones = TCadenaFiltro());

// The working tables' paths: seven key values, Null where there is none.
void BorrarRegistroSqlIte(int NumeroFichero, const QVariantList& Valores);
void BorrarRegistrosSqlIte(int NumeroFichero, const TCadenaFiltro& Condiciones);

// The statements, for the engine's form: by key (Columnas and Tipos of the
// first columns, values converted to their kinds) and by conditions.
TSentenciaConsulta SentenciaBorrarClave(TFormaConsulta Forma, const QString& Tabla, const QStringList& Columnas,
                                        const QList<TFieldType>& Tipos, const QVariantList& Valores);
TSentenciaConsulta SentenciaBorrarRegistros(TFormaConsulta Forma, const QString& Tabla,
                                            const TCadenaFiltro& Condiciones);

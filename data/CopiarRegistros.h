#pragma once
// Copying records: one record of a numbered data file into another file
// under a new key (every engine, through the record routines), and between
// two datasets a screen holds open, column by column.
//
// Keys and values are "ÿ"-joined text in key or column order; column lists
// are ","-separated.

#include <QString>

class TAplicacion;
class TDataSet;

// Copies the record of file Origen with the origin key into file Destino
// under the destination key: the key is inserted, then every column after
// the origin key's columns but memos and binaries in one update; memos too
// on Firebird. A missing origin record writes nothing. Errors reach the
// caller.
void CopiarRegistro(int Origen, int Destino, const QString& ClaveOrigen, const QString& ClaveDestino);
// Copies a record laid out as data file N from one dataset to another (or
// the same) under the destination key; memo and binary columns of the
// destination are left null. Errors reach the caller.
void CopiarRegistroConsulta(TAplicacion* Aplicacion, TDataSet* Origen, TDataSet* Destino, int NumeroFichero,
                            const QString& ClaveOrigen, const QString& ClaveDestino);
// Writes the named columns of the record with that key (file N's key
// columns) in the dataset, each posted on its own. True, whether the record
// was found or not.
bool GrabarCampoRegistro(TAplicacion* Aplicacion, TDataSet* Conjunto, int NumeroFichero, const QString& Claves,
                         const QString& Campos, const QString& Valores);

#pragma once
// Locating a record of a numbered data file by its key, on whichever engine
// holds the file, so that LeerCampo reads that record next. True when a
// record with the key was found and is now the file's current record.
//
// Where the current record is left, by engine:
// - local engine and system tables: the table's cursor; a miss leaves the
//   cursor on the record it was on;
// - Firebird and SQL Server: the first row of the slot's read query, which
//   every locate replaces; a miss leaves an empty one (no current record);
// - SQLite working tables: the values of the file's definition; a miss
//   leaves the values of the previous locate.
// Callers test the answer before they read.
//
// The k-th value goes with the k-th key field (the slot's key list on the
// local engine and the system tables, the table's k-th column on the
// servers, the definition's k-th column on the working tables). Values are
// bound; engine and conversion errors reach the caller as ErrorBaseDatos
// and ErrorConversion.

#include <QVariant>

class TIBTable;
class TMSTable;

bool LocalizarRegistro(int NumeroFichero, const QVariant& Clave1);
bool LocalizarRegistro2Claves(int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2);
bool LocalizarRegistro3Claves(int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                              const QVariant& Clave3);
bool LocalizarRegistro4Claves(int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                              const QVariant& Clave3, const QVariant& Clave4);
bool LocalizarRegistro5Claves(int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                              const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5);
bool LocalizarRegistro6Claves(int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                              const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5,
                              const QVariant& Clave6);
bool LocalizarRegistro7Claves(int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                              const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5,
                              const QVariant& Clave6, const QVariant& Clave7);
// The general form over a list of 1 to 7 values.
bool LocalizarRegistroClaves(int NumeroFichero, const QVariantList& Claves);

// The working tables' path: one value for each of the definition's first
// seven columns; a null value drops its column's condition (all null: the
// first row).
bool LocalizarRegistroSqlIte(int NumeroFichero, const QVariant& Valor1, const QVariant& Valor2,
                             const QVariant& Valor3, const QVariant& Valor4, const QVariant& Valor5,
                             const QVariant& Valor6, const QVariant& Valor7);

// Re-reads on the server of the given table object (the record bar's check
// that a new key was not saved meanwhile by another workstation). The row
// found becomes the slot's current record.
bool LocalizarRegistroIB(TIBTable* Tabla, int NumeroFichero, const QVariant& Clave1);
bool LocalizarRegistroIB2Claves(TIBTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2);
bool LocalizarRegistroIB3Claves(TIBTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                                const QVariant& Clave3);
bool LocalizarRegistroIB4Claves(TIBTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                                const QVariant& Clave3, const QVariant& Clave4);
bool LocalizarRegistroIB5Claves(TIBTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                                const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5);
bool LocalizarRegistroIB6Claves(TIBTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                                const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5,
                                const QVariant& Clave6);
bool LocalizarRegistroSQL(TMSTable* Tabla, int NumeroFichero, const QVariant& Clave1);
bool LocalizarRegistroSQL2Claves(TMSTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2);
bool LocalizarRegistroSQL3Claves(TMSTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                                 const QVariant& Clave3);
bool LocalizarRegistroSQL4Claves(TMSTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                                 const QVariant& Clave3, const QVariant& Clave4);
bool LocalizarRegistroSQL5Claves(TMSTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                                 const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5);
bool LocalizarRegistroSQL6Claves(TMSTable* Tabla, int NumeroFichero, const QVariant& Clave1, const QVariant& Clave2,
                                 const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5,
                                 const QVariant& Clave6);

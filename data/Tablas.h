#pragma once
// Whole tables: created from the field catalogue on every engine, removed,
// copied; the file catalogues counted by kind. Also the pieces the table
// structure check shares: the catalogue columns of a file, their column
// kinds, the creation statements per engine and the secondary indexes.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/ConexionBD.h"

class TDataSet;

// A row of the field catalogue that the tables are made from.
struct TColumnaCatalogo {
  QString Campo;  // CAM
  int Tipo = 0;   // TIP
  int Longitud = 0;  // LON
  bool Clave = false;  // CLA "*"
};

// The catalogue rows of file NumeroFichero in ORD order (the catalogue's
// cursor is left where it was). Column names are checked as identifiers.
QList<TColumnaCatalogo> ColumnasCatalogo(TDataSet* Campos, int NumeroFichero);

// The column a type code makes: texts 1 (LON), 5 (1) and 7 (6); integers
// 2, 4, 6, 8, 9, 10; reals 3, 13, 14, 15 (and 17 when ConReal17); 11 memo;
// 12 binary. False for a code that makes no column.
bool ColumnaDeTipo(int Tipo, int Longitud, bool ConReal17, TFieldType& Clase, int& Tamano);
// Classes of the comparison: 1 text (1, 5, 7), 2 integer, 3 real, 0 other.
int ClaseDeTipo(int Tipo);

// The key list: the columns marked as key, in catalogue order, whatever
// their type code.
QStringList ClavesCatalogo(const QList<TColumnaCatalogo>& Columnas);

// The statements that create table Tabla on an engine, in order. Firebird:
// one CREATE TABLE with its PRIMARY KEY line; SQL Server: CREATE TABLE,
// then ALTER TABLE ... ADD PRIMARY KEY; the local engine: one CREATE TABLE.
// Reals are double precision and integers 64-bit on every engine.
QStringList SentenciasCrearTablaFichero(TMotorBD Motor, const QString& Tabla,
                                        const QList<TColumnaCatalogo>& Columnas, bool ConReal17);

// A secondary index of the index catalogue (CONFIG/<program>_I.VZK, one
// line per index: file number ÿ index name ÿ columns joined by "," and,
// optionally, ÿ "DESC" for a descending index). A descending index is made
// only on Firebird, which cannot walk an ascending key backwards (the
// next number of a series); the other engines read the primary key
// backwards.
struct TIndiceSecundario {
  int Fichero = 0;
  QString Nombre;
  QStringList Columnas;
  bool Descendente = false;
};
QList<TIndiceSecundario> LeerIndicesSecundarios(const QString& FicheroCatalogo, int NumeroFichero);
// The catalogue of a program below the installation root (may not exist).
QString FicheroIndices(const QString& DiscoPrograma, const QString& RutaRaiz, const QString& Programa);
// Engine name of an index of a table: table + "_" + index name.
QString NombreIndiceTabla(const QString& Tabla, const QString& Indice);
// Creates the indexes the table lacks. An index of a catalogue name whose
// columns or direction differ from the catalogue's is dropped and made
// again, in one transaction (EnTransaccion: the caller's is open, so from a
// savepoint inside it); an index that matches is left alone. A refusal
// keeps the old index and says so in a warning.
void CrearIndicesSecundarios(TConexionBD* Conexion, const QString& Tabla, const QList<TIndiceSecundario>& Indices,
                             bool EnTransaccion = false);

// Creates table NombreTabla on the company's Firebird or SQL Server
// database with the columns of catalogue file NumeroFichero (and its
// secondary indexes). Nothing on the local engine. True; a refused
// statement raises ErrorBaseDatos.
bool CrearTablaFichero(const QString& NombreTabla, int NumeroFichero);
// Removes a table from the company's database; a missing table is no error.
void BorrarTabla(const QString& NombreTabla);
// Copies every row of TablaOrigen into TablaDestino on the company's
// Firebird database, record by record when the bulk statement fails. False
// when the rows were copied; True when the copy failed.
bool CopiarTabla(int NumeroFichero, const QString& TablaOrigen, const QString& TablaDestino);
// Files of the open company's catalogues by kind: 0 all, 1 temporary, 2 not
// QUIRVO (common: all), 3 temporary and not QUIRVO (common: temporary).
int ContarFicheros(const QString& Programa, int Tipo);

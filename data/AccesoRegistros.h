#pragma once
// What the record routines (locating, inserting, updating) share: the
// values of a "ÿ" list turned into a column's kind, the text a column
// stores, the engine a numbered file is on with its table and connection,
// the slot's read query, and the SQLite working database.
//
// Values are always bound: nothing here writes a value into SQL text.
// Reals keep their full double precision.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "data/Consultas.h"
#include "data/MotorFichero.h"
#include "data/SentenciasDetalle.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/ConjuntoDatos.h"

class TAplicacion;
class TTablaSQL;
class TTable;
class TIBTable;
class TMSTable;
class TConexionBD;
class TConsultaSQL;
class TFichero;
class TCadenaFiltro;

// The separator of value lists.
inline constexpr char16_t kSeparadorValores = u'\u00FF';

// A real typed in the program's number format; an empty or malformed text
// raises ErrorConversion.
double RealDeTexto(const QString& Texto);

// A value of a list for a column of the given kind: text unchanged,
// integer by TextoAEntero, real by RealDeTexto; an invalid QVariant
// (absent) for any other kind.
QVariant ValorParaColumna(const QString& Texto, TFieldType Tipo);

// A key value (text, integer, real, empty or null) for a column of the
// given kind when a record is searched: text whole, integer as 64 bits
// ("0043" is 43), real as a double; a value that cannot be made a number
// raises ErrorConversion; an invalid QVariant for any other kind.
QVariant ClaveParaColumna(const QVariant& Valor, TFieldType Tipo);

// A value of a working table's column by its data kind (1 text, 2 integer,
// 3 real, 4 yes/no, 5 memo, 6 binary): as ClaveParaColumna, an invalid
// QVariant for memo, binary and unknown kinds.
QVariant ClaveParaDato(const QVariant& Valor, int TipoDato);
// The same from the text of a list, leniently (TextoAEntero, TextoAReal).
QVariant ValorParaDato(const QString& Texto, int TipoDato);

// The text a column stores: as typed (apostrophes included, since every
// value is bound), cut to the column's width when it has one.
QString TextoParaGuardar(const QString& Texto, int Tamano);

// Items of a "ÿ" list as NumeroElementos counts them (a trailing
// separator adds none), at most Maximo.
QStringList ElementosLista(const QString& Lista, int Maximo);
// The k-th value of a list for k columns: with one column the whole text;
// with several the k-th piece cut at every "ÿ" (empty when missing).
QStringList ValoresDeColumnas(const QString& Valores, int Columnas);
// Names of a list separated by "," or ";" (blanks trimmed, empty dropped).
QStringList NombresDeLista(const QString& Lista);

// Where a numbered file is read and written: the one place where a file
// number becomes an access path, a table with its SQL name and the
// connection its statements run on, and the one builder of the statements
// that write a record of the file (the master's INSERT, UPDATE, memo
// UPDATE and DELETE, and its detail lines' read, delete, insert and memo
// UPDATE). Every value is bound, typed by the table's column; texts go
// as typed on every engine, cut to the column's width.
struct TAccesoFichero {
  TAplicacion* Aplicacion = nullptr;
  int Numero = 0;
  int Slot = 0;
  TMotorFichero Via = TMotorFichero::Ninguno;
  TTablaSQL* Tabla = nullptr;      // the slot's table (local engine and servers)
  TDataSet* Conjunto = nullptr;    // the dataset whose columns type the values
  TConexionBD* Conexion = nullptr; // the server connection of the file

  // The file already held in a slot, without opening it: the slot's table
  // on the file's path (none when the slot holds another file).
  static TAccesoFichero DeSlot(TAplicacion& Aplicacion, int NumeroFichero, int Slot);
  // The same on a path the caller names (the slot's table of that path).
  static TAccesoFichero EnVia(TAplicacion& Aplicacion, int NumeroFichero, int Slot, TMotorFichero Via);

  bool EsLocal() const { return Via == TMotorFichero::Local; }
  // The table as its engine's class, null on another path.
  TTable* TablaLocal() const;
  TIBTable* TablaIB() const;
  TMSTable* TablaSQLServer() const;
  bool EsServidor() const { return ::EsServidor(Via); }
  // The table's name as written in SQL (ErrorBaseDatos without a table or
  // for a name that is no identifier).
  QString NombreSQL() const;
  // The table's columns, read from the engine the first time.
  QList<TFieldDef> Columnas() const;
  // The dataset that holds the file's record last read: the slot's read
  // query on the servers, the table on the local engine, the system table.
  TDataSet* RegistroLeido() const;
  // The form of the read statements of the file's path.
  TFormaConsulta Forma() const;
  // The connection its statements run on: the file's, else the table's own;
  // ErrorBaseDatos with none.
  TConexionBD* ConexionSentencias() const;

  // ---- The master record ----
  TSentenciaGrabacion Insertar(const QList<TValorControl>& Valores) const;
  TSentenciaGrabacion Modificar(const QList<TValorControl>& Valores, const QVariantList& Claves) const;
  // The memo columns (the first twenty) of the record found by its keys.
  TSentenciaGrabacion Memos(const QList<TValorControl>& Memos, const QVariantList& Claves) const;
  TSentenciaGrabacion Borrar(const QVariantList& Claves) const;
  // The statements of one save: the INSERT (or the UPDATE by the keys) and
  // the memo UPDATE, the empty ones left out.
  QList<TSentenciaGrabacion> GrabarMaestro(const TRegistroGrabacion& Registro) const;

  // ---- Detail lines ----
  // The lines whose leading columns Claves hold Valores, ordered by Orden.
  TSentenciaGrabacion LeerLineas(const QStringList& Claves, const QVariantList& Valores,
                                 const QString& Orden) const;
  TSentenciaGrabacion BorrarLineas(const QStringList& Claves, const QVariantList& Valores) const;
  // The statements that replace a master's stored lines by the lines given:
  // the delete by the master's key, then each line's INSERT and memo
  // UPDATE. Without the master's key there is no delete (one without its
  // condition is never built), only the inserts.
  QList<TSentenciaGrabacion> GrabarLineas(const TLineasGrabacion& Lineas) const;

  // Every value of one column of the file.
  TSentenciaGrabacion LeerColumna(const QString& Columna) const;

  // Runs a statement (an empty one is skipped); engine errors as
  // ErrorBaseDatos.
  void Ejecutar(const TSentenciaGrabacion& Sentencia) const;
  void Ejecutar(const QList<TSentenciaGrabacion>& Sentencias) const;
  // The columns and rows a read statement returns.
  TResultadoSQL Leer(const TSentenciaGrabacion& Sentencia) const;
};
// The local engine's table held in a slot (null when there is none).
TTable* TablaLocalDeSlot(TAplicacion& Aplicacion, int Slot);

// Opens the file in its slot and fills the access; False when there is no
// application or the opening reported failure.
bool AccesoFichero(int NumeroFichero, TAccesoFichero& Acceso);
// The server connection of file N: another program's for 1001 to 98999,
// else the company's; the table's own when that one is not set.
TConexionBD* ConexionDeFichero(TAplicacion& Aplicacion, int NumeroFichero, TMotorFichero Via, TTablaSQL* Tabla);
// The table's own connection; ErrorBaseDatos when it has none.
TConexionBD* ConexionDeTabla(TTablaSQL* Tabla);

// The column definition of a dataset by name; raises ErrorBaseDatos when
// the dataset has none of that name.
TFieldDef DefinicionDeColumna(const TDataSet* Conjunto, const QString& Nombre);

// The table's name as written in SQL: between double quotes on the local
// engine, bare on the servers; raises ErrorBaseDatos for a name that is
// not an identifier.
QString NombreTablaSQL(const TTablaSQL* Tabla, TMotorFichero Via);
// A column name checked as an identifier (ErrorBaseDatos otherwise).
QString ColumnaSQL(const QString& Nombre);

// Replaces the slot's read query of a server path (the previous one is
// freed, any error ignored) with a new one on the connection, runs it and
// leaves it on its first row. True when it returned a row.
bool ConsultaLectura(TAplicacion& Aplicacion, int Slot, TMotorFichero Via, TConexionBD* Conexion, const QString& SQL,
                     const QVariantList& Valores);

// Runs a statement on a connection; engine errors as ErrorBaseDatos.
void EjecutarSentencia(TConexionBD* Conexion, const QString& SQL, const QVariantList& Valores);

// The open working database of the SQLite working tables; ErrorBaseDatos
// when it cannot be opened.
QSqlDatabase BaseTemporales(TAplicacion& Aplicacion);
// The field kind of a column kind: texts and yes/no as strings, integers,
// reals; any other kind ftUnknown.
TFieldType TipoDeDato(int TipoDato);
// The definition of a working table, built when missing (null: none).
TFichero* DefinicionTemporal(TAplicacion& Aplicacion, int NumeroFichero);
// Copies a row read from the working table into the definition's values:
// texts and yes/no as text, integers and reals as numbers; memo and binary
// columns are not copied. Columns are in the definition's order.
void CopiarFilaADefinicion(TFichero* Definicion, const QVariantList& Fila);
// Runs a statement on the working database with its values bound in order;
// the rows it returns. Engine errors as ErrorBaseDatos.
QList<QVariantList> EjecutarTemporales(TAplicacion& Aplicacion, const QString& SQL, const QVariantList& Valores);
// A record of a SQLite working table written by its definition: the INSERT
// of a new one, else the UPDATE of the one the keys find (nothing when
// there is nothing to set or no key).
void GrabarRegistroTemporal(TAplicacion& Aplicacion, const TFichero& Definicion, const TRegistroGrabacion& Registro);
// The record of a working table its first key columns find.
void BorrarRegistroTemporal(TAplicacion& Aplicacion, const TFichero& Definicion, const QVariantList& Claves);
// Reads into the definition the first row of its working table that meets
// the filter (any row when the filter is empty); false when there is none.
bool LeerFilaTemporal(TAplicacion& Aplicacion, TFichero* Definicion, const TCadenaFiltro& Filtro);

#pragma once
// Connections of the three engines: the local engine (one SQLite file per
// data folder), Firebird (the InterBase path) and SQL Server. Every
// statement is run with bound values and committed at once.

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/db/ConjuntoDatos.h"
#include "platform/db/DialectoBD.h"

class QSqlError;
struct sqlite3;
struct sqlite3_stmt;

struct TResultadoSQL {
  QStringList Columnas;
  QList<TFieldType> Tipos;
  QList<QVariantList> Filas;
  int Afectadas = 0;
};

// The first line of the message of a statement that failed because the
// connection to the database is gone (the server stopped, killed or out
// of reach), the engine's reason beneath it.
inline constexpr char kTextoSinConexionBD[] = "No hay conexión con la base de datos";
// Whether an engine's error text says that the connection is gone:
// Firebird's network and shutdown errors (isc_network_error,
// isc_net_read_err, isc_net_write_err, isc_shutdown, isc_att_shutdown, a
// connection lost), SQL Server's link failure, or a connection closed.
bool EsConexionPerdida(const QString& Texto);
// kTextoSinConexionBD with Motivo (trimmed) on the next line; Motivo as it
// is when it begins with it already.
QString TextoSinConexionBD(const QString& Motivo = QString());
// An engine's error as the statements raise it: its own words, headed by
// kTextoSinConexionBD when the connection is gone.
QString TextoErrorBD(const QSqlError& Error);

// A table or column name as the catalogues give it: a letter or "_" first,
// then letters, digits, "_" or "$". Anything else is refused before it can
// reach SQL text.
bool EsIdentificadorSQL(const QString& nombre);
// Raises EDatabaseError when the name is not an identifier.
void ComprobarIdentificadorSQL(const QString& nombre);
// A table, column or alias name checked as an identifier and quoted by the
// engine's own driver. Firebird keeps the names created unquoted in upper
// case, so they are quoted in that case.
QString CitarIdentificador(TMotorBD motor, const QString& nombre);

// Column declaration of a kind on an engine (the engine's dialect).
QString DeclaracionColumna(TMotorBD motor, TFieldType tipo, int tamano);
// CREATE TABLE for the engine with the key columns as its primary key (the
// engine's dialect).
QString SentenciaCrearTabla(TMotorBD motor, const QString& tabla, const QList<TFieldDef>& campos,
                            const QStringList& claves);

// A statement that returns no rows, prepared once on a QtSql SQLite
// connection and run once per list of values through the engine's own
// interface, the values bound as the QtSql driver binds them (no driver
// work per value). Valida is false on another driver or when the engine
// does not take the text as one statement (the caller then uses QtSql).
class TSentenciaSQLite {
 public:
  TSentenciaSQLite(const QString& NombreConexion, const QString& Sql);
  ~TSentenciaSQLite();
  TSentenciaSQLite(const TSentenciaSQLite&) = delete;
  TSentenciaSQLite& operator=(const TSentenciaSQLite&) = delete;
  bool Valida() const { return sentencia != nullptr; }
  // False, nothing run, for a value of a kind it does not bind; raises
  // EDatabaseError with the engine's text when the engine refuses the row.
  bool Ejecutar(const QVariantList& Valores);
  // The same for a statement of several rows of values (an INSERT of
  // several rows): the Cuantas rows from Filas bound one after another.
  bool EjecutarFilas(const QVariantList* Filas, int Cuantas);

 private:
  sqlite3* base = nullptr;
  sqlite3_stmt* sentencia = nullptr;
};

// A connection: runs statements on a QtSql connection. Tests replace the
// execution to record what a path sends.
class TConexionBD : public QObject {
  Q_OBJECT
 public:
  TConexionBD(TMotorBD motor, QObject* owner = nullptr);
  ~TConexionBD() override;

  TMotorBD Motor() const { return motor; }
  // The QtSql connection's name (empty until opened).
  QString NombreConexion() const { return nombreQt; }
  virtual bool Connected() const;
  void Close();
  // Makes the connection again with the same settings (a server engine
  // after a failed commit); the local engine's connection stays as it is.
  // Raises EDatabaseError when the engine refuses.
  virtual void Reconectar() {}

  // True on a server engine once a statement, a transaction's start or
  // its end met the connection gone (AnotarError), or an opening of a
  // connection that was open failed, until it is made again; a connection
  // whose making again was refused stays so.
  bool Perdida() const { return perdida; }
  // Marks the connection gone when an engine's error text says so, or when
  // it was open and is now closed, whatever the error (a server engine
  // only).
  void AnotarError(const QString& Texto);
  // A connection gone, with no transaction open on it, is made again
  // (Reconectar); nothing otherwise. A refusal leaves it gone, its
  // statements telling the engine's reason (MotivoCierre) once closed.
  void Recuperar();
  // The engine's refusal of the last opening, while the connection is
  // closed by it; empty otherwise.
  QString MotivoCierre() const { return motivoCierre; }
  // The server's number of the attachment, as RecordarSesion read it;
  // invalid when it is not known (or the engine has none).
  virtual QVariant Sesion() const { return QVariant(); }
  // Whether the attachment of that number (one Sesion gave) is known to
  // have ended on the server, every transaction of it with it (so a
  // commit of it whose answer was lost either is seen or never happened);
  // false when that cannot be known.
  virtual bool SesionTerminada(const QVariant&) { return false; }
  // Reads, inside the transaction about to be committed, the attachment's
  // number (once per opening); the engine's refusal when it cannot.
  virtual void RecordarSesion() {}
  // Commits (Confirmando) or rolls back the transaction open on the QtSql
  // connection; false, with the engine's words in Error, when it refuses.
  bool TerminarTransaccion(bool Confirmando, QString& Error);

  // Runs one statement with its values bound in order; a statement that
  // returns rows gives them all. Raises EDatabaseError with the engine's
  // text.
  virtual TResultadoSQL Ejecutar(const QString& sql, const QVariantList& valores = {});
  // A query run for its columns' names and its rows' values only (Tipos
  // left empty): on the local engine straight through the engine's own
  // interface, values as it stores them (integers as 64 bits, reals as
  // doubles, texts, byte arrays, NULL as an invalid value); elsewhere
  // Ejecutar. Raises EDatabaseError with the engine's text.
  TResultadoSQL EjecutarLectura(const QString& sql, const QVariantList& valores = {});
  friend class TLectorFilas;
  // The table's columns in order (empty when the table does not exist).
  virtual QList<TFieldDef> Definiciones(const QString& tabla);
  // The table's primary-key columns in key order.
  virtual QStringList ClavePrimaria(const QString& tabla);
  bool ExisteTabla(const QString& tabla) { return !Definiciones(tabla).isEmpty(); }
  // A table or column name delimited as the connection's driver writes it
  // (double quotes before the driver is loaded); a name that is no
  // identifier raises EDatabaseError.
  QString CitarIdentificador(const QString& nombre) const;

  // The local engine's wait on a locked database, milliseconds, set on
  // the engine's handle (no statement); other engines ignore it.
  void FijarEsperaBloqueo(int Milisegundos);

  // A server engine's transaction opened (true) or about to end (false)
  // by its caller: the statements run inside it are kept prepared and
  // reused until it ends, when they are released. The local engine keeps
  // its statements anyway.
  void FijarTransaccion(bool Abierta);
  // A transaction opened (true) or ended (false) by its caller with no
  // statements kept (structure changes): a connection gone is not made
  // again while it is open, so that no statement of it runs outside it.
  void FijarTransaccionPropia(bool Abierta) { transaccionPropia = Abierta; }

  // Statements run on the connection since it was made.
  int SentenciasEjecutadas = 0;
  // On the local engine, the rows of a query that Ejecutar runs are read
  // straight through the engine's interface, with the names, kinds and
  // values the QtSql driver gives; off, they go through QtSql (the tests
  // compare both).
  bool LecturaDirecta = true;

 protected:
  void AbrirQt(const QString& driver, const QString& baseDatos, const QString& usuario,
               const QString& clave, const QString& opciones);
  QString nombreQt;

 private:
  // Closes the QtSql connection, whether or not it was found gone.
  void CerrarQt();
  // Set while the connection is made again, so that the statements of
  // Reconectar itself do not start another.
  bool reconectando = false;
  bool perdida = false;
  // Opened, and not closed by its caller since.
  bool abierta = false;
  bool transaccionPropia = false;
  TMotorBD motor;
  // A prepared statement and whether it writes rows.
  struct TPreparada {
    std::shared_ptr<QSqlQuery> Consulta;
    // A local statement that returns no rows, on the engine's interface.
    std::shared_ptr<sqlite3_stmt> Directa;
    // A local query read on the engine's interface (see LecturaDirecta).
    std::shared_ptr<sqlite3_stmt> Lectura;
    bool Escritura = false;
  };
  // The local engine's handle under the driver (null elsewhere).
  sqlite3* Manejador();
  sqlite3* manejador = nullptr;
  // The queries of EjecutarLectura on the local engine, by text.
  QHash<QString, std::shared_ptr<sqlite3_stmt>> lecturas;
  bool enTransaccion = false;
  // Why the connection was last found closed: the engine's refusal of the
  // last opening (a server gone), told by the statements run on it while
  // it stays closed.
  QString motivoCierre;
  // Prepared statements (see FijarTransaccion), by text, reused.
  QHash<QString, TPreparada> preparadas;
};

// A query's rows read one at a time, with no list of values per row: on
// the local engine straight from the engine's statement (kept prepared by
// the connection, taken out of its cache while read, so that a query run
// meanwhile prepares its own), elsewhere from a forward-only QtSql query.
// Names and values are those EjecutarLectura gives; the statement counts
// once in SentenciasEjecutadas. The read ends when the reader goes.
// Raises EDatabaseError with the engine's text.
class TLectorFilas {
 public:
  TLectorFilas(TConexionBD& Conexion, const QString& Sql, const QVariantList& Valores = {});
  ~TLectorFilas();
  TLectorFilas(const TLectorFilas&) = delete;
  TLectorFilas& operator=(const TLectorFilas&) = delete;
  // The columns' names (renamed by their caller as it likes).
  QStringList Columnas;
  int Columna(const QString& Nombre) const { return static_cast<int>(Columnas.indexOf(Nombre)); }
  // Moves to the next row: false after the last one.
  bool Siguiente();
  // The row's value at place i as EjecutarLectura gives it (a null value
  // outside the row).
  QVariant Valor(int i) const;
  // True when the value at place i is an integer, a real or a null: Real
  // and Entero then read it in place (a null as 0, a real as an integer
  // rounded); other values through Valor.
  bool Numerico(int i) const;
  double Real(int i) const;
  qlonglong Entero(int i) const;
  // The value at place i as a text (a null as an empty one).
  QString Texto(int i) const;
  // The whole row as a list of values, in one list kept for every row.
  const QVariantList& Fila() const;

 private:
  TConexionBD& conexion;
  QString sql;
  std::shared_ptr<sqlite3_stmt> directa;
  std::unique_ptr<QSqlQuery> consulta;
  int columnas = 0;
  bool terminada = false;
  // Rows of a connection read through Ejecutar, and the one read.
  TResultadoSQL leidas;
  qsizetype siguiente = 0, actual = -1;
  mutable QVariantList fila;
};

// The local engine: the SQLite file of a data folder, named after the
// folder's own last name (DATOS/EMP1/EMP1.db3). Connections run with
// journal_mode=DELETE, synchronous=FULL, case_sensitive_like=ON and a busy
// timeout for the other workstations.
QString FicheroLocalDeCarpeta(const QString& carpeta);
// The shared connection of a folder; opened on first use. Without crear
// a missing file is an error.
TConexionBD* ConexionLocal(const QString& carpeta, bool crear = false);
// Closes every local-engine connection (change of company, end of tests).
void CerrarConexionesLocales();
// Closes the shared connection of one folder, so that its file may be
// replaced; the next use opens it again. The object itself goes at the
// next turn of the event loop.
void CerrarConexionLocal(const QString& carpeta);
// A company's file made by its first opening: while its tables are being
// created it lives under a temporary name beside its own (".nueva"), so
// that an opening that fails or is killed half-way leaves no file that
// looks like a company. ConexionLocalNueva opens the folder's connection
// so (a leftover temporary file is dropped first); when the file exists
// already it is ConexionLocal. ConfirmarConexionLocalNueva gives the file
// its name once the tables exist (the same connection object goes on, on
// the renamed file); DescartarConexionLocalNueva closes the connection and
// removes the temporary file. Both do nothing for a folder whose file was
// not being made.
TConexionBD* ConexionLocalNueva(const QString& carpeta);
void ConfirmarConexionLocalNueva(const QString& carpeta);
void DescartarConexionLocalNueva(const QString& carpeta);
// Busy timeout of the local engine, milliseconds.
constexpr int EsperaBloqueoLocal = 10000;

// The local engine's database object: an alias for a data folder, which
// tables name in DatabaseName.
class TDatabase : public QObject {
  Q_OBJECT
 public:
  explicit TDatabase(QObject* owner = nullptr);
  ~TDatabase() override;
  QString DatabaseName() const { return alias; }
  void setDatabaseName(const QString& nombre) { alias = nombre; }
  QString Directory() const { return carpeta; }
  void setDirectory(const QString& ruta) { carpeta = ruta; }
  // Connects to the folder's file (creating it when crear).
  void Open(bool crear = false);
  void Close();
  bool Connected() const { return conectada; }
  TConexionBD* Conexion() const;

 private:
  QString alias;
  QString carpeta;
  bool conectada = false;
};
// The folder an alias of an open TDatabase stands for, or the name itself.
QString CarpetaDeAlias(const QString& nombre);

// The Firebird connection (the InterBase path): a database file (embedded
// engine) or server:path, connected in UTF8, reals read as doubles.
class TIBDatabase : public TConexionBD {
  Q_OBJECT
 public:
  explicit TIBDatabase(QObject* owner = nullptr) : TConexionBD(mbFirebird, owner) {}
  QString DatabaseName() const { return baseDatos; }
  void setDatabaseName(const QString& nombre) { baseDatos = nombre; }
  void setUsuario(const QString& u) { usuario = u; }
  void setClave(const QString& c) { clave = c; }
  void Open();
  // After a refused commit the driver has lost the transaction, which stays
  // open in the old attachment with its locks (and keeps that attachment
  // from detaching): the old attachment is ended from a new one, which
  // rolls the transaction back, and the connection is made again. An
  // attachment already found gone (Perdida) is asked nothing, only
  // dropped: a server that ended it may never answer.
  void Reconectar() override;
  QVariant Sesion() const override { return sesion; }
  bool SesionTerminada(const QVariant& Numero) override;
  void RecordarSesion() override;

  QList<TFieldDef> Definiciones(const QString& tabla) override;
  QStringList ClavePrimaria(const QString& tabla) override;

 private:
  // The server's number of the attachment (CURRENT_CONNECTION).
  QVariant sesion;
  QString baseDatos;
  QString usuario = QStringLiteral("SYSDBA");
  QString clave;
};

// Statements on Firebird run without an explicit transaction, each one
// committed at once; the object stays for the code that names it.
class TIBTransaction : public QObject {
  Q_OBJECT
 public:
  explicit TIBTransaction(QObject* owner = nullptr) : QObject(owner) {}
  TIBDatabase* DefaultDatabase = nullptr;
};

// The SQL Server connection: ODBC over FreeTDS.
class TMSConnection : public TConexionBD {
  Q_OBJECT
 public:
  explicit TMSConnection(QObject* owner = nullptr) : TConexionBD(mbSQLServer, owner) {}
  QString Server;
  QString Database;
  QString Username;
  QString Password;
  // The ODBC connection string (the password goes apart, never in it).
  QString CadenaConexion() const;
  void Open();
  void Reconectar() override { Open(); }
};

// Tests only: run after every commit that the server has answered through
// TerminarTransaccion; a text it gives makes the commit look failed with
// it, as when the answer is lost on its way back. Empty function: none.
void FijarPruebaRespuestaConfirmacion(std::function<QString(TConexionBD*)> Prueba);

// Key columns from the "index_keys" text of sp_helpindex: ", " becomes ";"
// and blanks go ("EJE, SER, COD" gives "EJE;SER;COD").
QString ClavesDeIndexKeys(const QString& indexKeys);
// The key query of a SQL Server table, its name bound as a parameter.
QString SentenciaIndicesSQLServer();
// Key list of a SQL Server table from the first row of sp_helpindex; the
// name is checked as an identifier first. No row gives an empty list.
QString ClavesSQLServer(TConexionBD* conexion, const QString& tabla);

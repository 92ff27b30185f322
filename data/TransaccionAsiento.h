#pragma once
// The posting guard: one transaction on the connection that holds the
// ledger (the company's, or the second accounting database's when Actual
// is false) around a whole entry or invoice with all its lines, so that an
// engine error or a refusal after the first row leaves no row written.
//
// The outermost guard of a connection begins the transaction ("BEGIN
// IMMEDIATE" on the local engine, so that the next entry number and the
// header insert are not interleaved with another workstation's posting);
// guards opened inside it join it. Confirmar on the outermost guard
// commits; a guard destroyed unconfirmed rolls everything back (an inner
// one marks the transaction failed, and the outermost then rolls back and
// raises ErrorBaseDatos on Confirmar). A server connection found gone is
// made again before the outermost guard begins (ErrorBaseDatos while it
// cannot be). Without an open connection the guard does nothing and every
// statement commits by itself.

#include <QString>
#include <QVariantList>
#include <functional>

class TConexionBD;

// A data file whose connection a guard holds (a record bar's save: the
// master record with its lines).
struct TFicheroTransaccion {
  int Numero = 0;
};

class TransaccionAsiento {
 public:
  explicit TransaccionAsiento(bool Actual);
  // The same guard on the connection that holds the data file.
  explicit TransaccionAsiento(TFicheroTransaccion Fichero);
  ~TransaccionAsiento();
  TransaccionAsiento(const TransaccionAsiento&) = delete;
  TransaccionAsiento& operator=(const TransaccionAsiento&) = delete;

  void Confirmar();
  void Deshacer();
  // True while this guard holds (or has joined) a transaction.
  bool Activa() const { return activa; }
  // True when this guard began the transaction.
  bool Principal() const { return principal; }
  // The connection it holds; null when it does nothing.
  TConexionBD* Conexion() const { return conexion; }

 private:
  void Iniciar(TConexionBD* Conexion);
  void Terminar(bool Confirmando);
  TConexionBD* conexion = nullptr;
  QString nombre;
  bool activa = false;
  bool principal = false;
};

// How long a posting on the local engine waits for another workstation's
// turn before it gives up, milliseconds (EsperaBloqueoLocal unless set;
// tests shorten it).
void FijarEsperaTurnoAsiento(int Milisegundos);

// True while a posting guard holds a transaction on the ledger of Actual.
bool HayTransaccionAsiento(bool Actual);
// The transaction a posting guard holds on the ledger of Actual: a number
// that no other transaction of the process has had; 0 when none is open.
// What a posting remembers inside one transaction is keyed by it.
qint64 TransaccionAsientoAbierta(bool Actual);

// The same number for the transaction a posting guard holds on Conexion;
// 0 when none is open there.
qint64 TransaccionDeConexion(const TConexionBD* Conexion);

// One whole entry (header, lines, balances) posted by Grabacion under a
// posting guard on the ledger of Actual, the guard confirmed when
// Grabacion returns. On a server engine a lock or update conflict with
// another workstation, or a key taken meanwhile (its entry number, or a
// subaccount or level of the chart that another workstation created at
// once; Grabacion throwing an error whose text says so), rolls the whole
// entry back and runs Grabacion again from the start, in a transaction
// that sees what the others committed, after a short random pause that
// grows with each try, at most IntentosAsiento times in all (the runs
// that waited for their turn not counted, see TurnoAsientoOcupado); an
// entry that still fails throws its last error, which carries the
// engine's reason. Inside an outer guard the entry belongs to
// that guard's transaction and runs once. Grabacion must build everything
// it writes afresh on each run.
void GrabarAsientoEntero(bool Actual, const std::function<void()>& Grabacion);
// The same for a save on the connection that holds Fichero (a record bar's
// master record with its lines, and what its screen writes with them):
// Grabacion answers false to give the save up, rolled back, and the answer
// is its. Only a lock or update conflict is run again: a key taken
// meanwhile is the caller's to tell.
bool GrabarRegistroEntero(TFicheroTransaccion Fichero, const std::function<bool()>& Grabacion);
constexpr int IntentosAsientoDefecto = 200;
// The tries of GrabarAsientoEntero (1: no retry, not even for the turn,
// so that a test sees the conflicts); 0 or less puts back the default.
void FijarIntentosAsiento(int Intentos);
// Whether an engine's error text is a lock or update conflict with
// another transaction (Firebird's and SQL Server's wording).
bool EsConflictoConcurrencia(const QString& Mensaje);
// Whether an engine's error text is a key taken by another row.
bool EsClaveRepetida(const QString& Mensaje);
// True while GrabarAsientoEntero runs an entry whose conflicts end the run
// (run again while runs remain, the last refused with the engine's
// reason): a clash on a new entry number is then left to that retry
// rather than tried number after number in a transaction that cannot see
// the numbers the others took.
bool ReintentoAsientoEnCurso(bool Actual);
// Said by a run of GrabarAsientoEntero refused its turn (another
// workstation held the numbers it went for, and has committed) before it
// wrote anything: the run that follows waits for the turn and is not
// counted among the IntentosAsiento.
void TurnoAsientoOcupado(bool Actual);
// The runs the last GrabarAsientoEntero or GrabarRegistroEntero counted
// (1 when its first run went through; waits for the turn not counted).
int IntentosUltimoAsiento();

// The entry whose header a posting has written as the row of file Fichero
// (6, or the second ledger's) with key Clave (EJE, SER, COD), while a
// posting guard holds a transaction on that file's connection; the first
// entry of a transaction is kept, nothing is kept outside a guard. On a
// server engine a commit whose answer is lost with the connection is
// looked up by it once the connection is made again: found as it was
// sent, the commit counts as done and the user is told that the entry is
// written; otherwise the refusal says, beneath "No hay conexión con la
// base de datos", that the entry was not written or that this cannot be
// known yet. An entry not known yet is told by its date, concept and
// amount, and looked up again when the next posting guard on that
// connection begins (or ComprobarAsientosSinRespuesta is called): the
// user is then told whether it was written, with its number, or not. One
// found written and sent again before the next commit on its connection
// (the same date, concept and amount) is refused, not written twice.
void AnotarAsientoTransaccion(int Fichero, const QVariantList& Clave);
// Looks up, on the ledger's connection of Actual (made again when found
// gone), the entries whose state was left unknown and tells the user of
// each one settled. False while the connection cannot be made, or a
// guard holds a transaction on it.
bool ComprobarAsientosSinRespuesta(bool Actual);

// The file of this workstation where the company open keeps its entries
// whose state is unknown (empty: kept only while the program runs), set
// when the company is opened. Each such entry is written there before the
// user is told of it, and taken out once settled, so that a close or a
// crash loses none: the entries the file holds are looked up at once, on
// their connection when it answers, the user told of each one settled as
// the next posting would; the others wait for the next posting or the
// next opening. The entries of the company open before are dropped from
// the program (their own file keeps them). An entry still unknown, saved
// again (the same date, concept and amount) is held, not sent, until the
// first send is settled: one entry is never told both not written and
// written.
void AbrirAsientosSinRespuesta(const QString& Fichero);
// The entries still unknown ("de fecha 01/06/2015, concepto "Cobro" e
// importe 121,00"), in the order they were told.
QStringList AsientosSinRespuesta();
// What the user is told on closing the company while entries are still
// unknown (which ones, told at the next opening); empty when none is.
QString AvisoAsientosSinRespuesta();

// A write that follows a record of file Fichero on another database (the
// web outbox). While a posting guard holds a transaction on that file's
// connection, it is kept aside and run, in the order kept, once the
// outermost guard commits; a rollback drops it. With no guard on that
// connection it runs at once. A kept write that fails after the commit
// makes Confirmar raise ErrorBaseDatos (the posting itself stays written).
void TrasGrabacionAsiento(int Fichero, std::function<void()> Escritura);

// A file step of a save or a delete: a document, an attachment or a scan
// copied, moved or deleted. Hacer does it and answers whether it was done;
// Aviso is what the user is told when it was not.
struct TPasoFichero {
  std::function<bool()> Hacer;
  QString Aviso;
};

// The file steps of a record of file Fichero. While a posting guard holds
// a transaction on that file's connection, the step is staged and run, in
// the order staged, once the outermost guard has committed (after the
// writes kept by TrasGrabacionAsiento); a rollback, or a commit that
// fails, drops it, so a save that fails touches no file. With no guard on
// that connection it runs at once. A step that fails (false, or an error)
// is told with its Aviso once the steps of the commit have run, the others
// still run, and the saved record stays as it is.
void TrasGrabacionFichero(int Fichero, TPasoFichero Paso);

// The usual steps, on full paths of this platform. A copy replaces the
// target only once whole; a move copies and then removes the origin; a
// deletion of a file that is not there counts as done.
TPasoFichero PasoCopiarFichero(const QString& Origen, const QString& Destino, QString Aviso);
TPasoFichero PasoMoverFichero(const QString& Origen, const QString& Destino, QString Aviso);
TPasoFichero PasoBorrarFichero(const QString& Ruta, QString Aviso);

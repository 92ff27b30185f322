#pragma once
// Another workstation's update committed part of the way through a
// posting, for the tests that a lock or update conflict on a server runs
// the posting again whole (and, with the retry off, that the engine's
// refusal is shown).
//
// TConflictoEnProceso: a statement run once on the other workstation's own
// connection at the first update of the posting's progress window (after
// the posting's transaction has begun), so that the posting's later write
// of the same row is refused as a conflict with a concurrent update.
//
// TConflictoEnEscritura: for a posting with no progress window, a Firebird
// trigger on a table the posting writes: the first row that meets the
// condition runs the statement in a transaction of its own, committed at
// once as another workstation's would be; a later write of that row by the
// posting's transaction is refused the same way. Only once in all (a
// generator counts), so that the posting run again finds no other
// workstation at work.

#include <QString>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <thread>

class TConexionBD;

// Runs at every update of a progress window in the tests (null: none).
std::function<void()>& AccionActualizacionProceso();

class TConflictoEnProceso {
 public:
  TConflictoEnProceso(TConexionBD* OtroPuesto, QString Sentencia, QVariantList Valores = {});
  ~TConflictoEnProceso();
  TConflictoEnProceso(const TConflictoEnProceso&) = delete;
  TConflictoEnProceso& operator=(const TConflictoEnProceso&) = delete;
  // How many times the statement has run (0 or 1).
  int Veces() const { return veces; }

 private:
  int veces = 0;
};

class TConflictoEnEscritura {
 public:
  // Tabla: the trigger's table; Condicion on NEW ("NEW.LIN = 1"); Sentencia
  // in PSQL, without its final semicolon.
  TConflictoEnEscritura(TConexionBD* Conexion, const QString& Tabla, const char* Accion, const QString& Condicion,
                        const QString& Sentencia);
  ~TConflictoEnEscritura();
  TConflictoEnEscritura(const TConflictoEnEscritura&) = delete;
  TConflictoEnEscritura& operator=(const TConflictoEnEscritura&) = delete;
  // How many times the statement has run (0 or 1).
  int Veces() const;

 private:
  TConexionBD* conexion;
};

// Another workstation's change of a row the posting holds (the period's,
// which a posting holds from its first new number): at the first update of
// the posting's progress window, the statement runs on a connection of its
// own to the Firebird file, in a thread of its own, so that it waits for
// the posting to end as another workstation would. Esperar() waits for it;
// Error() is the engine's refusal of it (empty when it went in).
class TCambioQueEspera {
 public:
  // Vigia: a connection of the test's (not the posting's) on which the
  // first update waits until the statement is under way on the server,
  // so that the posting goes on only once the other is waiting for it.
  TCambioQueEspera(QString Fichero, QString Sentencia, TConexionBD* Vigia);
  ~TCambioQueEspera();
  TCambioQueEspera(const TCambioQueEspera&) = delete;
  TCambioQueEspera& operator=(const TCambioQueEspera&) = delete;
  void Esperar();
  int Veces() const { return veces; }
  QString Error() const { return error; }

 private:
  std::thread hilo;
  std::atomic<bool> terminado = false;
  int veces = 0;
  QString error;
};

#pragma once
// Firebird set-up: the embedded engine's environment and the creation of
// a database file, which QtSql cannot do.

#include <QString>
#include <csignal>

// Gives the embedded engine a lock folder of this user's own (FIREBIRD_LOCK,
// unless already set), so that it runs with no server and no shared state.
// Must run before the first Firebird connection; later calls do nothing.
void PrepararFirebirdEmbebido();

// Creates the database file (or server:path) with the UTF8 character set
// and forced writes. Raises EDatabaseError with the engine's text.
void CrearBaseDatosFirebird(const QString& baseDatos, const QString& usuario = QStringLiteral("SYSDBA"),
                            const QString& clave = QString());

// The CREATE DATABASE statement, literals quoted.
QString SentenciaCrearBaseDatosFirebird(const QString& baseDatos, const QString& usuario,
                                        const QString& clave);

// The embedded engine takes the termination signals (SIGINT, SIGTERM) at
// the process's first attachment: on such a signal it ends every attachment
// and lets the process go on, each later statement failing with "invalid
// database handle" and each later attachment with "connection shutdown".
// An object of this class around an attachment or a creation puts back, as
// it goes, the handling of both signals the process had when it was made,
// so that a termination request ends the program as it would without the
// engine (forced writes keep every committed transaction on disk).
class TSenalesTerminacion {
 public:
  TSenalesTerminacion();
  ~TSenalesTerminacion();
  TSenalesTerminacion(const TSenalesTerminacion&) = delete;
  TSenalesTerminacion& operator=(const TSenalesTerminacion&) = delete;

 private:
  struct sigaction previas[2];
};

#pragma once
// A Firebird server of the test's own on 127.0.0.1, for the tests of
// several workstations on one company (the embedded engine serves one
// process). It runs the machine's server binary as a process of its own
// with a temporary folder as its root: its configuration, its security
// database with a SYSDBA password made for the run, its lock and
// temporary files, listening on a free port. No system service is used.
// The server is stopped when the object goes (killed if it does not end).

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TServidorFirebirdPrueba {
 public:
  TServidorFirebirdPrueba();
  ~TServidorFirebirdPrueba();
  TServidorFirebirdPrueba(const TServidorFirebirdPrueba&) = delete;
  TServidorFirebirdPrueba& operator=(const TServidorFirebirdPrueba&) = delete;

  // False when the server could not be started; Error() says why.
  bool EnMarcha() const { return enMarcha; }
  QString Error() const { return error; }

  quint16 Puerto() const { return puerto; }
  QString Usuario() const { return QStringLiteral("SYSDBA"); }
  QString Clave() const { return clave; }
  // The connection string of a database file through this server.
  QString Direccion(const QString& Fichero) const;

  // Turns off the forced writes of a database file, on the embedded engine
  // before the file is served: a test whose subject is the turns of many
  // workstations then measures their turns and not a disk sync on every
  // commit. Empty when done, otherwise why not.
  static QString SinEscrituraForzada(const QString& Fichero);

  // Stops the server, as one that goes away while workstations use it:
  // asked to end, and killed when it has not ended within a while. False,
  // with Error(), when it did not end at all.
  bool Parar();
  // Kills the server at once, as one whose machine fails: it tells its
  // clients nothing. False, with Error(), when it did not end.
  bool Matar();
  // Starts the server stopped or killed again, on the same port, with the
  // same password: true once it accepts connections, within a bounded
  // wait (Error() says why not).
  bool Reanudar();

 private:
  bool Preparar();
  bool EscribirConfiguracion(quint16 Puerto);
  // On Puerto, or on a free one when 0.
  bool Arrancar(quint16 Puerto = 0);
  bool Terminar(bool Matando);
  // The end of the server's output and of its log, for a failure's message.
  QString Registros() const;

  // The longest waits, milliseconds: for the server to accept connections
  // once started, to end once asked, and to end once killed.
  static constexpr int kEsperaArranque = 60000;
  static constexpr int kEsperaParada = 10000;
  static constexpr int kEsperaMuerte = 20000;

  QTemporaryDir carpeta;
  QProcess proceso;
  QString binario;
  QString error;
  QString clave;
  quint16 puerto = 0;
  bool enMarcha = false;
};

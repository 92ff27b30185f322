#pragma once
// A transaction on a connection that is rolled back unless it is
// committed: an error that leaves the scope undoes what the statements of
// the transaction did.

#include <QPointer>
#include <QString>

class TConexionBD;

class TTransaccionBD {
 public:
  // Begins a transaction on the connection when iniciar; Activa() says
  // whether one began (not on a missing connection, nor when the engine
  // refuses, which Error() then tells).
  explicit TTransaccionBD(TConexionBD* Conexion, bool Iniciar = true);
  ~TTransaccionBD();
  TTransaccionBD(const TTransaccionBD&) = delete;
  TTransaccionBD& operator=(const TTransaccionBD&) = delete;

  bool Activa() const { return activa; }
  // The engine's text of the last refusal (begin or commit), headed by
  // kTextoSinConexionBD when the connection is gone.
  QString Error() const { return error; }
  // Commits the transaction begun (nothing to do without one). A commit the
  // engine refuses is rolled back and gives false with Error().
  bool Confirmar();

 private:
  QString nombre;
  QPointer<TConexionBD> conexion;
  bool activa = false;
  QString error;
};

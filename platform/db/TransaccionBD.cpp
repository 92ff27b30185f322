#include "platform/db/TransaccionBD.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "platform/db/ConexionBD.h"

TTransaccionBD::TTransaccionBD(TConexionBD* Conexion, bool Iniciar) {
  if (!Conexion || !Iniciar) return;
  // A connection found gone before is made again for the transaction.
  Conexion->Recuperar();
  if (Conexion->Perdida() && !Conexion->Connected()) {
    error = TextoSinConexionBD(Conexion->MotivoCierre());
    return;
  }
  nombre = Conexion->NombreConexion();
  QSqlDatabase bd = QSqlDatabase::database(nombre, false);
  if (!bd.isValid()) return;
  activa = bd.transaction();
  if (!activa) {
    error = TextoErrorBD(bd.lastError());
    Conexion->AnotarError(bd.lastError().text());
    return;
  }
  // Its statements are never run again on a connection made meanwhile.
  conexion = Conexion;
  conexion->FijarTransaccionPropia(true);
}

TTransaccionBD::~TTransaccionBD() {
  if (!activa) return;
  if (conexion) conexion->FijarTransaccionPropia(false);
  QSqlDatabase::database(nombre, false).rollback();
}

bool TTransaccionBD::Confirmar() {
  if (!activa) return true;
  activa = false;
  if (conexion) conexion->FijarTransaccionPropia(false);
  QSqlDatabase bd = QSqlDatabase::database(nombre, false);
  if (bd.commit()) return true;
  error = TextoErrorBD(bd.lastError());
  if (conexion) conexion->AnotarError(bd.lastError().text());
  bd.rollback();
  return false;
}

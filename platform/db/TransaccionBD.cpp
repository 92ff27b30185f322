#include "platform/db/TransaccionBD.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "platform/db/ConexionBD.h"

TTransaccionBD::TTransaccionBD(TConexionBD* Conexion, bool Iniciar) {
  if (!Conexion || !Iniciar) return;
  nombre = Conexion->NombreConexion();
  QSqlDatabase bd = QSqlDatabase::database(nombre, false);
  if (!bd.isValid()) return;
  activa = bd.transaction();
  if (!activa) error = TextoErrorBD(bd.lastError());
}

TTransaccionBD::~TTransaccionBD() {
  if (activa) QSqlDatabase::database(nombre, false).rollback();
}

bool TTransaccionBD::Confirmar() {
  if (!activa) return true;
  activa = false;
  QSqlDatabase bd = QSqlDatabase::database(nombre, false);
  if (bd.commit()) return true;
  error = TextoErrorBD(bd.lastError());
  bd.rollback();
  return false;
}

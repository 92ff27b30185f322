#include "data/TransaccionAsiento.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <exception>

#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"

namespace {

struct TEstadoTransaccion {
  int Profundidad = 0;
  bool Fallida = false;
  // Writes on other databases waiting for the commit, in order.
  QList<std::function<void()>> Pendientes;
};

QHash<QString, TEstadoTransaccion>& Estados() {
  static QHash<QString, TEstadoTransaccion> estados;
  return estados;
}

// The connection that holds file Fichero.
TConexionBD* ConexionFichero(int Fichero) {
  TAccesoFichero acceso;
  if (!AccesoFichero(Fichero, acceso)) return nullptr;
  if (acceso.Conexion) return acceso.Conexion;
  if (acceso.Via == 1 && acceso.Tabla) {
    try {
      return acceso.Tabla->Conexion();
    } catch (const EDatabaseError&) {
      return nullptr;
    }
  }
  return nullptr;
}

// The connection that holds the entry headers of the ledger.
TConexionBD* ConexionLibro(bool Actual) { return ConexionFichero(Actual ? 6 : 8006); }

void Comenzar(TConexionBD* c) {
  if (c->Motor() == mbLocal) {
    c->Ejecutar(QStringLiteral("BEGIN IMMEDIATE"));
    return;
  }
  QSqlDatabase db = QSqlDatabase::database(c->NombreConexion(), false);
  if (!db.transaction()) throw ErrorBaseDatos(db.lastError().text());
}

// A commit that fails is rolled back before the error goes on, so the
// engine's transaction never stays open behind the next posting.
void Acabar(TConexionBD* c, bool Confirmando) {
  if (c->Motor() == mbLocal) {
    if (!Confirmando) {
      c->Ejecutar(QStringLiteral("ROLLBACK"));
      return;
    }
    try {
      c->Ejecutar(QStringLiteral("COMMIT"));
    } catch (...) {
      try {
        c->Ejecutar(QStringLiteral("ROLLBACK"));
      } catch (...) {
      }
      throw;
    }
    return;
  }
  QSqlDatabase db = QSqlDatabase::database(c->NombreConexion(), false);
  if (Confirmando ? db.commit() : db.rollback()) return;
  const QString error = db.lastError().text();
  if (Confirmando) db.rollback();
  throw ErrorBaseDatos(error);
}

}  // namespace

TransaccionAsiento::TransaccionAsiento(bool Actual) {
  TConexionBD* c = nullptr;
  try {
    c = ConexionLibro(Actual);
  } catch (const std::exception&) {
    c = nullptr;
  }
  Iniciar(c);
}

TransaccionAsiento::TransaccionAsiento(TFicheroTransaccion Fichero) {
  TConexionBD* c = nullptr;
  try {
    c = Fichero.Numero != 0 ? ConexionFichero(Fichero.Numero) : nullptr;
  } catch (const std::exception&) {
    c = nullptr;
  }
  Iniciar(c);
}

void TransaccionAsiento::Iniciar(TConexionBD* Conexion) {
  conexion = Conexion;
  if (!conexion || !conexion->Connected() || conexion->NombreConexion().isEmpty()) {
    conexion = nullptr;
    return;
  }
  nombre = conexion->NombreConexion();
  TEstadoTransaccion& e = Estados()[nombre];
  if (e.Profundidad == 0) {
    try {
      Comenzar(conexion);
    } catch (const EDatabaseError& err) {
      Estados().remove(nombre);
      throw ErrorBaseDatos(err.Mensaje);
    } catch (...) {
      Estados().remove(nombre);
      throw;
    }
    e = TEstadoTransaccion();
    principal = true;
  }
  ++Estados()[nombre].Profundidad;
  activa = true;
}

TransaccionAsiento::~TransaccionAsiento() {
  if (!activa) return;
  try {
    Terminar(false);
  } catch (...) {
    // A rollback that fails while unwinding leaves the engine to discard
    // the transaction when the connection closes.
  }
}

void TransaccionAsiento::Confirmar() {
  if (activa) Terminar(true);
}

void TransaccionAsiento::Deshacer() {
  if (activa) Terminar(false);
}

void TransaccionAsiento::Terminar(bool Confirmando) {
  activa = false;
  auto it = Estados().find(nombre);
  if (it == Estados().end()) return;
  if (!Confirmando) it->Fallida = true;
  if (--it->Profundidad > 0) return;
  const bool fallida = it->Fallida;
  const QList<std::function<void()>> pendientes = it->Pendientes;
  Estados().erase(it);
  if (!conexion->Connected()) return;
  try {
    Acabar(conexion, !fallida);
  } catch (const EDatabaseError& err) {
    throw ErrorBaseDatos(err.Mensaje);
  }
  if (fallida) {
    if (Confirmando)
      throw ErrorBaseDatos(QStringLiteral("El asiento no se ha grabado: se ha deshecho toda la grabación"));
    return;
  }
  // Committed: the writes kept aside follow, every one tried.
  QString error;
  for (const std::function<void()>& escritura : pendientes) {
    try {
      escritura();
    } catch (const std::exception& e) {
      if (error.isEmpty()) error = QString::fromUtf8(e.what());
    }
  }
  if (!error.isEmpty()) throw ErrorBaseDatos(error);
}

bool HayTransaccionAsiento(bool Actual) {
  TConexionBD* c = nullptr;
  try {
    c = ConexionLibro(Actual);
  } catch (const std::exception&) {
    return false;
  }
  return c && Estados().value(c->NombreConexion()).Profundidad > 0;
}

void TrasGrabacionAsiento(int Fichero, std::function<void()> Escritura) {
  // Outside every guard the file is not even looked up.
  if (!Estados().isEmpty()) {
    TConexionBD* c = nullptr;
    try {
      c = ConexionFichero(Fichero);
    } catch (const std::exception&) {
      c = nullptr;
    }
    if (c) {
      auto it = Estados().find(c->NombreConexion());
      if (it != Estados().end() && it->Profundidad > 0) {
        it->Pendientes.append(std::move(Escritura));
        return;
      }
    }
  }
  Escritura();
}

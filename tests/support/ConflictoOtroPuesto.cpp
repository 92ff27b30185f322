#include "support/ConflictoOtroPuesto.h"

#include "platform/db/ConexionBD.h"

#include <QElapsedTimer>
#include <QThread>

std::function<void()>& AccionActualizacionProceso() {
  static std::function<void()> accion;
  return accion;
}

TConflictoEnProceso::TConflictoEnProceso(TConexionBD* OtroPuesto, QString Sentencia, QVariantList Valores) {
  AccionActualizacionProceso() = [this, OtroPuesto, Sentencia, Valores] {
    if (veces > 0) return;
    ++veces;
    OtroPuesto->Ejecutar(Sentencia, Valores);
  };
}

TConflictoEnProceso::~TConflictoEnProceso() { AccionActualizacionProceso() = nullptr; }

TCambioQueEspera::TCambioQueEspera(QString Fichero, QString Sentencia, TConexionBD* Vigia) {
  AccionActualizacionProceso() = [this, Fichero, Sentencia, Vigia] {
    if (veces > 0) return;
    ++veces;
    hilo = std::thread([this, Fichero, Sentencia] {
      try {
        TIBDatabase otro;
        otro.setDatabaseName(Fichero);
        otro.Open();
        otro.Ejecutar(Sentencia);
        otro.Close();
      } catch (const EDatabaseError& e) {
        error = e.Mensaje;
      }
      terminado = true;
    });
    // Under way: the server lists the statement as running (it waits for
    // the posting's hold), or it has already ended.
    QElapsedTimer reloj;
    reloj.start();
    while (!terminado && reloj.elapsed() < 30000) {
      const TResultadoSQL r = Vigia->Ejecutar(
          QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$SQL_TEXT = ?"), {Sentencia});
      if (!r.Filas.isEmpty() && r.Filas.at(0).value(0).toInt() > 0) break;
      QThread::yieldCurrentThread();
    }
  };
}

TCambioQueEspera::~TCambioQueEspera() {
  AccionActualizacionProceso() = nullptr;
  Esperar();
}

void TCambioQueEspera::Esperar() {
  if (hilo.joinable()) hilo.join();
}

TConflictoEnEscritura::TConflictoEnEscritura(TConexionBD* Conexion, const QString& Tabla, const char* Accion,
                                             const QString& Condicion, const QString& Sentencia)
    : conexion(Conexion) {
  conexion->Ejecutar(QStringLiteral("CREATE SEQUENCE CONFLICTO_OTRO_PUESTO"));
  conexion->Ejecutar(QStringLiteral("CREATE TRIGGER CONFLICTO_OTRO_PUESTO FOR \"%1\" AFTER %2 AS BEGIN "
                                    "IF (%3) THEN IF (GEN_ID(CONFLICTO_OTRO_PUESTO, 1) = 1) THEN "
                                    "IN AUTONOMOUS TRANSACTION DO %4; END")
                         .arg(Tabla, QString::fromLatin1(Accion), Condicion, Sentencia));
}

TConflictoEnEscritura::~TConflictoEnEscritura() {
  conexion->Ejecutar(QStringLiteral("DROP TRIGGER CONFLICTO_OTRO_PUESTO"));
  conexion->Ejecutar(QStringLiteral("DROP SEQUENCE CONFLICTO_OTRO_PUESTO"));
}

int TConflictoEnEscritura::Veces() const {
  const int n = conexion->Ejecutar(QStringLiteral("SELECT GEN_ID(CONFLICTO_OTRO_PUESTO, 0) FROM RDB$DATABASE"))
                    .Filas.value(0)
                    .value(0)
                    .toInt();
  return qMin(n, 1);
}

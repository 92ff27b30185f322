#pragma once
// A trigger that makes the engine refuse a write half-way, for the tests
// that check that a refused posting leaves every file as it was: an INSERT
// or UPDATE on a table where a condition on the new row holds is aborted,
// on the local engine and on Firebird.

#include <QString>

#include "platform/db/ConexionBD.h"

// Creates trigger FALLO<Nombre><Accion> on Tabla; Condicion is written on
// NEW ("NEW.LIN = 3"). On Firebird the exception RECHAZO is created the
// first time (ExcepcionCreada tells and keeps it).
inline void RechazarEscrituraTabla(TConexionBD* Conexion, const QString& Tabla, const QString& Nombre,
                                   const char* Accion, const QString& Condicion, bool& ExcepcionCreada) {
  const QString accion = QString::fromLatin1(Accion);
  if (Conexion->Motor() == mbLocal) {
    Conexion->Ejecutar(QStringLiteral("CREATE TRIGGER FALLO%1%2 BEFORE %2 ON \"%3\" WHEN %4 BEGIN "
                                      "SELECT RAISE(ABORT, 'fallo'); END")
                           .arg(Nombre, accion, Tabla, Condicion));
  } else {
    if (!ExcepcionCreada) Conexion->Ejecutar(QStringLiteral("CREATE EXCEPTION RECHAZO 'rechazado'"));
    ExcepcionCreada = true;
    Conexion->Ejecutar(QStringLiteral("CREATE TRIGGER FALLO%1%2 FOR %3 BEFORE %2 AS BEGIN IF (%4) THEN "
                                      "EXCEPTION RECHAZO; END")
                           .arg(Nombre, accion, Tabla, Condicion));
  }
}

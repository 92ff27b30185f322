#pragma once
// A trigger that makes the engine refuse a write half-way, for the tests
// that check that a refused posting leaves every file as it was: an INSERT
// or UPDATE on a table where a condition on the new row holds is aborted,
// on the local engine and on Firebird.

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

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

// The message of a write the trigger refused: the file's line, then the
// engine's reason ("fallo" on the local engine, "rechazado" on Firebird).
inline void ComprobarRechazoConMotivo(const QString& Mensaje, int Fichero, bool Local) {
  const QStringList lineas = Mensaje.split(QLatin1Char('\n'));
  ASSERT_EQ(lineas.size(), 2) << Mensaje.toStdString();
  EXPECT_EQ(lineas[0], QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(Fichero));
  EXPECT_TRUE(lineas[1].contains(QLatin1String(Local ? "fallo" : "rechazado"))) << Mensaje.toStdString();
}

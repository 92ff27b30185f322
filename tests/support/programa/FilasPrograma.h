#pragma once
// A row written through the program's own record routines, its key columns
// taken from the shipped catalogue: how the whole-program tests put their
// fixture rows into the company the program opened.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <gtest/gtest.h>

#include "data/InsertarRegistros.h"
#include "support/TablasCatalogo.h"

inline void InsertarEnPrograma(int Fichero, const QVariantMap& Fila) {
  QStringList clave, campos;
  QVariantList valores;
  for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(Fichero)) {
    if (!Fila.contains(c.Campo)) continue;
    if (c.Clave) {
      clave << Fila.value(c.Campo).toString();
    } else {
      campos << c.Campo;
      valores << Fila.value(c.Campo);
    }
  }
  EXPECT_TRUE(InsertarRegistroConCampos(Fichero, clave, campos, valores)) << "fichero " << Fichero;
}

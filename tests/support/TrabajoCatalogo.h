#pragma once
// A working database for a company's tests: the working tables named made
// as the shipped field catalogue declares them, and the catalogue of the
// company's files named kept, so that the record routines find both.

#include <QList>
#include <memory>

#include "support/RegistrosPrueba.h"
#include "support/TablasCatalogo.h"

inline std::unique_ptr<registros_prueba::TTemporalesPrueba> BaseTrabajoCatalogo(TAplicacion& App,
                                                                                const QList<int>& Trabajo,
                                                                                const QList<int>& Empresa) {
  auto t = std::make_unique<registros_prueba::TTemporalesPrueba>(App);
  for (int fichero : Trabajo) {
    const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(fichero);
    EXPECT_FALSE(columnas.isEmpty()) << fichero;
    QStringList definicion, claves;
    int orden = 0;
    for (const TColumnaCatalogo& c : columnas) {
      definicion << c.Campo + (c.Tipo == 1 ? QStringLiteral(" VARCHAR(%1)").arg(c.Longitud)
                                           : (c.Tipo == 2 || c.Tipo == 4 ? QStringLiteral(" INTEGER")
                                                                         : QStringLiteral(" DOUBLE")));
      if (c.Clave) claves << c.Campo;
      t->Catalogo(fichero, ++orden, c.Campo, c.Tipo, c.Longitud, c.Clave ? QStringLiteral("*") : QString());
    }
    t->Sql(QStringLiteral("CREATE TABLE %1%2 (%3, PRIMARY KEY (%4))")
               .arg(App.BDatos)
               .arg(fichero, 3, 10, QLatin1Char('0'))
               .arg(definicion.join(", "), claves.join(", ")));
    App.FicherosTemporalesSqlIte << fichero;
  }
  for (int f : Empresa) {
    int n = 0;
    for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(f)) {
      ++n;
      if (f == 6 && n == 1) continue;  // the working database's own catalogue holds it
      t->Catalogo(f, n, c.Campo, c.Tipo, c.Longitud, c.Clave ? QStringLiteral("*") : QString());
    }
  }
  return t;
}

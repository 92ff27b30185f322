#pragma once
// Tables of a test company made from the shipped field catalogue, so that
// the tests read and write the columns, kinds and widths the program ships.

#include <gtest/gtest.h>

#include <QMap>
#include <memory>

#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "support/AplicacionPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/RaizTemporal.h"

namespace tablas_catalogo {

// The columns of the shipped field catalogue of a file.
inline QList<TColumnaCatalogo> ColumnasInstaladas(int Fichero) {
  static const QMap<int, QList<TColumnaCatalogo>> catalogo = [] {
    QMap<int, QList<TColumnaCatalogo>> m;
    TRaizTemporal raiz;
    raiz.CopiarInstalacion();
    TAplicacion a;
    SituarEnRaiz(a, raiz);
    std::unique_ptr<TClientDataSet> ficheros(a.CrearTemporalFicheros(QStringLiteral("DUVURO"), true));
    std::unique_ptr<TClientDataSet> campos(a.CrearTemporalCampos(QStringLiteral("DUVURO"), 0));
    for (ficheros->First(); !ficheros->Eof(); ficheros->Next()) {
      const int n = ficheros->FieldByName(QStringLiteral("COD"))->AsInteger();
      m[n] = ColumnasCatalogo(campos.get(), n);
    }
    return m;
  }();
  return catalogo.value(Fichero);
}

// Creates the company tables of those files on the test database.
inline void CrearTablas(const TBaseDatosPrueba& bd, const QString& Empresa, const QList<int>& Ficheros) {
  for (int f : Ficheros) {
    const QList<TColumnaCatalogo> columnas = ColumnasInstaladas(f);
    ASSERT_FALSE(columnas.isEmpty()) << "fichero " << f << " sin catálogo";
    const QString tabla = Empresa + QStringLiteral("%1").arg(f, 3, 10, QLatin1Char('0'));
    for (const QString& s : SentenciasCrearTablaFichero(bd.Motor(), tabla, columnas, false))
      bd.Conexion()->Ejecutar(s);
  }
}

}  // namespace tablas_catalogo

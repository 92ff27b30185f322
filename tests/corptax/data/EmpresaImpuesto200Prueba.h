#pragma once
// A company for the engine tests of the corporate-tax return that read the
// company's files: company EMP1 on the engine of the test's parameter with
// the given files made from the shipped field catalogue, the 2013 box
// store, its screen state (period "2013" of fiscal year 2013, euros) and
// the context the steps work on.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"
#include "Impuesto200Prueba.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"

namespace impuesto200_prueba {

class TEmpresaImpuesto200 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  explicit TEmpresaImpuesto200(QList<int> Ficheros) : ficheros(std::move(Ficheros)) {}
  void SetUp() override {
    ParametrosActual().Reiniciar();
    for (int f : ficheros) tablas_catalogo::ColumnasInstaladas(f);
    m = std::make_unique<TEmpresaPantalla>(GetParam());
    m->App().Moneda = MoEuros;
    for (int f : ficheros)
      for (const QString& s : SentenciasCrearTablaFichero(m->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        m->Conexion()->Ejecutar(s);
    k = std::make_unique<TCasillasImpuesto>(DisenoInstalado(2013));
    c = std::make_unique<TContextoImpuesto200>(TContextoImpuesto200{*k, e, {}});
    e.Ejercicio = 2013;
    e.Periodo = QStringLiteral("2013");
  }
  void TearDown() override {
    c.reset();
    k.reset();
    m.reset();
    ParametrosActual().Reiniciar();
  }
  // A box's text.
  std::string T(const char* Nombre) const { return k->Texto(QString::fromLatin1(Nombre)).toStdString(); }
  // The connection the program's routines run on, whose statements the
  // speed tests count.
  TConexionBD* ConexionPrograma() const {
    return GetParam() == mbFirebird ? static_cast<TConexionBD*>(m->App().BasedeDatosIB)
                                    : m->App().BasedeDatos->Conexion();
  }

  QList<int> ficheros;
  std::unique_ptr<TEmpresaPantalla> m;
  std::unique_ptr<TCasillasImpuesto> k;
  TEstadoImpuesto200 e;
  std::unique_ptr<TContextoImpuesto200> c;
};

}  // namespace impuesto200_prueba

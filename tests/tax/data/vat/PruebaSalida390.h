#pragma once
// The fixture of the tests of the Modelo 390 agency files from 2012, on
// each engine: a company in euros with the tables of some files, the
// agency's addresses in SERVICIOS.VZK, the clock on the day given, a
// company filing as a trading company into a temporary folder, and the
// report the outputs are written through.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"

namespace salida390_prueba {

class FSalida390 : public testing::TestWithParam<TMotorBD> {
 protected:
  // Hoy: the day of the test's clock (at 10:00); Ficheros: the company's
  // files made; Nombre and Poblacion: the company's name and town.
  FSalida390(QDate Hoy, QList<int> Ficheros, QString Nombre, QString Poblacion)
      : hoy_(Hoy), ficheros_(std::move(Ficheros)), nombre_(std::move(Nombre)), poblacion_(std::move(Poblacion)) {}

  void SetUp() override {
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    FijarReloj(QDateTime(hoy_, QTime(10, 0)));
    for (int f : ficheros_) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    SituarEnRaiz(e->App(), raiz);
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEAT390=https://p390.prueba"),
                                                    QStringLiteral("AEATSERVICIOS=https://servicios.prueba")});
    e->App().Moneda = MoEuros;
    e->App().BDatos = QStringLiteral("EMP1");
    for (int f : ficheros_)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = nombre_;
    p.EsSociedad = true;
    p.TipoEmpresa = 1;
    p.Poblacion = poblacion_;
    p.Telefono = QStringLiteral("915551234");
    p.RutaFicherosAEAT = carpeta.path();
    informe = std::make_unique<TInforme>();
  }
  void TearDown() override {
    informe.reset();
    e.reset();
    FijarReloj(MomentoPrueba());
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
  }

  QTemporaryDir carpeta;
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TInforme> informe;

 private:
  QDate hoy_;
  QList<int> ficheros_;
  QString nombre_, poblacion_;
};

}  // namespace salida390_prueba

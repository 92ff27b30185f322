#pragma once
// The company of the 2014 statement screens' tests (local engine): the
// worked example of 2013 and 2014 closed with the definitions of its kinds,
// an open exercise "2015" after it, the shipped packs under a root of the
// test's own; the screen under test is opened by Abrir. And a
// corporate-tax return that counts what a statement asks of it.

#include "EstadoPaginasPrueba.h"
#include "recordbar/Barra.h"
#include "statements/EstadoPaginas.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/EjemploEstados2014.h"

#include <QToolButton>

namespace estados_2014 {

using estado_paginas::C;

// A corporate-tax return that counts what the statement asks of it.
struct TImpuestoFalso : IRecargaImpuestoSociedades {
  int Lecturas = 0;
  bool Recalculo = false;
  bool Modificado = false;
  void LeerImpuesto(bool Recalcular) override {
    ++Lecturas;
    Recalculo = Recalcular;
  }
  void setModeloModificado(bool m) override { Modificado = m; }
};

class Estados2014Pantalla : public ::testing::Test {
 public:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    TParametrosActual& p = ParametrosActual();
    p.DigitosPlan = 8;
    p.DigitosAuxiliar = 4;
    p.PeriodoDefecto = QStringLiteral("2014");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CIF = QStringLiteral("B12345674");
    e->Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    QString error;
    ASSERT_TRUE(PrepararEjemplo2014(e->App(), error)) << error.toStdString();
    EscribirDefinicionesEjemplo(DefinicionesEjemplo2014());
    // An open exercise after it.
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "Ejercicio 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"CER", ""},
                     {"MES", ""}, {"MON", 2}, {"ANT", "2014"}});
    InicializarPeriodosLeidos();
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().IPDescargas.clear();
    e->App().RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP")) + QStringLiteral("/");
    e->App().PDFReader = false;
    Mensajes().Limpiar();
  }
  void TearDown() override {
    RegistrarRecargaImpuesto(2013, nullptr);
    p.reset();
    e.reset();
    Reiniciar();
  }
  static void Reiniciar() {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
  }
  template <class TPantalla>
  TPantalla* Abrir() {
    auto* f = new TPantalla();
    p.reset(f);
    EXPECT_TRUE(MostrarActiva(f));
    return f;
  }
  bool Activo(int Funcion) const {
    const QToolButton* b = p->Barra1->Icono(Funcion);
    return b && b->isEnabled();
  }
  QStringList Filas410(const QString& Periodo, int Documento) {
    QStringList r;
    for (const QVariantList& f :
         e->Conexion()
             ->Ejecutar(QStringLiteral("SELECT CAS,IMP,TEX FROM \"EMP1410\" WHERE EJE=? AND DOC=? ORDER BY CAS"),
                        {Periodo, Documento})
             .Filas)
      r << QStringLiteral("%1=%2%3").arg(f[0].toInt()).arg(C(f[1].toDouble())).arg(f[2].toString().trimmed());
    return r;
  }

  const QList<int> kFicheros = {1, 2, 3, 4, 5, 6, 7, 9, 16, 19, 20, 21, 22, 23, 24, 25, 27, 49, 140, 404, 410,
                                411, 412, 413, 415, 449};
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TFEstadoPaginas> p;
};

}  // namespace estados_2014

#pragma once
// The company of the normal cooperative statement screens' tests (local
// engine): the worked example of 2013 and 2014 posted and closed, the
// definitions of the cooperative kinds on its accounts, an open exercise
// "2015" after it, the shipped forms under a root of the test's own and
// the PDF viewer recorded.

#include <gtest/gtest.h>

#include <QToolButton>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesFastReport.h"
#include "app/VisorPDF.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "statements/EstadoCooperativa.h"
#include "support/AplicacionPrueba.h"
#include "support/EjemploCooperativaNormal.h"
#include "support/EjemploEstados2014.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

namespace cooperativa_normal {

inline qint64 C(double v) { return std::llround(v * 100); }

class CooperativaNormal : public ::testing::Test {
 protected:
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
    p.Nombre = QStringLiteral("Cooperativa Agrícola San Isidro de la Vega");
    p.CIF = QStringLiteral("F12345674");
    e->Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    QString error;
    ASSERT_TRUE(PrepararEjemplo2014(e->App(), error)) << error.toStdString();
    EscribirDefinicionesEjemplo(DefinicionesCooperativaNormal());
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "Ejercicio 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"CER", ""},
                     {"MES", ""}, {"MON", 2}, {"ANT", "2014"}});
    InicializarPeriodosLeidos();
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().IPDescargas.clear();
    e->App().RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP")) + QStringLiteral("/");
    e->App().PDFReader = false;
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    Mensajes().Limpiar();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesFastReport();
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
  // The rows of a document as "CAS=cents" or "CAS=text", by CAS.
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
  // The texts drawn on a prepared page (1 on).
  static QStringList TextosImpresos(int Pagina) {
    const QList<TPaginaMaquetada>& d = DocumentoPreparadoFastReport();
    return Pagina >= 1 && Pagina <= d.size() ? d.at(Pagina - 1).Textos() : QStringList();
  }

  const QList<int> kFicheros = {1, 2, 3, 4, 5, 6, 7, 9, 16, 19, 20, 21, 22, 23, 24, 25, 27, 49, 140, 404, 410,
                                411, 412, 413, 415, 449};
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TFEstadoCooperativa> p;
  QList<TDatosVisorPDF> visor;
};

}  // namespace cooperativa_normal

#pragma once
// The fixture of the budget and analytic screens: the tiny ledger on the
// local engine with the budget file (450), the analytic lines (25) and
// distribution tables (26, 44), all empty, and the analytic groups and subgroups (443,
// 447: "A01" Taller with subgroups 1 and 2, "A02" Tienda), the company's
// analytic accounting on or off as the test says, every preview kept; the
// screen is made and shown by Abrir once the test has set its data.

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/PantallaLibroPrueba.h"

template <class TPantalla>
class TPresupuestoPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    for (int f : {25, 26, 44, 443, 447, 450}) tablas_catalogo::ColumnasInstaladas(f);
    ReiniciarEstadoLibro();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    for (int f : {25, 26, 44, 443, 447, 450})
      for (const QString& s :
           SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f), tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    e->Insertar(443, {{"COD", "A01"}, {"NOM", "Taller"}});
    e->Insertar(443, {{"COD", "A02"}, {"NOM", "Tienda"}});
    e->Insertar(447, {{"GRU", "A01"}, {"SUB", 1}, {"NOM", "Chapa"}});
    e->Insertar(447, {{"GRU", "A01"}, {"SUB", 2}, {"NOM", "Pintura"}});
    EstablecerPreviewListado([this](const TDatosReport& d) { previews << d; });
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    p.reset();
    e.reset();
    ReiniciarEstadoLibro();
  }
  void Abrir() {
    p = std::make_unique<TPantalla>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // A budget line with the same amount in every month and a total.
  void Linea(const char* eje, const char* gru, int sub, const char* cta, double mes, double tot,
             const char* analit = "") {
    QVariantMap f{{"EJE", eje}, {"GRU", gru}, {"SUB", sub}, {"CTA", cta}, {"NOM", ""}, {"TOT", tot}, {"ANALIT", analit}};
    for (int j = 1; j <= 12; ++j) f.insert(QStringLiteral("MES%1").arg(j), mes);
    e->Insertar(450, f);
  }
  // The lines of file 450 as "EJE/GRU/SUB/CTA NOM months-in-cents total-in-cents ANALIT".
  QStringList Lineas() {
    QStringList r;
    for (const QVariantList& f :
         e->Conexion()
             ->Ejecutar(QStringLiteral("SELECT EJE,GRU,SUB,CTA,NOM,MES1,MES12,TOT,ANALIT FROM \"%1\" ORDER BY EJE,GRU,SUB,CTA")
                            .arg(TEmpresaPantalla::Tabla(450)))
             .Filas)
      r << QStringLiteral("%1/%2/%3/%4 %5 %6 %7 %8 %9")
               .arg(f[0].toString().trimmed(), f[1].toString().trimmed())
               .arg(f[2].toLongLong())
               .arg(f[3].toString().trimmed(), f[4].toString().trimmed())
               .arg(std::llround(f[5].toDouble() * 100))
               .arg(std::llround(f[6].toDouble() * 100))
               .arg(std::llround(f[7].toDouble() * 100))
               .arg(f[8].toString().trimmed());
    return r;
  }
  QStringList Textos() const {
    QStringList r;
    if (previews.isEmpty()) return r;
    for (const TPaginaBandas& pagina : previews.last().Paginas) r << pagina.Textos();
    return r;
  }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantalla> p;
  QList<TDatosReport> previews;
};

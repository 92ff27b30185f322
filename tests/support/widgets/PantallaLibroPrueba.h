#pragma once
// The fixture of a book's selection screen: the tiny ledger on the local
// engine, euros, a 1920 x 1080 desktop, the screen shown and active, and
// every listing it previews kept in order.

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "listings/data/SalidasListado.h"
#include "platform/report/MotorBandas.h"
#include "support/EmpresaPantalla.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

inline void ReiniciarEstadoLibro() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

template <class TPantalla>
class TPantallaLibroPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    ReiniciarEstadoLibro();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    EstablecerPreviewListado([this](const TDatosReport& d) { previews << d; });
    p = std::make_unique<TPantalla>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    p.reset();
    e.reset();
    ReiniciarEstadoLibro();
  }
  // Every text of the last preview, page after page.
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

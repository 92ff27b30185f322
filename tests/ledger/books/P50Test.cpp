// The monthly balances screen on the tiny ledger: the defaults of its
// first activation and the title of each layout, the entry set hidden
// without access to it, the running balances and the months previewed
// with the column totals, and the yearly comparison titled with the
// period codes from the right.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "ledger/books/P50.h"
#include "listings/data/DisenoListado.h"
#include "listings/data/Informe.h"
#include "recordbar/EntradaConsulta.h"
#include "support/MensajesGuionados.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/PantallaLibroPrueba.h"

namespace {

class F50Saldos : public TPantallaLibroPrueba<TF50> {
 protected:
  void SetUp() override {
    tablas_catalogo::ColumnasInstaladas(41);
    TPantallaLibroPrueba<TF50>::SetUp();
    // Working file 41 as the catalogue declares it, beside the ledger's
    // files.
    trabajo = BaseTrabajoCatalogo(e->App(), {41}, FicherosLibroMinimo());
    e->App().AbrirFicheroTemporal(41);
    Mensajes().Limpiar();
  }
  void TearDown() override {
    TPantallaLibroPrueba<TF50>::TearDown();
    trabajo.reset();
  }
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
};

TEST_F(F50Saldos, LaPrimeraActivacionProponeElPeriodoYElTitulo) {
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_EQ(p->Nivel->Valor().toInt(), 3);
  EXPECT_EQ(p->Tipo->Valor().toInt(), 1);
  EXPECT_EQ(p->Doble->Valor().toInt(), 1);
  EXPECT_EQ(p->NAnos, 1);
  EXPECT_EQ(p->FechaInicial, 20150101);
  EXPECT_EQ(p->FechaFinal, 20151231);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Resumen de saldos acumulados mensuales. Ejercicio 2015");
  for (int tipo : {2, 3}) {
    p->Tipo->setValor(tipo);
    p->TipoSalidaconCambio();
  }
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Resumen comparativo anual");
  p->Tipo->setValor(2);
  p->TipoSalidaconCambio();
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Resumen de importes por periodo. Ejercicio 2015");
  // An unknown period leaves no slot: a run lists an empty table.
  p->Periodo->setValor(QStringLiteral("1999"));
  p->PeriodoSalidaconCambio();
  EXPECT_EQ(p->NAnos, 0);
  EXPECT_EQ(p->Informe1->Fichero, 41);
  EXPECT_TRUE(p->Informe1->Horizontal);
  EXPECT_FALSE(p->Informe2->Horizontal);
}

TEST_F(F50Saldos, SinAccesoALaContabilidadDNoSeOfreceElConjunto) {
  // The field hidden: the listing date moves 90 to the right and the
  // title's box grows by 90.
  auto abrir = [](bool Acceso) {
    ParametrosActual().AccesoaB = Acceso;
    auto f = std::make_unique<TF50>();
    EXPECT_TRUE(MostrarActiva(f.get()));
    return f;
  };
  const auto con = abrir(true);
  const auto sin = abrir(false);
  EXPECT_FALSE(con->Doble->isHidden());
  EXPECT_TRUE(sin->Doble->isHidden());
  EXPECT_EQ(sin->FechaListado->x(), con->FechaListado->x() + 90);
  EXPECT_EQ(sin->TituloListado->EdicionWidth(), con->TituloListado->EdicionWidth() + 90);
  EXPECT_EQ(sin->Doble->Valor().toInt(), 1);
}

TEST_F(F50Saldos, SaldosAcumuladosConSusTotales) {
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('|').toStdString();
  const QStringList t = Textos();
  const QString todo = t.join('|');
  for (const char* s : {"570", "Caja, euros", "1.000,00", "1.071,00", "Apertura", "Diciembre", "430", "50,00"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s)) || todo.contains(QString::fromUtf8(s))) << s << " in "
                                                                                          << todo.toStdString();
  EXPECT_FALSE(t.contains("129"));
  EXPECT_FALSE(todo.contains("Regularización"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

TEST_F(F50Saldos, MovimientosDelMesYComparativa) {
  p->Tipo->setValor(2);
  p->TipoSalidaconCambio();
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  QStringList t = Textos();
  EXPECT_TRUE(t.contains("-71,00")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("-100,00"));
  EXPECT_FALSE(t.contains("1.071,00"));
  // One slot: PER1 titled with the period, the columns to its left not.
  p->Tipo->setValor(3);
  p->TipoSalidaconCambio();
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  t = Textos();
  EXPECT_TRUE(t.contains("2015")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("1.071,00"));
  EXPECT_EQ(ValorMarca(p->Informe2->DisenoListado.at(6), 5), "2015");
  EXPECT_EQ(ValorMarca(p->Informe2->DisenoListado.at(6), 4), "PER1");
  EXPECT_EQ(ValorMarca(p->Informe2->DisenoListado.at(5), 5), "");
}

TEST_F(F50Saldos, OtrasFuncionesNoHacenNada) {
  p->Barra1Funcion(6);
  p->Barra1Funcion(0);
  EXPECT_TRUE(previews.isEmpty());
}

}  // namespace

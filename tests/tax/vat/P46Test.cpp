// The VAT and withholding types screen on the local engine: the rates in
// force on the day of the save kept in the record, the grids' "Desde" and
// "Hasta" texts, functions 1 and 2 on the page on show, independent codes
// per page, and the parameters' rate tables loaded again after a save.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/TiposIVA.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "tax/vat/P46.h"

namespace {

// The tests drive the form TF46 as a user would, typing a code and its periods and calling the
// bars' functions, then look at the result in up to three places: the row stored in table 428, the
// cells of the grid, and the rate lookups the rest of the program uses. Rows with TIP 1 are VAT
// types and rows with TIP 2 withholding types, so one COD can exist under both. The parameters,
// the scripted messages and the clock are shared by the whole process, so SetUp and TearDown both
// set them again. Rows that a grid must show at opening are inserted before Abrir.
class F46Tipos : public ::testing::Test {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
    // Every period in the tests is judged against this day: 20150715 lies after 20120901 and
    // 20150712, which puts those open periods in force, and after 20141231, which leaves that one
    // expired. Moving the date changes the expected rates.
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    tablas_catalogo::ColumnasInstaladas(428);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    // One table definition can give several statements, so they are run one by one on the
    // company's own connection.
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(428),
                                                        tablas_catalogo::ColumnasInstaladas(428), false))
      e->Conexion()->Ejecutar(s);
  }
  // The modified flags are lowered first so that the form closes with no edit pending. The form
  // then goes before the company whose table it reads. It can be null if a test failed before
  // opening it.
  void TearDown() override {
    if (f) {
      f->Barra1->setHayModificacion(false);
      f->Barra2->setHayModificacion(false);
    }
    f.reset();
    e.reset();
    FijarReloj(MomentoPrueba());
    ParametrosActual().Reiniciar();
    Mensajes().Limpiar();
  }
  void Abrir() {
    f = std::make_unique<TF46>();
    // A failed ASSERT inside a helper leaves only the helper; the calling test goes on to its next
    // line.
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Reads type Codigo on the bar's page.
  void Leer(bool Retencion, int Codigo) {
    // Leaving the key field is what looks the code up. Afterwards the bar's Insertar tells the two
    // outcomes apart: true for a code not stored yet, false for an existing record now on the
    // page.
    TEntrada* codigo = Retencion ? f->CodigoRetencion : f->CodigoIVA;
    codigo->setValor(Codigo);
    (Retencion ? f->Barra2 : f->Barra1)->SalidaCampoClave(2, codigo);
  }
  // The text the grid shows in a cell.
  static QString Celda(TTabla* t, int Fila, int Columna) {
    return t->model()->index(Fila, Columna).data().toString();
  }
  // Gives an empty map when the row is missing. Its values then read as 0 or "", so a check such
  // as HAS2 equal to 0 proves something only after isEmpty has been ruled out.
  QVariantMap Fila(int Tip, int Cod) {
    for (const QVariantMap& r : e->Filas(428, QStringLiteral("TIP,COD")))
      if (r.value("TIP").toInt() == Tip && r.value("COD").toInt() == Cod) return r;
    return {};
  }

  // Members are destroyed in reverse order, so the temporary root outlives the company and the
  // form.
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF46> f;
};

TEST_F(F46Tipos, GrabarGuardaElTipoVigenteYLasFacturasLoVenAlMomento) {
  Abrir();
  EXPECT_EQ(f->Cuaderno->currentIndex(), TF46::kPaginaIVA);
  Leer(false, 7);
  ASSERT_TRUE(f->Barra1->Insertar);
  f->NombreIVA->setValor(QStringLiteral("General"));
  f->FechaDesdeIVA[0]->setValor(20100701);
  f->FechaHastaIVA[0]->setValor(20120831);
  f->IVA[0]->setValor(18.0);
  f->Recargo[0]->setValor(4.0);
  f->FechaDesdeIVA[1]->setValor(20120901);
  f->IVA[1]->setValor(21.0);
  f->Recargo[1]->setValor(5.2);
  // The fields were filled from code, so the test itself marks the page as modified before asking
  // for the save.
  f->Barra1->setHayModificacion(true);
  f->Barra1Funcion(1);
  const QVariantMap r = Fila(1, 7);
  ASSERT_FALSE(r.isEmpty()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_DOUBLE_EQ(r.value("IVAACT").toDouble(), 21.0);
  EXPECT_DOUBLE_EQ(r.value("RECACT").toDouble(), 5.2);
  EXPECT_EQ(r.value("HAS2").toInt(), 0);
  // The parameters' tables hold the new type: an invoice typed now finds it.
  EXPECT_EQ(BuscarTipoIVA(7, 20150715), 21.0);
  // 1 January 2011 falls in the first period, 20100701 to 20120831, so the lookup goes by the date
  // asked for and not by the rate in force today.
  EXPECT_EQ(BuscarTipoIVA(7, 20110101), 18.0);
  // The grid: the period in force today, its open end blank.
  f->Barra1->ActualizarGrid();
  ASSERT_GE(f->Tabla1->model()->rowCount(), 1);
  EXPECT_EQ(Celda(f->Tabla1, 0, 2), "01/09/2012");
  EXPECT_EQ(Celda(f->Tabla1, 0, 3), "");
}

// The stored rates in force, 8 and 1, differ on purpose from the period's 10 and 1.4. The period
// ended on 20141231, so a save in July 2015 finds none to take rates from and must leave 8 and 1
// as they were.
TEST_F(F46Tipos, UnTipoSinPeriodoVigenteConservaSusTiposYMuestraCeldasVacias) {
  e->Insertar(428, {{"TIP", 1}, {"COD", 3}, {"NOM", "Reducido antiguo"}, {"DES1", 20140101}, {"HAS1", 20141231},
                    {"TIVA1", 10}, {"TREC1", 1.4}, {"IVAACT", 8}, {"RECACT", 1}});
  Abrir();
  ASSERT_GE(f->Tabla1->model()->rowCount(), 1);
  EXPECT_EQ(Celda(f->Tabla1, 0, 2), "");
  EXPECT_EQ(Celda(f->Tabla1, 0, 3), "");
  Leer(false, 3);
  ASSERT_FALSE(f->Barra1->Insertar);
  f->NombreIVA->setValor(QStringLiteral("Reducido 2014"));
  f->Barra1->setHayModificacion(true);
  f->Barra1Funcion(1);
  const QVariantMap r = Fila(1, 3);
  EXPECT_EQ(r.value("NOM").toString(), "Reducido 2014");
  EXPECT_DOUBLE_EQ(r.value("IVAACT").toDouble(), 8.0);
  EXPECT_DOUBLE_EQ(r.value("RECACT").toDouble(), 1.0);
}

TEST_F(F46Tipos, LosCodigosSonIndependientesYBorrarActuaSoloEnSuPagina) {
  e->Insertar(428, {{"TIP", 1}, {"COD", 1}, {"NOM", "Superreducido"}, {"DES1", 19950101}, {"TIVA1", 4},
                    {"TREC1", 0.5}});
  e->Insertar(428, {{"TIP", 2}, {"COD", 1}, {"NOM", "Profesionales"}, {"DES1", 20150712}, {"TIVA1", 15},
                    {"TIPRET", 1}});
  Abrir();
  EXPECT_EQ(f->Tabla1->model()->rowCount(), 1);
  EXPECT_EQ(f->Tabla2->model()->rowCount(), 1);
  EXPECT_EQ(Celda(f->Tabla2, 0, 4), "12/07/2015");
  f->Pestana1Click();
  EXPECT_EQ(f->Cuaderno->currentIndex(), TF46::kPaginaRetencion);
  // Both pages are placed on code 1, so a deletion sent to the wrong bar would find a real record
  // there and show up in the checks below.
  Leer(true, 1);
  Leer(false, 1);
  ASSERT_FALSE(f->Barra2->Insertar);
  EXPECT_EQ(f->NombreRetencion->Valor().toString(), "Profesionales");
  Mensajes().Responder(true);
  f->Barra1Funcion(2);  // the page on show is the withholding one
  EXPECT_EQ(Mensajes().Textos(), QStringList({"¿Está seguro que desea borrar el registro?|"}));
  EXPECT_TRUE(Fila(2, 1).isEmpty());
  EXPECT_FALSE(Fila(1, 1).isEmpty());
  // Zero is the answer for a type that is not found. The deleted row gave 15 from 12 July 2015, so
  // a stale table would still return it for this date.
  EXPECT_EQ(BuscarPorcentajeRetencion(1, 20150715), 0.0);

  // A new record or an empty one: nothing to delete, nothing asked.
  Mensajes().Limpiar();
  Leer(true, 9);
  ASSERT_TRUE(f->Barra2->Insertar);
  f->Barra2Funcion(2);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // Answering no keeps the VAT type.
  f->Pestana0Click();
  Leer(false, 1);
  Mensajes().Responder(false);
  f->Barra1Funcion(2);
  EXPECT_FALSE(Fila(1, 1).isEmpty());
}

TEST_F(F46Tipos, LaRetencionSeGrabaDesdeSuPaginaConElPorcentajeVigente) {
  e->Insertar(428, {{"TIP", 1}, {"COD", 1}, {"NOM", "General"}, {"DES1", 20120901}, {"TIVA1", 21},
                    {"TREC1", 5.2}, {"IVAACT", 21}, {"RECACT", 5.2}});
  Abrir();
  f->Pestana1Click();
  Leer(true, 1);
  ASSERT_TRUE(f->Barra2->Insertar);
  // The VAT page also holds a record with code 1. If the save went to that page, or ignored TIP,
  // the name "General" checked below would be at risk.
  Leer(false, 1);
  ASSERT_FALSE(f->Barra1->Insertar);
  f->NombreRetencion->setValor(QStringLiteral("Profesionales"));
  f->Entrada1->setValor(1);
  f->FechaDesdeRetencion[0]->setValor(20150101);
  f->FechaHastaRetencion[0]->setValor(20150711);
  f->Retencion[0]->setValor(19.0);
  f->FechaDesdeRetencion[1]->setValor(20150712);
  f->Retencion[1]->setValor(15.0);
  f->Barra2->setHayModificacion(true);
  // Function 1 of the first bar saves the page on show: the withholding type.
  f->Barra1Funcion(1);
  const QVariantMap r = Fila(2, 1);
  ASSERT_FALSE(r.isEmpty()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_DOUBLE_EQ(r.value("IVAACT").toDouble(), 15.0);
  EXPECT_EQ(r.value("TIPRET").toInt(), 1);
  EXPECT_EQ(Fila(1, 1).value("NOM").toString(), "General");
  EXPECT_EQ(BuscarPorcentajeRetencion(1, 20150710), 19.0);
  EXPECT_EQ(BuscarPorcentajeRetencion(1, 20150715), 15.0);
  EXPECT_EQ(BuscarTipoRetencion(1), 1);
}

TEST_F(F46Tipos, LasPestanasMuestranLaPaginaActiva) {
  Abrir();
  // A name that is not found counts as hidden. The names expected hidden here are also expected
  // visible at another step, which proves that they exist.
  auto visible = [&](const char* n) {
    auto* w = f->findChild<QWidget*>(QString::fromLatin1(n));
    return w && w->isVisible();
  };
  EXPECT_TRUE(visible("Pestana0ON"));
  EXPECT_FALSE(visible("Pestana0OFF"));
  EXPECT_TRUE(visible("Pestana1OFF"));
  f->Pestana1Click();
  EXPECT_TRUE(visible("Pestana1ON"));
  EXPECT_TRUE(visible("Pestana0OFF"));
  EXPECT_FALSE(visible("Pestana1OFF"));
  // Every activation shows the VAT page again.
  f->FormActivate();
  EXPECT_EQ(f->Cuaderno->currentIndex(), TF46::kPaginaIVA);
  EXPECT_TRUE(visible("Pestana0ON"));
}

}  // namespace

// The analytic account statement screen on the tiny ledger with a few
// distribution lines: the analytic balance brought forward, the running
// balance, its own total labels and title, and the voucher narrowing the
// listed lines only.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/books/P112.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/EntradaConsulta.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"

namespace {

// Checks the analytic statement of one account by previewing it from different starting dates. The
// shared state is reset before and after each test, so parameters, periods and messages do not
// pass from one to the next. SetUp() builds the ledger, inserts three distribution lines and hooks
// the preview before showing the screen. Each run of function 1 then adds a report to previews,
// and Textos() flattens the pages of the latest one.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class F112Analitica : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    for (int f : {25, 26, 443, 447}) tablas_catalogo::ColumnasInstaladas(f);
    ReiniciarEstado();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    // These four tables must be created before the rows of 25 and 443 below are inserted.
    for (int f : {25, 26, 443, 447})
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    e->Insertar(415, {{"COD", "62900001"}, {"NOM", "Otros servicios"}, {"GRU", 6}});
    e->Insertar(443, {{"COD", "G1"}, {"NOM", "Taller"}});
    struct TLinea {
      int Cod, Fecha;
      const char* Cuenta;
      double Debe, Haber;
      const char* Justificante;
    };
    // The January line falls before the March start used below, so its 40.10 can only show as the
    // balance brought forward. The March lines then give 40.10 + 5 = 45.10 and 45.10 - 1.10 =
    // 44.00. The last line has no voucher, so filtering by "J1" drops it.
    for (const TLinea& l : QList<TLinea>{{10, 20150110, "62900001", 40.10, 0, "J1"},
                                         {11, 20150310, "62900001", 5, 0, "J1"},
                                         {12, 20150320, "62900001", 0, 1.10, ""}})
      e->Insertar(25, {{"EJE", "2015"}, {"SER", "A"}, {"COD", l.Cod}, {"LIN", 1}, {"GRU", "G1"}, {"SUB", 0},
                       {"CTA", l.Cuenta}, {"IMPDEB", l.Debe}, {"IMPHAB", l.Haber}, {"FEC", l.Fecha},
                       {"DOB", ""}, {"JUS", l.Justificante}, {"DES", "Reparto"}});
    // The callback captures this fixture, which is why TearDown() removes it before anything is
    // destroyed.
    EstablecerPreviewListado([this](const TDatosReport& d) { previews << d; });
    p = std::make_unique<TF112>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    // The screen goes before the company it was opened on.
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  QString Textos() const {
    QStringList r;
    // last() must not be called on an empty list, so a run without a preview gives an empty
    // string.
    if (previews.isEmpty()) return QString();
    for (const TPaginaBandas& pagina : previews.last().Paginas) r << pagina.Textos();
    return r.join('|');
  }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF112> p;
  QList<TDatosReport> previews;
};

TEST_F(F112Analitica, DesdeMarzoTraeElImporteAnteriorYSusTotales) {
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(p->ComienzoPeriodo, 20150101);
  EXPECT_EQ(p->EjercicioInicio, "2015");
  p->FechaInicial->setValor(20150301);
  // The test calls the date field's exit handler itself after setting the value, before the
  // listing is run.
  p->FechaInicialSalidaconCambio();
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QString t = Textos();
  EXPECT_TRUE(t.startsWith("Extracto analítica entre el 01/03/2015 y el 31/12/2015")) << t.toStdString();
  EXPECT_TRUE(t.contains("62900001|Otros servicios|Saldo a 01/03/2015 .....|40,10|0,00|40,10")) << t.toStdString();
  EXPECT_TRUE(t.contains("10/03/2015|A.11|Reparto")) << t.toStdString();
  EXPECT_TRUE(t.contains("5,00|45,10")) << t.toStdString();
  EXPECT_TRUE(t.contains("1,10|44,00")) << t.toStdString();
  // The period totals count the March lines only, 5.00 - 1.10 = 3.90. The year's totals add the
  // amount brought forward to the debit, 40.10 + 5.00 = 45.10, and 45.10 - 1.10 = 44.00 matches
  // the last running balance.
  EXPECT_TRUE(t.contains("Totales Periodo .....|5,00|1,10|3,90|Totales Ejercicio....|45,10|1,10|44,00"))
      << t.toStdString();

  // The voucher leaves the balance brought forward as it was.
  p->Justificante->setText(QStringLiteral("J1"));
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  const QString j = Textos();
  EXPECT_TRUE(j.contains("Saldo a 01/03/2015 .....|40,10|0,00|40,10")) << j.toStdString();
  // The credit of 1.10 has an empty voucher, so neither its line nor a total containing it may be
  // printed.
  EXPECT_FALSE(j.contains("1,10")) << j.toStdString();
}

TEST_F(F112Analitica, DesdeElInicioDelPeriodoLaCabeceraVaACero) {
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QString t = Textos();
  // Nothing precedes the first day of the period, so the header is zero. The January line is now
  // listed itself, and its 40.10 is also the first running balance.
  EXPECT_TRUE(t.contains("Saldo a 01/01/2015 .....|0,00|0,00|0,00")) << t.toStdString();
  EXPECT_TRUE(t.contains("40,10|40,10")) << t.toStdString();
}

}  // namespace

// Screen 134, the Modelo 390 of the accounting periods up to 2008, on the
// local engine: the periods handed to the other screens by start year and
// code, the monthly-company refusal, the five pages and their field sets,
// the period's currency in the totals, the calculation from the period's
// invoices and settlements, the cells saved with the period's date and
// deleted with the period kept, a code naming no period refused, outputs
// only from 2004 to 2008 and the agency's file of the 2006-2007 design; and
// on each engine the period read that the routing and the refusal rest on.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/FuncionesFechas.h"
#include "controls/Entrada.h"
#include "platform/db/ConexionBD.h"
#include "data/Tablas.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/vat/P134.h"
#include "tax/PaginaModelo.h"
#include "PantallaModelo390Prueba.h"
#include "tax/data/ModelosPDF_XML.h"

namespace {

using modelo390_prueba::Rango;
using modelo390_prueba::Reiniciar;

// The screen under test is a member of the base fixture and is opened by Abrir, so each test can
// fill files and parameters first and open it afterwards.
class F134Modelo390 : public modelo390_prueba::FPantallaModelo390<TF134> {
 protected:
  // The calculation test finds this same day, 20080210, in the form's date field. The numbers
  // include files 20, 29 and 81, which the tests here fill or read directly: periods, settlements
  // and cells of the form.
  F134Modelo390() : FPantallaModelo390(QDate(2008, 2, 10), {6, 20, 29, 33, 49, 81}) {}
  // This code ends up in the name of the agency's file, so 390_2007_EMP1.XML below depends on it.
  void PrepararAplicacion(TAplicacion& App) override { App.BDatos = QStringLiteral("EMP1"); }
  // The base is set up first, and the declarant's identity and the tax regime are then laid over
  // it.
  void SetUp() override {
    FPantallaModelo390::SetUp();
    modelo390_prueba::Identidad390();
    ParametrosActual().RegimenFiscal = 1;
  }
  // Adds one accounting period to file 20. Inicio must be a 1 January written as yyyymmdd: adding
  // 1130 then gives 31 December, as 20070101 + 1130 = 20071231. Moneda is 1 for pesetas and 2 for
  // euros. FEC390 starts at 0, which the screen takes as a form not yet calculated.
  void Periodo(const QString& Codigo, int Inicio, int Moneda = 2, double ProrrataFinal = 0, int Tipo = 0) {
    e->Insertar(20, {{"COD", Codigo}, {"NOM", "Periodo " + Codigo}, {"INI", Inicio}, {"FIN", Inicio + 1130},
                     {"MON", Moneda}, {"PROFIN", ProrrataFinal}, {"TIPPRO", Tipo}, {"FEC390", 0}});
  }
  // Gives the saved cells of one period as (period,type,number), in that order. Type 1 is a text
  // and type 2 an amount, so Texto46 of 2007 reads (2007,1,46). The code is trimmed before
  // comparing because it can come back padded with blanks.
  QStringList Celdas(const QString& Periodo) {
    QStringList r;
    for (const QVariantMap& c : e->Filas(81, QStringLiteral("EJE,TIP,NUM")))
      if (c.value("EJE").toString().trimmed() == Periodo)
        r << QStringLiteral("(%1,%2,%3)").arg(Periodo).arg(c.value("TIP").toInt()).arg(c.value("NUM").toInt());
    return r;
  }
  // Takes the form's date from every period row in code order, so a one-element expectation also
  // proves that no second period was made.
  QList<int> Fechas390() {
    QList<int> r;
    for (const QVariantMap& c : e->Filas(20, QStringLiteral("COD"))) r << c.value("FEC390").toInt();
    return r;
  }
};

// One start year and code with the screen expected for them. Ano is the year handed over, or 0
// when the code stays on screen 134.
struct CasoDestino134 {
  int Inicio;
  const char* Codigo;
  int Pantalla;
  int Ano;
};
class P134Destinos : public ::testing::TestWithParam<CasoDestino134> {};

// Neither value decides alone. A start in 2009 goes to 135 even with the code E09, but a start in
// 2012 goes to 138 with the code 2012 and stays on 134 with E12. A code of 0 or -2014 on a start
// in 2008 does not move it either.
TEST_P(P134Destinos, ElAnoDeInicioOElCodigoEligenLaPantalla) {
  const TDestinoPeriodo390 d = PantallaPeriodo390(GetParam().Inicio, QLatin1String(GetParam().Codigo));
  EXPECT_EQ(d.Pantalla, GetParam().Pantalla);
  EXPECT_EQ(d.Ano, GetParam().Ano);
}

// The cases are named by index because googletest takes only letters, digits and underscores in
// these names, and wants them unique: -2014 would break the first rule and a start year such as
// 2009 the second.
INSTANTIATE_TEST_SUITE_P(
    Casos, P134Destinos,
    ::testing::Values(CasoDestino134{2009, "2009", 135, 2009}, CasoDestino134{2009, "E09", 135, 2009},
                      CasoDestino134{2010, "2010", 136, 2010}, CasoDestino134{2011, "X", 136, 2011},
                      CasoDestino134{2012, "2012", 138, 2012}, CasoDestino134{2012, "E12", 134, 0},
                      CasoDestino134{2013, "2013", 138, 2013}, CasoDestino134{2015, "2015", 140, 2015},
                      CasoDestino134{2007, "2007", 134, 0}, CasoDestino134{2003, "2003", 134, 0},
                      CasoDestino134{2008, "0", 134, 0}, CasoDestino134{2008, "-2014", 134, 0}),
    [](const ::testing::TestParamInfo<CasoDestino134>& i) { return std::to_string(i.index); });

// What the screen asks of the engine when a period code is typed or saved:
// the period read from file 20 gives the start year and the currency that
// route the code, and a code that names no period reads nothing, so the
// save is refused and no period row is made. On each engine.
class P134PeriodosMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The period table is created with statements written for the engine under test, from the same
  // installed columns, so both engines answer for the same layout.
  void SetUp() override {
    Reiniciar();
    tablas_catalogo::ColumnasInstaladas(20);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(20),
                                                        tablas_catalogo::ColumnasInstaladas(20), false))
      e->Conexion()->Ejecutar(s);
  }
  // The company is released before the shared state is reset, the reverse of the order in SetUp.
  void TearDown() override {
    e.reset();
    Reiniciar();
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

// All the periods are inserted before any is read, so each read has to pick its own row among the
// others instead of finding the only one there.
TEST_P(P134PeriodosMotores, ElPeriodoLeidoEligeLaPantallaYUnCodigoSinPeriodoNoLeeNada) {
  struct TCaso {
    const char* Codigo;
    int Inicio;
    int Moneda;
    int Pantalla;
    int Ano;  // handed over; 0 when the code stays on screen 134
  };
  // 2015 has to stay last, as the check after the failed reads expects it to be the current
  // period. E12 and 2012 share their start date and differ only in the code, which is what
  // separates screen 134 from 138.
  const TCaso casos[] = {{"2007", 20070101, 2, 134, 0},   {"2003", 20030101, 2, 134, 0},
                         {"2001", 20010101, 1, 134, 0},   {"2009", 20090101, 2, 135, 2009},
                         {"E10", 20100101, 2, 136, 2010}, {"2012", 20120101, 2, 138, 2012},
                         {"E12", 20120101, 2, 134, 0},    {"2015", 20150101, 2, 140, 2015}};
  // PROFIN and TIPPRO carry values other than zero so that a field left unread cannot pass for a
  // correct one.
  for (const TCaso& c : casos)
    e->Insertar(20, {{"COD", c.Codigo}, {"NOM", QStringLiteral("Periodo ") + QLatin1String(c.Codigo)},
                     {"INI", c.Inicio}, {"FIN", c.Inicio + 1130}, {"MON", c.Moneda}, {"PROFIN", 75.5},
                     {"TIPPRO", 2}, {"FEC390", 0}});
  for (const TCaso& c : casos) {
    // A failed read leaves the previous period current, so going on would check the wrong row; the
    // test stops here instead.
    ASSERT_TRUE(LeerPeriodo(QLatin1String(c.Codigo))) << c.Codigo;
    // The period is shared state that the next read replaces, so this reference is taken again
    // after each read.
    const TPeriodosLeidos& p = PeriodoActual();
    EXPECT_EQ(p.Codigo.trimmed(), QLatin1String(c.Codigo));
    EXPECT_EQ(p.FechaInicial, c.Inicio) << c.Codigo;
    EXPECT_EQ(MonedaDePeriodo(p.Moneda), c.Moneda == 1 ? MoPesetas : MoEuros) << c.Codigo;
    EXPECT_EQ(p.ProrrataFinal, 75.5) << c.Codigo;
    EXPECT_EQ(p.TipoProrrata, 2) << c.Codigo;
    // The start year comes from the date just read, not from the table of cases: 20090101 gives
    // 2009, which sends the code to 135.
    const TDestinoPeriodo390 d = PantallaPeriodo390(DescomponerFecha(p.FechaInicial).Ano, QLatin1String(c.Codigo));
    EXPECT_EQ(d.Pantalla, c.Pantalla) << c.Codigo;
    EXPECT_EQ(d.Ano, c.Ano) << c.Codigo;
  }
  // Neither an unknown code nor one that only begins like a period's names
  // one; the current period stays the one read last.
  for (const char* codigo : {"1999", "200", "20071"}) EXPECT_FALSE(LeerPeriodo(QLatin1String(codigo))) << codigo;
  // The three failed reads have not cleared or replaced the last good one.
  EXPECT_EQ(PeriodoActual().Codigo.trimmed(), "2015");
  // Reading must not create rows, not even for the codes that were not found.
  EXPECT_EQ(e->Filas(20, QStringLiteral("COD")).size(), static_cast<qsizetype>(std::size(casos)));
}

INSTANTIATE_TEST_SUITE_P(Motores, P134PeriodosMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

// A year used as period code, and the screen that should take it over.
struct CasoRuta134 {
  int Codigo;
  int Pantalla;
};
// The base is already a googletest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second test base.
class F134Rutas : public F134Modelo390, public ::testing::WithParamInterface<CasoRuta134> {};

TEST_P(F134Rutas, ElPeriodoDeOtraPantallaPasaASuPantallaYCierra) {
  // The start date is built from the code: 2009 * 10000 + 101 = 20090101.
  Periodo(QString::number(GetParam().Codigo), GetParam().Codigo * 10000 + 101);
  ComprobarPaso(GetParam().Codigo, GetParam().Pantalla);
}

INSTANTIATE_TEST_SUITE_P(Periodos, F134Rutas,
                         ::testing::Values(CasoRuta134{2009, 135}, CasoRuta134{2010, 136}, CasoRuta134{2012, 138},
                                           CasoRuta134{2015, 140}),
                         [](const ::testing::TestParamInfo<CasoRuta134>& i) { return std::to_string(i.param.Codigo); });

// The refusal comes without a period row for 2007, and no message about the missing period
// appears, so it does not depend on the period being read.
TEST_F(F134Modelo390, LaEmpresaConLiquidacionesMensualesPasaA138Con2012) {
  ParametrosActual().ModelosMensuales = true;
  QList<int> abiertas, pasos;
  // The two lists receive the screens opened and the years handed to them, so they have to be
  // connected before the screen is opened.
  Capturar(abiertas, pasos);
  Mensajes().Limpiar();
  EXPECT_TRUE(AbrirYPasar(2007));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La empresa no puede emitir el modelo 390 por tener liquidaciones mensuales|"});
  EXPECT_EQ(abiertas, QList<int>{138});
  // The year handed over is 2012, not the 2007 that was asked for.
  EXPECT_EQ(pasos, QList<int>{2012});
}

// Each page is compared as a set of names, so a missing field and an extra one both fail, while
// their order on the page does not matter.
TEST_F(F134Modelo390, LasCincoPaginasTienenLosCamposDeSuTablaYCabenEnLosRegistros) {
  Periodo("2007", 20070101);
  Abrir(2007);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Modelo 390 (Ejercicio 2008 y anteriores)"));
  const QMap<int, QStringList> tabla{
      {1, Rango("Texto", 1, 33) + Rango("Texto", 82, 88) + Rango("Fecha", 1, 3)},
      {2, Rango("Importe", 1, 14) + Rango("Importe", 500, 505) + Rango("Importe", 21, 47)},
      {3, Rango("Importe", 48, 65) + QStringList{"Importe512", "Importe513", "Importe520", "Importe521",
                                                 "Importe522"}},
      {5, Rango("Importe", 84, 86) + Rango("Importe", 92, 108) +
              QStringList{"Importe605", "Importe110", "Importe112", "Importe109", "Importe111", "Importe113",
                          "Importe523"} +
              Rango("Numero", 1, 5)},
      {6, Rango("Texto", 46, 72) + QStringList{"Importe115", "Importe116", "Importe517", "Importe518", "Importe519"} +
              Rango("Importe", 606, 609) + Rango("Importe", 524, 532) + Rango("Numero", 47, 55)}};
  // The page numbers have gaps: these have no panel, and code that walks the pages must expect a
  // null pointer there.
  for (int n : {4, 7, 8}) EXPECT_EQ(f->Tablero[n], nullptr) << "página " << n;
  for (auto it = tabla.begin(); it != tabla.end(); ++it) {
    ASSERT_NE(f->Tablero[it.key()], nullptr);
    QSet<QString> hay;
    for (TEntrada* c : CamposModelo390(f->Tablero[it.key()])) hay.insert(c->objectName());
    EXPECT_EQ(hay, QSet<QString>(it.value().begin(), it.value().end())) << "página " << it.key();
  }
  for (TEntrada* c : CamposModelo390(f.get())) {
    TClaveCelda390 k;
    ASSERT_TRUE(ClaveCampo390(c->objectName(), k));
    // Whole-number fields are ruled out first because the choice of limit below has no branch for
    // them and would measure them against kNumeros390.
    EXPECT_NE(k.Tipo, tcEntero390);
    // A field's number is its position in the record's array for its type, so a higher one would
    // fall outside the record.
    const int limite = k.Tipo == tcTexto390 ? kTextos390 : k.Tipo == tcImporte390 ? kImportes390
                       : k.Tipo == tcFecha390 ? kFechas390 : kNumeros390;
    EXPECT_LE(k.Numero, limite) << c->objectName().toStdString();
  }
  // These fields cannot be typed in.
  for (const char* n : {"Importe33", "Importe34", "Importe47", "Importe64", "Importe65", "Importe84", "Importe86",
                        "Importe94", "Importe108", "Importe605", "Numero5"})
    EXPECT_FALSE(C(QLatin1String(n))->isEnabled()) << n;
  // The handler that runs on leaving a changed field is what recomputes the totals, so an amount
  // that feeds them needs one. The cast tells whether a handler is set without calling it.
  for (const char* n : {"Importe1", "Importe522", "Importe523", "Numero1"})
    EXPECT_TRUE(static_cast<bool>(C(QLatin1String(n))->OnSalidaconCambio)) << n;
  for (const char* n : {"Importe64", "Importe65", "Importe606", "Importe524", "Importe532", "Texto46", "Numero47"})
    EXPECT_FALSE(static_cast<bool>(C(QLatin1String(n))->OnSalidaconCambio)) << n;
}

// Key 34 goes forward and key 10 goes back, both stepping over page 4, which has no panel.
TEST_F(F134Modelo390, LasTeclasDePaginaVanDePaginaEnPaginaConSuFoco) {
  Periodo("2007", 20070101);
  Abrir(2007);
  QList<int> vistas{f->Pagina};
  // Five presses for four moves: the last one falls on page 6 and must stay there.
  for (int i = 0; i < 5; ++i) f->Barra1Funcion(34), vistas << f->Pagina;
  EXPECT_EQ(vistas, (QList<int>{1, 2, 3, 5, 6, 6}));
  // The focus may be held by an inner editor of the field instead of the field itself, so either
  // is accepted.
  EXPECT_TRUE(C("Texto46")->isAncestorOf(f->focusWidget()) || f->focusWidget() == C("Texto46"));
  f->Barra1Funcion(10);
  f->Barra1Funcion(10);
  EXPECT_EQ(f->Pagina, 3);
  EXPECT_TRUE(C("Importe48")->isAncestorOf(f->focusWidget()) || f->focusWidget() == C("Importe48"));
}

TEST_F(F134Modelo390, UnPeriodoEnPesetasRedondeaLosTotalesAUnidades) {
  Periodo("2001", 20010101, 1);
  Abrir(2001);
  // Opening the period has already changed the application's currency, which the rounding depends
  // on.
  EXPECT_EQ(e->App().Moneda, MoPesetas);
  C("Importe1")->setValor(1000.4);
  C("Importe2")->setValor(160.6);
  f->CalcularTotales();
  EXPECT_EQ(Imp("Importe33"), "1000.00");
  EXPECT_EQ(Imp("Importe34"), "161.00");
  EXPECT_EQ(Imp("Importe99"), "1000.00");
}

TEST_F(F134Modelo390, ElCalculoLeeLasFacturasYLiquidacionesDelPeriodo) {
  Periodo("2007", 20070101, 2, 80, 1);
  Periodo("2006", 20060101);
  // Adds an invoice dated in March 2007 whatever its period. The one of period 2006 is dated
  // 20070305, so only its period code can keep its 7000 out of the boxes.
  auto asiento = [this](const char* Eje, int Asitip, int Cod, int Tipfac, double B, double P, double Q,
                        const char* Pro = "", const char* Dob = "") {
    Factura390(Eje, Asitip, Cod, 20070301 + Cod, Tipfac, B, P, Q, 0, 0, 0, Pro, Dob);
  };
  asiento("2007", 1, 1, 1, 1000, 16, 160);
  asiento("2007", 2, 2, 1, 500, 16, 80, "*");
  asiento("2007", 1, 3, 1, 9000, 16, 1440, "", "*");  // marked: left out
  asiento("2006", 1, 4, 1, 7000, 16, 1120);            // another period
  // The settlements of 2007 add up by column: box 95 is 100 + 40 = 140, box 85 takes COM 20 and
  // box 97 takes IMPCOM 30. The 999 of 2006 would show at once in box 95.
  e->Insertar(29, {{"EJE", "2007"}, {"PER", 1}, {"IMPING", 100}, {"COM", 20}});
  e->Insertar(29, {{"EJE", "2007"}, {"PER", 4}, {"IMPING", 40}, {"IMPCOM", 30}, {"CASPRO", 15}});
  e->Insertar(29, {{"EJE", "2006"}, {"PER", 1}, {"IMPING", 999}});
  Abrir(2007, true);
  EXPECT_EQ(f->PorcentajeProrrata, 80);
  // The design of 2007 has no box 522: box 49 keeps the final pro-rata's
  // regularisation (CASPRO 15), R(80 × 80 %) = 64.00.
  const std::map<int, const char*> esperadas{{5, "1000.00"}, {6, "160.00"}, {48, "500.00"}, {49, "64.00"},
                                             {522, "0.00"},  {64, "64.00"},  {85, "20.00"},  {95, "140.00"},
                                             {97, "30.00"},  {99, "1000.00"}, {115, "1000.00"}};
  // Box 99 would be 10000 if the marked invoice of 9000 had been counted.
  for (const auto& [casilla, valor] : esperadas)
    EXPECT_EQ(Imp(QStringLiteral("Importe%1").arg(casilla)), QLatin1String(valor)) << "casilla " << casilla;
  EXPECT_EQ(C("Texto64")->Valor().toString(), "G");
  EXPECT_EQ(C("Texto4")->Valor().toString(), QString());
  EXPECT_EQ(f->CampoFecha390->Valor().toInt(), 20080210);
}

// The cells live in file 81 but the date lives in the period's own row, so deleting the form must
// clear FEC390 and leave the row, which the accounts still need.
TEST_F(F134Modelo390, LasCeldasSeGrabanConLaFechaYSeBorranConservandoElPeriodo) {
  Periodo("2007", 20070101);
  // The second argument answers the question about calculating, which is asked because FEC390 is
  // 0.
  Abrir(2007, false);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El modelo 390 no está calculado|¿Desea realizar el cálculo?"});
  f->CampoFecha390->setValor(20080209);
  C("Importe1")->setValor(12.5);
  C("Texto46")->setValor(QStringLiteral("COMERCIO"));
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(Celdas("2007"), (QStringList{"(2007,1,46)", "(2007,2,1)"}));
  EXPECT_EQ(Fechas390(), QList<int>{20080209});
  // The screen is destroyed so that the next one has to read everything back from the files. No
  // question appears then, since the date is now saved.
  f.reset();
  Mensajes().Limpiar();
  Abrir(2007);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(Imp("Importe1"), "12.50");
  EXPECT_EQ(f->FechaLarga->text(), "9 de Febrero de 2008");
  ASSERT_TRUE(f->Barra1->BorradoMaestro(false));
  EXPECT_TRUE(Celdas("2007").isEmpty());
  const QList<QVariantMap> periodos = e->Filas(20, QStringLiteral("COD"));
  ASSERT_EQ(periodos.size(), 1);
  EXPECT_EQ(periodos.first().value("INI").toInt(), 20070101);
  // With the date back at 0 the form counts as not calculated, and the opening below asks again.
  EXPECT_EQ(periodos.first().value("FEC390").toInt(), 0);
  f.reset();
  Mensajes().Limpiar();
  Abrir(2007, false);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El modelo 390 no está calculado|¿Desea realizar el cálculo?"});
}

// The message comes twice, on opening and again on saving. The date and the amount are filled in
// so that the save has something to write and still leaves both files empty.
TEST_F(F134Modelo390, UnCodigoSinPeriodoNoSeGraba) {
  Abrir(1999);
  EXPECT_EQ(Mensajes().Textos(), QStringList{MensajePeriodoInexistente390() + "|"});
  Mensajes().Limpiar();
  f->CampoFecha390->setValor(20080209);
  C("Importe1")->setValor(10);
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(), QStringList{MensajePeriodoInexistente390() + "|"});
  EXPECT_TRUE(e->Filas(20, QStringLiteral("COD")).isEmpty());
  EXPECT_TRUE(Celdas("1999").isEmpty());
}

// Key 6 saves before it looks at the year, so the cells and the date are kept although no document
// comes out.
TEST_F(F134Modelo390, UnPeriodoDe2003SeGrabaYSuSalidaSeRehusa) {
  Periodo("2003", 20030101);
  Abrir(2003, false);
  f->CampoFecha390->setValor(20040120);
  C("Importe1")->setValor(10);
  Mensajes().Limpiar();
  f->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no permite generar modelos 390 de ese ejercicio|"});
  EXPECT_EQ(Celdas("2003"), QStringList{"(2003,2,1)"});
  EXPECT_EQ(Fechas390(), QList<int>{20040120});
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
}

TEST_F(F134Modelo390, ElFicheroDeLaAgenciaDe2007TieneElDisenoDe2006y2007) {
  // The generator is replaced by the tests' own, and the two files below give it the 2007 folder
  // in which the output is looked for.
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("GENERADORAEAT=") + QStringLiteral(GENERADOR_FALSO)});
  raiz.Escribir(QStringLiteral("ZIDUDU/3902007/3902007.BAT"), {QStringLiteral("rem")});
  raiz.Escribir(QStringLiteral("ZIDUDU/3902007/FALSO.TXT"), {});
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  ParametrosActual().RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
  Periodo("2007", 20070101);
  Abrir(2007, false);
  f->CampoFecha390->setValor(20080209);
  C("Importe1")->setValor(10);
  C("Texto48")->setValor(QStringLiteral("ALQUILER"));
  // Boxes 519 and 606 are the two amounts of one pro-rata row on the screen, and the file must
  // show them together as 300.00 and 75.00.
  C("Importe519")->setValor(300);
  C("Importe606")->setValor(75);
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not to the agency's page
  f->Barra1Funcion(7);
  // The name is made of the form, the year and the company's code.
  QFile x(carpeta.filePath(QStringLiteral("390_2007_EMP1.XML")));
  ASSERT_TRUE(x.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
  const QString t = QString::fromUtf8(x.readAll());
  EXPECT_TRUE(t.contains(QStringLiteral("<AEATIVA2007>"))) << t.left(300).toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("<CodAdmon>"))) << t.left(600).toStdString();
  // Line 3 reads 519 and 520: the screen's 606 goes to the record's 520.
  EXPECT_TRUE(t.contains(QStringLiteral("<ImpOper>300.00</ImpOper>\r\n<ImpOperConDrchoDed>75.00</ImpOperConDrchoDed>")))
      << t.toStdString();
  // The stored cells are as typed.
  EXPECT_TRUE(Celdas("2007").contains("(2007,2,606)"));
  // The renumbering touches only the record that goes to the file; if it reached the stored cells,
  // 606 would come back as 520 at the next opening.
  EXPECT_FALSE(Celdas("2007").contains("(2007,2,520)"));
}

// Boxes 606 to 609 are copied to 520 to 523, while 519 and 524 keep their places. The 99 in 522
// shows that the record's own value is overwritten by the 4 of box 608, and 606 still holds its 2
// afterwards because the value is copied, not moved.
TEST(P134Prorratas, LasFilas3a5DeLaPantallaVanALasCasillas520a524) {
  RegistroModelo390 r;
  const std::map<int, double> pantalla{{519, 1}, {606, 2}, {607, 3}, {608, 4}, {609, 5}, {524, 6}, {522, 99}};
  for (const auto& [n, v] : pantalla) r.setImportes(n, v);
  ProrratasRegistro390_2007(r);
  const std::map<int, double> registro{{519, 1}, {520, 2}, {521, 3}, {522, 4}, {523, 5}, {524, 6}, {606, 2}};
  for (const auto& [n, v] : registro) EXPECT_EQ(r.Importes(n), v) << "casilla " << n;
}

}  // namespace

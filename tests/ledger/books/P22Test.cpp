// The VAT book screen on the tiny ledger with two more issued invoices:
// its defaults and its layout by ordering, the working file 40 filled and
// listed, the missing dates refused, a renumbering before the fill, and
// the switch to the cash-criterion layout when the selection holds such
// data, and no run while the listing's auxiliary files are missing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/books/P22.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/RegistrosPrueba.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "platform/db/ClientDataSet.h"

namespace {

// The working database with tables 40, 458 and 459 as the catalogue
// declares them, and the company's files in the catalogue as shipped.
std::unique_ptr<registros_prueba::TTemporalesPrueba> TrabajoLibro(TAplicacion& App) {
  auto t = std::make_unique<registros_prueba::TTemporalesPrueba>(App);
  for (int fichero : {40, 458, 459}) {
    const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(fichero);
    EXPECT_FALSE(columnas.isEmpty()) << fichero;
    QStringList definicion, claves;
    int orden = 0;
    for (const TColumnaCatalogo& c : columnas) {
      definicion << c.Campo + (c.Tipo == 1 ? QStringLiteral(" VARCHAR(%1)").arg(c.Longitud)
                                           : (c.Tipo == 2 || c.Tipo == 4 ? QStringLiteral(" INTEGER")
                                                                         : QStringLiteral(" DOUBLE")));
      if (c.Clave) claves << c.Campo;
      t->Catalogo(fichero, ++orden, c.Campo, c.Tipo, c.Longitud, c.Clave ? QStringLiteral("*") : QString());
    }
    t->Sql(QStringLiteral("CREATE TABLE EMP1%1 (%2, PRIMARY KEY (%3))")
               .arg(fichero, 3, 10, QLatin1Char('0'))
               .arg(definicion.join(", "), claves.join(", ")));
    App.FicherosTemporalesSqlIte << fichero;
  }
  EXPECT_EQ(tablas_catalogo::ColumnasInstaladas(40).size(), 17);
  QList<int> ficheros = FicherosLibroMinimo();
  ficheros << 76;
  for (int f : ficheros) {
    int n = 0;
    for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(f)) {
      ++n;
      if (f == 6 && n == 1) continue;  // the working database's own catalogue holds it
      t->Catalogo(f, n, c.Campo, c.Tipo, c.Longitud, c.Clave ? QStringLiteral("*") : QString());
    }
  }
  return t;
}

class F22LibroIVA : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    for (int f : {40, 76, 458, 459}) tablas_catalogo::ColumnasInstaladas(f);
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // The installation as shipped, with the listing's auxiliary files and
    // no download address.
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    CrearLibroMinimo(*e);
    for (const QString& s :
         SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(76), tablas_catalogo::ColumnasInstaladas(76), false))
      e->Conexion()->Ejecutar(s);
    e->Insertar(4, {{"COD", "G"}, {"NOM", "Serie G"}, {"ACT", 1}});
    // The two issued invoices of series G: one with a surcharge in
    // January, one with two rates and a withholding in April.
    Factura(2, 20150115, 1, {{"BIVA1", 100.0}, {"PIVA1", 21.0}, {"CIVA1", 21.0}, {"BREC1", 100.0}, {"PREC1", 5.2},
                             {"CREC1", 5.2}, {"TOTFAC", 126.2}});
    Factura(3, 20150420, 2, {{"BIVA1", 200.0}, {"PIVA1", 21.0}, {"CIVA1", 42.0}, {"BIVA2", 50.0}, {"PIVA2", 10.0},
                             {"CIVA2", 5.0}, {"CUORET", 30.0}, {"TOTFAC", 267.0}});
    temporales = TrabajoLibro(e->App());
    EstablecerPreviewListado([this](const TDatosReport& d) { previews << d; });
    p = std::make_unique<TF22>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    p.reset();
    temporales.reset();
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  void Factura(int Cod, int Fecha, int Registro, const QVariantMap& Importes) {
    QVariantMap f{{"EJE", "2015"},  {"SER", "G"},        {"COD", Cod},       {"ASI", 10 + Cod}, {"FEC", Fecha},
                  {"FECFAC", Fecha}, {"DES", "Factura"}, {"ASITIP", 1},      {"TIPINT", 1},     {"DOB", ""},
                  {"TIPFAC", 0},     {"ORDEMI", Registro}, {"CLIPRO", "43000001"}, {"NOMCLI", "Cliente A"},
                  {"CIFCLI", "B12345678"}, {"FAC", QStringLiteral("F-%1").arg(Cod)}};
    for (auto i = Importes.cbegin(); i != Importes.cend(); ++i) f.insert(i.key(), i.value());
    e->Insertar(6, f);
  }
  QStringList Filas40() {
    QStringList r;
    QSqlQuery q(QSqlDatabase::database(e->App().ConexionTemporales));
    EXPECT_TRUE(q.exec("SELECT ORD, NUM, DOC, CTEPRO, FAC, BAS, CUOIVA, TOT FROM EMP1040 ORDER BY TIP, ORD"));
    while (q.next())
      r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
               .arg(q.value(0).toInt())
               .arg(q.value(1).toInt())
               .arg(q.value(2).toString(), q.value(3).toString(), q.value(4).toString())
               .arg(q.value(5).toDouble(), 0, 'f', 2)
               .arg(q.value(6).toDouble(), 0, 'f', 2)
               .arg(q.value(7).toDouble(), 0, 'f', 2);
    return r;
  }
  void SoloSerieG() {
    p->Serie->setValor(QStringLiteral("G"));
  }

  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;
  std::unique_ptr<TF22> p;
  QList<TDatosReport> previews;
};

TEST_F(F22LibroIVA, LosDefectosYUnPeriodoDesconocido) {
  EXPECT_EQ(p->TipoFacturas->Valor().toInt(), 1);
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 1);
  EXPECT_EQ(p->ImprimirNumero->Text().trimmed(), "*");
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Facturas Expedidas del 01/01/2015 al 31/12/2015");
  EXPECT_EQ(p->GrupoFacturas->TabladeOpciones(), 28);
  // Without the D set and the activities the optional box goes.
  EXPECT_EQ(p->height(), 343);
  p->FechaInicial->setValor(20150301);
  p->Periodo->setValor(QStringLiteral("1999"));
  p->CambiarPeriodo();
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150301);
  EXPECT_EQ(p->Fechafinal->Valor().toInt(), 20151231);
  p->TipoFacturas->setValor(2);
  p->CambiarTipoFacturas();
  EXPECT_EQ(p->GrupoFacturas->TabladeOpciones(), 13);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Facturas Recibidas del 01/03/2015 al 31/12/2015");
}

TEST_F(F22LibroIVA, LasCasillasSeColocanPorOrdenacion) {
  EXPECT_FALSE(p->TotalesPorTrimestre->isHidden());
  // The options side by side across the panel, left to right, from its
  // margin to the last box at its end, by ordering.
  const int fin = p->PanelConfiguracion->width() - 8;
  const auto derecha = [](const TEntrada* c) { return c->x() + c->width(); };
  EXPECT_EQ(p->ImprimirNumero->x(), 8);
  EXPECT_LT(derecha(p->Renumerar), p->TotalesPorTrimestre->x());
  EXPECT_EQ(derecha(p->TotalesPorTrimestre), fin);
  p->TotalesPorTrimestre->setText(QStringLiteral("*"));
  p->Ordenacion->setValor(2);
  p->AjustarOrdenacion();
  EXPECT_TRUE(p->TotalesPorTrimestre->isHidden());
  EXPECT_EQ(p->TotalesPorTrimestre->Text(), "");
  EXPECT_EQ(p->ImprimirNumero->x(), 8);
  EXPECT_LT(derecha(p->ImprimirNumero), p->SoloResumen->x());
  EXPECT_LT(derecha(p->SoloResumen), p->NoResumen->x());
  EXPECT_LT(derecha(p->NoResumen), p->Renumerar->x());
  EXPECT_EQ(derecha(p->Renumerar), fin);
}

TEST_F(F22LibroIVA, ElLibroDeExpedidasSeRellenaYSeLista) {
  SoloSerieG();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QStringList f = Filas40();
  ASSERT_EQ(f.size(), 10) << f.join('\n').toStdString();
  EXPECT_EQ(f.at(0), "1 1 G_2 Cliente A F-2 100.00 21.00 126.20");
  EXPECT_EQ(f.at(1), "2 2 G_3 Cliente A F-3 200.00 42.00 297.00");
  EXPECT_EQ(f.at(6), "7 0  RESUMEN PERIODO .......... Op. interiores 300.00 63.00 368.20");
  EXPECT_EQ(f.at(9), "10 0   Totales 350.00 68.00 423.20");
  ASSERT_EQ(previews.size(), 1);
  QStringList t;
  for (const TPaginaBandas& pagina : previews.last().Paginas) t << pagina.Textos();
  EXPECT_TRUE(t.contains("423,20")) << t.join('|').toStdString();
  // The surcharge of the January invoice chooses the layout with it.
  EXPECT_TRUE(t.contains("Base Recargo")) << t.join('|').toStdString();
}

TEST_F(F22LibroIVA, SinFechasNoSeHaceNada) {
  SoloSerieG();
  p->Fechafinal->setValor(0);
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Debe indicar las fechas de inicio y final para generar el libro de I.V.A.|"}));
  EXPECT_TRUE(Filas40().isEmpty());
  EXPECT_TRUE(previews.isEmpty());
}

TEST_F(F22LibroIVA, LaRenumeracionPreviaNumeraPorFecha) {
  SoloSerieG();
  p->Renumerar->setText(QStringLiteral("*"));
  p->Barra1Funcion(1);
  // By date over the whole book: G.2 (15/01) first, A.2 (15/02), then G.3.
  QMap<QString, int> r;
  for (const QVariantMap& f : e->Filas(6, QStringLiteral("EJE,SER,COD")))
    if (f.value("TIPINT").toInt() == 1) r[f.value("SER").toString() + f.value("COD").toString()] = f.value("ORDEMI").toInt();
  EXPECT_EQ(r, (QMap<QString, int>{{"A2", 2}, {"G2", 1}, {"G3", 3}}));
  EXPECT_EQ(Filas40().at(1).section(' ', 1, 1), "3");
}

TEST_F(F22LibroIVA, UnaFacturaDeCriterioDeCajaCambiaDeFormato) {
  QList<int> llamadas;
  p->LibroCriterioCaja = [&](TF22&, int Funcion) { llamadas << Funcion; };
  p->Barra1Funcion(1);
  EXPECT_TRUE(llamadas.isEmpty());
  EXPECT_FALSE(Filas40().isEmpty());
  Factura(4, 20150501, 3, {{"BIVA1", 10.0}, {"PIVA1", 21.0}, {"CIVA1", 2.1}, {"TOTFAC", 12.1}, {"SUB2", "*"}});
  previews.clear();
  p->Barra1Funcion(3);
  EXPECT_EQ(llamadas, QList<int>({3}));
  // Every run empties the working file before it fills one layout.
  EXPECT_TRUE(Filas40().isEmpty());
  EXPECT_TRUE(previews.isEmpty());
}

TEST_F(F22LibroIVA, UnCobroDeCriterioDeCajaEnLasFechasCambiaDeFormato) {
  QList<int> llamadas;
  p->LibroCriterioCaja = [&](TF22&, int Funcion) { llamadas << Funcion; };
  // The invoice of the payment is before the range; the payment is in it.
  Factura(5, 20141220, 4, {{"BIVA1", 10.0}, {"PIVA1", 21.0}, {"CIVA1", 2.1}, {"TOTFAC", 12.1}, {"SUB2", "*"},
                           {"EJE", "2015"}});
  e->Insertar(76, {{"EJE", "2015"}, {"SER", "G"}, {"DOC", 5}, {"LIN", 1}, {"SERPAG", "G"}, {"DOCPAG", 9},
                   {"FECPAG", 20150110}, {"IMPPAG", 12.1}});
  p->FechaInicial->setValor(20150101);
  p->Barra1Funcion(1);
  EXPECT_TRUE(p->HayDatosCriterioCajaCobPag);
  EXPECT_FALSE(p->HayDatosCriterioCaja);
  EXPECT_EQ(llamadas, QList<int>({1}));
}

TEST_F(F22LibroIVA, ElFormatoAccesibleLeeFacturasYCobros) {
  SoloSerieG();
  Factura(5, 20141220, 4, {{"TOTBAS", 10.0}, {"TOTCUO", 2.1}, {"TOTFAC", 12.1}, {"SUB2", "*"}});
  e->Insertar(76, {{"EJE", "2015"}, {"SER", "G"}, {"DOC", 5}, {"LIN", 1}, {"EJEPAG", "2015"}, {"SERPAG", "G"},
                   {"DOCPAG", 9}, {"FECPAG", 20150110}, {"IMPPAG", 12.1}});
  QStringList filas;
  AlMostrarseModal([&](QWidget*) {
    TClientDataSet* d = p->FicheroIVA()->Fichero();
    for (d->First(); !d->Eof(); d->Next())
      filas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(d->FieldByName("LIN")->AsInteger())
                   .arg(d->FieldByName("CLAVE")->AsString().trimmed(), d->FieldByName("SER")->AsString().trimmed())
                   .arg(d->FieldByName("DOC")->AsInteger())
                   .arg(d->FieldByName("FAC")->AsString().trimmed())
                   .arg(d->FieldByName("TOTFAC")->AsFloat(), 0, 'f', 2);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Barra1Funcion(6);
  // The invoices by date, then the collection under its invoice's key.
  filas.sort();  // by line number; the window shows them by date
  EXPECT_EQ(filas, QStringList({"1 2015.G.2 G 2 F-2 126.20", "2 2015.G.3 G 3 F-3 267.00",
                                "3 2015.G.5 G 9 COBRO - F-5 12.10"}));
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos.first().texto, "Leyendo IVA");
}

// A run with one of the listing's auxiliary files missing and no way to
// fetch it tells the user and stops before it touches the working files.
struct TCasoFaltaAuxiliar {
  const char* fichero;
  int funcion;
};

class F22SinAuxiliares : public F22LibroIVA, public ::testing::WithParamInterface<TCasoFaltaAuxiliar> {};

TEST_P(F22SinAuxiliares, AvisaYNoHaceNada) {
  SoloSerieG();
  p->Barra1Funcion(1);
  ASSERT_EQ(Filas40().size(), 10);
  previews.clear();
  Mensajes().Limpiar();
  ASSERT_TRUE(QFile::remove(raiz.Ruta(QStringLiteral("DUVURO/CONFIG/") + GetParam().fichero)));
  // A window the run should not open is counted and closed; the timer
  // goes with the screen when none opens.
  auto ventanas = std::make_shared<int>(0);
  QTimer::singleShot(0, p.get(), [ventanas] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      ++*ventanas;
      w->close();
    }
  });
  QList<int> llamadas;
  p->LibroCriterioCaja = [&](TF22&, int Funcion) { llamadas << Funcion; };
  p->Barra1Funcion(GetParam().funcion);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Faltan ficheros auxiliares para listar el modelo|"
                                              "Debe estar conectado a Internet para descargarlos"}));
  // The previous run's rows are still there: nothing was emptied or filled.
  EXPECT_EQ(Filas40().size(), 10);
  EXPECT_TRUE(previews.isEmpty());
  EXPECT_EQ(*ventanas, 0);
  EXPECT_TRUE(llamadas.isEmpty());
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, F22SinAuxiliares,
                         ::testing::Values(TCasoFaltaAuxiliar{"DUVURO_C.VZK", 1},
                                           TCasoFaltaAuxiliar{"DUVURO_O.VZK", 4},
                                           TCasoFaltaAuxiliar{"DUVURO_C.VZK", 6}),
                         [](const ::testing::TestParamInfo<TCasoFaltaAuxiliar>& i) {
                           return std::string(i.param.fichero).substr(0, 8) + "_Funcion" +
                                  std::to_string(i.param.funcion);
                         });

}  // namespace

// Screen 111, the asset listings, on the tiny ledger: the opening
// choices, the fields each kind shows, the nine layouts with their titles
// and columns, the realised depreciation of a period with its groups, and
// the cards in service on a date.
//
// Company: the tiny ledger with periods 2014 to 2016; card 1 "Furgoneta"
// on 21800001 with 100,00 charged in 2014, 2015 and 2016; card 2
// "Carretilla" on 21300001 charged in 2014 only; card 3 "Ordenador"
// bought 01/07/2015, charged nothing.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/assets/P111.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"

namespace {

// These objects are shared by the whole process, so they are reset both before and after each
// test. Otherwise the default period or messages of one test would reach the next.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Tables that SetUp creates on top of the tiny ledger. File 55 receives the cards and file 56
// their charges.
const QList<int> kFicheros{5, 55, 56, 57, 157};

// Builds a company, three cards and four charges for each test. A test opens the screen with
// Abrir, runs a listing with Listar and then looks for the drawn texts in textos.
class F111 : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    ReiniciarEstado();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // The cards carry TIPACT 3, and this text at index 3 is the heading expected when a listing is
    // grouped by type.
    e->App().Opciones[25][3] = QStringLiteral("Inmovilizado material");
    CrearLibroMinimo(*e);
    // The screen opens on this default period, so these three values must be set before Abrir.
    ParametrosActual().AnoDefecto = 2015;
    ParametrosActual().InicioDefecto = 20150101;
    ParametrosActual().FinalDefecto = 20151231;
    // The tables must exist before the Ficha and Cargo calls below insert into them.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // Only the neighbours of 2015 are added, so that the listings have an earlier year to
    // accumulate and a later one to leave out.
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "Año 2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2016"}, {"NOM", "Año 2016"}, {"INI", 20160101}, {"FIN", 20161231}, {"MON", 2}});
    // The names given here complete the group headings, as in "21300001 Maquinaria".
    e->Insertar(415, {{"COD", "21800001"}, {"NOM", "Elementos de transporte"}, {"GRU", 2}});
    e->Insertar(415, {{"COD", "21300001"}, {"NOM", "Maquinaria"}, {"GRU", 2}});
    // The last two arguments are the purchase and disposal dates as yyyymmdd numbers, with 0 for a
    // card not disposed of. Cards 2 and 3 lie on either side of the night of 30 June 2015, which
    // the test by date relies on.
    Ficha(1, "Furgoneta", "21800001", 20140101, 0);
    Ficha(2, "Carretilla", "21300001", 20140101, 20150630);
    Ficha(3, "Ordenador", "21800001", 20150701, 0);
    for (const char* per : {"2014", "2015", "2016"}) Cargo(1, per, 100.0);
    Cargo(2, "2014", 100.0);
  }
  void TearDown() override {
    // The preview function captures this fixture, so it is removed before anything else is taken
    // down. The screen then goes before the company it works on.
    EstablecerPreviewListado({});
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // Every card costs 1.000,00 and is stored with nothing depreciated, even those that have
  // charges. The accumulated amounts expected in the realised listing therefore come from the
  // lines in file 56, not from the card.
  void Ficha(int cod, const char* nom, const char* cuenta, int compra, int baja) {
    e->Insertar(55, {{"COD", cod}, {"NOM", nom}, {"CUEIN2", cuenta}, {"TIPACT", 3}, {"FECCOM", compra},
                     {"FECVEN", baja}, {"PRE", 1000.0}, {"VALRES", 0.0}, {"VALSUE", 0.0}, {"TIPAMO", 1},
                     {"PORAMO", 10.0}, {"PERAMO", 3}, {"ANO", 0}, {"AMOACU", 0.0}, {"RES", 1000.0},
                     {"AMOFIS", 0.0}});
  }
  void Cargo(int cod, const char* per, double imp) {
    // CLA is the period followed by a blank, as in "2014 ", so the lines of one card differ by
    // period.
    e->Insertar(56, {{"COD", cod}, {"CLA", QString::fromLatin1(per) + QLatin1Char(' ')}, {"PER", per}, {"MES", 0},
                     {"IMP", imp}, {"SER", "AUT"}, {"DOC", 1}});
  }
  void Abrir() {
    p = std::make_unique<TF111>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    // Drops whatever was said while opening, so that later checks see only the messages of the
    // listings.
    Mensajes().Limpiar();
  }
  // The texts drawn on the pages of the next preview.
  void Capturar() {
    textos.clear();
    // Minus one means that no preview was launched, which differs from a preview with no pages.
    paginas = -1;
    EstablecerPreviewListado([this](const TDatosReport& d) {
      paginas = d.Paginas.size();
      for (const TPaginaBandas& pg : d.Paginas) textos << pg.Textos();
    });
  }
  // Works through the screen as a user would: kind, grouping, period, then the bar's output.
  // Values set from code are followed by the field's exit handler, which updates what depends on
  // them. Capturar comes just before the output, so textos holds this run only, even when a test
  // lists several times.
  void Listar(int tipo, int agrupacion, const char* periodo = "2015") {
    p->TipoListado->setValor(tipo);
    p->TipoListadoSalidaconCambio();
    p->Agrupar->setValor(agrupacion);
    p->Periodo->setText(QString::fromLatin1(periodo));
    p->PeriodoSalidaconCambio();
    Capturar();
    p->Barra1Funcion(1);
  }
  std::string Vistos() const { return textos.join('|').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF111> p;
  QStringList textos;
  qsizetype paginas = -1;
};

TEST_F(F111, OpcionesDeAperturaYCamposDeCadaTipo) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Listado de Elementos de Inmovilizado"));
  // The period and its dates come from the defaults put in the parameters by SetUp.
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("2015"));
  EXPECT_EQ(p->InicioPeriodo, 20150101);
  EXPECT_EQ(p->FinalPeriodo, 20151231);
  EXPECT_EQ(p->Ejercicio, 2015);
  EXPECT_EQ(p->TipoListado->Valor().toInt(), 1);
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 1);
  EXPECT_EQ(p->Agrupar->Valor().toInt(), 1);
  EXPECT_EQ(p->FechaAlta->Valor().toInt(), FechaHoy());
  EXPECT_TRUE(p->Periodo->isVisible());
  // Kind 1 works on a period, so the date field is hidden. Kind 3 below reverses the two.
  EXPECT_FALSE(p->FechaAlta->isVisible());
  EXPECT_EQ(p->Ordenacion->Items().size(), 3);

  // The forecast is ordered by code only; an order by date falls back.
  p->Ordenacion->setValor(3);
  p->TipoListado->setValor(2);
  p->TipoListadoSalidaconCambio();
  EXPECT_EQ(p->Ordenacion->Items(), QStringList{QStringLiteral("Código")});
  // The order was 3, which no longer exists in a list of one item, so the value must return to 1.
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 1);

  p->TipoListado->setValor(3);
  p->TipoListadoSalidaconCambio();
  EXPECT_FALSE(p->Periodo->isVisible());
  EXPECT_TRUE(p->FechaAlta->isVisible());
  // Changing to kind 3 brings back the three orders that the forecast had reduced to one.
  EXPECT_EQ(p->Ordenacion->Items().size(), 3);

  // Leaving another period takes its dates and the year of its start.
  p->Periodo->setText(QStringLiteral("2016"));
  p->PeriodoSalidaconCambio();
  EXPECT_EQ(p->InicioPeriodo, 20160101);
  EXPECT_EQ(p->FinalPeriodo, 20161231);
  EXPECT_EQ(p->Ejercicio, 2016);
}

// The nine layouts: which listing component a kind and a grouping use,
// its title and the columns that set it apart.
struct TCasoDiseno {
  const char* Nombre;
  // 1 is the realised depreciation, 2 the forecast and 3 the assets in service on a date.
  int Tipo;
  // 1 is no grouping, 2 by subaccount and 3 by type.
  int Agrupacion;
  const char* Informe;
  const char* Titulo;
  std::vector<const char*> Columnas;   // drawn
  std::vector<const char*> Ausentes;   // not drawn
};

class F111Disenos : public F111, public ::testing::WithParamInterface<TCasoDiseno> {};

TEST_P(F111Disenos, ComponenteTituloYColumnas) {
  const TCasoDiseno& c = GetParam();
  Abrir();
  // On this date cards 1 and 2 are in service, which gives kind 3 both subaccounts to print. The
  // other kinds use the period 2015 that Listar types.
  if (c.Tipo == 3) p->FechaAlta->setValor(20150630);
  Listar(c.Tipo, c.Agrupacion);
  ASSERT_TRUE(p->Informe);
  // Compares pointers: the component used must be the very one that InformeDe gives for this pair.
  EXPECT_EQ(p->Informe, p->InformeDe(c.Tipo, c.Agrupacion));
  EXPECT_EQ(p->Informe->objectName(), QString::fromLatin1(c.Informe));
  // Stops here if no preview came out, since the checks for absent texts would then pass on an
  // empty list.
  ASSERT_GT(paginas, 0) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(textos.contains(QString::fromUtf8(c.Titulo))) << Vistos();
  // The list is searched for whole texts, not parts of them. So "Cuenta" can be absent while
  // "Subcuenta" is drawn, and a title ending in a blank must be drawn with that blank.
  for (const char* t : c.Columnas) EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << "\n" << Vistos();
  for (const char* t : c.Ausentes) EXPECT_FALSE(textos.contains(QString::fromUtf8(t))) << t << "\n" << Vistos();
}

// Three kinds by three groupings. The component numbers do not follow the order of the kinds, so a
// mix-up between two layouts shows as a wrong object name.
INSTANTIATE_TEST_SUITE_P(
    Nueve, F111Disenos,
    ::testing::Values(
        TCasoDiseno{"RealizadaSinAgrupar", 1, 1, "Informe5", "Listado de amortización ejercicio 2015",
                    {"Código", "F. Compra", "F. Baja", "Ejercicio", "Acumulada", "V.Contable"},
                    {"Previsión", "Cuenta", "Tipo"}},
        TCasoDiseno{"RealizadaPorSubcuenta", 1, 2, "Informe2", "Listado de amortización ejercicio 2015",
                    {"Ejercicio", "21800001 Elementos de transporte"}, {"Previsión"}},
        TCasoDiseno{"RealizadaPorTipo", 1, 3, "Informe1", "Listado de amortización ejercicio 2015",
                    {"Ejercicio", "Inmovilizado material"}, {"21800001 Elementos de transporte"}},
        TCasoDiseno{"PrevisionSinAgrupar", 2, 1, "Informe9", "Previsión de amortización ejercicio 2015",
                    {"Previsión", "Acumulada", "V.Contable"}, {"F. Compra", "F. Baja", "Ejercicio"}},
        TCasoDiseno{"PrevisionPorSubcuenta", 2, 2, "Informe7", "Previsión de amortización ejercicio 2015",
                    {"Previsión", "21800001 Elementos de transporte"}, {"F. Compra"}},
        TCasoDiseno{"PrevisionPorTipo", 2, 3, "Informe8", "Previsión de amortización ejercicio 2015",
                    {"Previsión", "Inmovilizado material"}, {"F. Compra"}},
        TCasoDiseno{"ElementosSinAgrupar", 3, 1, "Informe6", "Relación de elementos de inmovilizado ",
                    {"Subcuenta", "Amortizado", "Am. fiscal", "En alta al 30/06/2015", "21300001"},
                    {"Ejercicio", "Acumulada"}},
        TCasoDiseno{"ElementosPorSubcuenta", 3, 2, "Informe4", "Relación de elementos de inmovilizado ",
                    {"Amortizado", "21300001 Maquinaria", "21800001 Elementos de transporte"}, {"Ejercicio"}},
        TCasoDiseno{"ElementosPorTipo", 3, 3, "Informe3", "Relación de elementos de inmovilizado ",
                    {"Amortizado", "Inmovilizado material", "Subcuenta"}, {"Ejercicio"}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// Kind 1 of 2015: card 1 with the period's 100,00, 200,00 accumulated
// (2016 left out) and 800,00 net; card 2, charged only in 2014, is not
// printed, nor its subaccount's group; card 3 charged nothing.
TEST_F(F111, RealizadaDelPeriodoConSusGrupos) {
  Abrir();
  Listar(1, 2);
  // Only subaccount 21800001 has a card charged in 2015, so there is one group.
  ASSERT_EQ(p->Listado.Grupos.size(), 1);
  for (const char* t : {"Furgoneta", "100,00", "200,00", "800,00", "1.000,00", "21800001 Elementos de transporte",
                        "01/01/2014"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << "\n" << Vistos();
  // 300,00 would appear if the 2016 charge were accumulated too.
  for (const char* t : {"Carretilla", "Ordenador", "21300001 Maquinaria", "300,00"})
    EXPECT_FALSE(textos.contains(QString::fromUtf8(t))) << t << "\n" << Vistos();

  // 2014: both charged cards, each in its own group; 2016 accumulates all three lines of card 1.
  Listar(1, 2, "2014");
  EXPECT_TRUE(textos.contains(QStringLiteral("Carretilla"))) << Vistos();
  EXPECT_TRUE(textos.contains(QStringLiteral("21300001 Maquinaria"))) << Vistos();
  Listar(1, 1, "2016");
  // Three charges of 100,00 make 300,00 accumulated, and 1.000,00 less 300,00 leaves 700,00 net.
  EXPECT_TRUE(textos.contains(QStringLiteral("300,00"))) << Vistos();
  EXPECT_TRUE(textos.contains(QStringLiteral("700,00"))) << Vistos();
}

// Kind 3 on 30/06/2015: card 3 bought the next day is left out, card 2
// disposed on that very day is listed.
TEST_F(F111, ElementosEnAltaALaFecha) {
  Abrir();
  // Card 2 has this same date as its disposal, so the limit is inclusive. Card 3, bought on
  // 20150701, is one day too late.
  p->FechaAlta->setValor(20150630);
  Listar(3, 1);
  EXPECT_TRUE(textos.contains(QStringLiteral("Carretilla"))) << Vistos();
  EXPECT_TRUE(textos.contains(QStringLiteral("30/06/2015"))) << Vistos();
  EXPECT_TRUE(textos.contains(QStringLiteral("Furgoneta"))) << Vistos();
  EXPECT_FALSE(textos.contains(QStringLiteral("Ordenador"))) << Vistos();
  // Two listed cards at 1.000,00 each. With card 3 included it would be 3.000,00.
  EXPECT_TRUE(textos.contains(QStringLiteral("2.000,00"))) << Vistos();
  // A period not on file lists nothing and says nothing.
  Listar(1, 1, "1999");
  EXPECT_TRUE(p->Listado.Grupos.isEmpty());
  // Messages were last cleared in Abrir, so this covers both listings of the test.
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

}  // namespace

// The asset card screen (95) on the tiny ledger: a card typed and saved
// with its lines, the amounts recomputed from the lines, the questions
// before a card without its depreciation data is saved, the years of
// useful life, the keys of typed lines, the forecast, the filters of the
// list and the hand-over from the subaccount screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/InformesRave.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Tablas.h"
#include "ledger/assets/P95.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "app/VisorPDF.h"
#include "listings/PanelBarra.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

namespace {

// These objects are shared by the whole test process, so values set by one test, such as
// CuentaPaso or Analitica, would reach the next one. SetUp and TearDown both call this.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// SetUp creates these tables from the installed catalogue, on top of what CrearLibroMinimo
// prepares. File 415, which some tests fill or empty, is not among them.
const QList<int> kFicheros{5, 55, 56, 57, 157};

// Amounts are compared as whole cents because a double seldom holds them exactly: a product that
// lands a hair under 4041 must still give 4041, which truncation would turn into 4040.
qint64 Centimos(const QVariant& v) { return std::llround(v.toDouble() * 100); }

// Each test prepares its rows and settings first and calls Abrir afterwards, because the screen
// takes its starting state from them when it is built.
class F95 : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    ReiniciarEstado();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
  }
  // The screen goes before the company, since it works on the company's connection while it lives.
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // Messages raised while opening are dropped, so a test counts only those of its own steps. A
  // failed assertion here leaves only this method, not the calling test. A test that opens twice
  // resets p first; otherwise the second screen would be built while the first still exists.
  void Abrir() {
    p = std::make_unique<TF95>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Mensajes().Limpiar();
  }
  // Takes a field through focus, typing and exit, so the screen's own exit handling runs as it
  // would for a user. With an empty text the field is only entered and left.
  static void Escribir(QWidget* Campo, const QString& Texto) {
    Campo->setFocus();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // Stores a card straight in file 55, without the screen: bought on 1 July 2015, method 1 at 10
  // %, yearly, nothing charged. RES is the plain price even when suelo is not zero, so with 1000
  // and 200 the row holds 1000.00 and the 800.00 must come from the screen's recalculation.
  void Ficha(int cod, const char* nom, int tipact, double pre, double suelo) {
    e->Insertar(55, {{"COD", cod}, {"NOM", nom}, {"TIPACT", tipact}, {"FECCOM", 20150701}, {"PRE", pre},
                     {"VALRES", 0.0}, {"VALSUE", suelo}, {"TIPAMO", 1}, {"PORAMO", 10.0}, {"PERAMO", 3},
                     {"ANO", 0}, {"CUEAM2", "28130000"}, {"CUEDO2", "68130000"}, {"AMOACU", 0.0}, {"RES", pre}});
  }
  // Types a card's header and purchase data.
  void TeclearFicha(const QString& codigo, const QString& nombre) {
    Escribir(p->Codigo->Edicion, codigo);
    Escribir(p->Nombre->Edicion, nombre);
    // The page has to be changed before the purchase fields are typed, because Qt does not give
    // the focus to a widget on a hidden page. The screen stays on page 1 when the method returns.
    p->Barra1Cuaderno(1);
    Escribir(p->FechaCompra->Edicion, QStringLiteral("01072015"));
    Escribir(p->PrecioCompra->Edicion, QStringLiteral("1000,00"));
    Escribir(p->ValorSuelo->Edicion, QStringLiteral("200,00"));
  }
  // A value set from code does not pass through the field's exit, so each handler is called by
  // hand after its setValor. Periodicity 1 is monthly, 2 quarterly and 3 yearly, as the key cases
  // further down show.
  void Metodo(int tipo, int periodicidad) {
    p->Tipo->setValor(tipo);
    p->TipoSalidaconCambio();
    p->Periodicidad->setValor(periodicidad);
    p->PeriodicidadSalidaconCambio();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF95> p;
};

TEST_F(F95, UnaFichaTecleadaSeGrabaConSusLineasYSuValorContable) {
  Abrir();
  TeclearFicha(QStringLiteral("1"), QStringLiteral("Furgoneta"));
  Metodo(1, 3);
  // Leaving the percentage with method and periodicity already set raises the forecast question,
  // hence the single confirmation expected next.
  Escribir(p->Porcentaje->Edicion, QStringLiteral("10"));
  // The forecast is not wanted here.
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  Escribir(p->AmortizacionAcumulada->Edicion, QStringLiteral("28130000"));
  Escribir(p->GastoDotacion->Edicion, QStringLiteral("68130000"));
  p->Barra1Cuaderno(2);
  Escribir(p->Ejercicio->Edicion, QStringLiteral("2015"));
  // The yearly key is the year followed by a blank, with no month after it. Once saved it is
  // compared trimmed, as "2015".
  EXPECT_EQ(p->Clave2->Text(), QStringLiteral("2015 "));
  // The amount reaches the totals before anything is saved: 1000.00 less 200.00 of land less 40.41
  // charged gives 759.59.
  Escribir(p->Importe->Edicion, QStringLiteral("40,41"));
  EXPECT_EQ(Centimos(p->AmortizacionContable->Valor()), 4041);
  EXPECT_EQ(Centimos(p->ValorContable->Valor()), 75959);
  // The forecast question is cleared here, so any text found after F1 comes from the save itself.
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();

  const QList<QVariantMap> fichas = e->Filas(55, "COD");
  ASSERT_EQ(fichas.size(), 1);
  EXPECT_EQ(fichas[0]["NOM"].toString().trimmed(), "Furgoneta");
  EXPECT_EQ(fichas[0]["FECCOM"].toInt(), 20150701);
  EXPECT_EQ(Centimos(fichas[0]["PRE"]), 100000);
  EXPECT_EQ(fichas[0]["TIPAMO"].toInt(), 1);
  EXPECT_EQ(fichas[0]["PERAMO"].toInt(), 3);
  EXPECT_EQ(fichas[0]["CUEDO2"].toString().trimmed(), "68130000");
  EXPECT_EQ(Centimos(fichas[0]["AMOACU"]), 4041);
  // The card's own formula: price less land value less what was charged.
  EXPECT_EQ(Centimos(fichas[0]["RES"]), 75959);
  // One F1 stores both the card and its line, and the line carries the card's code although the
  // test never typed it there.
  const QList<QVariantMap> cargos = e->Filas(56, "COD,CLA");
  ASSERT_EQ(cargos.size(), 1);
  EXPECT_EQ(cargos[0]["COD"].toInt(), 1);
  EXPECT_EQ(cargos[0]["CLA"].toString().trimmed(), "2015");
  EXPECT_EQ(cargos[0]["PER"].toString().trimmed(), "2015");
  EXPECT_EQ(Centimos(cargos[0]["IMP"]), 4041);
}

// Follows the book value down to an empty list of lines: 1000.00 - 200.00 - 50.41 = 749.59, then
// 800.00 with the line deleted, then 700.00 once a residual value of 100.00 is typed.
TEST_F(F95, BorrarLaUltimaLineaDejaLaAmortizacionACeroYElResidualSeDescuenta) {
  Ficha(1, "Furgoneta", 3, 1000.0, 200.0);
  e->Insertar(56, {{"COD", 1}, {"CLA", "2015"}, {"PER", "2015"}, {"MES", 0}, {"IMP", 50.41}});
  // The fiscal total comes from AMOFIS in file 57. Its 30.00 has a total of its own and takes no
  // part in the book value.
  e->Insertar(57, {{"COD", 1}, {"EJE", 2015}, {"IMP", 0.0}, {"AMOFIS", 30.0}});
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("1"));
  p->RecalcularTotales();
  EXPECT_EQ(Centimos(p->AmortizacionContable->Valor()), 5041);
  EXPECT_EQ(Centimos(p->AmortizacionFiscal->Valor()), 3000);
  EXPECT_EQ(Centimos(p->ValorContable->Valor()), 74959);

  p->Barra1Cuaderno(2);
  p->Barra3->BorradoDetalle();
  // With no lines left the sum must become zero; keeping the last total would leave 50.41 charged
  // on a card without charges.
  EXPECT_EQ(Centimos(p->AmortizacionContable->Valor()), 0);
  EXPECT_EQ(Centimos(p->ValorContable->Valor()), 80000);

  p->Barra1Cuaderno(1);
  Escribir(p->ValorResidual->Edicion, QStringLiteral("100,00"));
  EXPECT_EQ(Centimos(p->ValorContable->Valor()), 70000);
}

// A card as the depreciation run left it (12,000.00 with a residual value
// of 2,000.00, bought 1 July, 504.10 charged): the screen shows and saves
// the run's value.
TEST_F(F95, LaFichaGuardaElValorContableQueDejaElCalculo) {
  // RES agrees with the formula once the residual value counts: 12000.00 - 2000.00 - 0.00 - 504.10
  // = 9495.90.
  e->Insertar(55, {{"COD", 1}, {"NOM", "Furgoneta"}, {"TIPACT", 3}, {"FECCOM", 20150701}, {"PRE", 12000.0},
                   {"VALRES", 2000.0}, {"VALSUE", 0.0}, {"TIPAMO", 1}, {"PORAMO", 10.0}, {"PERAMO", 3}, {"ANO", 0},
                   {"CUEAM2", "28130000"}, {"CUEDO2", "68130000"}, {"AMOACU", 504.10}, {"RES", 9495.90}});
  e->Insertar(56, {{"COD", 1}, {"CLA", "2015"}, {"PER", "2015"}, {"MES", 0}, {"IMP", 504.10}});
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("1"));
  EXPECT_EQ(Centimos(p->ValorContable->Valor()), 949590);
  p->Barra1Cuaderno(1);
  // Typing the same price again must not move the result. Taking the residual value off a second
  // time, for instance, would show 7495.90.
  Escribir(p->PrecioCompra->Edicion, QStringLiteral("12000,00"));
  EXPECT_EQ(Centimos(p->ValorContable->Valor()), 949590);
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  const QList<QVariantMap> fichas = e->Filas(55, "COD");
  ASSERT_EQ(fichas.size(), 1);
  EXPECT_EQ(Centimos(fichas[0]["AMOACU"]), 50410);
  EXPECT_EQ(Centimos(fichas[0]["RES"]), 949590);
}

// One combination of depreciation data and whether saving it must raise the question. Zero in
// metodo, periodicidad or porcentaje stands for a field left without data.
struct CasoFaltan {
  const char* nombre;
  int metodo;
  int periodicidad;
  const char* porcentaje;
  bool pregunta;
};

class F95Faltan : public F95, public ::testing::WithParamInterface<CasoFaltan> {};

TEST_P(F95Faltan, SinDatosDeAmortizacionPreguntaAntesDeGrabar) {
  const CasoFaltan& c = GetParam();
  // Each case that asks is run twice, refusing first. The refusal stores nothing, so the second
  // pass can type card 7 as a new one again.
  for (bool respuesta : {false, true}) {
    Abrir();
    TeclearFicha(QStringLiteral("7"), QStringLiteral("Ordenador"));
    Metodo(c.metodo, c.periodicidad);
    // Set without leaving the field, so the forecast question does not appear and the only
    // confirmation left to count is the one of the save.
    p->Porcentaje->setValor(QString::fromLatin1(c.porcentaje).toDouble());
    Mensajes().Limpiar();
    Mensajes().Responder(respuesta);
    Teclado::Pulsar(Qt::Key_F1);
    // A complete card is stored in the first pass, so the case ends there; a second pass would
    // find card 7 already in the file.
    if (!c.pregunta) {
      EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
      EXPECT_EQ(e->Filas(55, "COD").size(), 1);
      return;
    }
    ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
    const auto& q = Mensajes().Confirmaciones()[0];
    EXPECT_EQ(q.linea1, "No se ha indicado algún dato para realizar el cálculo de la amortización");
    EXPECT_EQ(q.linea2, "Confirme si desea continuar con la grabación");
    EXPECT_FALSE(q.botonSi);
    EXPECT_EQ(e->Filas(55, "COD").size(), respuesta ? 1 : 0);
    // Refusing must keep what was typed on the screen, so the user can fill in the missing data
    // and save again.
    if (!respuesta) {
      EXPECT_EQ(p->Nombre->Text(), QStringLiteral("Ordenador"));
    }
    // Closes this screen before the next pass builds another, so that two are never open together.
    p.reset();
  }
}

// Methods 1 and 2 appear with a percentage of 10, and method 1 without it asks; method 3 is saved
// with a zero percentage and no question. The names become part of the test names, so they must be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Datos, F95Faltan,
                         ::testing::Values(CasoFaltan{"SinMetodo", 0, 3, "10", true},
                                           CasoFaltan{"SinPeriodicidad", 1, 0, "10", true},
                                           CasoFaltan{"SinPorcentaje", 1, 3, "0", true},
                                           CasoFaltan{"LibreSinPorcentaje", 3, 3, "0", false},
                                           CasoFaltan{"Completa", 2, 1, "10", false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(F95, LosAnosDeVidaUtilSoloEnLosMetodosCrecienteYDecreciente) {
  Abrir();
  TeclearFicha(QStringLiteral("2"), QStringLiteral("Nave"));
  Metodo(1, 3);
  EXPECT_FALSE(p->Anos->isVisible());
  // Under method 1 the field is hidden and cannot be typed in, so the value is set from code and
  // the exit handler called directly. The handler must warn and put the years back to 0.
  p->Anos->setValor(5);
  p->AnosSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Sólo se podrán indicar los años de vida útil para los|"
                                             "métodos creciente y decreciente"});
  EXPECT_EQ(p->Anos->Valor().toInt(), 0);
  Mensajes().Limpiar();
  // Method 2 shows the field, and the same 5 now stays without any message.
  Metodo(2, 3);
  EXPECT_TRUE(p->Anos->isVisible());
  p->Anos->setValor(5);
  p->AnosSalidaconCambio();
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(p->Anos->Valor().toInt(), 5);
}

// A periodicity with the month or quarter typed, the key expected for the line and the title of
// the second column of the list. An empty mes means that no month is typed.
struct CasoClave {
  const char* nombre;
  int periodicidad;
  const char* mes;
  const char* clave;
  const char* titulo;
};

class F95Clave : public F95, public ::testing::WithParamInterface<CasoClave> {};

TEST_P(F95Clave, LaClaveDeLaLineaTecleada) {
  const CasoClave& c = GetParam();
  Ficha(1, "Furgoneta", 3, 1000.0, 0.0);
  // Ficha stores every card as yearly, so the periodicity is changed in the table before the
  // screen reads the card.
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET PERAMO=%2").arg(TEmpresaPantalla::Tabla(55)).arg(c.periodicidad));
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("1"));
  // isHidden looks at the field's own state. isVisible would also be false merely because the page
  // that holds the field is not the current one yet.
  EXPECT_EQ(!p->Mes->isHidden(), c.periodicidad != 3);
  EXPECT_EQ(p->Tabla3->Columns().at(1).Titulo, QString::fromUtf8(c.titulo));
  p->Barra1Cuaderno(2);
  Escribir(p->Ejercicio->Edicion, QStringLiteral("2015"));
  if (*c.mes) Escribir(p->Mes->Edicion, QString::fromLatin1(c.mes));
  // The number is padded to two digits after the blank: month 3 gives "2015 03" and quarter 2
  // gives "2015 02". Padding keeps the lines in order when the keys are sorted as text.
  EXPECT_EQ(p->Clave2->Text(), QString::fromLatin1(c.clave));
  Escribir(p->Importe->Edicion, QStringLiteral("8,33"));
  Teclado::Pulsar(Qt::Key_F1);
  const QList<QVariantMap> cargos = e->Filas(56, "COD,CLA");
  ASSERT_EQ(cargos.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(cargos[0]["CLA"].toString().trimmed(), QString::fromLatin1(c.clave).trimmed());
  EXPECT_EQ(cargos[0]["PER"].toString().trimmed(), "2015");
  // An empty mes converts to 0, which is the MES expected in a yearly line.
  EXPECT_EQ(cargos[0]["MES"].toInt(), QString::fromLatin1(c.mes).toInt());
}

INSTANTIATE_TEST_SUITE_P(Claves, F95Clave,
                         ::testing::Values(CasoClave{"Anual", 3, "", "2015 ", " "},
                                           CasoClave{"Mensual", 1, "3", "2015 03", "Mes"},
                                           CasoClave{"Trimestral", 2, "2", "2015 02", "Trim."}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The base is 1000.00 less 100.00 residual, 900.00, so a full year takes 90.00. From 1 July to 31
// December 2015 there are 184 days: 90.00 x 184 / 365 = 45.37. Nine full years follow, and 2025
// takes the remaining 44.63, which makes eleven lines.
TEST_F(F95, LaPrevisionLlenaLaTerceraListaYSeGraba) {
  Abrir();
  TeclearFicha(QStringLiteral("3"), QStringLiteral("Maquina"));
  // TeclearFicha left 200.00 of land value, which would lower the base to 700.00.
  Escribir(p->ValorSuelo->Edicion, QStringLiteral("0"));
  Escribir(p->ValorResidual->Edicion, QStringLiteral("100,00"));
  Metodo(1, 3);
  Mensajes().Limpiar();
  // The answer has to be waiting before the percentage is left, because the question comes up
  // during that exit.
  Mensajes().Responder(true);
  Escribir(p->Porcentaje->Edicion, QStringLiteral("10"));
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1,
            "Confirme que desea que el programa calcule la previsión de amortización");
  Teclado::Pulsar(Qt::Key_F1);
  const QList<QVariantMap> prevision = e->Filas(157, "COD,ANO");
  ASSERT_EQ(prevision.size(), 11) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(prevision.first()["ANO"].toInt(), 2015);
  EXPECT_EQ(Centimos(prevision.first()["IMP"]), 4537);
  EXPECT_EQ(Centimos(prevision.at(1)["IMP"]), 9000);
  EXPECT_EQ(prevision.last()["ANO"].toInt(), 2025);
  EXPECT_EQ(Centimos(prevision.last()["IMP"]), 4463);
  // Adding the rounded lines must give exactly 900.00; the last year absorbs the cents that
  // rounding moves.
  qint64 total = 0;
  for (const QVariantMap& f : prevision) total += Centimos(f["IMP"]);
  EXPECT_EQ(total, 90000);
}

TEST_F(F95, LaPrevisionRechazadaNoTocaLaLista) {
  e->Insertar(55, {{"COD", 4}, {"NOM", "Local"}, {"FECCOM", 20150101}, {"PRE", 1000.0}, {"TIPAMO", 1},
                   {"PERAMO", 3}, {"PORAMO", 10.0}, {"RES", 1000.0}});
  // This amount matches no yearly charge of the card, so finding 12.34 after the save shows that
  // the stored line was left alone even though the percentage changed to 20.
  e->Insertar(157, {{"COD", 4}, {"ANO", 2015}, {"IMP", 12.34}});
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("4"));
  p->Barra1Cuaderno(1);
  Mensajes().Responder(false);
  Escribir(p->Porcentaje->Edicion, QStringLiteral("20"));
  Teclado::Pulsar(Qt::Key_F1);
  const QList<QVariantMap> prevision = e->Filas(157, "COD,ANO");
  ASSERT_EQ(prevision.size(), 1);
  EXPECT_EQ(Centimos(prevision[0]["IMP"]), 1234);
}

// Accepted, the forecast replaces the stored lines of the card when it is
// saved.
TEST_F(F95, LaPrevisionAceptadaSustituyeLasLineasGuardadas) {
  e->Insertar(55, {{"COD", 4}, {"NOM", "Local"}, {"FECCOM", 20150101}, {"PRE", 1000.0}, {"TIPAMO", 1},
                   {"PERAMO", 3}, {"PORAMO", 10.0}, {"RES", 1000.0}});
  // The year 2010 lies outside the new forecast, so this line can only vanish if the old ones are
  // deleted; overwriting by year would leave it behind.
  e->Insertar(157, {{"COD", 4}, {"ANO", 2010}, {"IMP", 12.34}});
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("4"));
  p->Barra1Cuaderno(1);
  Mensajes().Responder(true);
  Escribir(p->Porcentaje->Edicion, QStringLiteral("25"));
  Teclado::Pulsar(Qt::Key_F1);
  // Bought on 1 January, the card has a full first year: 25 % of 1000.00 is 250.00, four times
  // from 2015 to 2018. Each row is turned into text so that a mismatch prints the whole list.
  QStringList lineas;
  for (const QVariantMap& f : e->Filas(157, "COD,ANO"))
    lineas << QStringLiteral("%1 %2 %3").arg(f["COD"].toInt()).arg(f["ANO"].toInt()).arg(Centimos(f["IMP"]));
  EXPECT_EQ(lineas, (QStringList{"4 2015 25000", "4 2016 25000", "4 2017 25000", "4 2018 25000"}))
      << Mensajes().Textos().join('\n').toStdString();
}

TEST_F(F95, LosBotonesDeLaRelacionFiltranPorClasificacion) {
  // The third argument is the classification the buttons filter by: 2 for intangibles, 3 for
  // tangibles and 4 for property investments. The counts expected are therefore 1, 2 and 1, and 4
  // for all.
  Ficha(1, "Patente", 2, 100.0, 0.0);
  Ficha(2, "Furgoneta", 3, 200.0, 0.0);
  Ficha(3, "Local", 4, 300.0, 0.0);
  Ficha(4, "Maquina", 3, 400.0, 0.0);
  Abrir();
  EXPECT_EQ(p->TablaFichas->Modelo()->rowCount(), 4);
  EXPECT_TRUE(p->TirasFiltro.at(0)->isVisibleTo(p.get()));
  const QList<std::pair<QPushButton*, int>> casos = {
      {p->BotonIntangibles, 1}, {p->BotonTangibles, 2}, {p->BotonInmobiliarias, 1}, {p->BotonTodos, 4}};
  for (int i = 0; i < casos.size(); ++i) {
    casos[i].first->click();
    EXPECT_EQ(p->TablaFichas->Modelo()->rowCount(), casos[i].second) << i;
    // Strip 0 belongs to the full list and strips 1 to 3 to the filters, in button order. The last
    // button, i = 3, gives (3 + 1) % 4 = 0 and so returns to the first strip.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(p->TirasFiltro.at(t)->isVisibleTo(p.get()), t == (i + 1) % 4) << i;
  }
}

TEST_F(F95, LasPestanasMuestranLaPaginaActiva) {
  Abrir();
  EXPECT_EQ(p->Cuaderno->currentIndex(), 0);
  EXPECT_FALSE(p->Cuaderno->tabBar()->isVisible());
  // The tab that the switch is about to hide holds the focus at that moment. Qt then moves the
  // focus to another widget, and page 2 must still end up as the active one.
  p->PestanasOFF.at(2)->setFocus();
  p->Barra1Cuaderno(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p->PestanasON.at(i)->isVisibleTo(p.get()), i == 2);
    EXPECT_EQ(p->PestanasOFF.at(i)->isVisibleTo(p.get()), i != 2);
  }
  EXPECT_EQ(p->PestanasON.at(0)->mapTo(p.get(), QPoint(0, 0)).x(), 300);
}

TEST_F(F95, DesdeSubcuentasAbreUnaFichaNuevaYSeCierraTrasGrabar) {
  e->Insertar(415, {{"COD", "21800001"}, {"NOM", "Equipos informaticos"}});
  Ficha(1, "Furgoneta", 3, 1000.0, 0.0);
  // The account is handed over through shared data, so it must be set before the screen is built.
  // The screen empties it on opening, and a later opening does not take it again.
  DatosPrincipal().CuentaPaso = QStringLiteral("21800001");
  Abrir();
  EXPECT_TRUE(p->VienedeSubcuentas);
  EXPECT_TRUE(DatosPrincipal().CuentaPaso.isEmpty());
  EXPECT_TRUE(p->Barra1->Insertar);
  // Card 1 exists, so the new card is proposed with the next code, 2, and with the name of the
  // subaccount.
  EXPECT_EQ(p->Codigo->Text().trimmed(), QStringLiteral("2"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("Equipos informaticos"));
  EXPECT_EQ(p->Inmovilizado->Text(), QStringLiteral("21800001"));
  EXPECT_EQ(p->Cuaderno->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), p->Proveedor->Edicion);
  Metodo(1, 3);
  // Set from code to avoid the forecast question; the three values together also keep the save
  // from asking about missing data.
  p->Porcentaje->setValor(10.0);
  Teclado::Pulsar(Qt::Key_F1);
  ASSERT_EQ(e->Filas(55, "COD").size(), 2) << Mensajes().Textos().join('\n').toStdString();
  // Rows come sorted by COD, so index 1 is the new card. Its account is stored in CUEIN2, the
  // column that goes with file 415.
  EXPECT_EQ(e->Filas(55, "COD")[1]["CUEIN2"].toString().trimmed(), "21800001");
  EXPECT_FALSE(p->isVisible());
}

// Counterpart of the hand-over: without CuentaPaso the screen remains open after saving, ready for
// another card.
TEST_F(F95, DesdeElMenuSigueAbiertaTrasGrabar) {
  Abrir();
  EXPECT_FALSE(p->VienedeSubcuentas);
  TeclearFicha(QStringLiteral("1"), QStringLiteral("Furgoneta"));
  Metodo(1, 3);
  p->Porcentaje->setValor(10.0);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(e->Filas(55, "COD").size(), 1);
  EXPECT_TRUE(p->isVisible());
}

TEST_F(F95, SinSubcuentasDelPlanActualUsaElDe1990) {
  // Emptying file 415 is what makes the screen fall back to file 5, and with it to the CUEINM
  // column in the list.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(TEmpresaPantalla::Tabla(415)));
  Abrir();
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  EXPECT_EQ(p->Proveedor->FicheroSalida, 5);
  EXPECT_EQ(p->TablaFichas->Columns().at(1).FieldName, QStringLiteral("CUEINM"));
  // The file is chosen when the screen opens, so the new row in 415 is seen only by a screen built
  // afterwards.
  p.reset();
  e->Insertar(415, {{"COD", "21800001"}, {"NOM", "Equipos"}});
  Abrir();
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  EXPECT_EQ(p->Proveedor->FicheroSalida, 415);
  EXPECT_EQ(p->TablaFichas->Columns().at(1).FieldName, QStringLiteral("CUEIN2"));
}

// Four independent settings, each of which governs one group of the screen; the mixed cases show
// that one does not bring up another.
struct CasoGrupos {
  const char* nombre;
  bool libros90, analitica, obras, departamentos;
};

class F95Grupos : public F95, public ::testing::WithParamInterface<CasoGrupos> {};

TEST_P(F95Grupos, LosGruposSegunLaEmpresa) {
  const CasoGrupos& c = GetParam();
  // Settings go in before Abrir. The groups are then checked with isHidden, which does not depend
  // on the page being shown.
  ParametrosActual().Librosdel90 = c.libros90;
  ParametrosActual().Analitica = c.analitica;
  DatosPrincipal().EnlaceObras = c.obras;
  DatosPrincipal().EnlaceBrenqa = c.departamentos;
  Abrir();
  EXPECT_EQ(!p->GrupoPlan1990->isHidden(), c.libros90);
  EXPECT_EQ(!p->GrupoAnalitica->isHidden(), c.analitica);
  EXPECT_EQ(!p->PanelRAREVE->isHidden(), c.obras);
  EXPECT_EQ(!p->PanelVZKBRQ->isHidden(), c.departamentos);
}

INSTANTIATE_TEST_SUITE_P(Empresa, F95Grupos,
                         ::testing::Values(CasoGrupos{"Ninguno", false, false, false, false},
                                           CasoGrupos{"Todos", true, true, true, true},
                                           CasoGrupos{"Plan1990", true, false, false, false},
                                           CasoGrupos{"AnaliticaYObras", false, true, true, false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The card button saves the card and prints the card saved: a PDF in the
// viewer, of two pages once the card has more than 52 charged lines; a
// refused save prints nothing.
class F95Impresion : public F95 {
 protected:
  // The base part runs first because the paths are set on the application that e owns. Program
  // root and temporary folder point into a private copy of the installation, and the viewer is
  // replaced by a function that only notes the path of each PDF.
  void SetUp() override {
    F95::SetUp();
    raiz.CopiarInstalacion();
    e->App().DiscoPrograma.clear();
    e->App().RutaRaiz = raiz.Raiz();
    e->App().RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP"));
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { vistos << d.FicheroPDF; });
  }
  // The replaced viewer captures this fixture, so it is removed before anything is torn down; a
  // later call would otherwise reach a destroyed object.
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    F95::TearDown();
  }
  TRaizTemporal raiz;
  QStringList vistos;
};

TEST_F(F95Impresion, ElBotonDeLaFichaGrabaEImprime) {
  Ficha(1, "Furgoneta", 3, 1000.0, 0.0);
  Abrir();
  EXPECT_EQ(p->PanelBarra1->Titulo(), QStringLiteral("Ficha inmovilzado"));
  Escribir(p->Codigo->Edicion, QStringLiteral("1"));
  Escribir(p->Nombre->Edicion, QStringLiteral("Furgoneta grande"));
  // The changed name has not been saved yet; the button itself must store it before printing,
  // which the next checks confirm in file 55 and in the viewer.
  p->PanelBarra1BotonPulsado();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(e->Filas(55, "COD")[0]["NOM"].toString().trimmed(), "Furgoneta grande");
  EXPECT_EQ(p->Numero, 1);
  ASSERT_EQ(vistos.size(), 1);
  EXPECT_EQ(PaginasPdf(vistos[0]), 1);

  // 60 charged lines: lines 53 to 60 on a second page.
  for (int i = 1; i <= 60; ++i)
    e->Insertar(56, {{"COD", 1}, {"CLA", QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'))}, {"PER", "2015"},
                     {"MES", 0}, {"IMP", 1.0}, {"SER", "AUT"}, {"DOC", i}});
  // The code is typed again so that the screen reads the card with the lines just inserted behind
  // its back.
  Escribir(p->Codigo->Edicion, QStringLiteral("1"));
  p->PanelBarra1BotonPulsado();
  ASSERT_EQ(vistos.size(), 2) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(PaginasPdf(vistos[1]), 2);
}

TEST_F(F95Impresion, SinGrabarNoSeImprime) {
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("2"));
  // No description: the save is refused.
  p->PanelBarra1BotonPulsado();
  EXPECT_TRUE(e->Filas(55, "COD").isEmpty());
  EXPECT_TRUE(vistos.isEmpty());
}

}  // namespace

// The budget against the postings of screen 201 on the local engine and
// Firebird: codes matched as prefixes ("_" a plain character), accumulated
// and month-by-month figures, a line with only its total, the sign of the
// sales, the deviations and the chart line, the analytic lines of a group,
// the cancel, two statements whatever the journal or the codes, and the
// SQL Server statements with every value bound.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/data/PresupuestoAnalisis.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"
#include "support/EjemploPresupuesto.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

// Every test runs once per engine on a database of its own, filled through the writers of the
// example and read back through the application opened on it.
class PresupuestoAnalisis : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1", QStringLiteral("presupuesto"), [](TBaseDatosPrueba& b) {
      tablas_catalogo::CrearTablas(b, QStringLiteral("EMP1"), {7, 20, 25, 450});
    });
    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVURO");
    a->BDatos = QStringLiteral("EMP1");
    a->Moneda = MoEuros;
    a->RutaRaiz = QStringLiteral("/VZK");
    bd->AbrirEn(*a);
    // Parameters and periods are reached through free functions and outlive the fixture, so they
    // are reset here and again in TearDown; otherwise one test's values would reach the next.
    ParametrosActual().Reiniciar();
    ParametrosActual().DigitosPlan = 8;
    ReiniciarPeriodos();
    Mensajes().Limpiar();
    // The selection covers the calendar year 2015, so index 0 of a row of amounts is January and
    // 11 is December. Tests change s before calculating.
    s.Periodo = QStringLiteral("EJ15");
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    // The application was opened on the test database, so it is released before that database.
    a.reset();
    bd.reset();
  }
  // The program holds its connection in a different member for each engine; the statement counter
  // has to be read from the one in use.
  TConexionBD* ConexionPrograma() const {
    return GetParam() == mbFirebird ? static_cast<TConexionBD*>(a->BasedeDatosIB) : a->BasedeDatos->Conexion();
  }
  // Fills the codes from the front of a list of fixed length, so k[i] answers Codigos[i] and the
  // remaining places keep an empty code. Passing more codes than MaximoCuentasPresupuesto would
  // run past the list.
  QList<TCuentas> Calcular(const QStringList& Codigos) {
    QList<TCuentas> k(MaximoCuentasPresupuesto);
    for (int i = 0; i < Codigos.size(); ++i) k[i].Codigo = Codigos[i];
    EXPECT_TRUE(CalcularPresupuestoReal(s, k));
    return k;
  }
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  TSeleccionPresupuestoAnalisis s;
};

// Importes[0] holds the budget and Importes[1] the postings; index 12 is the total of the year. Of
// the three postings, 60000001 and 60010001 begin with 600 and count, while the 1000 on 60100001
// belongs to 601 and stays out.
TEST_P(PresupuestoAnalisis, PrefijosAcumuladosYMeses) {
  EscribirPresupuesto("EJ15", "600", MesesIguales(100), 1200);
  EscribirApuntePresupuesto("EJ15", 1, 1, 20150310, "60000001", 50, 0);
  EscribirApuntePresupuesto("EJ15", 1, 2, 20150520, "60010001", 25, 0);
  EscribirApuntePresupuesto("EJ15", 1, 3, 20150520, "60100001", 1000, 0);
  // Closing and profit and loss entries stay out.
  EscribirApuntePresupuesto("EJ15", 2, 1, 20151231, "60000001", 0, 75, 5);
  EscribirApuntePresupuesto("EJ15", 3, 1, 20151231, "60000001", 0, 75, 4);
  // Accumulated, the budget runs from 100 in January to 1200 in December. The postings give 0 in
  // February, 50 in March and 50 + 25 = 75 in May. Either of the two entries above, credited with
  // 75, would bring that total down to 0.
  QList<TCuentas> k = Calcular({"600"});
  EXPECT_EQ(C(k[0].Importes[0][0]), 10000);
  EXPECT_EQ(C(k[0].Importes[0][11]), 120000);
  EXPECT_EQ(C(k[0].Importes[0][12]), 120000);
  EXPECT_EQ(C(k[0].Importes[1][1]), 0);
  EXPECT_EQ(C(k[0].Importes[1][2]), 5000);
  EXPECT_EQ(C(k[0].Importes[1][4]), 7500);
  EXPECT_EQ(C(k[0].Importes[1][12]), 7500);
  // Month by month, December shows its own 100 and May its own 25, but index 12 still carries the
  // year: 1200 and 75.
  s.Acumulados = false;
  k = Calcular({"600"});
  EXPECT_EQ(C(k[0].Importes[0][11]), 10000);
  EXPECT_EQ(C(k[0].Importes[0][12]), 120000);
  EXPECT_EQ(C(k[0].Importes[1][4]), 2500);
  EXPECT_EQ(C(k[0].Importes[1][5]), 0);
  EXPECT_EQ(C(k[0].Importes[1][12]), 7500);
}

// Three lines without monthly figures: 629 has just a total, 700 has twelve explicit zeros and a
// total, and 706 has neither months nor total.
TEST_P(PresupuestoAnalisis, SoloTotalYVentas) {
  EscribirPresupuesto("EJ15", "629", {}, 1200);
  EscribirPresupuesto("EJ15", "700", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1000);
  EscribirPresupuesto("EJ15", "706", {}, 0);
  EscribirApuntePresupuesto("EJ15", 1, 1, 20150610, "70000001", 0, 800);
  EscribirApuntePresupuesto("EJ15", 1, 2, 20150610, "70600001", 0, 800);
  s.Acumulados = false;
  QList<TCuentas> k = Calcular({"629", "700", "706"});
  // With no months to spread it over, the total of 1200 falls in December, and November stays at
  // 0.
  EXPECT_EQ(C(k[0].Importes[0][11]), 120000);
  EXPECT_EQ(C(k[0].Importes[0][12]), 120000);
  EXPECT_EQ(C(k[0].Importes[0][10]), 0);
  EXPECT_EQ(C(k[1].Importes[1][12]), 80000);
  EXPECT_EQ(C(k[2].Importes[1][12]), -80000);
  // Mode 1 measures the difference against the budget: (1000 - 800) / 1000 = 20 %. The chart takes
  // the plain difference, 200.
  CalcularDesviaciones(k, 1);
  EXPECT_EQ(C(k[1].Importes[2][12]), 2000);
  EXPECT_EQ(C(DesviacionGrafica(k[1], 12, 1)), 20000);
  CalcularDesviaciones(k, 2);
  EXPECT_EQ(C(k[1].Importes[2][12]), 2500);
  EXPECT_EQ(C(DesviacionGrafica(k[1], 12, 2)), -20000);
  // A zero base leaves 0.
  EXPECT_EQ(C(k[0].Importes[2][12]), 0);
  // The totals add the three lines: 1200 + 1000 + 0 = 2200 budgeted and 0 + 800 - 800 = 0 posted.
  // The deviation is worked out on those sums, 2200 / 2200 = 100 %, not by adding the percentages
  // of the lines.
  const TTotalesAnuales t = TotalesAnuales(k, 1);
  EXPECT_EQ(C(t.Presupuestado), 220000);
  EXPECT_EQ(C(t.Contabilizado), 0);
  EXPECT_EQ(C(t.Desviacion), 10000);
}

// "%" and "_" of a code are plain characters of its prefix.
TEST_P(PresupuestoAnalisis, ComodinesEscapados) {
  EscribirPresupuesto("EJ15", "6_", MesesIguales(1), 12);
  EscribirApuntePresupuesto("EJ15", 1, 1, 20150105, "61000000", 10, 0);
  EscribirApuntePresupuesto("EJ15", 1, 2, 20150105, "6_000000", 3, 0);
  // Read as a wildcard, "6_" would also take in 61000000 and give 13 instead of 3.
  const QList<TCuentas> k = Calcular({"6_"});
  EXPECT_EQ(C(k[0].Importes[1][12]), 300);
}

TEST_P(PresupuestoAnalisis, LineasAnaliticasDelGrupo) {
  EscribirPresupuesto("EJ15", "600", MesesIguales(10), 120, QString(), "G1", 999999, "*");
  EscribirPresupuesto("EJ15", "600", MesesIguales(99), 0, QString(), "G2", 999999, "*");
  EscribirAnaliticaPresupuesto("EJ15", 1, 1, 20150201, "60000001", 40, 0, "G1", 1);
  EscribirAnaliticaPresupuesto("EJ15", 1, 2, 20150201, "60000001", 70, 0, "G2", 1);
  EscribirApuntePresupuesto("EJ15", 1, 1, 20150201, "60000001", 110, 0);
  // With a group selected the real figures come from the analytic lines. The result must be the 40
  // of G1: 110 would mean the ordinary posting was read, or that the 70 of G2 was added.
  s.Grupo = QStringLiteral("G1");
  const QList<TCuentas> k = Calcular({"600"});
  EXPECT_EQ(C(k[0].Importes[0][12]), 12000);
  EXPECT_EQ(C(k[0].Importes[1][12]), 4000);
}

TEST_P(PresupuestoAnalisis, CancelarDetieneLaLectura) {
  EscribirPresupuesto("EJ15", "600", MesesIguales(1), 12);
  EscribirApuntePresupuesto("EJ15", 1, 1, 20150105, "60000000", 10, 0);
  QList<TCuentas> k(MaximoCuentasPresupuesto);
  k[0].Codigo = QStringLiteral("600");
  QStringList textos;
  // The callback is told of each row before its amount is added, and returning true stops the
  // reading. The budget was read first and stays in k, while the posting of 10 that was announced
  // is not counted.
  EXPECT_FALSE(CalcularPresupuestoReal(s, k, [&](const QString& t) {
    textos << t;
    return t.startsWith(QStringLiteral("Leyendo datos reales"));
  }));
  EXPECT_EQ(textos, (QStringList{"Leyendo datos presupuesto 600", "Leyendo datos reales 60000000"}));
  EXPECT_EQ(C(k[0].Importes[0][12]), 1200);
  EXPECT_EQ(C(k[0].Importes[1][12]), 0);
}

// One query for the budget and one for the postings.
TEST_P(PresupuestoAnalisis, DosSentencias) {
  EscribirPresupuesto("EJ15", "600", MesesIguales(1), 12);
  // Counts the statements of one calculation as the difference of the connection's running
  // counter, so what the test wrote beforehand does not enter.
  const auto sentencias = [&](const QStringList& c) {
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    Calcular(c);
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  // The first run also reads what the data layer keeps (structures).
  sentencias({"600"});
  const int pocas = sentencias({"600"});
  // Two hundred more postings under the same prefix, 60000000 to 60000199; the remainder by 28
  // keeps the days between the 1st and 28th of March. A statement per row would show in the next
  // count.
  for (int i = 0; i < 200; ++i)
    EscribirApuntePresupuesto("EJ15", 10 + i, 1, 20150301 + i % 28, QStringLiteral("600%1").arg(i, 5, 10, QLatin1Char('0')), 1, 0);
  EXPECT_EQ(sentencias({"600"}), pocas);
  EXPECT_EQ(sentencias({"600", "601", "602", "603", "604", "605", "606", "607", "608", "609"}), pocas);
  EXPECT_EQ(pocas, 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, PresupuestoAnalisis, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

// The statements are built and inspected as text and values, without any connection.
TEST(PresupuestoAnalisisSQLServer, ValoresLigados) {
  TSeleccionPresupuestoAnalisis s;
  s.Periodo = QStringLiteral("EJ15");
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.Grupo = QStringLiteral("G1");
  s.Subgrupo = 3;
  // The table name is the company followed by the file number in three digits: 7 gives EMP1007 and
  // 450 gives EMP1450.
  const auto sentencia = [](int Fichero, const QString& Campos, const TCadenaFiltro& Filtro) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QStringLiteral("EMP1%1").arg(Fichero, 3, 10, QLatin1Char('0'));
    q.Orden = QStringLiteral("CTA");
    q.Campos = Campos;
    q.Filtro = Filtro;
    return ConstruirConsulta(q);
  };
  // Budget codes are bound whole, in the order of their placeholders. The quote in 7'0 must appear
  // among the values and not in the text of the statement.
  const TSentenciaConsulta p = sentencia(450, "CTA,TOT", CondicionPresupuestoAnalisis(s, {"600", "7'0"}));
  EXPECT_EQ(p.Valores, (QVariantList{"EJ15", "G1", 3, "600", "7'0"})) << p.SQL.toStdString();
  EXPECT_FALSE(p.SQL.contains("7'0")) << p.SQL.toStdString();
  // Postings are matched by prefix, so the code becomes a pattern: 6_0 turns into 6!_0%, with "!"
  // declared in the ESCAPE clause.
  const TSentenciaConsulta r = sentencia(25, "CTA,FEC,IMPDEB,IMPHAB", CondicionRealAnalisis(s, {"6_0"}));
  EXPECT_EQ(r.Valores, (QVariantList{"EJ15", 20150101, 20151231, "6!_0%", "G1", 3})) << r.SQL.toStdString();
  EXPECT_TRUE(r.SQL.contains("ESCAPE")) << r.SQL.toStdString();
  EXPECT_FALSE(r.SQL.contains("ASITIP")) << r.SQL.toStdString();
  // Without a group the condition is the one for the ordinary postings, which filters on the entry
  // type and the set of entries; the analytic condition above has no entry type.
  s.Grupo.clear();
  const TSentenciaConsulta d = sentencia(7, "CTA,FEC,DEB,HAB", CondicionRealAnalisis(s, {"600"}));
  EXPECT_TRUE(d.SQL.contains("ASITIP<>4")) << d.SQL.toStdString();
  EXPECT_TRUE(d.SQL.contains("DOB")) << d.SQL.toStdString();
}

// Months are numbered from 1 here, unlike the amounts, whose January is index 0.
TEST(PresupuestoAnalisisMeses, Nombres) {
  EXPECT_EQ(NombreMesPresupuesto(9), QStringLiteral("Septiembre"));
  EXPECT_EQ(EtiquetaMesPresupuesto(1), QStringLiteral("ENE"));
  EXPECT_EQ(EtiquetaMesPresupuesto(12), QStringLiteral("DIC"));
}

}  // namespace

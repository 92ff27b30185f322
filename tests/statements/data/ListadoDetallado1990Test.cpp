// The detailed listings of the 1990 chart: the account detail of a line
// from one pass over the lines (levels, signs, "*" judged per line, every
// key kept), the rows of the two columns (lines without amount left out
// with their detail, lettered lines under their heading, the results and
// totals), the analytic shares, and the runs over the worked example on
// both engines (period against dates, the opening entry out of the detail,
// the analytic group, one statement count whatever the number of
// subaccounts). The SQL Server statements bind every value.

#include <gtest/gtest.h>

#include "EstadosPrueba.h"
#include "data/Consultas.h"
#include "statements/data/DetallePartidas.h"
#include "statements/data/ListadoDetallado1990.h"

namespace {

using estados_prueba::EjemploEstadosBD;
using estados_prueba::kNombreMotor;

qint64 C(const QVariant& v) { return std::llround(v.toDouble() * 100); }

const TRedondeoEstado kEuros(false);

TElementoLista Item(const char* Prefijo, char Marca = ' ') {
  return {QString::fromLatin1(Prefijo), Marca == '-', Marca == '*'};
}

// ---- The detail of one line ----

struct TCasoDetalle {
  const char* Nombre;
  QList<TElementoLista> Elementos;
  int Lado;
  int Nivel;
  bool RedondearLineas;
  // "key=cents" in order.
  QStringList Esperado;
};

class DetallePartidasCasos : public ::testing::TestWithParam<TCasoDetalle> {};

TEST_P(DetallePartidasCasos, Claves) {
  const TCasoDetalle& c = GetParam();
  const TApuntesDetalle apuntes({{"2015", "62900000", 0, 50, 0},
                                 {"2015", "60000000", 1210.33, 0, 0},
                                 {"2015", "62900000", 80, 0, 0},
                                 {"2015", "60100001", 10.004, 0.001, 0},
                                 {"2015", "70000000", 0, 2000.10, 0},
                                 {"2015", "60800000", 0, 5, 0}});
  const TOpcionesDetalle o{c.Nivel, 8, 4, c.RedondearLineas};
  QStringList r;
  for (const TImporteClave& k : DetallarPartida(c.Elementos, c.Lado, apuntes, o, kEuros))
    r << QStringLiteral("%1=%2").arg(k.Clave).arg(C(k.Importe));
  EXPECT_EQ(r, c.Esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DetallePartidasCasos,
    ::testing::Values(
        TCasoDetalle{"GrupoPrimeraCifra", {Item("6")}, 1, ndGrupo, false, {"6=124533"}},
        TCasoDetalle{"SubcuentaEntera", {Item("60")}, 1, ndSubcuenta, false,
                     {"60000000=121033", "60100001=1000", "60800000=-500"}},
        TCasoDetalle{"CuentaTresCifras", {Item("6")}, 1, ndCuenta, false, {"600=121033", "601=1000", "608=-500", "629=3000"}},
        TCasoDetalle{"AuxiliarCuatroCifras", {Item("601")}, 1, ndAuxiliar, false, {"6010=1000"}},
        // The item reversed; on the credit side credit minus debit.
        TCasoDetalle{"NegativoYHaber", {Item("7"), Item("608", '-')}, 2, ndCuenta, false, {"700=200010", "608=-500"}},
        // "*" judged per journal line: the credit line of 629 adds nothing
        // although the item's balance is positive.
        TCasoDetalle{"SaldoPorLinea", {Item("629", '*')}, 1, ndCuenta, false, {"629=8000"}},
        TCasoDetalle{"SinDetallar", {Item("6")}, 1, ndSinDetallar, false, {}},
        // Two items over the same accounts add twice to one key.
        TCasoDetalle{"ElementosSolapados", {Item("600"), Item("6000")}, 1, ndGrupo, false, {"6=242066"}},
        // An empty item takes every account; a longer prefix than the
        // chart's only its own code.
        TCasoDetalle{"VacioYLargo", {Item(""), Item("600000001")}, 2, ndGrupo, false, {"6=-124533", "7=200010"}},
        TCasoDetalle{"LineasRedondeadas", {Item("601")}, 1, ndCuenta, true, {"601=1000"}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// Every distinct key stays with its amount: 601 subaccounts give 601 rows.
TEST(DetallePartidas, CadaClaveSinLimite) {
  QList<TApunteDetalle> l;
  for (int i = 0; i < 601; ++i) l.append({"2015", QStringLiteral("6%1").arg(i, 7, 10, QLatin1Char('0')), 1.25, 0, 0});
  const QList<TImporteClave> r =
      DetallarPartida({Item("6")}, 1, TApuntesDetalle(l), {ndSubcuenta, 8, 4, false}, kEuros);
  ASSERT_EQ(r.size(), 601);
  EXPECT_EQ(r.last().Clave, "60000600");
  EXPECT_EQ(C(r.last().Importe), 125);
}

TEST(DetallePartidas, RangoDelPrefijo) {
  EXPECT_EQ(RangoPrefijoDetalle("43", 8), (std::pair<QString, QString>{"43000000", "43999999"}));
  EXPECT_EQ(RangoPrefijoDetalle("43000001", 8), (std::pair<QString, QString>{"43000001", "43000001"}));
  EXPECT_EQ(RangoPrefijoDetalle("", 3), (std::pair<QString, QString>{"000", "999"}));
}

// ---- The rows of the listing ----

TDefinicionLibro Definicion(const QList<std::pair<int, const char*>>& Filas) {
  QList<TFilaDefinicion> f;
  for (const auto& [num, ctas] : Filas) f.append({num, QString::fromLatin1(ctas), QString()});
  return DefinicionListado1990(f);
}

QStringList Textos1(const QList<TFilaListado1990>& Filas) {
  QStringList r;
  for (const TFilaListado1990& f : Filas)
    if (!f.Texto1.isNull()) r << f.Texto1.toString();
  return r;
}

// Lines beyond 40 of a part or of a third part are never read; NUM 120
// counts in "B) INGRESOS" with no printed line.
TEST(ListadoDetallado1990, LineasLeidasYTotalSinLineaImpresa) {
  const TDefinicionLibro d = Definicion({{1, "60"}, {40, "61"}, {41, "62"}, {120, "7"}, {140, "8"}, {145, "9"}, {201, "6"}});
  EXPECT_EQ(d.Lineas().keys(), (QList<int>{1, 40, 120, 140}));
  const TMiembroListado1990& m = MiembroPerdidasGananciasDetallada1990();
  const TImportesListado1990 i = ImportesListado1990(m, {{1, 100}, {120, 55.5}, {101, 10}}, kEuros);
  EXPECT_EQ(C(i.Total[1]), 6550);
  EXPECT_EQ(C(i.LineaGrupo(2, 1)), 1000);
  TSeleccionListado1990 s;
  s.Nivel = ndSinDetallar;
  const QList<TFilaListado1990> filas = FilasListado1990(m, s, d, i, {}, {}, kEuros);
  ASSERT_FALSE(filas.isEmpty());
  EXPECT_EQ(filas.first().Texto2.toString(), "B) INGRESOS");
  EXPECT_EQ(C(filas.first().Importe2), 6550);
  for (const TFilaListado1990& f : filas) EXPECT_NE(C(f.Importe2), 5550) << f.Texto2.toString().toStdString();
}

// Without "Visualizar partidas sin importes" a line of 0 leaves with its
// detail and its empty row; a heading of 0 (a) and b) cancelling out)
// takes its lettered lines with it.
TEST(ListadoDetallado1990, SinImportesQuitaLineasACero) {
  const TMiembroListado1990& m = MiembroPerdidasGananciasDetallada1990();
  const TDefinicionLibro d = Definicion({{1, "600"}, {2, "640"}, {3, "642"}, {4, "68"}});
  const TApuntesDetalle det({{"2015", "60000000", 10, 0, 0},
                             {"2015", "64000000", 5, 0, 0},
                             {"2015", "64200000", 0, 5, 0},
                             {"2015", "68000000", 3, 3, 0}});
  const TImportesListado1990 i = ImportesListado1990(m, {{1, 10}, {2, 5}, {3, -5}, {4, 0}}, kEuros);
  TSeleccionListado1990 s;
  s.Nivel = ndCuenta;
  s.SinImportes = false;
  const QStringList sin = Textos1(FilasListado1990(m, s, d, i, det, {{"600", "Compras"}}, kEuros));
  EXPECT_EQ(sin.mid(1, 3), (QStringList{"1. Consumos de explotación", "     600 Compras", ""}));
  for (const char* t : {"2. Gastos de personal", "     a) Sueldos, salarios y asimilados", "     b) Cargas sociales",
                        "3. Dotaciones para amortizaciones de inmovilizado"})
    EXPECT_FALSE(sin.contains(QString::fromUtf8(t))) << t;
  s.SinImportes = true;
  const QStringList con = Textos1(FilasListado1990(m, s, d, i, det, {}, kEuros));
  const qsizetype a = con.indexOf(QStringLiteral("     a) Sueldos, salarios y asimilados"));
  ASSERT_GT(a, 0);
  EXPECT_EQ(con.at(a + 1), "          640 ");
  EXPECT_TRUE(con.contains("3. Dotaciones para amortizaciones de inmovilizado"));
}

struct TCasoResultados {
  const char* Nombre;
  QMap<int, double> Lineas;
  // AI, BI, AIII, AV, AVI, BVI in cents.
  qint64 Esperado[6];
};

class ResultadosListado1990Casos : public ::testing::TestWithParam<TCasoResultados> {};

TEST_P(ResultadosListado1990Casos, Resultados) {
  const TCasoResultados& c = GetParam();
  const TImportesListado1990 i = ImportesListado1990(MiembroPerdidasGananciasDetallada1990(), c.Lineas, kEuros);
  const qint64 r[6] = {C(i.Resultado[0][1]), C(i.Resultado[1][1]), C(i.Resultado[0][3]),
                       C(i.Resultado[0][5]), C(i.Resultado[0][6]), C(i.Resultado[1][6])};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(r[k], c.Esperado[k]) << k;
  EXPECT_TRUE(i.Resultado[0][6] == 0 || i.Resultado[1][6] == 0);
  EXPECT_FALSE(std::signbit(i.Resultado[0][6]) || std::signbit(i.Resultado[1][6]));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResultadosListado1990Casos,
    ::testing::Values(TCasoResultados{"ElEjemplo", {{1, 1210.33}, {2, 450.25}, {101, 2000.10}}, {33952, 0, 33952, 33952, 33952, 0}},
                      // Taxes above the profit turn VI into a loss.
                      TCasoResultados{"ImpuestoMayor", {{1, 100}, {101, 150}, {18, 70}}, {5000, 0, 5000, 5000, 0, 2000}},
                      TCasoResultados{"Perdidas", {{1, 300}, {101, 100}, {112, 50}}, {0, 20000, 0, 0, 0, 15000}},
                      TCasoResultados{"Cero", {{1, 100}, {101, 100}}, {0, 0, 0, 0, 0, 0}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// A line of 10.00 spread 33.33 / 33.33 / 33.34: each table line of the
// chosen group brings its rounded share; a direct line keeps its own.
TEST(ListadoDetallado1990, RepartoPorTabla) {
  const QHash<QString, QList<double>> tablas{{"T1", {33.33}}, {"T2", {33.33, 33.34}}};
  auto reparto = [&](const char* Tabla) {
    return RepartirApunteAnalitico1990({"2015", "62900000", 10, 0, QString::fromLatin1(Tabla)}, tablas, kEuros);
  };
  EXPECT_EQ(C(reparto("T1").Debe), 333);
  EXPECT_EQ(C(reparto("T2").Debe), 666);
  EXPECT_EQ(C(reparto("T3").Debe), 0);
  EXPECT_EQ(C(reparto("").Debe), 1000);
  EXPECT_EQ(reparto("T1").Cuenta, "62900000");
}

// The SQL Server statements: the period, the group and the table lines'
// group are bound values, never SQL text.
TEST(ListadoDetallado1990SQLServer, ValoresLigados) {
  auto sentencia = [](const char* Tabla, const char* Orden, const char* Campos, const TCadenaFiltro& Filtro) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QString::fromLatin1(Tabla);
    q.Orden = QString::fromLatin1(Orden);
    q.Campos = QString::fromLatin1(Campos);
    q.Filtro = Filtro;
    return ConstruirConsulta(q);
  };
  TSeleccionListado1990 s;
  s.Periodo = QStringLiteral("20'--");
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  const TSentenciaConsulta b = sentencia("EMP1007", "CTA", "EJE,CTA,DEB,HAB,ASITIP",
                                         CondicionListado1990(MiembroBalanceDetallado1990(), s));
  EXPECT_FALSE(b.SQL.contains("20'--")) << b.SQL.toStdString();
  EXPECT_EQ(b.Valores, (QVariantList{20150101, 20151231, "20'--", 5})) << b.SQL.toStdString();
  const TSentenciaConsulta p = sentencia("EMP1007", "CTA", "EJE,CTA,DEB,HAB,ASITIP",
                                         CondicionListado1990(MiembroPerdidasGananciasDetallada1990(), s));
  EXPECT_FALSE(p.SQL.contains("20'--")) << p.SQL.toStdString();
  EXPECT_EQ(p.Valores, (QVariantList{20150101, 20151231, "20'--", 4})) << p.SQL.toStdString();
  s.Grupo = QStringLiteral("A'");
  s.Subgrupo = 7;
  const TSentenciaConsulta g = sentencia("EMP1025", "CTA", "EJE,CTA,IMPDEB,IMPHAB,TABREP",
                                         CondicionListado1990(MiembroPerdidasGananciasDetallada1990(), s));
  EXPECT_FALSE(g.SQL.contains("A'")) << g.SQL.toStdString();
  EXPECT_FALSE(g.SQL.contains("ASITIP")) << g.SQL.toStdString();
  EXPECT_EQ(g.Valores, (QVariantList{20150101, 20151231, "20'--", "A'", 7})) << g.SQL.toStdString();
  const TSentenciaConsulta t = sentencia("EMP1044", "COD,LIN", "COD,POR", CondicionRepartoListado1990(s));
  EXPECT_EQ(t.Valores, (QVariantList{"A'", 7})) << t.SQL.toStdString();
}

// ---- Runs over the company's data, on both engines ----

class ListadoDetallado1990BD : public EjemploEstadosBD {
 protected:
  void SetUp() override {
    for (int f : {39, 443, 447}) tablas_catalogo::ColumnasInstaladas(f);
    // File 44 (the distribution tables) comes with the worked example's company.
    EjemploEstadosBD::SetUp();
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {39, 443, 447});
  }
  void Definir(int Tipo, std::initializer_list<std::pair<int, const char*>> Lineas) {
    for (const auto& [num, ctas] : Lineas) Fila(9, {{"TIP", Tipo}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  }
  static TSeleccionListado1990 Seleccion(const char* Periodo = "2015") {
    TSeleccionListado1990 s;
    s.Periodo = QString::fromLatin1(Periodo);
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    s.InicioPeriodo = 20150101;
    s.Nivel = ndCuenta;
    return s;
  }
  // "text=cents" of each written column value, left then right.
  static QStringList Columna(const QList<TFilaListado1990>& Filas, int Columna) {
    QStringList r;
    for (const TFilaListado1990& f : Filas) {
      const QVariant& t = Columna == 1 ? f.Texto1 : f.Texto2;
      const QVariant& i = Columna == 1 ? f.Importe1 : f.Importe2;
      if (!t.toString().isEmpty()) r << QStringLiteral("%1=%2").arg(t.toString()).arg(C(i));
    }
    return r;
  }
};

TEST_P(ListadoDetallado1990BD, PerdidasDelEjemplo) {
  Preparar();
  Definir(3, {{1, "60"}, {2, "640"}, {101, "70"}});
  Fila(3, {{"COD", 600}, {"NOM", "Compras de mercaderías"}});
  TImportesListado1990 i;
  const QList<TFilaListado1990> filas =
      CalcularListado1990(MiembroPerdidasGananciasDetallada1990(), Seleccion(), kEuros, {}, &i);
  EXPECT_EQ(C(i.Total[0]), 166058);
  EXPECT_EQ(C(i.Total[1]), 200010);
  const QStringList izq = Columna(filas, 1);
  EXPECT_EQ(izq.mid(0, 3), (QStringList{"A) GASTOS=166058", "1. Consumos de explotación=121033",
                                        "     600 Compras de mercaderías=121033"}));
  EXPECT_TRUE(izq.contains("2. Gastos de personal=45025"));
  EXPECT_TRUE(izq.contains("          640 =45025"));
  EXPECT_TRUE(izq.contains("   (B1-A1-A2-A3-A4-A5)=33952"));
  EXPECT_TRUE(izq.contains("   (AV-A14-A15)=33952"));
  const QStringList der = Columna(filas, 2);
  EXPECT_TRUE(der.contains("     a) Importe neto de la cifra de negocios=200010"));
  EXPECT_TRUE(der.contains("          700 =200010"));
  EXPECT_TRUE(der.contains("   (BV+A14+A15)=0"));
}

// A line's total and its detail read the same rows: a line of another
// exercise inside the dates counts in neither; with an empty code both
// take every line of the dates.
TEST_P(ListadoDetallado1990BD, DetalleYTotalesDelMismoPeriodo) {
  Preparar();
  Definir(3, {{1, "60"}, {101, "70"}});
  Asiento("OTRO", "A", 90, 20150701, {{"60100000", 5, 0}, {"57200000", 0, 5}});
  const TMiembroListado1990& m = MiembroPerdidasGananciasDetallada1990();
  TImportesListado1990 i;
  const QStringList izq = Columna(CalcularListado1990(m, Seleccion(), kEuros, {}, &i), 1);
  EXPECT_TRUE(izq.contains("1. Consumos de explotación=121033")) << izq.join('|').toStdString();
  EXPECT_TRUE(izq.contains("     600 =121033"));
  EXPECT_FALSE(izq.contains("     601 =500"));
  const QStringList vacio = Columna(CalcularListado1990(m, Seleccion(""), kEuros), 1);
  EXPECT_TRUE(vacio.contains("1. Consumos de explotación=121533")) << vacio.join('|').toStdString();
  EXPECT_TRUE(vacio.contains("     600 =121033"));
  EXPECT_TRUE(vacio.contains("     601 =500"));
}

// The balance sheet: both general totals; a start date other than the
// period's leaves the opening entry out of the detail only; with an empty
// period every line of the dates counts, in the detail too.
TEST_P(ListadoDetallado1990BD, BalanceAperturaYPeriodo) {
  Preparar();
  Definir(4, {{10, "43"}, {12, "*57"}, {101, "100"}, {106, "129,6,7"}, {111, "40"}, {20, "9"}, {45, "43"}});
  const TMiembroListado1990& m = MiembroBalanceDetallado1990();
  TImportesListado1990 i;
  QList<TFilaListado1990> filas = CalcularListado1990(m, Seleccion(), kEuros, {}, &i);
  ASSERT_GE(filas.size(), 2);
  EXPECT_EQ(filas.at(filas.size() - 2).Texto1.toString(), "TOTAL GENERAL (A+B+C+D)");
  EXPECT_EQ(C(filas.at(filas.size() - 2).Importe1), 354985);
  EXPECT_EQ(filas.at(filas.size() - 2).Texto2.toString(), "TOTAL GENERAL (A+B+C+D+E)");
  EXPECT_EQ(C(filas.at(filas.size() - 2).Importe2), 354985);
  EXPECT_TRUE(filas.last().Texto1.isNull());
  EXPECT_TRUE(Columna(filas, 2).contains("          100 =300000"));
  EXPECT_TRUE(Columna(filas, 1).contains("          572 =450005"));
  TSeleccionListado1990 s = Seleccion();
  s.FechaInicial = 20141201;
  filas = CalcularListado1990(m, s, kEuros, {}, &i);
  EXPECT_EQ(C(i.Total[1]), 354985);
  EXPECT_TRUE(Columna(filas, 2).contains("     I. Capital suscrito=300000"));
  for (const QString& t : Columna(filas, 2)) EXPECT_FALSE(t.startsWith("          100 ")) << t.toStdString();
  EXPECT_TRUE(Columna(filas, 1).contains("          572 =150005"));
  Asiento("OTRO", "A", 91, 20150701, {{"43000000", 7, 0}, {"70000000", 0, 7}});
  filas = CalcularListado1990(m, Seleccion(""), kEuros, {}, &i);
  EXPECT_TRUE(Columna(filas, 1).contains("     III. Deudores=50705"));
  EXPECT_TRUE(Columna(filas, 1).contains("          430 =50705"));
  filas = CalcularListado1990(m, Seleccion(), kEuros, {}, &i);
  EXPECT_TRUE(Columna(filas, 1).contains("     III. Deudores=50005"));
}

// An analytic group: the direct lines of the group and the shares of the
// tables' lines of the group; the group's code, quote included, bound.
TEST_P(ListadoDetallado1990BD, GrupoAnalitico) {
  Preparar();
  Definir(3, {{6, "629"}});
  auto analitica = [this](int lin, const char* gru, const char* tab, double deb) {
    Fila(25, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 1}, {"LIN", lin}, {"GRU", gru}, {"SUB", 0}, {"TABREP", tab},
              {"CTA", "62900000"}, {"IMPDEB", deb}, {"IMPHAB", 0.0}, {"FEC", 20150310}});
  };
  analitica(1, "", "T1", 10);
  analitica(2, "B", "", 10);
  analitica(3, "A'", "", 2.5);
  for (const auto& [lin, gru, por] :
       std::initializer_list<std::tuple<int, const char*, double>>{{1, "A'", 33.33}, {2, "B", 33.33}, {3, "C", 33.34}})
    Fila(44, {{"COD", "T1"}, {"LIN", lin}, {"GRU", gru}, {"SUB", 0}, {"POR", por}});
  TSeleccionListado1990 s = Seleccion();
  s.Grupo = QStringLiteral("A'");
  TImportesListado1990 i;
  const QStringList izq =
      Columna(CalcularListado1990(MiembroPerdidasGananciasDetallada1990(), s, kEuros, {}, &i), 1);
  EXPECT_TRUE(izq.contains("5. Otros gastos de explotación=583")) << izq.join('|').toStdString();
  EXPECT_TRUE(izq.contains("     629 =583"));
  s.Grupo = QStringLiteral("C");
  CalcularListado1990(MiembroPerdidasGananciasDetallada1990(), s, kEuros, {}, &i);
  EXPECT_EQ(C(i.LineaDefinicion(1, 6)), 333);
}

// One read of the lines, one of the definitions and one of the names:
// the same count for 3 and 300 subaccounts at level "Subcuenta".
TEST_P(ListadoDetallado1990BD, SentenciasNoCrecen) {
  Definir(3, {{1, "60"}, {2, "6"}, {101, "70"}});
  auto contar = [this](int Subcuentas) {
    Sql(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(7)));
    Sql(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(6)));
    Sql(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(5)));
    for (int k = 0; k < Subcuentas; ++k) {
      const QString cta = QStringLiteral("6000%1").arg(k, 4, 10, QLatin1Char('0'));
      Fila(5, {{"COD", cta}, {"NOM", QStringLiteral("Gasto %1").arg(k)}});
      Asiento("2015", "A", k + 1, 20150301, {{cta.toLatin1().constData(), 1, 0}, {"70000000", 0, 1}});
    }
    TSeleccionListado1990 s = Seleccion();
    s.Nivel = ndSubcuenta;
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    const QList<TFilaListado1990> filas = CalcularListado1990(MiembroPerdidasGananciasDetallada1990(), s, kEuros);
    EXPECT_TRUE(Columna(filas, 1).contains(QStringLiteral("     60000000 Gasto 0=100")));
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  // A first run reads the tables' structure once for the connection.
  contar(3);
  const int pocas = contar(3);
  EXPECT_EQ(contar(300), pocas);
  EXPECT_GT(pocas, 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoDetallado1990BD, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace

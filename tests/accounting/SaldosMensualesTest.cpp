// The monthly balances' engine: the period periodos (earlier periods by end
// date, dates moved back a year, the chart of each slot's start date, the
// other company's database named only when it differs and checked as a
// company code), the names merged forward, and, on both engines over the
// tiny ledger, the three layouts at the account level, the entry sets,
// the subaccount range, each slot's other database opened only while that
// slot is read, and the rows of working file 41.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/SaldosMensuales.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "data/ConsultasTemporales.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"

namespace {

// ---- Slots, in memory ----

struct CasoFecha {
  int Fecha, Esperada;
};
class FechaAnoAnteriorTest : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(FechaAnoAnteriorTest, MismoDiaUnAnoAntes) { EXPECT_EQ(FechaAnoAnterior(GetParam().Fecha), GetParam().Esperada); }

INSTANTIATE_TEST_SUITE_P(Fechas, FechaAnoAnteriorTest,
                         ::testing::Values(CasoFecha{20151231, 20141231}, CasoFecha{20150101, 20140101},
                                           CasoFecha{20160229, 20150228}, CasoFecha{20130228, 20120228},
                                           CasoFecha{20000229, 19990228}, CasoFecha{20150701, 20140701}));

TPeriodoArchivo Periodo(const char* Codigo, int Inicio, int Fin, const char* BD = "") {
  return {QString::fromUtf8(Codigo), Inicio, Fin, QString::fromUtf8(BD)};
}

TEST(PeriodosSaldos, AnterioresPorFinDescendenteDesde2008YHastaCinco) {
  // Codes that do not sort as their dates, a period before 2008, one
  // ending after the chosen one, more than four earlier ones.
  const QList<TPeriodoArchivo> todos{Periodo("A", 20090101, 20091231), Periodo("Z", 20140101, 20141231),
                                     Periodo("07", 20070101, 20071231), Periodo("2016", 20160101, 20161231),
                                     Periodo("B", 20120701, 20130630), Periodo("M", 20110101, 20111231),
                                     Periodo("C", 20100101, 20101231), Periodo("2015", 20150101, 20151231)};
  const QList<TPeriodoSaldos> s = PeriodosSaldos(todos.last(), todos, QStringLiteral("EMP1"));
  ASSERT_EQ(s.size(), 5);
  QStringList codigos;
  for (const TPeriodoSaldos& p : s) codigos << p.CodEjercicio;
  EXPECT_EQ(codigos, (QStringList{"2015", "Z", "B", "M", "C"}));
  // Each slot reads the dates of the slot before it, one year earlier,
  // whatever its own dates.
  EXPECT_EQ(s.at(2).Fecini, 20130101);
  EXPECT_EQ(s.at(2).FecFin, 20131231);
  EXPECT_EQ(s.at(4).Fecini, 20110101);
  for (const TPeriodoSaldos& p : s) EXPECT_TRUE(p.Tratar) << p.CodEjercicio.toStdString();
}

TEST(PeriodosSaldos, ElVeintinueveDeFebreroPasaAVeintiocho) {
  const QList<TPeriodoArchivo> todos{Periodo("2016", 20160301, 20170228), Periodo("2015", 20150301, 20160229)};
  const QList<TPeriodoSaldos> s = PeriodosSaldos(Periodo("2017", 20170301, 20180228), todos, QString());
  ASSERT_EQ(s.size(), 3);
  EXPECT_EQ(s.at(1).FecFin, 20170228);
  EXPECT_EQ(s.at(2).Fecini, 20150301);
  EXPECT_EQ(s.at(2).FecFin, 20160228);
}

// A period coded "15" that starts in 2015 reads the current chart: the
// chart follows the slot's start date, not the code compared as text.
struct CasoPlan {
  const char* Codigo;
  int Inicio;
  const char* BD;
  int Asientos, Subcuentas, Grupos, Subgrupos, Cuentas, Auxiliares;
};
class PlanDelPeriodo : public ::testing::TestWithParam<CasoPlan> {};

TEST_P(PlanDelPeriodo, SegunLaFechaDeInicioYLaBaseDeDatos) {
  const CasoPlan& c = GetParam();
  TPeriodoSaldos s;
  s.CodEjercicio = QString::fromUtf8(c.Codigo);
  s.Fecini = c.Inicio;
  s.BDEjercicio = QString::fromUtf8(c.BD);
  PrepararFicherosPeriodo(s);
  EXPECT_TRUE(s.Tratar);
  EXPECT_EQ(s.NFicAsientos, c.Asientos);
  EXPECT_EQ(s.NFicSubCuentas, c.Subcuentas);
  EXPECT_EQ(s.NFicGrupo, c.Grupos);
  EXPECT_EQ(s.NFicSubgrupo, c.Subgrupos);
  EXPECT_EQ(s.NFicCuentas, c.Cuentas);
  EXPECT_EQ(s.NFicCtaAuxiliar, c.Auxiliares);
}

INSTANTIATE_TEST_SUITE_P(Planes, PlanDelPeriodo,
                         ::testing::Values(CasoPlan{"15", 20150101, "", 7, 415, 411, 412, 413, 449},
                                           CasoPlan{"2015", 20150101, "", 7, 415, 411, 412, 413, 449},
                                           CasoPlan{"2009", 20070101, "", 7, 5, 1, 2, 3, 39},
                                           CasoPlan{"1999", 20080101, "", 7, 415, 411, 412, 413, 449},
                                           CasoPlan{"14", 20140101, "EMP0", 8007, 8415, 8411, 8412, 8413, 8449}));

TEST(PeriodosSaldos, LaBaseDeDatosSoloCuandoEsOtraEmpresa) {
  const QList<TPeriodoArchivo> todos{Periodo("2014", 20140101, 20141231, "EMP0"),
                                     Periodo("2013", 20130101, 20131231, "EMP1"),
                                     Periodo("2012", 20120101, 20121231, "")};
  const QList<TPeriodoSaldos> s = PeriodosSaldos(Periodo("2015", 20150101, 20151231), todos, QStringLiteral("EMP1"));
  ASSERT_EQ(s.size(), 4);
  EXPECT_EQ(s.at(0).BDEjercicio, "");
  EXPECT_EQ(s.at(1).BDEjercicio, "EMP0");
  EXPECT_EQ(s.at(1).NFicAsientos, 8007);
  EXPECT_EQ(s.at(2).BDEjercicio, "");
  EXPECT_EQ(s.at(2).NFicAsientos, 7);
  EXPECT_EQ(s.at(3).BDEjercicio, "");
}

// ---- Names ----

TEST(NombresCuenta, AvanzaSinVolverYUnCodigoMayorSeQuedaParaElSiguiente) {
  // Levels 1 to 4 compare as numbers: "9" comes before "10".
  TNombresCuenta n({{"1", "Uno"}, {"9", "Nueve"}, {"10", "Diez"}, {"12", "Doce"}}, true);
  EXPECT_EQ(n.BuscarNombreCuenta("9"), "Nueve");
  EXPECT_EQ(n.BuscarNombreCuenta("11"), "");  // 12 stays
  EXPECT_EQ(n.BuscarNombreCuenta("12"), "Doce");
  EXPECT_EQ(n.BuscarNombreCuenta("13"), "");
  // Subaccounts compare as text.
  TNombresCuenta s({{"43000001", "Cliente A"}, {"5700", "Corta"}, {"57000001", "Caja"}}, false);
  EXPECT_EQ(s.BuscarNombreCuenta("43000001"), "Cliente A");
  EXPECT_EQ(s.BuscarNombreCuenta("57000001"), "Caja");
}

TEST(DisenoSaldos, ColumnasDeLosDosListados) {
  const QStringList l1 = DisenoListadoSaldos(1);
  ASSERT_EQ(l1.size(), 15);
  EXPECT_EQ(l1.at(0), "{1}1{4}CTA{5}Cuenta{7}1{8}10{9}1");
  EXPECT_EQ(l1.at(1), "{1}1{4}NOM{7}100{9}1");
  EXPECT_EQ(l1.at(2), "{1}1{4}PER0{5}Apertura{7}320{8}99{9}14{25}*{34}2");
  EXPECT_EQ(l1.at(14), "{1}1{4}PER12{5}Diciembre{7}1460{8}99{9}14{25}*{34}2");
  const QStringList l2 = DisenoListadoSaldos(2);
  ASSERT_EQ(l2.size(), 7);
  EXPECT_EQ(l2.at(2), "{1}1{4}PER5{7}540{8}99{9}14{25}*{34}2");
  EXPECT_EQ(l2.at(6), "{1}1{4}PER1{7}940{8}99{9}14{25}*{34}2");
  EXPECT_EQ(TituloSaldos(1, "2015"), "Resumen de saldos acumulados mensuales. Ejercicio 2015");
  EXPECT_EQ(TituloSaldos(2, "2015"), "Resumen de importes por periodo. Ejercicio 2015");
  EXPECT_EQ(TituloSaldos(3, "2015"), "Resumen comparativo anual");
}

// ---- On the tiny ledger ----

// The text Filas gives for a row: code, name and the amounts by column.
QString Fila(const char* Cuenta, const char* Nombre, const QMap<int, double>& Importes) {
  QStringList t{QString::fromUtf8(Cuenta), QString::fromUtf8(Nombre) + ' '};
  for (int i = 0; i < 14; ++i) t << (Importes.contains(i) ? QString::number(Importes.value(i), 'f', 2) : QString());
  return t.join('|');
}

class SaldosMinimo : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoLibroMinimo();
    tablas_catalogo::ColumnasInstaladas(41);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  static TSeleccionSaldos Seleccion(int Tipo, int Nivel = 3, int Doble = 1) {
    TSeleccionSaldos s;
    s.Tipo = Tipo;
    s.Nivel = Nivel;
    s.Doble = Doble;
    return s;
  }
  static TPeriodoSaldos Ano2015() {
    TPeriodoSaldos s;
    s.CodEjercicio = QStringLiteral("2015");
    s.Fecini = 20150101;
    s.FecFin = 20151231;
    PrepararFicherosPeriodo(s);
    return s;
  }
  // "CTA|NOM|PER0 ... PER13" with zero amounts blank.
  static QStringList Filas(const TSaldosMensuales& c) {
    QStringList r;
    for (const TFilaSaldos& f : c.Filas()) {
      QStringList t{f.Cuenta, f.Nombre};
      for (double p : f.Periodos) t << (p == 0 ? QString() : QString::number(p, 'f', 2));
      r << t.join('|');
    }
    return r;
  }
  static QStringList Calcular(const TSeleccionSaldos& s, TPeriodoSaldos Slot = Ano2015()) {
    TSaldosMensuales c;
    c.Iniciar(s);
    c.LeerMovimientosPeriodo(Slot, 1);
    return Filas(c);
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(SaldosMinimo, MovimientosDeCadaMesPorCuenta) {
  const QStringList r = Calcular(Seleccion(2));
  // No regularisation or closing entry is read: 129 has no line.
  EXPECT_EQ(r, (QStringList{Fila("100", "Capital social", {{0, -1000}}), Fila("430", "Clientes", {{2, 121}, {3, -71}}),
                            Fila("477", "H.P. IVA repercutido", {{2, -21}}),
                            Fila("570", "Caja, euros", {{0, 1000}, {3, 71}}),
                            Fila("700", "Ventas de mercaderías", {{2, -100}})}));
  // Every column adds up to 0.
  TSaldosMensuales c;
  c.Iniciar(Seleccion(2));
  c.LeerMovimientosPeriodo(Ano2015(), 1);
  for (int i = 0; i < 14; ++i) {
    double t = 0;
    for (const TFilaSaldos& f : c.Filas()) t += f.Periodos[i];
    EXPECT_NEAR(t, 0, 0.001) << "PER" << i;
  }
}

TEST_P(SaldosMinimo, SaldosAcumuladosHastaElUltimoMesVisto) {
  const QStringList r = Calcular(Seleccion(1));
  // March is the last month with a movement: April on stays blank.
  EXPECT_TRUE(r.contains(Fila("570", "Caja, euros", {{0, 1000}, {1, 1000}, {2, 1000}, {3, 1071}})))
      << r.join('\n').toStdString();
  EXPECT_TRUE(r.contains(Fila("430", "Clientes", {{2, 121}, {3, 50}})));
  EXPECT_TRUE(r.contains(Fila("100", "Capital social", {{0, -1000}, {1, -1000}, {2, -1000}, {3, -1000}})));
  for (const QString& f : r) EXPECT_FALSE(f.startsWith("129|"));
}

TEST_P(SaldosMinimo, ConjuntosDeAsientosYRangoDeSubcuentas) {
  // The second set alone: A.6 only, in March.
  EXPECT_EQ(Calcular(Seleccion(2, 5, 3)),
            (QStringList{Fila("57000001", "Caja", {{3, 50}}), Fila("70000001", "Ventas de mercaderías", {{3, -50}})}));
  // Both sets: March of 570 adds A.3 and A.6.
  const QStringList ambos = Calcular(Seleccion(2, 3, 2));
  EXPECT_TRUE(ambos.contains(Fila("570", "Caja, euros", {{0, 1000}, {3, 121}}))) << ambos.join('\n').toStdString();
  EXPECT_TRUE(ambos.contains(Fila("700", "Ventas de mercaderías", {{2, -100}, {3, -50}})));
  // The range bounds subaccounts at every level; an empty upper bound
  // reaches to the end.
  TSeleccionSaldos s = Seleccion(2, 1);
  s.SubcuentaInicial = QStringLiteral("43000001");
  s.SubcuentaFinal = QStringLiteral("47700001");
  EXPECT_EQ(Calcular(s), (QStringList{Fila("4", "Acreedores y deudores", {{2, 100}, {3, -71}})}));
  s.SubcuentaFinal.clear();
  s.SubcuentaInicial = QStringLiteral("57000001");
  EXPECT_EQ(Calcular(s).size(), 2);
}

TEST_P(SaldosMinimo, ComparativaEnLaColumnaDelPeriodo) {
  TSaldosMensuales c;
  c.Iniciar(Seleccion(3));
  TPeriodoSaldos uno = Ano2015();
  c.LeerMovimientosPeriodo(uno, 1);
  // The same period read again as slot 2 over the dates one year back:
  // nothing there, so PER2 stays 0 and the names stay.
  TPeriodoSaldos dos = uno;
  dos.Fecini = 20140101;
  dos.FecFin = 20141231;
  c.LeerMovimientosPeriodo(dos, 2);
  QStringList r = Filas(c);
  EXPECT_EQ(r.at(0), Fila("100", "Capital social", {{1, -1000}}));
  EXPECT_EQ(r.at(3), Fila("570", "Caja, euros", {{1, 1071}}));
  // Read as slot 2 over its own dates: the net movement lands in PER2.
  c.LeerMovimientosPeriodo(uno, 2);
  r = Filas(c);
  EXPECT_EQ(r.at(3), Fila("570", "Caja, euros", {{1, 1071}, {2, 1071}}));
}

// Slots living in other databases: each is opened only while it is read
// and closed before the next one is opened; a stored value that is no
// company code never reaches the opener; a database not found leaves its
// slot out.
TEST_P(SaldosMinimo, CadaBaseDeDatosSeAbreAlLeerSuPeriodo) {
  QStringList sucesos;
  struct TBaseGrabada : TBaseSlotSaldos {
    TBaseGrabada(QStringList& s, const QString& c) : sucesos(s), codigo(c) { sucesos << "abrir " + codigo; }
    ~TBaseGrabada() override { sucesos << "cerrar " + codigo; }
    bool Abierta() const override { return false; }
    QStringList& sucesos;
    QString codigo;
  };
  const TAbrirBaseSlot abrir = [&](const QString& Codigo) -> std::unique_ptr<TBaseSlotSaldos> {
    return std::make_unique<TBaseGrabada>(sucesos, Codigo);
  };
  QList<TPeriodoSaldos> periodos =
      PeriodosSaldos(Periodo("2015", 20150101, 20151231),
                     {Periodo("2014", 20140101, 20141231, "EMP0"), Periodo("2013", 20130101, 20131231, "EMP9"),
                      Periodo("2012", 20120101, 20121231, "u\xc3\xbf" "clave\xc3\xbf" "EMP0"),
                      Periodo("2011", 20110101, 20111231, "../EMP0")},
                     QStringLiteral("EMP1"));
  ASSERT_EQ(periodos.size(), 5);
  TSaldosMensuales c;
  c.Iniciar(Seleccion(3));
  c.LeerPeriodos(periodos, abrir);
  EXPECT_EQ(sucesos, (QStringList{"abrir EMP0", "cerrar EMP0", "abrir EMP9", "cerrar EMP9"}));
  EXPECT_TRUE(periodos.at(0).Tratar);
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(periodos.at(i).Tratar) << i;
  // Slot 1 was read all the same.
  EXPECT_EQ(Filas(c).size(), 5);
  // Layouts 1 and 2 read slot 1 only: no other database is opened.
  sucesos.clear();
  c.Iniciar(Seleccion(2));
  c.LeerPeriodos(periodos, abrir);
  EXPECT_TRUE(sucesos.isEmpty());
}

TEST_P(SaldosMinimo, LosPeriodosDelFichero) {
  // The tiny ledger has only 2015: one slot, the current chart.
  const QList<TPeriodoSaldos> s = LeerPeriodosSaldos(QStringLiteral("2015"), QStringLiteral("EMP1"));
  ASSERT_EQ(s.size(), 1);
  EXPECT_EQ(s.at(0).Fecini, 20150101);
  EXPECT_EQ(s.at(0).FecFin, 20151231);
  EXPECT_EQ(s.at(0).NFicSubCuentas, 415);
  EXPECT_TRUE(LeerPeriodosSaldos(QStringLiteral("1999"), QStringLiteral("EMP1")).isEmpty());
  // A period coded "15" that starts in 2015 reads the current chart; the
  // earlier one whose BDANT names this very company is read here.
  e->Insertar(20, {{"COD", "15"}, {"NOM", "Ejercicio 15"}, {"INI", 20150101}, {"FIN", 20151230}, {"BDANT", ""}});
  e->Insertar(20, {{"COD", "14"}, {"NOM", "Ejercicio 14"}, {"INI", 20140101}, {"FIN", 20141231}, {"BDANT", "EMP1"}});
  const QList<TPeriodoSaldos> q = LeerPeriodosSaldos(QStringLiteral("15"), QStringLiteral("EMP1"));
  ASSERT_EQ(q.size(), 2);
  EXPECT_EQ(q.at(0).NFicSubCuentas, 415);
  EXPECT_EQ(q.at(0).NFicCuentas, 413);
  EXPECT_EQ(q.at(1).CodEjercicio, "14");
  EXPECT_EQ(q.at(1).BDEjercicio, "");
  EXPECT_EQ(q.at(1).NFicAsientos, 7);
  EXPECT_EQ(q.at(1).Fecini, 20140101);
  EXPECT_EQ(q.at(1).FecFin, 20141230);
  EXPECT_TRUE(LeerPeriodosSaldos(QString(), QStringLiteral("EMP1")).isEmpty());
}

TEST_P(SaldosMinimo, LasSentenciasNoCrecenConLasCuentas) {
  auto sentencias = [this](int Nivel) {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    Calcular(Seleccion(2, Nivel));
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  // The files of each level are opened on their first run.
  sentencias(5);
  sentencias(1);
  const int subcuentas = sentencias(5);
  EXPECT_EQ(sentencias(1), subcuentas);
  for (int n = 1; n <= 150; ++n)
    e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 3}, {"LIN", 100 + n}, {"FEC", 20150310},
                    {"ASITIP", 0}, {"DOB", ""}, {"CTA", QStringLiteral("4300%1").arg(1000 + n)},
                    {"DEB", 1.0}, {"HAB", 0.0}});
  EXPECT_EQ(sentencias(5), subcuentas);
}

// A code's lines are summed a line at a time, each rounded to the cent
// first, so their order inside the code does not count; another
// subaccount's lines, dated and numbered between the first's, add to the
// same account at level 3 and stay apart at level 5.
TEST_P(SaldosMinimo, LineasDeOtraSubcuentaEntreLasDeLaPrimera) {
  auto linea = [this](const char* Serie, int Codigo, int Fecha, double Debe) {
    e->Insertar(7, {{"EJE", "2015"}, {"SER", Serie}, {"COD", Codigo}, {"LIN", 1}, {"FEC", Fecha}, {"ASITIP", 0},
                    {"DOB", ""}, {"CTA", "43000002"}, {"DEB", Debe}, {"HAB", 0.0}});
  };
  // Three lines of 0.006 are three cents (their sum, 0.018, would be two).
  linea("B", 1, 20150215, 0.006);
  linea("A", 9, 20150216, 0.006);
  linea("B", 2, 20150201, 0.006);
  linea("A", 8, 20150310, 10.004);
  EXPECT_EQ(Calcular(Seleccion(2)).value(1), Fila("430", "Clientes", {{2, 121.03}, {3, -61}}));
  const QStringList subcuentas = Calcular(Seleccion(2, 5));
  EXPECT_TRUE(subcuentas.contains(Fila("43000001", "Cliente A", {{2, 121}, {3, -71}}))) << subcuentas.join('\n').toStdString();
  EXPECT_TRUE(subcuentas.contains(Fila("43000002", "", {{2, 0.03}, {3, 10}}))) << subcuentas.join('\n').toStdString();
}

TEST_P(SaldosMinimo, LasFilasDelFicheroDeTrabajo) {
  TSaldosMensuales c;
  c.Iniciar(Seleccion(1));
  c.LeerMovimientosPeriodo(Ano2015(), 1);
  // The working database with table 41 as the shipped catalogue declares it.
  TAplicacion& a = e->App();
  const auto t = BaseTrabajoCatalogo(a, {41}, {});
  const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(41);
  ASSERT_EQ(columnas.size(), 16);
  EXPECT_TRUE(columnas.first().Clave);
  ASSERT_NO_THROW(c.Grabar(a));
  QStringList r;
  for (const QVariantList& f : t->Filas(QStringLiteral("SELECT CTA, NOM, PER0, PER3, PER4, PER13 FROM EMP1041 ORDER BY CTA")))
    r << QStringLiteral("%1|%2|%3|%4|%5|%6")
             .arg(f.at(0).toString(), f.at(1).toString())
             .arg(f.at(2).toDouble(), 0, 'f', 2)
             .arg(f.at(3).toDouble(), 0, 'f', 2)
             .arg(f.at(4).toDouble(), 0, 'f', 2)
             .arg(f.at(5).toDouble(), 0, 'f', 2);
  EXPECT_EQ(r, (QStringList{"100|Capital social |-1000.00|-1000.00|0.00|0.00", "430|Clientes |0.00|50.00|0.00|0.00",
                            "477|H.P. IVA repercutido |0.00|-21.00|0.00|0.00",
                            "570|Caja, euros |1000.00|1071.00|0.00|0.00",
                            "700|Ventas de mercaderías |0.00|-100.00|0.00|0.00"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, SaldosMinimo, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace

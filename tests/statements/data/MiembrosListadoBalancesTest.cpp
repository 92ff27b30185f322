// The PYME (kind 14) and abbreviated (kind 16) balance sheets as members of
// the two-sided detailed listings: their printed lines, blank rows, totals,
// texts and switches; the lines read per side (40 and 42), a total's own
// definition counting in no amount, "of which" lines in no total; on the
// local engine and Firebird the worked example listed to the cent, the
// check with an unprinted line and a line beyond the side, the opening
// entries left out of the detail of a listing not starting on the period's
// first day, the older chart's names for a period before 2008, and the
// statement count that does not grow with subaccounts.

#include "EstadosPrueba.h"
#include "data/Consultas.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/ListadoDetallado.h"
#include "statements/data/MiembrosListado.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

const TRedondeoEstado R(false);

TSeleccionListado Anual(int Nivel = 6, bool SinImportes = false) {
  TSeleccionListado s;
  s.Periodo = QStringLiteral("2015");
  s.Desde = s.InicioPeriodo = 20150101;
  s.Hasta = 20151231;
  s.Nivel = Nivel;
  s.SinImportes = SinImportes;
  return s;
}

TImportesListado Importes(const TMiembroListado& m, const TDefinicionListado& d, const QList<TMovimientoListado>& v) {
  TImportesListado i = ImportesListadoDoble(d, v, 8, R);
  AplicarTotalesListado(m, i, R);
  return i;
}

// One side's column of joined rows as "text=cents".
QStringList Columna(const QList<TFilaDobleListado>& f, int Lado) {
  QStringList r;
  for (const TFilaDobleListado& x : f) {
    if (Lado == 1 && x.Con1) r << x.Texto1 + '=' + QString::number(C(x.Importe1));
    if (Lado == 2 && x.Con2) r << x.Texto2 + '=' + QString::number(C(x.Importe2));
  }
  return r;
}

// ---- The members ----

struct CasoMiembro {
  const char* nombre;
  const TMiembroListado& (*miembro)();
  int pantalla, tipo, lineasLado, paso;
  int impresas1, impresas2;
  QList<int> totales, antes;
  const char* titulo;
  const char* informe;
  const char* asignando;
};

class MiembrosListadoBalances : public ::testing::TestWithParam<CasoMiembro> {};

TEST_P(MiembrosListadoBalances, LineasTextosYValores) {
  const CasoMiembro& c = GetParam();
  const TMiembroListado& m = c.miembro();
  QList<int> lado1, lado2, totales, antes;
  QMap<int, QString> textos;
  for (const TLineaListado& l : m.Impresas) {
    (LadoListado(l.Numero) == 1 ? lado1 : lado2) << l.Numero;
    if (l.Total) totales << l.Numero;
    if (!l.Antes.isEmpty()) {
      EXPECT_EQ(l.Antes, QStringList{QString()}) << l.Numero;
      antes << l.Numero;
    }
    EXPECT_FALSE(l.DetalleEnTotal) << l.Numero;
    textos[l.Numero] = l.Texto;
  }
  EXPECT_EQ(lado1.size(), c.impresas1);
  EXPECT_EQ(lado2.size(), c.impresas2);
  // Side 1's order first, then side 2's.
  EXPECT_EQ(m.Impresas.at(c.impresas1 - 1).Numero, c.impresas1 == 21 ? 18 : 19);
  EXPECT_EQ(m.Impresas.at(c.impresas1).Numero, 101);
  EXPECT_EQ(totales, c.totales);
  EXPECT_EQ(antes, c.antes);
  // The texts verbatim, typo and leading blanks included.
  EXPECT_EQ(textos[105], "2. Captital no exigido");
  EXPECT_EQ(textos[m.Impresas.at(c.impresas1 - 1).Numero], "TOTAL ACTIVO (A + B)");
  EXPECT_EQ(m.Impresas.last().Texto, "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)");
  EXPECT_TRUE(textos.values().contains("  a) Clientes a largo plazo"));
  EXPECT_TRUE(textos.values().contains("  b) Proveedores a corto plazo"));
  // Every total printed, every printed line within the side's lines.
  for (const TTotalListado& t : m.Totales) EXPECT_TRUE(totales.contains(t.Numero)) << t.Numero;
  for (int n : lado1 + lado2) EXPECT_LE(n - (LadoListado(n) - 1) * 100, c.lineasLado) << n;
  EXPECT_EQ(m.Pantalla, c.pantalla);
  EXPECT_EQ(m.Lados, 2);
  EXPECT_EQ(m.Tipo, c.tipo);
  EXPECT_EQ(m.LineasLado, c.lineasLado);
  EXPECT_EQ(m.Paso, c.paso);
  EXPECT_EQ(m.TextoAsignando, QString::fromUtf8(c.asignando));
  EXPECT_EQ(m.TextoCargando, "Cargando Datos Auxiliares...");
  EXPECT_EQ(m.TextoProgreso, QStringLiteral("Calculando Balance de Situación"));
  EXPECT_EQ(m.MensajePeriodo, QStringLiteral("Deberá indicar el periodo contable"));
  EXPECT_EQ(m.AyudaCuentaNoAsignada, QStringLiteral("Puede configurar la cuenta en el botón F9"));
  EXPECT_EQ(m.TituloInforme, QString::fromUtf8(c.informe));
  EXPECT_FALSE(m.RelecturaInmediata);
  const QString n = QString::number(c.pantalla);
  EXPECT_EQ(m.NombreFicTemporal, "FicTemporal_" + n);
  EXPECT_EQ(m.CamposFicTemporal, "I_LIN*,S70_TEX1,R_IMP1,S70_TEX2,R_IMP2");
  EXPECT_EQ(m.NombreFicPartidas, "FicPartidas_" + n);
  EXPECT_EQ(m.NombreFicTemporalCtas, "FicTemporalCta_" + n);
  EXPECT_EQ(m.NombreFicInforme, "FicInformeComparativo_" + n);
  const QString titulo = QString::fromUtf8(c.titulo);
  EXPECT_EQ(TituloListadoDetallado(m, 1, "2015"), titulo + ". Periodo Contable 2015");
  EXPECT_EQ(TituloListadoDetallado(m, 2, "2015"), titulo + ". Comparativo anual");
  EXPECT_EQ(TituloListadoDetallado(m, 3, "2015"), titulo + ". Comparativo mensual 2015");
}

// With "Visualizar partidas sin importes" and no entries every line is
// listed, each with its blank row, the marked lines with one more before.
TEST_P(MiembrosListadoBalances, SinMovimientosTodasLasLineas) {
  const CasoMiembro& c = GetParam();
  const TMiembroListado& m = c.miembro();
  const TDefinicionListado d(200);
  const QList<TFilaDobleListado> f =
      ConstruirListadoAnualDoble(m, Importes(m, d, {}), {}, true, 6, [](const QString&) { return QString(); });
  const QStringList activo = Columna(f, 1), pasivo = Columna(f, 2);
  EXPECT_EQ(activo.size(), c.impresas1 * 2 + 2);
  EXPECT_EQ(pasivo.size(), c.impresas2 * 2 + 3);
  EXPECT_EQ(f.size(), pasivo.size());
  // The blank row before "B) ACTIVO CORRIENTE" and before the total.
  const qsizetype b = activo.indexOf("B) ACTIVO CORRIENTE=0");
  ASSERT_GE(b, 2);
  EXPECT_EQ(activo.mid(b - 2, 2), (QStringList{"=0", "=0"}));
  EXPECT_EQ(activo.mid(activo.size() - 4), (QStringList{"=0", "=0", "TOTAL ACTIVO (A + B)=0", "=0"}));
  EXPECT_EQ(pasivo.mid(pasivo.size() - 4),
            (QStringList{"=0", "=0", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=0", "=0"}));
  EXPECT_EQ(activo.first(), "A) ACTIVO NO CORRIENTE=0");
  EXPECT_EQ(pasivo.first(), "A) PATRIMONIO NETO=0");
}

INSTANTIATE_TEST_SUITE_P(
    Miembros, MiembrosListadoBalances,
    ::testing::Values(CasoMiembro{"Pyme", &MiembroListadoBalancePyme, 103, 14, 40, 1, 21, 40,
                                  {1, 8, 10, 18, 101, 102, 103, 114, 116, 123, 125, 130, 134},
                                  {8, 18, 114, 123, 134}, "Balance de Situación PYMES", "Balance PYMES",
                                  "Asignando cuentas..."},
                      CasoMiembro{"Abreviado", &MiembroListadoBalanceAbreviado, 120, 16, 42, 4, 22, 42,
                                  {1, 8, 11, 19, 101, 102, 103, 116, 118, 125, 128, 133, 137},
                                  {8, 19, 116, 125, 137}, "Balance de Situación Abreviado", "Balance Abreviado",
                                  "Asignando cuentas ..."}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The normal balance sheet keeps reading its definition at once after
// function 9, and titles its annual listing by the period.
TEST(MiembrosListadoBalancesNormal, RelecturaYTitulo) {
  EXPECT_TRUE(MiembroListadoBalanceNormal().RelecturaInmediata);
  EXPECT_EQ(TituloListadoDetallado(MiembroListadoBalanceNormal(), 1, "2015"),
            QStringLiteral("Balance de Situación Normal. Periodo Contable 2015"));
}

// ---- The lines read and the totals ----

// Each side reads lines 1..LineasLado: a row of line 41 of the PYME sheet
// (or 43 of the abbreviated one) is ignored, in the sums and the check.
TEST(MiembrosListadoBalancesDefinicion, LineasPorLado) {
  struct Caso {
    int lineasLado, num;
    bool leida;
  };
  for (const Caso& c : {Caso{40, 40, true}, Caso{40, 41, false}, Caso{40, 140, true}, Caso{40, 141, false},
                        Caso{42, 42, true}, Caso{42, 43, false}, Caso{42, 142, true}, Caso{42, 143, false},
                        Caso{99, 99, true}, Caso{99, 199, true}, Caso{99, 100, false}}) {
    const TDefinicionListado d = LlenarDefinicionListadoDoble({{c.num, "400", {}}}, c.lineasLado);
    EXPECT_EQ(!d.value(c.num).isEmpty(), c.leida) << c.lineasLado << " " << c.num;
    EXPECT_EQ(CuentaSinAsignarListado(d, {"40000000"}, 8).isEmpty(), c.leida) << c.lineasLado << " " << c.num;
  }
}

struct CasoTotales {
  const char* nombre;
  const TMiembroListado& (*miembro)();
  // A total's NUM with a definition of its own, the line beneath it that
  // feeds it, the two "of which" lines, the unprinted line, the totals
  // above the fed line.
  int total, fed, deCuales1, deCuales2, sinImprimir;
  QList<int> encima;
};
class MiembrosListadoBalancesTotales : public ::testing::TestWithParam<CasoTotales> {};

// A total's own definition counts in no amount; "of which" lines show
// their amount and enter no total; a line read but printed nowhere sums
// and is listed nowhere.
TEST_P(MiembrosListadoBalancesTotales, FormulasDelBalance) {
  const CasoTotales& c = GetParam();
  const TMiembroListado& m = c.miembro();
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{c.total, "57", {}},
                                                             {c.fed, "430", {}},
                                                             {c.deCuales1, "4300", {}},
                                                             {c.deCuales2, "4301", {}},
                                                             {c.sinImprimir, "431", {}}},
                                                            m.LineasLado);
  const TImportesListado i = Importes(m, d,
                                      {{"57200000", 20150310, 1000, 0},
                                       {"43000000", 20150310, 10, 0},
                                       {"43010000", 20150310, 5, 0},
                                       {"43100000", 20150310, 7, 0}});
  EXPECT_EQ(C(i[c.fed]), 1500);
  EXPECT_EQ(C(i[c.deCuales1]), 1000);
  EXPECT_EQ(C(i[c.deCuales2]), 500);
  EXPECT_EQ(C(i[c.sinImprimir]), 700);
  for (int n : c.encima) EXPECT_EQ(C(i[n]), 1500) << n;
  const QList<TFilaDobleListado> f =
      ConstruirListadoAnualDoble(m, i, {}, false, 1, [](const QString&) { return QString(); });
  const QStringList activo = Columna(f, 1);
  EXPECT_FALSE(activo.join('|').contains("=700")) << activo.join('|').toStdString();
  EXPECT_TRUE(activo.contains("  a) Clientes a largo plazo=1000"));
  EXPECT_TRUE(activo.contains("  b) Clientes a corto plazo=500"));
}

INSTANTIATE_TEST_SUITE_P(Miembros, MiembrosListadoBalancesTotales,
                         ::testing::Values(CasoTotales{"Pyme", &MiembroListadoBalancePyme, 10, 11, 20, 21, 30,
                                                       {10, 8, 18}},
                                           CasoTotales{"Abreviado", &MiembroListadoBalanceAbreviado, 11, 12, 21,
                                                       22, 35, {11, 8, 19}}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Side 2's totals in the statement's order: capital, own funds, equity,
// the liabilities and the grand total.
TEST(MiembrosListadoBalancesTotales, PasivoPyme) {
  const TMiembroListado& m = MiembroListadoBalancePyme();
  const TDefinicionListado d = LlenarDefinicionListadoDoble(
      {{104, "100"}, {105, "103"}, {111, "129"}, {135, "133"}, {113, "130"}, {117, "170"}, {136, "171"},
       {126, "520"}, {131, "400"}, {138, "4000"}, {140, "174"}, {134, "1"}},
      m.LineasLado);
  const TImportesListado i = Importes(m, d,
                                      {{"10000000", 20150310, 0, 3000},
                                       {"10300000", 20150310, 500, 0},
                                       {"12900000", 20150310, 0, 100},
                                       {"13300000", 20150310, 0, 20},
                                       {"13000000", 20150310, 0, 30},
                                       {"17000000", 20150310, 0, 40},
                                       {"17100000", 20150310, 0, 50},
                                       {"52000000", 20150310, 0, 60},
                                       {"40000000", 20150310, 0, 70},
                                       {"17400000", 20150310, 0, 80}});
  EXPECT_EQ(C(i[103]), 250000);
  EXPECT_EQ(C(i[102]), 260000);
  EXPECT_EQ(C(i[101]), 265000);
  EXPECT_EQ(C(i[116]), 4000);
  EXPECT_EQ(C(i[114]), 9000);
  EXPECT_EQ(C(i[125]), 6000);
  EXPECT_EQ(C(i[130]), 7000);
  EXPECT_EQ(C(i[138]), 7000);
  EXPECT_EQ(C(i[123]), 21000);
  // Its own "1" prefix counts nowhere: the three parts only.
  EXPECT_EQ(C(i[134]), 295000);
}

// The detail's "*" test is per key, the line's per prefix: on the PYME
// sheet cash (17) shows 70.00 over a detail of 100.00, and the short-term
// bank debts (126) 0 over a detail of 30.00, by design.
TEST(MiembrosListadoBalancesDetalle, AsteriscoPorClaveYPorPrefijo) {
  const TMiembroListado& m = MiembroListadoBalancePyme();
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{17, "*572", {}}, {126, "*572", {}}}, m.LineasLado);
  const QList<TMovimientoListado> v{{"57200000", 20150310, 100, 0}, {"57200001", 20150311, 0, 30}};
  const TSeleccionListado s = Anual(6, true);
  const QList<TFilaDobleListado> f = ConstruirListadoAnualDoble(
      m, Importes(m, d, v), DetallarCuentasListadoDoble(d, LineasConDetalleListado(m), v, s, R), true, 6,
      [](const QString& k) { return "N" + k; });
  const QStringList activo = Columna(f, 1), pasivo = Columna(f, 2);
  const qsizetype a = activo.indexOf("VI. Efectivo y otros activos líquidos equivalentes=7000");
  ASSERT_GE(a, 0);
  EXPECT_EQ(activo.at(a + 1), "          57200000 N57200000=10000");
  EXPECT_EQ(activo.at(a + 2), "=0");
  const qsizetype p = pasivo.lastIndexOf("1. Deudas con entidades de crédito=0");
  ASSERT_GE(p, 0);
  EXPECT_EQ(pasivo.at(p + 1), "          57200001 N57200001=3000");
  EXPECT_EQ(pasivo.at(p + 2), "=0");
}

// ---- The statements on SQL Server ----

// The check, the annual amounts and the detail of the PYME sheet with
// every outside value bound, an analytic group too.
TEST(MiembrosListadoBalancesSQLServer, SentenciasLigadas) {
  const TMiembroListado& m = MiembroListadoBalancePyme();
  TSeleccionListado s = Anual(6);
  s.Periodo = QStringLiteral("20'15");
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1007");
  q.Orden = QStringLiteral("CTA");
  q.Campos = QStringLiteral("CTA");
  q.Filtro = CondicionListado(m, s, TLecturaListado::Comprobacion, false);
  TSentenciaConsulta k = ConstruirConsulta(q);
  EXPECT_EQ(k.Valores, (QVariantList{"60000000", "0", "20'15", 20150101, 20151231, 5})) << k.SQL.toStdString();
  EXPECT_FALSE(k.SQL.contains("20'15"));
  q.Filtro = CondicionListado(m, s, TLecturaListado::Importes, false);
  EXPECT_EQ(ConstruirConsulta(q).Valores, (QVariantList{"20'15", 20150101, 20151231, 5}));
  s.Desde = 20150301;
  q.Filtro = CondicionListado(m, s, TLecturaListado::Detalle, false);
  EXPECT_EQ(ConstruirConsulta(q).Valores, (QVariantList{"20'15", 20150301, 20151231, 3, 5}));
  s.GrupoAnalitica = QStringLiteral("G'1");
  s.SubgrupoAnalitica = 7;
  q.Tabla = QStringLiteral("EMP1025");
  q.Filtro = CondicionListado(m, s, TLecturaListado::Importes, true);
  k = ConstruirConsulta(q);
  EXPECT_EQ(k.Valores, (QVariantList{"20'15", 20150301, 20151231, "G'1", 7})) << k.SQL.toStdString();
  EXPECT_FALSE(k.SQL.contains("G'1"));
  EXPECT_TRUE(k.SQL.contains("TABREP<>''")) << k.SQL.toStdString();
}

// ---- On the engines ----

class MiembrosListadoBalancesBD : public EjemploEstadosBD {
 protected:
  void Ejemplo(const TMiembroListado& m, const QList<std::pair<int, const char*>>& Definicion = {}) {
    Preparar();
    if (m.Tipo == 16)
      for (const TDefinicionEjemplo& d : DefinicionesBalancesEjemploEstados())
        if (d.Tipo == 16) Fila(9, {{"TIP", d.Tipo}, {"NUM", d.Numero}, {"CTAS", d.Cuentas}, {"CONTRA", ""}});
    if (Definicion.isEmpty()) return;
    Sql(QStringLiteral("DELETE FROM \"%1\" WHERE TIP=?").arg(Tabla(9)), {m.Tipo});
    for (const auto& [n, c] : Definicion) Fila(9, {{"TIP", m.Tipo}, {"NUM", n}, {"CTAS", c}, {"CONTRA", ""}});
  }
  QList<TSlotListado> Slots(const char* Periodo = "2015") {
    TPeriodoListado elegido;
    QList<TPeriodoListado> anteriores;
    EXPECT_TRUE(TLectorListado::LeerPeriodos(QString::fromLatin1(Periodo), elegido, anteriores));
    return SlotsListado(elegido, anteriores);
  }
  // The annual listing's columns with the detail rows' names cut off.
  std::pair<QStringList, QStringList> ListarAnual(const TMiembroListado& m, const TSeleccionListado& s) {
    TLectorListado lector(*a, R);
    const QList<TFilaDobleListado> f =
        CalcularListadoAnualDoble(lector, m, TLectorListado::LeerDefinicion(m), Slots().first(), s, R);
    QStringList activo = Columna(f, 1), pasivo = Columna(f, 2);
    for (QStringList* c : {&activo, &pasivo})
      for (QString& x : *c)
        if (x.startsWith("          ")) x = x.left(x.indexOf(' ', 10)) + x.mid(x.indexOf('='));
    return {activo, pasivo};
  }
};

TEST_P(MiembrosListadoBalancesBD, PymeAnualPorSubcuenta) {
  const TMiembroListado& m = MiembroListadoBalancePyme();
  Ejemplo(m);
  TLectorListado lector(*a, R);
  TSlotListado slot = Slots().first();
  EXPECT_TRUE(lector.ComprobarCuentasAsignadas(m, TLectorListado::LeerDefinicion(m), slot, Anual()));
  const auto [activo, pasivo] = ListarAnual(m, Anual());
  EXPECT_EQ(activo, (QStringList{"=0", "B) ACTIVO CORRIENTE=354985", "=0",
                                 "II. Deudores comerciales y otras cuentas a cobrar=50005", "=0",
                                 "1. Clientes por ventas y prestaciones de servicios=50005",
                                 "          43000000=50005", "=0",
                                 "VI. Efectivo y otros activos líquidos equivalentes=304980",
                                 "          57200000=304980", "=0", "=0", "TOTAL ACTIVO (A + B)=354985", "=0"}));
  // "*572" on the short-term bank debts stays out: a debit balance.
  EXPECT_EQ(pasivo, (QStringList{"A) PATRIMONIO NETO=333952", "=0", "A-1) Fondos propios=333952", "=0",
                                 "I. Capital=300000", "=0", "1. Capital escriturado=300000",
                                 "          10000000=300000", "=0", "VII. Resultado del ejercicio=33952",
                                 "          12900000=33952", "          60000000=0", "          64000000=0",
                                 "          70000000=0", "=0", "=0", "C) PASIVO CORRIENTE=21033", "=0",
                                 "IV. Acreedores comerciales y otras cuentas a pagar=21033", "=0",
                                 "1. Proveedores=21033", "          40000000=21033", "=0", "=0",
                                 "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=354985", "=0"}));
}

TEST_P(MiembrosListadoBalancesBD, AbreviadoAnualPorCuenta) {
  const TMiembroListado& m = MiembroListadoBalanceAbreviado();
  Ejemplo(m);
  const auto [activo, pasivo] = ListarAnual(m, Anual(4));
  EXPECT_EQ(activo, (QStringList{"=0", "B) ACTIVO CORRIENTE=354985", "=0",
                                 "III. Deudores comerciales y otras cuentas a cobrar=50005", "=0",
                                 "1. Clientes por ventas y prestaciones de servicios=50005", "          430=50005",
                                 "=0", "VII. Efectivo y otros activos líquidos equivalentes=304980",
                                 "          572=304980", "=0", "=0", "TOTAL ACTIVO (A + B)=354985", "=0"}));
  EXPECT_TRUE(pasivo.contains("1. Proveedores=21033"));
  EXPECT_TRUE(pasivo.contains("V. Acreedores comerciales y otras cuentas a pagar=21033"));
  EXPECT_EQ(pasivo.mid(pasivo.size() - 2), (QStringList{"TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=354985", "=0"}));
}

// An account only on a line TF120 never lists (a breakdown line, 35)
// passes the check; on line 43, beyond the side's 42, it is unassigned.
TEST_P(MiembrosListadoBalancesBD, ComprobacionDelAbreviado) {
  const TMiembroListado& m = MiembroListadoBalanceAbreviado();
  const QList<std::pair<int, const char*>> base{{12, "430"}, {18, "*572"}, {104, "100"}, {111, "129"}};
  Ejemplo(m, base + QList<std::pair<int, const char*>>{{35, "400"}});
  TLectorListado lector(*a, R);
  TSlotListado slot = Slots().first();
  // Line 35 (a breakdown line) is listed nowhere: its account is reported,
  // as is one on line 43, which the listing does not read; on line 14
  // (listed) it is placed.
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(m, TLectorListado::LeerDefinicion(m), slot, Anual()));
  EXPECT_EQ(slot.CuentaError, "40000000");
  Sql(QStringLiteral("UPDATE \"%1\" SET NUM=14 WHERE TIP=16 AND NUM=35").arg(Tabla(9)));
  EXPECT_TRUE(lector.ComprobarCuentasAsignadas(m, TLectorListado::LeerDefinicion(m), slot, Anual()));
  Sql(QStringLiteral("UPDATE \"%1\" SET NUM=43 WHERE TIP=16 AND NUM=14").arg(Tabla(9)));
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(m, TLectorListado::LeerDefinicion(m), slot, Anual()));
  EXPECT_EQ(slot.CuentaError, "40000000");
  EXPECT_EQ(MensajeCuentaNoAsignada(slot.CuentaError, slot.Codigo),
            QStringLiteral("La cuenta 40000000 del ejercicio 2015 no está asignada a ningún apartado del Libro "
                           "Oficial"));
}

// An opening entry (kind 3) dated inside the dates: the line counts it;
// the detail leaves it out when the listing does not start on the period's
// first day, so line and detail disagree, by design.
TEST_P(MiembrosListadoBalancesBD, AperturaFueraDelDetalle) {
  const TMiembroListado& m = MiembroListadoBalancePyme();
  Ejemplo(m);
  Asiento("2015", "A", 50, 20150201, {{"43000000", 10, 0}, {"10000000", 0, 10}}, "", 3);
  TSeleccionListado s = Anual();
  s.Desde = 20150102;
  const auto [activo, pasivo] = ListarAnual(m, s);
  const qsizetype l = activo.indexOf("1. Clientes por ventas y prestaciones de servicios=51005");
  ASSERT_GE(l, 0) << activo.join('\n').toStdString();
  EXPECT_EQ(activo.at(l + 1), "          43000000=50005");
  // From the first day both count it (the opening of 3,000.00 too).
  const auto [desdeInicio, p2] = ListarAnual(m, Anual());
  const qsizetype k = desdeInicio.indexOf("1. Clientes por ventas y prestaciones de servicios=51005");
  ASSERT_GE(k, 0);
  EXPECT_EQ(desdeInicio.at(k + 1), "          43000000=51005");
}

// A period starting before 2008 names its detail from the older chart's
// files (3 for accounts), a later one from the 2008 chart's (413).
TEST_P(MiembrosListadoBalancesBD, PlanAnteriorA2008) {
  const TMiembroListado& m = MiembroListadoBalancePyme();
  Ejemplo(m);
  for (int f : {3, 413}) Sql(QStringLiteral("DELETE FROM \"%1\" WHERE COD=430").arg(Tabla(f)));
  Fila(3, {{"COD", 430}, {"NOM", "Clientes del plan anterior"}});
  Fila(413, {{"COD", 430}, {"NOM", "Clientes"}});
  Fila(20, {{"COD", "2007"}, {"NOM", "Ejercicio 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"MON", 2}});
  Asiento("2007", "A", 1, 20070601, {{"43000000", 25, 0}, {"10000000", 0, 25}});
  const auto nombre = [&](const char* Periodo, int Desde, int Hasta) {
    TLectorListado lector(*a, R);
    TSeleccionListado s = Anual(4);
    s.Periodo = QString::fromLatin1(Periodo);
    s.Desde = s.InicioPeriodo = Desde;
    s.Hasta = Hasta;
    const QList<TSlotListado> ranuras = Slots(Periodo);
    EXPECT_EQ(ranuras.size(), 1);
    const QStringList activo = Columna(
        CalcularListadoAnualDoble(lector, m, TLectorListado::LeerDefinicion(m), ranuras.first(), s, R), 1);
    for (const QString& x : activo)
      if (x.startsWith("          430 ")) return x;
    return QString();
  };
  EXPECT_EQ(nombre("2007", 20070101, 20071231), "          430 Clientes del plan anterior=2500");
  EXPECT_EQ(nombre("2015", 20150101, 20151231), "          430 Clientes=50005");
}

// A TF103 listing, annual and both comparisons, runs as many statements
// for 3 subaccounts as for 300.
TEST_P(MiembrosListadoBalancesBD, SentenciasNoCrecen) {
  const TMiembroListado& m = MiembroListadoBalancePyme();
  Ejemplo(m);
  const auto corrida = [&] {
    TLectorListado lector(*a, R);
    const TDefinicionListado d = TLectorListado::LeerDefinicion(m);
    QList<TSlotListado> ranuras = Slots();
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    CalcularListadoAnualDoble(lector, m, d, ranuras.first(), Anual(6, true), R);
    CalcularComparativo(lector, m, d, ranuras, Anual(6, true), false, R);
    CalcularComparativo(lector, m, d, ranuras, Anual(6, true), true, R);
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  const int pequeno = corrida();
  {
    TTransaccionBD t(bd->Conexion());
    for (int i = 1; i <= 300; ++i) {
      const QString cta = QStringLiteral("4309%1").arg(i, 4, 10, QLatin1Char('0'));
      Fila(7, {{"EJE", "2015"}, {"SER", "V"}, {"COD", 7000 + i}, {"LIN", 1}, {"FEC", 20150601}, {"CTA", cta},
               {"DEB", 1.0}, {"HAB", 0.0}, {"DOB", ""}, {"ASITIP", 0}});
      Fila(415, {{"COD", cta}, {"NOM", QStringLiteral("Cliente %1").arg(i)}});
    }
    ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  }
  EXPECT_EQ(corrida(), pequeno);
}

INSTANTIATE_TEST_SUITE_P(Motores, MiembrosListadoBalancesBD, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace

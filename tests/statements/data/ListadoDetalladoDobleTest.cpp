// The two-sided detailed listings: NUM naming side and line, the signs by
// side and the "*" mark on the prefix's whole amount, the detail with its
// "*" keys of a negative amount left out, the two columns joined row by
// row, line 118 with its own detail under its formula amount, the normal
// balance sheet's member (its lines, blank lines and the statement
// screen's totals); on the local engine and Firebird the worked example
// listed to the cent with its check, and the check's statement with every
// value bound.

#include "EstadosPrueba.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/BalanceSituacionNormal.h"
#include "statements/data/ListadoDetallado.h"
#include "statements/data/MiembrosListado.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

const TMiembroListado& B() { return MiembroListadoBalanceNormal(); }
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

TImportesListado Importes(const TDefinicionListado& d, const QList<TMovimientoListado>& m) {
  TImportesListado i = ImportesListadoDoble(d, m, 8, R);
  AplicarTotalesListado(B(), i, R);
  return i;
}

QList<TFilaDobleListado> ListarAnual(const TDefinicionListado& d, const QList<TMovimientoListado>& m,
                                     const TSeleccionListado& s) {
  return ConstruirListadoAnualDoble(B(), Importes(d, m),
                                    DetallarCuentasListadoDoble(d, LineasConDetalleListado(B()), m, s, R),
                                    s.SinImportes, s.Nivel, [](const QString& k) { return "N" + k; });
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

// ---- The definition ----

struct CasoLado {
  int num;
  int lado;
};
class ListadoDetalladoDobleLado : public ::testing::TestWithParam<CasoLado> {};
TEST_P(ListadoDetalladoDobleLado, NumNombraLadoYLinea) {
  EXPECT_EQ(LadoListado(GetParam().num), GetParam().lado);
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{GetParam().num, "57", {}}});
  const bool llena = GetParam().num >= 0 && GetParam().num < d.size() && !d[GetParam().num].isEmpty();
  EXPECT_EQ(llena, GetParam().lado != 0);
}
INSTANTIATE_TEST_SUITE_P(Casos, ListadoDetalladoDobleLado,
                         ::testing::Values(CasoLado{0, 0}, CasoLado{1, 1}, CasoLado{99, 1}, CasoLado{100, 0},
                                           CasoLado{101, 2}, CasoLado{199, 2}, CasoLado{200, 0}, CasoLado{250, 0}));

TEST(ListadoDetalladoDobleDefinicion, MarcasSoloEnElPrimerCaracter) {
  const TDefinicionListado d =
      LlenarDefinicionListadoDoble({{60, "*572,-*572,-57", {}}, {143, "1", {}}, {143, "*572", {}}});
  ASSERT_EQ(d.size(), 200);
  ASSERT_EQ(d[60].size(), 3);
  EXPECT_EQ(d[60][0].Cuenta, "572");
  EXPECT_TRUE(d[60][0].Saldo);
  EXPECT_FALSE(d[60][0].Negativo);
  // "-*572": the rest, "*572", is the prefix; it matches no account.
  EXPECT_EQ(d[60][1].Cuenta, "*572");
  EXPECT_TRUE(d[60][1].Negativo);
  EXPECT_FALSE(d[60][1].Saldo);
  EXPECT_EQ(d[60][2].Cuenta, "57");
  EXPECT_TRUE(d[60][2].Negativo);
  // A repeated NUM fills its line again.
  ASSERT_EQ(d[143].size(), 1);
  EXPECT_EQ(d[143][0].Cuenta, "572");
}

// ---- Amounts ----

struct CasoSigno {
  const char* nombre;
  const char* linea60;
  const char* linea143;
  double debe;
  double haber;
  qint64 en60;
  qint64 en143;
};
class ListadoDetalladoDobleSigno : public ::testing::TestWithParam<CasoSigno> {};
TEST_P(ListadoDetalladoDobleSigno, LadoYMarcas) {
  const CasoSigno& c = GetParam();
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{60, c.linea60, {}}, {143, c.linea143, {}}});
  const TImportesListado i = Importes(d, {{"57200000", 20150310, c.debe, c.haber}});
  EXPECT_EQ(C(i[60]), c.en60);
  EXPECT_EQ(C(i[143]), c.en143);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, ListadoDetalladoDobleSigno,
    ::testing::Values(CasoSigno{"DebeEnAmbosLados", "572", "572", 100, 0, 10000, -10000},
                      CasoSigno{"HaberEnAmbosLados", "572", "572", 0, 100, -10000, 10000},
                      CasoSigno{"MenosInvierteCadaLado", "-572", "-572", 100, 0, -10000, 10000},
                      CasoSigno{"SaldoDeudorAlActivo", "*572", "*572", 100, 0, 10000, 0},
                      CasoSigno{"SaldoAcreedorAlPasivo", "*572", "*572", 0, 100, 0, 10000},
                      CasoSigno{"MenosAsteriscoNoCoincide", "-*572", "-*572", 100, 0, 0, 0},
                      CasoSigno{"MenosYAsteriscoEnLineas", "-572", "*572", 0, 100, 10000, 10000}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The "*" test is made on the prefix's whole amount, not per account.
TEST(ListadoDetalladoDobleImportes, AsteriscoSobreElTotalDelPrefijo) {
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{60, "*57", {}}, {143, "*57", {}}});
  const TImportesListado i =
      Importes(d, {{"57200000", 20150310, 100, 0}, {"57300000", 20150311, 0, 30}});
  EXPECT_EQ(C(i[60]), 7000);
  EXPECT_EQ(C(i[143]), 0);
  // The totals above line 60 take it: 59, 29 and 74.
  EXPECT_EQ(C(i[59]), 7000);
  EXPECT_EQ(C(i[29]), 7000);
  EXPECT_EQ(C(i[74]), 7000);
  EXPECT_EQ(C(i[164]), 0);
}

// A total's own prefixes count in no amount; "of which" lines enter no
// total; lines 77-99 and 168-199 are summed but printed nowhere.
TEST(ListadoDetalladoDobleImportes, TotalesDelBalance) {
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{118, "133", {}},
                                                             {119, "1340", {}},
                                                             {39, "430", {}},
                                                             {70, "4300", {}},
                                                             {80, "431", {}},
                                                             {165, "1150", {}},
                                                             {170, "117", {}}});
  const TImportesListado i = Importes(d, {{"13300000", 20150310, 0, 50},
                                          {"13400000", 20150310, 0, 20},
                                          {"43000000", 20150310, 10, 0},
                                          {"43100000", 20150310, 4, 0},
                                          {"11500000", 20150310, 0, 7},
                                          {"11700000", 20150310, 0, 3}});
  EXPECT_EQ(C(i[118]), 2000);
  EXPECT_EQ(C(i[101]), 2700);
  EXPECT_EQ(C(i[107]), 700);
  EXPECT_EQ(C(i[70]), 1000);
  EXPECT_EQ(C(i[80]), 400);
  EXPECT_EQ(C(i[38]), 1000);
  EXPECT_EQ(C(i[74]), 1000);
  EXPECT_EQ(C(i[164]), 2700);
  EXPECT_EQ(C(i[170]), 300);
  for (const TLineaListado& l : B().Impresas) {
    EXPECT_NE(l.Numero, 80);
    EXPECT_NE(l.Numero, 170);
  }
}

// ---- The member ----

TEST(ListadoDetalladoDobleMiembro, LineasDelBalanceNormal) {
  QList<int> lado1, lado2, totales, antes;
  QMap<int, QString> textos;
  for (const TLineaListado& l : B().Impresas) {
    (LadoListado(l.Numero) == 1 ? lado1 : lado2) << l.Numero;
    if (l.Total) totales << l.Numero;
    if (!l.Antes.isEmpty()) antes << l.Numero;
    textos[l.Numero] = l.Texto;
  }
  EXPECT_EQ(lado1.size(), 76);
  EXPECT_EQ(lado2.size(), 67);
  // Side 1's order first, then side 2's, each its own order.
  EXPECT_EQ(B().Impresas.first().Numero, 1);
  EXPECT_EQ(B().Impresas.at(75).Numero, 74);
  EXPECT_EQ(B().Impresas.at(76).Numero, 101);
  EXPECT_EQ(B().Impresas.last().Numero, 164);
  EXPECT_EQ(lado1.mid(6, 5), (QList<int>{7, 8, 75, 76, 62}));
  EXPECT_EQ(lado2.mid(8, 3), (QList<int>{109, 165, 110}));
  EXPECT_EQ(totales, (QList<int>{1, 2, 9, 13, 16, 22, 29, 31, 38, 46, 52, 59, 74, 101, 102, 103, 107, 111, 118,
                                 123, 124, 129, 138, 140, 141, 148, 164}));
  EXPECT_EQ(antes, (QList<int>{29, 74, 123, 138, 164}));
  EXPECT_EQ(LineasConDetalleListado(B()).count(118), 1);
  EXPECT_EQ(LineasConDetalleListado(B()).count(101), 0);
  EXPECT_EQ(textos[35], "4. Productos teminados");
  EXPECT_EQ(textos[66], "  a) De ciclo largo de producción");
  EXPECT_EQ(textos[68], "a) De ciclo largo de producción");
  EXPECT_EQ(textos[161], "  a) Proveedores a largo plazo");
  EXPECT_EQ(textos[74], "TOTAL ACTIVO (A + B)");
  EXPECT_EQ(textos[164], "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)");
  // The totals are the statement screen's, in its order; "of which" lines
  // are in none.
  const QList<TTotalMiembro>& pantalla = MiembroBalanceSituacionNormal().Totales;
  ASSERT_EQ(B().Totales.size(), 27);
  ASSERT_EQ(pantalla.size(), 27);
  EXPECT_EQ(B().Totales.at(0).Numero, 2);
  EXPECT_EQ(B().Totales.at(22).Numero, 140);
  EXPECT_EQ(B().Totales.at(22).Componentes, (QList<int>{166, 167}));
  EXPECT_EQ(B().Totales.at(26).Componentes, (QList<int>{101, 123, 138}));
  for (const TTotalListado& t : B().Totales)
    for (int n : {66, 67, 68, 69, 70, 71, 161, 162}) EXPECT_FALSE(t.Componentes.contains(n)) << t.Numero;
  EXPECT_EQ(B().Tipo, 17);
  EXPECT_EQ(B().Paso, 8);
  EXPECT_EQ(TituloListadoDetallado(B(), 1, "2015").left(27), "Balance de Situación Normal");
}

// ---- The annual listing ----

TEST(ListadoDetalladoDobleAnual, SinMovimientosConPartidasSinImportes) {
  const QList<TFilaDobleListado> f = ListarAnual(TDefinicionListado(200), {}, Anual(6, true));
  const QStringList activo = Columna(f, 1), pasivo = Columna(f, 2);
  // Each line and its blank line, and the blank lines before 29, 74 / 123,
  // 138, 164.
  EXPECT_EQ(activo.size(), 76 * 2 + 2);
  EXPECT_EQ(pasivo.size(), 67 * 2 + 3);
  EXPECT_EQ(f.size(), activo.size());
  EXPECT_EQ(activo.count("TOTAL ACTIVO (A + B)=0"), 1);
  EXPECT_EQ(activo.at(activo.size() - 3), "=0");
  int filaActivo = -1, filaPasivo = -1;
  for (int j = 0; j < f.size(); ++j) {
    if (f[j].Texto1 == "TOTAL ACTIVO (A + B)") filaActivo = j;
    if (f[j].Texto2 == "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)") filaPasivo = j;
  }
  EXPECT_EQ(filaActivo, activo.size() - 2);
  EXPECT_EQ(filaPasivo, pasivo.size() - 2);
  EXPECT_NE(filaActivo, filaPasivo);
  // The shorter column leaves its fields empty in the last rows.
  EXPECT_FALSE(f.last().Con2);
  EXPECT_TRUE(f.last().Con1);
}

// Line 118 prints the detail of its own prefixes under its formula amount;
// the detail is indented ten blanks.
TEST(ListadoDetalladoDobleAnual, Linea118ConSuDetalle) {
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{118, "133", {}}, {119, "134", {}}});
  const QStringList pasivo =
      Columna(ListarAnual(d, {{"13300000", 20150310, 0, 50}, {"13400000", 20150310, 0, 20}}, Anual(6)), 2);
  EXPECT_EQ(pasivo, (QStringList{"A) PATRIMONIO NETO=2000", "=0", "A-2) Ajustes por cambios de valor=2000",
                                 "          13300000 N13300000=5000", "=0",
                                 "I. Activos financieros disponibles para la venta=2000",
                                 "          13400000 N13400000=2000", "=0", "=0",
                                 "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=2000", "=0"}));
}

// The detail's "*" test is per key, the line's per prefix: the two can
// disagree, by design.
TEST(ListadoDetalladoDobleAnual, AsteriscoPorClaveEnElDetalle) {
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{60, "*572", {}}, {143, "*572", {}}});
  const QList<TMovimientoListado> m{{"57200000", 20150310, 100, 0}, {"57200001", 20150311, 0, 30}};
  const QList<TFilaDobleListado> f = ListarAnual(d, m, Anual(6, true));
  const QStringList activo = Columna(f, 1), pasivo = Columna(f, 2);
  const qsizetype t = activo.indexOf("1. Tesorería=7000");
  ASSERT_GE(t, 0);
  EXPECT_EQ(activo.at(t + 1), "          57200000 N57200000=10000");
  EXPECT_EQ(activo.at(t + 2), "=0");
  // Line 143, the short-term one (131 has the same text).
  const qsizetype p = pasivo.lastIndexOf("2. Deudas con entidades de crédito=0");
  ASSERT_GE(p, 0);
  EXPECT_EQ(pasivo.at(p + 1), "          57200001 N57200001=3000") << pasivo.join("|").toStdString();
  EXPECT_EQ(pasivo.at(p + 2), "=0");
}

// ---- The comparisons ----

// Month by month, "*" is tested per column: a debit in March and a larger
// credit in May put March on the assets line, May on the liabilities line,
// and the total (a credit balance) on the liabilities line only.
TEST(ListadoDetalladoDobleComparativo, AsteriscoPorColumnaMensual) {
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{60, "*572", {}}, {143, "*572", {}}});
  TComparativoListado c;
  SumarSaldosComparativo(B(), d, {{"57200000", 20150310, 100, 0}, {"57200000", 20150505, 0, 130}}, Anual(6), 1, true,
                         {}, R, c);
  const TColumnasListado& activo = c.Partidas[60];
  const TColumnasListado& pasivo = c.Partidas[143];
  EXPECT_EQ(C(activo[2]), 10000);
  EXPECT_EQ(C(activo[4]), 0);
  EXPECT_EQ(C(activo[12]), 0);
  EXPECT_EQ(C(pasivo[2]), 0);
  EXPECT_EQ(C(pasivo[4]), 13000);
  EXPECT_EQ(C(pasivo[12]), 3000);
  // The totals on every column: 74 takes March, 164 May and the total.
  EXPECT_EQ(C(c.Partidas[74][2]), 10000);
  EXPECT_EQ(C(c.Partidas[164][4]), 13000);
  EXPECT_EQ(C(c.Partidas[164][12]), 3000);
  // The key's row of each line: its signed amounts.
  EXPECT_EQ(C(c.Cuentas[143]["57200000"].Importes[4]), 13000);
  EXPECT_EQ(C(c.Cuentas[60]["57200000"].Importes[2]), 10000);
}

// The rows: by side, a blank row after every line of a side's order but
// its last (shown or not), one more between the sides.
TEST(ListadoDetalladoDobleComparativo, FilasPorLado) {
  const TDefinicionListado d = LlenarDefinicionListadoDoble({{39, "430", {}}, {149, "400", {}}});
  TComparativoListado c;
  SumarSaldosComparativo(B(), d, {{"40000000", 20150310, 0, 25}, {"43000000", 20150310, 10, 0}}, Anual(6), 1, false,
                         [](const QString& k) { return "N" + k; }, R, c);
  for (int k = 2; k <= 5; ++k) SumarSaldosComparativo(B(), d, {}, Anual(6), k, false, {}, R, c);
  const QList<TFilaComparativoListado> f = ConstruirListadoComparativo(B(), c, false);
  // 75 + 66 blank rows after the lines, one between the sides, and the
  // shown lines with their blank-before rows and account rows.
  QStringList mostradas;
  int blancas1 = 0, blancas2 = 0;
  for (const TFilaComparativoListado& x : f) {
    if (x.TextoLado.isEmpty()) {
      (x.Lado == 1 ? blancas1 : blancas2)++;
      continue;
    }
    mostradas << QStringLiteral("%1 %2 %3=%4").arg(x.Lado).arg(x.TextoLado, x.Texto).arg(C(x.Importes[0]));
  }
  EXPECT_EQ(mostradas, (QStringList{"1 ACTIVO B) ACTIVO CORRIENTE=1000",
                                    "1 ACTIVO III. Deudores comerciales y otras cuentas a cobrar=1000",
                                    "1 ACTIVO 1. Clientes por ventas y prestaciones de servicios=1000",
                                    "1 ACTIVO      43000000 N43000000=1000", "1 ACTIVO TOTAL ACTIVO (A + B)=1000",
                                    "2 PATRIMONIO NETO Y PASIVO C) PASIVO CORRIENTE=2500",
                                    "2 PATRIMONIO NETO Y PASIVO V. Acreedores comerciales y otras cuentas a pagar=2500",
                                    "2 PATRIMONIO NETO Y PASIVO 1. Proveedores=2500",
                                    "2 PATRIMONIO NETO Y PASIVO      40000000 N40000000=2500",
                                    "2 PATRIMONIO NETO Y PASIVO TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=2500"}));
  EXPECT_EQ(blancas1, 75 + 1 + 2);
  EXPECT_EQ(blancas2, 66 + 2);
  EXPECT_FALSE(f.last().TextoLado.isEmpty());
}

// ---- The check's statement ----

TEST(ListadoDetalladoDobleSQLServer, ComprobacionLigada) {
  TSeleccionListado s = Anual(6);
  s.Periodo = QStringLiteral("20'15");
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1007");
  q.Orden = QStringLiteral("CTA");
  q.Campos = QStringLiteral("CTA");
  q.Filtro = CondicionListado(B(), s, TLecturaListado::Comprobacion, false);
  const TSentenciaConsulta k = ConstruirConsulta(q);
  EXPECT_EQ(k.Valores, (QVariantList{"60000000", "0", "20'15", 20150101, 20151231, 5})) << k.SQL.toStdString();
  EXPECT_FALSE(k.SQL.contains("20'15"));
  EXPECT_TRUE(k.SQL.contains("ASITIP IS NULL")) << k.SQL.toStdString();
  // The detail of a listing not starting on the first day leaves 3 and 5 out.
  s.Desde = 20150301;
  q.Filtro = CondicionListado(B(), s, TLecturaListado::Detalle, false);
  EXPECT_EQ(ConstruirConsulta(q).Valores, (QVariantList{"20'15", 20150301, 20151231, 3, 5}));
}

// ---- On the engines ----

class ListadoDetalladoDobleBD : public EjemploEstadosBD {
 protected:
  void Ejemplo(std::initializer_list<std::pair<int, const char*>> Definicion) {
    Preparar();
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\" WHERE TIP=17").arg(Tabla(9)));
    for (const auto& [n, c] : Definicion) Fila(9, {{"TIP", 17}, {"NUM", n}, {"CTAS", c}, {"CONTRA", ""}});
  }
  TSlotListado Slot() {
    TPeriodoListado elegido;
    QList<TPeriodoListado> anteriores;
    EXPECT_TRUE(TLectorListado::LeerPeriodos("2015", elegido, anteriores));
    return SlotsListado(elegido, anteriores).first();
  }
};

const std::initializer_list<std::pair<int, const char*>> kEjemplo{
    {39, "430"}, {60, "*572"}, {104, "100"}, {115, "129,6,7"}, {143, "*572"}, {149, "400"}};

TEST_P(ListadoDetalladoDobleBD, ElEjemploAnualPorSubcuenta) {
  Ejemplo(kEjemplo);
  TLectorListado lector(*a, R);
  const TDefinicionListado d = TLectorListado::LeerDefinicion(B());
  TSlotListado slot = Slot();
  EXPECT_TRUE(lector.ComprobarCuentasAsignadas(B(), d, slot, Anual()));
  QStringList progreso;
  const QList<TFilaDobleListado> f = CalcularListadoAnualDoble(
      lector, B(), d, slot, Anual(6), R, [&](const QString& t) { progreso << t; });
  EXPECT_EQ(progreso, QStringList{"Calculando detalle"});
  QStringList activo = Columna(f, 1), pasivo = Columna(f, 2);
  // The names come from the company's subaccounts; only the keys are pinned.
  for (QStringList* c : {&activo, &pasivo})
    for (QString& x : *c)
      if (x.startsWith("          ")) x = x.left(18) + x.mid(x.indexOf('='));
  EXPECT_EQ(activo, (QStringList{"=0", "B) ACTIVO CORRIENTE=354985", "=0",
                                 "III. Deudores comerciales y otras cuentas a cobrar=50005", "=0",
                                 "1. Clientes por ventas y prestaciones de servicios=50005",
                                 "          43000000=50005", "=0",
                                 "VII. Efectivo y otros activos líquidos equivalentes=304980", "=0",
                                 "1. Tesorería=304980", "          57200000=304980", "=0", "=0",
                                 "TOTAL ACTIVO (A + B)=354985", "=0"}));
  EXPECT_EQ(pasivo.mid(0, 8), (QStringList{"A) PATRIMONIO NETO=333952", "=0", "A-1) Fondos propios=333952", "=0",
                                           "I. Capital=300000", "=0", "1. Capital escriturado=300000",
                                           "          10000000=300000"}));
  EXPECT_TRUE(pasivo.contains("VII. Resultado del ejercicio=33952"));
  EXPECT_TRUE(pasivo.contains("          12900000=33952"));
  EXPECT_TRUE(pasivo.contains("1. Proveedores=21033"));
  EXPECT_TRUE(pasivo.contains("          40000000=21033"));
  EXPECT_FALSE(pasivo.contains("2. Deudas con entidades de crédito=0"));
  EXPECT_EQ(pasivo.mid(pasivo.size() - 3), (QStringList{"=0", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=354985", "=0"}));
}

// The check covers the accounts below group 6 of both sides' prefixes.
TEST_P(ListadoDetalladoDobleBD, ComprobacionDeAmbosLados) {
  Ejemplo({{39, "430"}, {60, "*572"}, {104, "100"}, {115, "129"}, {149, "400"}});
  TLectorListado lector(*a, R);
  TSlotListado slot = Slot();
  EXPECT_TRUE(lector.ComprobarCuentasAsignadas(B(), TLectorListado::LeerDefinicion(B()), slot, Anual()));
  const TDefinicionListado sinProveedores = LlenarDefinicionListadoDoble(
      {{39, "430", {}}, {60, "*572", {}}, {104, "100", {}}, {115, "129", {}}});
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(B(), sinProveedores, slot, Anual()));
  EXPECT_EQ(slot.CuentaError, "40000000");
  // An account only on an unprinted line (180) would show nowhere: the
  // check reports it.
  const TDefinicionListado enLinea180 = LlenarDefinicionListadoDoble(
      {{39, "430", {}}, {60, "*572", {}}, {104, "100", {}}, {115, "129", {}}, {180, "400", {}}});
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(B(), enLinea180, slot, Anual()));
  EXPECT_EQ(slot.CuentaError, "40000000");
}

// The statements of a two-sided annual listing and of both comparisons
// do not grow with the definition's lines or the subaccounts.
TEST_P(ListadoDetalladoDobleBD, SentenciasNoCrecen) {
  Ejemplo(kEjemplo);
  const auto corrida = [&](const TDefinicionListado& d) {
    TLectorListado lector(*a, R);
    TPeriodoListado elegido;
    QList<TPeriodoListado> anteriores;
    TLectorListado::LeerPeriodos("2015", elegido, anteriores);
    QList<TSlotListado> ranuras = SlotsListado(elegido, anteriores);
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    CalcularListadoAnualDoble(lector, B(), d, ranuras.first(), Anual(6, true), R);
    CalcularComparativo(lector, B(), d, ranuras, Anual(6, true), false, R);
    CalcularComparativo(lector, B(), d, ranuras, Anual(6, true), true, R);
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  const TDefinicionListado pocas = TLectorListado::LeerDefinicion(B());
  TDefinicionListado muchas = pocas;
  for (int n : {1, 3, 10, 21, 40, 58, 61, 103, 119, 131, 150, 163})
    muchas[n] = {{"5", false, true}, {"57", true, false}, {"1", false, false}, {"4", false, true}};
  const int pequeno = corrida(pocas);
  EXPECT_EQ(corrida(muchas), pequeno);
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
  EXPECT_EQ(corrida(pocas), pequeno);
  EXPECT_EQ(corrida(muchas), pequeno);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoDetalladoDobleBD, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace

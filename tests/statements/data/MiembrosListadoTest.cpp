// The members of the detailed-format listings on the engine: the normal
// profit and loss (its 63 lines in two sections, the shorter comparison
// texts, its 18 totals, the annual amounts without the period condition
// while the detail keeps it) and the 2008 abbreviated one (29 lines, six
// totals); the comparisons gathered per key; and on the local engine and
// Firebird both worked examples, the other period's entry, the same
// comparison run twice and a statement count that does not grow.

#include "EstadosPrueba.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/ListadoDetallado.h"
#include "statements/data/MiembrosListado.h"

namespace {

using namespace estados_prueba;

// Rounds to the nearest whole cent, so amounts are compared as integers and binary noise in a
// double cannot fail a test: 1210.33 becomes 121033 even if the product falls a hair below it.
qint64 C(double v) { return std::llround(v * 100); }

const TRedondeoEstado R(false);
const TMiembroListado& N() { return MiembroListadoNormal(); }
const TMiembroListado& A() { return MiembroListadoPyme2008(); }

// Each definition row holds a line number, its comma-separated account prefixes and a third field
// that these tests leave empty. The member's own Lineas bounds the line numbers that are kept, so
// the same rows can give a different definition for another member.
TDefinicionListado Definicion(const TMiembroListado& m, const QList<TFilaDefinicion>& f) {
  return LlenarDefinicionListado(f, m.Lineas);
}
// The worked example's kind-18 and kind-15 definitions.
TDefinicionListado DefinicionNormal() { return Definicion(N(), {{3, "70", {}}, {8, "60,61", {}}, {16, "64", {}}}); }
TDefinicionListado DefinicionAbreviada() { return Definicion(A(), {{1, "70", {}}, {4, "60,61", {}}, {6, "64", {}}}); }

// Fields are account, date as yyyymmdd, debit and credit. A line's amount is credit minus debit,
// so sales come out positive and expenses negative: 2000.10 - 1210.33 - 450.25 = 339.52, the 33952
// cents of the expected totals.
QList<TMovimientoListado> MovimientosEjemplo() {
  return {{"60000000", 20150310, 1210.33, 0}, {"70000000", 20150420, 0, 2000.10}, {"64000000", 20150630, 450.25, 0}};
}

// Nivel is a detail level, not a digit count: with 6 the detail rows show the full account
// 70000000, with 4 they are gathered under 700. SinImportes set to true also prints the lines
// whose amount is zero.
TSeleccionListado Anual(int Nivel = 6, bool SinImportes = false) {
  TSeleccionListado s;
  s.Periodo = QStringLiteral("2015");
  s.Desde = s.InicioPeriodo = 20150101;
  s.Hasta = 20151231;
  s.Nivel = Nivel;
  s.SinImportes = SinImportes;
  return s;
}

// Runs the annual listing in memory: amounts per line, totals, account detail, then rows. Detail
// is requested only for the lines the member prints. Importes, when given, receives the amounts
// with totals applied, which lets a test read lines that never become a row.
QList<TFilaAnualListado> ListarAnual(const TMiembroListado& m, const TDefinicionListado& d,
                                     const QList<TMovimientoListado>& mov, const TSeleccionListado& s,
                                     TImportesListado* Importes = nullptr) {
  TImportesListado i = ImportesListado(d, mov, s.DigitosPlan, R);
  // Totals are written into the same amounts, so this must come before the copy to Importes and
  // before the rows are built; otherwise the result lines would still lack their formulas.
  AplicarTotalesListado(m, i, R);
  if (Importes) *Importes = i;
  QList<int> lineas;
  for (const TLineaListado& l : m.Impresas) lineas << l.Numero;
  return ConstruirListadoAnual(m, i, DetallarCuentasListado(d, lineas, mov, s, R), s.SinImportes, s.Nivel, {});
}

// An empty row turns into "=0" and a header into its text followed by "=0", so the expected lists
// below also pin the number and place of the blank rows.
QStringList FilasTexto(const QList<TFilaAnualListado>& f) {
  QStringList r;
  for (const TFilaAnualListado& x : f) r << x.Texto + QLatin1Char('=') + QString::number(C(x.Importe));
  return r;
}

const QStringList kNormalEjemplo{"A) OPERACIONES CONTINUADAS=0",
                                 "=0",
                                 "1. Importe neto de la cifra de negocios=200010",
                                 "=0",
                                 "  a) Ventas=200010",
                                 "     70000000 =200010",
                                 "=0",
                                 "4. Aprovisionamientos=-121033",
                                 "=0",
                                 "  a) Consumo de mercaderías=-121033",
                                 "     60000000 =-121033",
                                 "=0",
                                 "6. Gastos de personal=-45025",
                                 "=0",
                                 "  a) Sueldos, salarios y asimilados=-45025",
                                 "     64000000 =-45025",
                                 "=0",
                                 "=0",
                                 "A.1 RESULTADO DE EXPLOTACIÓN (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13)=33952",
                                 "=0",
                                 "A.3) RESULTADO ANTES DE IMPUESTOS (A.1 + A.2)=33952",
                                 "=0",
                                 "A.4) RESULTADO DEL EJERCICIO PROCEDENTE DE OPERACIONES CONTINUADAS (A.3 + 20)=33952",
                                 "=0",
                                 "A.5) RESULTADO DEL EJERCICIO (A.4 + 21)=33952"};

// Unlike the normal listing, this one has no section headers or sub-lines, its account rows hang
// directly from the numbered line, and a blank row also follows the last line.
const QStringList kAbreviadaEjemplo{"1. Importe neto de la cifra de negocios=200010",
                                    "     70000000 =200010",
                                    "=0",
                                    "4. Aprovisionamientos=-121033",
                                    "     60000000 =-121033",
                                    "=0",
                                    "6. Gastos de personal=-45025",
                                    "     64000000 =-45025",
                                    "=0",
                                    "=0",
                                    "A) RESULTADO DE EXPLOTACION=33952",
                                    "=0",
                                    "C) RESULTADO ANTES DE IMPUESTOS=33952",
                                    "=0",
                                    "=0",
                                    "D) RESULTADO DEL EJERCICIO=33952",
                                    "=0"};

// ---- The normal profit and loss ----

TEST(MiembrosListadoNormal, ElEjemploEnSusSecciones) {
  EXPECT_EQ(FilasTexto(ListarAnual(N(), DefinicionNormal(), MovimientosEjemplo(), Anual())), kNormalEjemplo);
}

TEST(MiembrosListadoNormal, LineasTotalesYTextos) {
  EXPECT_EQ(N().Impresas.size(), 63);
  EXPECT_EQ(N().Totales.size(), 18);
  EXPECT_EQ(N().Lineas, 100);
  QSet<int> impresas;
  for (const TLineaListado& l : N().Impresas) impresas.insert(l.Numero);
  // Lines 2, 62 to 81 and 85 to 100 print nowhere.
  for (int n : {2, 62, 70, 81, 85, 100}) EXPECT_FALSE(impresas.contains(n)) << n;
  for (int n : {82, 83, 84, 56, 57, 58, 59, 60, 61}) EXPECT_TRUE(impresas.contains(n)) << n;
  QStringList cortos;
  for (const TLineaListado& l : N().Impresas)
    if (!l.TextoComparativo.isEmpty()) cortos << QString::number(l.Numero);
  EXPECT_EQ(cortos, (QStringList{"84", "31", "45", "54", "55"}));
  EXPECT_EQ(N().Impresas.last().Texto, "A.5) RESULTADO DEL EJERCICIO (A.4 + 21)");
  EXPECT_EQ(N().MensajePeriodo, "Deberá indicar el periodo contable");
  EXPECT_EQ(N().AyudaCuentaNoAsignada, "Puede configurar la cuenta en el botón de configuración");
  EXPECT_EQ(TituloListadoDetallado(N(), 1, "2015"), "Pérdidas y Ganancias Normal. Ejercicio 2015");
  EXPECT_EQ(TituloListadoDetallado(N(), 3, "2015"), "Pérdidas y Ganancias Normal. Comparativo mensual 2015");
  EXPECT_EQ(N().Paso, 9);
}

// One definition and one movement per case, with the amounts expected afterwards. A line expected
// at 0 matters as much as the others: it proves that the movement does not leak into that total.
struct CasoNormal {
  const char* nombre;
  QList<TFilaDefinicion> definicion;
  TMovimientoListado movimiento;
  // NUM and cents.
  QList<std::pair<int, qint64>> importes;
};
class MiembrosListadoNormalLineas : public ::testing::TestWithParam<CasoNormal> {};

TEST_P(MiembrosListadoNormalLineas, LosTotalesQueMueve) {
  TImportesListado i =
      ImportesListado(Definicion(N(), GetParam().definicion), {GetParam().movimiento}, 8, R);
  AplicarTotalesListado(N(), i, R);
  // The line number is streamed on failure because several lines are checked per case and the
  // cents alone would not tell which one is wrong.
  for (const auto& [n, centimos] : GetParam().importes) EXPECT_EQ(C(i[n]), centimos) << n;
}
INSTANTIATE_TEST_SUITE_P(
    Casos, MiembrosListadoNormalLineas,
    ::testing::Values(
        CasoNormal{"VentasEnLaLinea3",
                   {{3, "70", {}}},
                   {"70000000", 20150101, 0, 100},
                   {{3, 10000}, {1, 10000}, {31, 10000}, {53, 10000}, {54, 10000}, {58, 10000}, {51, 0}}},
        CasoNormal{"HoldingEnLaLinea82", {{82, "76", {}}}, {"76000000", 20150101, 0, 100}, {{1, 10000}, {58, 10000}}},
        CasoNormal{"ImpuestoEnLaLinea52",
                   {{52, "63", {}}},
                   {"63000000", 20150101, 100, 0},
                   {{52, -10000}, {53, 0}, {54, -10000}, {58, -10000}}},
        CasoNormal{"SoloEnLaLinea2", {{2, "79", {}}}, {"79000000", 20150101, 0, 100}, {{2, 10000}, {1, 0}, {58, 0}}},
        CasoNormal{"FinancierosDeLaLinea34",
                   {{34, "760", {}}},
                   {"76000000", 20150101, 0, 100},
                   {{33, 10000}, {32, 10000}, {51, 10000}, {53, 10000}, {31, 0}}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A line of 63 prefixes: the 63rd counts and covers its account.
TEST(MiembrosListadoNormal, SesentaYTresPrefijos) {
  QStringList lista;
  // Gives 6010 to 6071, which are 62 prefixes, none of them matching 79900000. Only the 799 added
  // last can cover that account, so a list cut at 62 would fail both checks below.
  for (int i = 0; i < 62; ++i) lista << QStringLiteral("6%1").arg(i + 10, 3, 10, QLatin1Char('0'));
  lista << "799";
  const TDefinicionListado d = Definicion(N(), {{30, lista.join(','), {}}});
  ASSERT_EQ(d[30].size(), 63);
  EXPECT_TRUE(CuentaSinAsignarListado(d, {"79900000"}, 8).isEmpty());
  const TImportesListado i = ImportesListado(d, {{"79900000", 20150101, 0, 5}}, 8, R);
  EXPECT_EQ(C(i[30]), 500);
}

TEST(MiembrosListadoNormal, SinMovimientosConPartidasSinImportes) {
  const QList<TFilaAnualListado> f = ListarAnual(N(), DefinicionNormal(), {}, Anual(4, true));
  // 63 lines, an empty line after each but the last, the two headers with
  // their empty lines and the empty lines before A.1 and A.2.
  ASSERT_EQ(f.size(), 63 + 62 + 2 + 3 + 2);
  EXPECT_EQ(f[0].Texto, "A) OPERACIONES CONTINUADAS");
  EXPECT_EQ(f.last().Texto, "A.5) RESULTADO DEL EJERCICIO (A.4 + 21)");
  const int b = static_cast<int>(std::find_if(f.cbegin(), f.cend(), [](const TFilaAnualListado& x) {
                                   return x.Texto == QLatin1String("B) OPERACIONES INTERRUMPIDAS");
                                 }) - f.cbegin());
  // When the header is not found, b equals f.size(), so this stops the test there and also keeps b
  // + 2 inside the list.
  ASSERT_LT(b, f.size() - 3);
  // One of these two blank rows closes the line before and the other belongs to the header. With
  // the blank after each header, that makes the 3 in the row count above.
  EXPECT_EQ(f[b - 1].Texto, "");
  EXPECT_EQ(f[b - 2].Texto, "");
  EXPECT_EQ(f[b + 1].Texto, "");
  EXPECT_TRUE(f[b + 2].Texto.startsWith("21. Resultado del ejercicio procedente"));
  // With a zero line 1 neither it nor its header is printed.
  const QList<TFilaAnualListado> g =
      ListarAnual(N(), DefinicionNormal(), {{"64000000", 20150630, 450.25, 0}}, Anual(4, false));
  EXPECT_EQ(g.first().Texto, "6. Gastos de personal");
  EXPECT_FALSE(FilasTexto(g).contains("A) OPERACIONES CONTINUADAS=0"));
  EXPECT_FALSE(FilasTexto(g).contains("B) OPERACIONES INTERRUMPIDAS=0"));
}

// The comparison rows: headers only with their line, the shorter texts,
// no empty row after the last line.
TEST(MiembrosListadoNormal, ComparativoConSusTextos) {
  TComparativoListado c;
  TSeleccionListado s = Anual(4, false);
  // The 1 is the period's column and false asks for columns by period instead of by month. The
  // three amounts, -10, 100 and 1, sit on lines with their own place in the layout: a sub-line
  // with a shorter text, a plain sub-line and the line under the second header.
  SumarSaldosComparativo(N(), Definicion(N(), {{3, "70", {}}, {55, "77", {}}, {84, "67", {}}}),
                         {{"67000000", 20150101, 10, 0}, {"70000000", 20150101, 0, 100}, {"77000000", 20150101, 0, 1}},
                         s, 1, false, {}, R, c);
  QStringList t;
  for (const TFilaComparativoListado& f : ConstruirListadoComparativo(N(), c, false)) t << f.Texto;
  EXPECT_EQ(t, (QStringList{"A) OPERACIONES CONTINUADAS", "", "1. Importe neto de la cifra de negocios", "",
                            "  a) Ventas", "     700 ", "",
                            "11. Deterioro y resultado por enajenaciones del inmovilizado", "",
                            "  c) Deterioro y resultados enajenaciones del inmovilizado de sociedades holding",
                            "     670 ", "", "",
                            "A.1 RDO. EXPLOTACIÓN (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13)", "",
                            "A.3) RESULTADO ANTES DE IMPUESTOS (A.1 + A.2)", "",
                            "A.4) RDO. EJERCICIO PROCEDENTE OPERACIONES CONTINUADAS (A.3 + 20)", "", "",
                            "B) OPERACIONES INTERRUMPIDAS", "",
                            "21. Resultado ejercicio procedente de operaciones interrumpidas neto de impuestos",
                            "     770 ", "", "A.5) RESULTADO DEL EJERCICIO (A.4 + 21)"}));
}

// Gathered per key: a key whose total is 0 writes no row (months that
// cancel out included), its columns are set once, and the annual
// comparison leaves column 13 of account rows empty.
TEST(MiembrosListadoNormal, ComparativoPorClave) {
  const TDefinicionListado d = DefinicionNormal();
  const QList<TMovimientoListado> m{{"70000001", 20150301, 0, 5},
                                    {"70000002", 20150401, 5, 0},
                                    {"70100000", 20150301, 0, 7},
                                    {"70100000", 20150501, 7, 0},
                                    {"70500000", 20150601, 0, 3}};
  TComparativoListado anual;
  SumarSaldosComparativo(N(), d, m, Anual(4), 1, false, {}, R, anual);
  // A second call on the same object fills the next column instead of starting again. It is also
  // what brings key 700 into being: in 2015 its accounts give 5 - 5 = 0 and write no row, while
  // the 2.00 of 2014 does.
  SumarSaldosComparativo(N(), d, {{"70000009", 20140101, 0, 2}}, Anual(4), 2, false, {}, R, anual);
  const auto filas = anual.Cuentas.value(3);
  // Key 701 is missing because 7 - 7 = 0 in the only year that has it.
  EXPECT_EQ(filas.keys(), (QStringList{"700", "705"}));
  EXPECT_EQ(C(filas.value("700").Importes[0]), 0);
  EXPECT_EQ(C(filas.value("700").Importes[1]), 200);
  EXPECT_EQ(C(filas.value("705").Importes[0]), 300);
  EXPECT_EQ(filas.value("705").Importes[12], 0.0);
  // The line's amount includes the keys that wrote no row: 5 - 5 + 7 - 7 + 3 = 3.00.
  EXPECT_EQ(C(anual.Partidas.value(3)[0]), 300);
  TComparativoListado mensual;
  // With true, the column is the month minus one, so June lands in index 5, and index 12 holds the
  // year's total.
  SumarSaldosComparativo(N(), d, m, Anual(4), 1, true, {}, R, mensual);
  const auto meses = mensual.Cuentas.value(3);
  // Key 700 has 5 in March and -5 in April, yet it is dropped: the test for zero looks at the
  // whole year, not at each month.
  EXPECT_EQ(meses.keys(), QStringList{"705"});
  EXPECT_EQ(C(meses.value("705").Importes[5]), 300);
  EXPECT_EQ(C(meses.value("705").Importes[12]), 300);
  // The account-by-account variant keeps a key whose accounts cancel out,
  // with zeros, and adds column 13.
  TComparativoListado pyme;
  SumarSaldosComparativo(MiembroListadoPyme(), LlenarDefinicionListado({{1, "70", {}}}, 40), m, Anual(4), 1, false, {},
                         R, pyme);
  // Key 700 stays because its two accounts have balances of their own, 5 and -5. Key 701 still
  // disappears: its single account already nets to zero before the accounts are gathered.
  EXPECT_EQ(pyme.Cuentas.value(1).keys(), (QStringList{"700", "705"}));
  EXPECT_EQ(pyme.Cuentas.value(1).value("700").Importes[0], 0.0);
  EXPECT_EQ(C(pyme.Cuentas.value(1).value("705").Importes[12]), 300);
}

// ---- The 2008 abbreviated profit and loss ----

TEST(MiembrosListadoAbreviado, ElEjemploYSusLineas) {
  EXPECT_EQ(FilasTexto(ListarAnual(A(), DefinicionAbreviada(), MovimientosEjemplo(), Anual())), kAbreviadaEjemplo);
  EXPECT_EQ(A().Impresas.size(), 29);
  EXPECT_EQ(A().Totales.size(), 6);
  EXPECT_EQ(A().Paso, 5);
  EXPECT_EQ(A().TextoAsignando, "Asignando cuentas ...");
  EXPECT_FALSE(A().PasoTotales);
  EXPECT_EQ(TituloListadoDetallado(A(), 2, "2015"), "Pérdidas y Ganancias abreviada. Comparativo anual");
  const QList<TFilaAnualListado> vacio = ListarAnual(A(), DefinicionAbreviada(), {}, Anual(4, true));
  // Every line is followed by a blank row, the last one included, which gives 58. Of the three
  // extra blanks, two can be seen as doubled "=0" rows in kAbreviadaEjemplo.
  EXPECT_EQ(vacio.size(), 29 * 2 + 3);
}

TEST(MiembrosListadoAbreviado, DiferenciaNegativaDeCombinaciones) {
  TImportesListado i;
  ListarAnual(A(), Definicion(A(), {{23, "774", {}}, {35, "678", {}}}),
              {{"77400000", 20150101, 0, 100}, {"67800000", 20150101, 50, 0}}, Anual(), &i);
  for (int n : {23, 12, 19, 21}) EXPECT_EQ(C(i[n]), 10000) << n;
  // Line 35 prints nowhere and enters no total.
  EXPECT_EQ(C(i[35]), -5000);
  EXPECT_TRUE(CuentaSinAsignarListado(Definicion(A(), {{35, "678", {}}}), {"67800000"}, 8).isEmpty());
  EXPECT_EQ(CuentaSinAsignarListado(Definicion(A(), {{41, "678", {}}}), {"67800000"}, 8), "67800000");
}

// The check of a member counts only the lines whose amount reaches the
// listing: a line read but printed nowhere and in no total (kind 13 lines
// 29 to 40, kind 15 line 35, kind 14 side-1 lines 22 to 40) and a total,
// whose formula replaces what its own accounts sum, leave their account
// unassigned; a printed line, a line a total adds and the total printed
// with its own accounts as detail (line 118 of kind 17) place it.
struct CasoColocada {
  const char* nombre;
  // The getter is stored rather than its result, so the listing is fetched in the test body and
  // not while the cases are being registered.
  const TMiembroListado& (*miembro)();
  int num;
  bool colocada;
};
// GoogleTest finds this overload through the namespace of the type and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const CasoColocada& c, std::ostream* o) { *o << c.nombre; }
class CuentaColocada : public ::testing::TestWithParam<CasoColocada> {};

TEST_P(CuentaColocada, SoloLasLineasQueLleganAlListado) {
  const CasoColocada& c = GetParam();
  const TMiembroListado& m = c.miembro();
  const QList<TFilaDefinicion> filas{{c.num, "555", {}}};
  const TDefinicionListado d =
      m.Lados == 2 ? LlenarDefinicionListadoDoble(filas, m.LineasLado) : LlenarDefinicionListado(filas, m.Lineas);
  // Guards the cases that expect false: if the line had been dropped while filling the definition,
  // the account would be unassigned for another reason and the case would pass without proving
  // anything.
  ASSERT_FALSE(d.value(c.num).isEmpty());
  // The rule of any line read still covers it.
  EXPECT_TRUE(CuentaSinAsignarListado(d, {"55500000"}, 8).isEmpty());
  // The overload that takes the member is the stricter one: it asks whether the line reaches the
  // listing, where the one above only asks whether some line reads the account.
  EXPECT_EQ(CuentaSinAsignarListado(m, d, {"55500000"}, 8), c.colocada ? QString() : QStringLiteral("55500000"));
  EXPECT_EQ(LineasColocadasListado(m).contains(c.num), c.colocada);
}

INSTANTIATE_TEST_SUITE_P(
    Miembros, CuentaColocada,
    ::testing::Values(CasoColocada{"PymeLinea1", MiembroListadoPyme, 1, true},
                      CasoColocada{"PymeLinea22EnUnTotal", MiembroListadoPyme, 22, true},
                      CasoColocada{"PymeTotal12", MiembroListadoPyme, 12, false},
                      CasoColocada{"PymeTotal21", MiembroListadoPyme, 21, false},
                      CasoColocada{"PymeLinea29", MiembroListadoPyme, 29, false},
                      CasoColocada{"PymeLinea35", MiembroListadoPyme, 35, false},
                      CasoColocada{"PymeLinea40", MiembroListadoPyme, 40, false},
                      CasoColocada{"Pyme2008Linea35", MiembroListadoPyme2008, 35, false},
                      CasoColocada{"BalancePymeLinea21", MiembroListadoBalancePyme, 21, true},
                      CasoColocada{"BalancePymeLinea22", MiembroListadoBalancePyme, 22, false},
                      CasoColocada{"BalancePymeLinea35", MiembroListadoBalancePyme, 35, false},
                      CasoColocada{"BalancePymeLinea40", MiembroListadoBalancePyme, 40, false},
                      CasoColocada{"BalancePymeTotal8", MiembroListadoBalancePyme, 8, false},
                      CasoColocada{"BalancePymeLinea140", MiembroListadoBalancePyme, 140, true},
                      CasoColocada{"BalanceNormalDetalle118", MiembroListadoBalanceNormal, 118, true},
                      CasoColocada{"BalanceNormalTotal74", MiembroListadoBalanceNormal, 74, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- On the engines ----

class MiembrosListadoBD : public EjemploEstadosBD {
 protected:
  // Prepares the database and then writes one row per line to table 9 for the given kind. Tests
  // that need a second kind add its rows with Fila, since calling this again would run Preparar
  // twice.
  void Ejemplo(int Tipo, const QList<std::pair<int, const char*>>& Lineas) {
    Preparar();
    for (const auto& [n, c] : Lineas) Fila(9, {{"TIP", Tipo}, {"NUM", n}, {"CTAS", c}, {"CONTRA", ""}});
  }
  // The chosen period comes first in the slots, so first() is 2015 whatever earlier periods exist.
  // EXPECT is used because ASSERT needs a function that returns void.
  TSlotListado Slot() {
    TPeriodoListado elegido;
    QList<TPeriodoListado> anteriores;
    EXPECT_TRUE(TLectorListado::LeerPeriodos("2015", elegido, anteriores));
    return SlotsListado(elegido, anteriores).first();
  }
  // Counterpart of ListarAnual through the engine: the definition and the movements are read from
  // the tables, so the same expected lists check both routes.
  QList<TFilaAnualListado> Listar(const TMiembroListado& m, const TSeleccionListado& s) {
    TLectorListado lector(*a, R);
    return CalcularListadoAnual(lector, m, TLectorListado::LeerDefinicion(m), Slot(), s, R);
  }
  // Detail rows read from the engine carry the account's name, while the expected lists have only
  // the number and a space. Removing the two names on a copy lets both tests share those lists;
  // the 64000000 row already matches as it is.
  static QStringList Nombres(QStringList Filas) {
    for (QString& f : Filas) {
      f.replace(QStringLiteral("70000000 Ventas de mercaderías"), QStringLiteral("70000000 "));
      f.replace(QStringLiteral("60000000 Compras de mercaderías"), QStringLiteral("60000000 "));
    }
    return Filas;
  }
};

TEST_P(MiembrosListadoBD, LosDosEjemplos) {
  Ejemplo(18, {{3, "70"}, {8, "60,61"}, {16, "64"}});
  // Only the first element names std::pair; the element type of the list is deduced from it, so
  // the explicit type cannot be removed.
  for (const auto& [n, c] : {std::pair{1, "70"}, {4, "60,61"}, {6, "64"}})
    Fila(9, {{"TIP", 15}, {"NUM", n}, {"CTAS", c}, {"CONTRA", ""}});
  EXPECT_EQ(Nombres(FilasTexto(Listar(N(), Anual()))), kNormalEjemplo);
  EXPECT_EQ(Nombres(FilasTexto(Listar(A(), Anual()))), kAbreviadaEjemplo);
  // Checked on the raw rows, because Nombres would hide a missing account name in the comparisons
  // above.
  EXPECT_TRUE(FilasTexto(Listar(N(), Anual())).contains("     70000000 Ventas de mercaderías=200010"));
}

// An entry of another period code dated inside the range counts in the
// normal listing's line but not in its detail; the SME listings read the
// period's own entries only.
TEST_P(MiembrosListadoBD, OtroEjercicioEnLaLineaNoEnElDetalle) {
  Ejemplo(18, {{3, "70"}, {8, "60,61"}, {16, "64"}});
  Asiento("OTRO", "A", 1, 20150505, {{"43000000", 100, 0}, {"70000000", 0, 100}});
  const QList<TFilaAnualListado> f = Listar(N(), Anual());
  ASSERT_GE(f.size(), 6);
  EXPECT_EQ(C(f[2].Importe), 210010);
  EXPECT_EQ(C(f[4].Importe), 210010);
  EXPECT_EQ(f[5].Texto, "     70000000 Ventas de mercaderías");
  // Line and detail differ on purpose: 2000.10 + 100 = 2100.10 above, but only the 2000.10 of
  // period 2015 here. Whoever adds up the detail rows will not always reach the line.
  EXPECT_EQ(C(f[5].Importe), 200010);
  for (const auto& [n, c] : {std::pair{1, "70"}, {4, "60,61"}, {6, "64"}})
    Fila(9, {{"TIP", 15}, {"NUM", n}, {"CTAS", c}, {"CONTRA", ""}});
  // value(0) yields a default row when the listing is empty, so that case fails the comparison
  // instead of indexing out of range.
  EXPECT_EQ(C(Listar(A(), Anual()).value(0).Importe), 200010);
}

// The same comparison run twice gives the same amounts, also with more
// than 13 prefixes on a line; its statements do not grow with the journal.
TEST_P(MiembrosListadoBD, ComparativoDosVecesIgual) {
  QStringList prefijos{"70"};
  // Adds 790 to 7914, which with 70 makes 16 prefixes, more than the 13 amount columns. The
  // definition row already exists with 70 alone, hence the UPDATE further down.
  for (int i = 0; i < 15; ++i) prefijos << QStringLiteral("79%1").arg(i);
  Ejemplo(15, {{1, "70"}, {4, "60,61"}, {6, "64"}});
  Sql(QStringLiteral("UPDATE \"%1\" SET CTAS=? WHERE TIP=15 AND NUM=1").arg(Tabla(9)), {prefijos.join(',')});
  Fila(20, {{"COD", "2014"}, {"NOM", "2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
  Asiento("2014", "A", 1, 20140505, {{"43000000", 100, 0}, {"70000000", 0, 100}});
  // Runs the whole comparison with a new reader each time and returns its rows as text, so two
  // runs compare with a single equality. The statements executed come back through the parameter.
  const auto correr = [&](int& sentencias) {
    TLectorListado lector(*a, R);
    TPeriodoListado elegido;
    QList<TPeriodoListado> anteriores;
    TLectorListado::LeerPeriodos("2015", elegido, anteriores);
    QList<TSlotListado> ranuras = SlotsListado(elegido, anteriores);
    // The periods are read before this point and stay out of the count; the definition is read as
    // an argument of the call below and is included.
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    const TComparativoListado c =
        CalcularComparativo(lector, A(), TLectorListado::LeerDefinicion(A()), ranuras, Anual(6), false, R);
    sentencias = ConexionPrograma()->SentenciasEjecutadas - antes;
    QStringList r;
    for (const TFilaComparativoListado& f : ConstruirListadoComparativo(A(), c, false)) {
      QString x = f.Texto;
      for (double v : f.Importes) x += QLatin1Char(' ') + QString::number(C(v));
      r << x;
    }
    return r;
  };
  int s1 = 0, s2 = 0, s3 = 0;
  const QStringList primera = correr(s1);
  ASSERT_FALSE(primera.isEmpty());
  // The first column is 2015 and the second 2014, whose only sale is 100. The unused columns must
  // be 0 in the second run as well.
  EXPECT_EQ(primera.first(), "1. Importe neto de la cifra de negocios 200010 10000 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_TRUE(primera[1].startsWith("     70000000 Ventas de mercaderías 200010 10000 0 0 0")) << primera[1].toStdString();
  EXPECT_EQ(correr(s2), primera);
  // Groups the 500 inserts into one transaction, which has to be confirmed before the third run.
  // They spread over 200 accounts, 70500000 to 70500199, so a reader that issued a statement per
  // entry or per account would show a higher count.
  TTransaccionBD t(bd->Conexion());
  for (int i = 0; i < 500; ++i)
    Fila(7, {{"EJE", "2015"}, {"SER", "V"}, {"COD", i}, {"LIN", 1}, {"FEC", 20150601},
             {"CTA", QStringLiteral("7050%1").arg(i % 200, 4, 10, QLatin1Char('0'))}, {"DEB", 0.0}, {"HAB", 1.0},
             {"DOB", ""}, {"ASITIP", 0}});
  ASSERT_TRUE(t.Confirmar());
  correr(s3);
  // Compares with the second run, the last one made before the journal grew, so the added entries
  // are the only difference between the two counts.
  EXPECT_EQ(s3, s2);
}

// Each test of the fixture runs once per engine, so both must give identical rows and amounts.
INSTANTIATE_TEST_SUITE_P(Motores, MiembrosListadoBD, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace

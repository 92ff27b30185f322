// The withholding self-assessments 111 and 123: the date range, the sums
// with their perceptor list, the totals, the partners' dividends, and the
// calculations read from the company's files on both engines (which
// entries count, and a statement count that grows neither with the
// invoices nor with the partners).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/ImprimirQt.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/Retenciones111y123.h"

namespace {

// The amounts round to cents: an application object in euros.
class EnEuros {
 protected:
  // The application object lives as long as the fixture, so the currency is set before the test
  // body runs and each test starts with its own object.
  EnEuros() : a(std::make_unique<TAplicacion>()) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
};

class SumaRetenciones111 : public ::testing::Test, protected EnEuros {};
class Totales111 : public ::testing::Test, protected EnEuros {};
class Totales123 : public ::testing::Test, protected EnEuros {};
class Dividendos123 : public ::testing::Test, protected EnEuros {};
class Retenciones123 : public ::testing::Test, protected EnEuros {};

// Amounts are compared as text with two decimals, so a binary remainder far below a cent does not
// fail a test.
QString Importe(double x) { return QString::number(x, 'f', 2); }

// ---- Pure rules ----

struct TCasoRango {
  const char* Nombre;
  int Ejercicio, Periodo;
  bool Mensual;
  // Both days are integers in year, month, day order; a period that does not exist expects 0 in
  // both.
  int Desde, Hasta;
};

class RangoRetenciones111 : public ::testing::TestWithParam<TCasoRango>, protected EnEuros {};

TEST_P(RangoRetenciones111, ElPeriodoDaSusDias) {
  const TCasoRango& k = GetParam();
  const TRangoRetenciones r = RangoRetenciones(k.Ejercicio, k.Periodo, k.Mensual);
  EXPECT_EQ(r.Desde, k.Desde);
  EXPECT_EQ(r.Hasta, k.Hasta);
}

// Mensual decides how far the period may go: 5 is rejected as a quarter, while 11 is a valid
// month. February 2016 must end on the 29th, so the last day depends on the year as well as the
// month.
INSTANTIATE_TEST_SUITE_P(
    Casos, RangoRetenciones111,
    ::testing::Values(TCasoRango{"Trimestre1", 2015, 1, false, 20150101, 20150331},
                      TCasoRango{"Trimestre2", 2015, 2, false, 20150401, 20150630},
                      TCasoRango{"Trimestre4HastaElTreintaYUno", 2015, 4, false, 20151001, 20151231},
                      TCasoRango{"FebreroBisiesto", 2016, 2, true, 20160201, 20160229},
                      TCasoRango{"Noviembre", 2015, 11, true, 20151101, 20151130},
                      TCasoRango{"TrimestreCincoNoLeeNada", 2015, 5, false, 0, 0},
                      TCasoRango{"MesTreceNoLeeNada", 2015, 13, true, 0, 0},
                      TCasoRango{"PeriodoCeroNoLeeNada", 2015, 0, false, 0, 0}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// NIF0 to NIF119 are all different. Only the recipient count stops at 100; the sums still take
// every invoice, 120 x 100 = 12000 and 120 x 15 = 1800.
TEST_F(SumaRetenciones111, CientoVeinteProveedoresDanCienPerceptoresYSumanTodos) {
  QList<TFacturaRetencion> f;
  for (int i = 0; i < 120; ++i) f << TFacturaRetencion{100, 15, QStringLiteral("NIF%1").arg(i)};
  const TSumaRetenciones s = SumarRetenciones(f);
  EXPECT_EQ(s.Perceptores, 100);
  EXPECT_EQ(Importe(s.Base), "12000.00");
  EXPECT_EQ(Importe(s.Retenciones), "1800.00");
}

// Five invoices give three recipients: the upper-case NIF, the lower-case one and the empty one.
// Both repeats, of the upper-case NIF and of the empty one, add nothing to the count.
TEST_F(SumaRetenciones111, ElNifVacioCuentaComoUnoYLaComparacionEsExacta) {
  const TSumaRetenciones s = SumarRetenciones({{10, 1, QStringLiteral("25296158E")},
                                               {10, 1, QString()},
                                               {10, 1, QString()},
                                               {10, 1, QStringLiteral("25296158e")},
                                               {10, 1, QStringLiteral("25296158E")}});
  EXPECT_EQ(s.Perceptores, 3);
}

// The running sum goes 0.005 to 0.01, then 0.015 to 0.02, then 0.025 to 0.03.
TEST_F(SumaRetenciones111, CadaSumaSeRedondeaAlMomento) {
  // Summed first and rounded at the end, three half cents would give 0.02.
  const TSumaRetenciones s = SumarRetenciones({{0.005, 0.005, "A"}, {0.005, 0.005, "A"}, {0.005, 0.005, "A"}});
  EXPECT_EQ(Importe(s.Retenciones), "0.03");
  EXPECT_EQ(Importe(s.Base), "0.03");
}

// The withholding boxes are the multiples of three from 3 to 27, one for each group. Here 100 + 50
// + 0.01 gives 150.01, and the 999 and the 500 must leave no trace in it.
TEST_F(Totales111, LaCasilla28SumaLasRetencionesDeLosNueveGrupos) {
  TCasillas111 c;
  c.Casilla[3] = 100;
  c.Casilla[6] = 50;
  c.Casilla[9] = 0.01;
  c.Casilla[2] = 999;   // perceptions are not withholdings
  c.Casilla[29] = 500;  // the complementary box is not used here
  CalculoTotal(c);
  EXPECT_EQ(Importe(c.Casilla[28]), "150.01");
  EXPECT_EQ(Importe(c.Casilla[30]), "150.01");
  EXPECT_EQ(Importe(c.Ingreso), "150.01");
  EXPECT_FALSE(c.Negativa);
  // Fills the six remaining withholding boxes, with an amount only in 27, the last. The second
  // calculation on the same object must give 150.01 + 1.00, which also shows that box 28 is
  // computed anew and not added to its earlier value.
  for (int n = 12; n <= 27; n += 3) c.Casilla[n] = n == 27 ? 1.00 : 0;
  CalculoTotal(c);
  EXPECT_EQ(Importe(c.Casilla[28]), "151.01");
}

// 100 - 150 is -50: the boxes and the payment stay at zero, and only the mark tells that the sum
// was below it.
TEST_F(Totales111, UnaSumaNegativaDaCeroYLaMarca) {
  TCasillas111 c;
  c.Casilla[3] = 100;
  c.Casilla[9] = -150;
  CalculoTotal(c);
  EXPECT_EQ(c.Casilla[28], 0);
  EXPECT_EQ(c.Casilla[30], 0);
  EXPECT_EQ(c.Ingreso, 0);
  // A negative zero compares equal to 0, so the check above would let it through; the sign bit
  // tells them apart.
  EXPECT_FALSE(std::signbit(c.Ingreso));
  EXPECT_TRUE(c.Negativa);
}

TEST_F(Totales123, LaCasilla4NoCuentaParaLaSeisNiElIngreso) {
  TCasillas123 c;
  c.Casilla[3] = 385;
  c.Casilla[5] = 15.25;
  CalcularTotal(c);
  EXPECT_EQ(Importe(c.Casilla[6]), "400.25");
  c.Casilla[4] = 1000;
  CalcularTotal(c);
  EXPECT_EQ(Importe(c.Casilla[6]), "400.25");
  EXPECT_EQ(Importe(c.Ingreso), "400.25");
  // A total of exactly zero also sets the mark, so in the 123 Negativa means that there is nothing
  // to pay, not just a sum below zero. Box 4 still holds 1000 here and does not prevent it.
  c.Casilla[3] = c.Casilla[5] = 0;
  CalcularTotal(c);
  EXPECT_TRUE(c.Negativa);
}

// The base takes debits on the partners' accounts: 1000 + 0.005 + 0.005. The withholdings take
// credits on 47590000 whose counter account is a partner's: 190 + 19. The second partner's 19 is
// therefore summed although, with no debit of its own, that partner is missing from the count of
// 2.
TEST_F(Dividendos123, CadaSocioSumaSusCargosYLasRetencionesContraSuCuenta) {
  const QStringList socios = {"52600001", "52600002", "52600003"};
  const QList<TLineaDividendo> l = {
      {"52600001", "", 1000, 0},          {"47590000", "52600001", 0, 190},
      {"57200001", "", 0, 810},           {"47590000", "52600002", 0, 19},  // only credited: not counted
      {"47590000", "57200001", 0, 77},    // withholding against another account
      {"52600003 ", "", 0.005, 0},        // trailing blanks compare equal
      {"52600003", "", 0.005, 0},         {"52600009", "", 500, 0}};  // no partner's account
  const TDividendosSocios d = SumarDividendos(socios, "47590000", l);
  EXPECT_EQ(d.Perceptores, 2);
  EXPECT_EQ(Importe(d.Base), "1000.02");  // 0.005 twice, rounded at each addition
  EXPECT_EQ(Importe(d.Retenciones), "209.00");
}

// Invoices and partners are added box by box: 1 + 1 recipients, 1000 + 1000 of base and 195 + 190
// withheld.
TEST_F(Retenciones123, LasFacturasYLosSociosDanLasCasillas) {
  const TCasillas123 c = CasillasRetenciones123({{1000, 195, "B26636894"}}, TDividendosSocios{1, 1000, 190});
  EXPECT_EQ(c.Casilla[1], 2);
  EXPECT_EQ(Importe(c.Casilla[2]), "2000.00");
  EXPECT_EQ(Importe(c.Casilla[3]), "385.00");
  EXPECT_EQ(Importe(c.Casilla[6]), "385.00");
  EXPECT_EQ(Importe(c.Ingreso), "385.00");
}

// ---- The SQL Server path: values bound, fixed texts fixed ----

TEST(Retenciones111SQLServer, LasConsultasLiganFechasYCuentas) {
  const TRangoRetenciones r = RangoRetenciones(2015, 2, false);
  // Valores is compared in order, so it must follow the order of the conditions in the filter:
  // first the two dates, then, for the dividends, the withholding account and the partners'
  // accounts.
  struct {
    int Fichero;
    TCadenaFiltro Filtro;
    QVariantList Valores;
    const char* Texto;
  } casos[] = {
      {6, FiltroRetenciones111(r), {20150401, 20150630}, "(TIPRET=1 OR TIPRET=4 OR TIPRET=5)"},
      {6, FiltroRetenciones123(r), {20150401, 20150630}, "TIPRET=6"},
      {7,
       FiltroDividendos(r, {"52600001", "52600002"}, "47590000"),
       {20150401, 20150630, "47590000", "52600001", "52600002"},
       "((ASITIP<>3 AND ASITIP <> 4 AND ASITIP<>5) OR ASITIP IS NULL)"}};
  for (const auto& k : casos) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = TEmpresaPantalla::Tabla(k.Fichero);
    q.Orden = QStringLiteral("FEC,EJE,SER,COD");
    q.Campos = QStringLiteral("FEC,EJE,SER,COD");
    q.Filtro = k.Filtro;
    q.ClavesFichero = [](int) { return QStringList(); };
    const TSentenciaConsulta s = ConstruirConsulta(q);
    // The year would show up if a date were written into the statement, and 5260 if a partner's
    // account were; both must travel only in Valores.
    EXPECT_FALSE(s.SQL.contains(QStringLiteral("2015"))) << s.SQL.toStdString();
    EXPECT_FALSE(s.SQL.contains(QStringLiteral("5260"))) << s.SQL.toStdString();
    EXPECT_TRUE(s.SQL.contains(QString::fromUtf8(k.Texto))) << s.SQL.toStdString();
    // The three filters share this condition: an entry counts when its DOB mark is empty, a single
    // blank or null.
    EXPECT_TRUE(s.SQL.contains(QStringLiteral("(DOB='' OR DOB=' ' OR DOB IS NULL)"))) << s.SQL.toStdString();
    EXPECT_EQ(s.Valores, k.Valores) << s.SQL.toStdString();
  }
}

// ---- On the engines ----

class RetencionesMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The global parameters are reset before the company is created, so that nothing left by an
  // earlier test takes part. The currency has to wait for the company, because it is set on the
  // company's own application object.
  void SetUp() override {
    ParametrosActual().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // Only the tables that the calculations read are created, with the statements proper to the
    // engine under test.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
  }
  // The company is released first and the global parameters are reset after it, which leaves them
  // clean for the next test.
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  // Writes one entry header in file 6. The defaults describe an invoice that counts: ASITIP 2 and
  // an empty DOB; a test passes QVariant() to store a null mark instead.
  void Factura(int Cod, int Fecha, const QString& Nif, int Tipret, double Base, double Cuota,
               const QVariant& Doble = QString(), int Asitip = 2) {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "FR"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha},
                    {"ASITIP", Asitip}, {"DOB", Doble}, {"TIPRET", Tipret}, {"BASRET", Base},
                    {"CUORET", Cuota}, {"CIFCLI", Nif}, {"CLIPRO", "40000123"}});
  }
  // The notes' received invoices of the second quarter, FR/10 to FR/15.
  void FacturasTrimestre() {
    // Kinds 1 and 4 feed the 111: FR/10 to FR/13 add up to 3800 of base and 150 + 300 + 75 + 6 =
    // 531 withheld, from three different NIFs. FR/15, of kind 6, belongs to the 123, and FR/14, of
    // kind 2, to neither.
    Factura(10, 20150410, "25296158E", 1, 1000, 150);
    Factura(11, 20150512, "74003828V", 1, 2000, 300);
    Factura(12, 20150602, "25296158E", 1, 500, 75, QVariant());  // a null mark counts as blank
    Factura(13, 20150615, "X1111111G", 4, 300, 6, " ");
    Factura(14, 20150620, "11111111H", 2, 800, 156);
    Factura(15, 20150625, "B26636894", 6, 1000, 195);
  }
  // Writes one ledger line in file 7. ASITIP is null by default, which the dividend filter
  // accepts.
  void Linea(const QString& Ser, int Cod, int Lin, int Fecha, const QString& Cta, double Debe, double Haber,
             const QString& Contra = QString(), const QVariant& Asitip = QVariant(), const QVariant& Doble = QString()) {
    e->Insertar(7, {{"EJE", "2015"}, {"SER", Ser}, {"COD", Cod}, {"LIN", Lin}, {"FEC", Fecha}, {"CTA", Cta},
                    {"DEB", Debe}, {"HAB", Haber}, {"CONTRA", Contra}, {"ASITIP", Asitip}, {"DOB", Doble}});
  }
  // A balanced entry of three lines: with 1000, the partner's account is debited 1000, 47590000 is
  // credited 190 and 57200001 is credited 810. Only the withholding line names the partner as
  // counter account, and the sum depends on that link.
  void Dividendo(int Cod, const QVariant& Asitip, const QString& Cuenta = "52600001", double Importe = 1000) {
    Linea("A", Cod, 1, 20150512, Cuenta, Importe, 0, QString(), Asitip);
    Linea("A", Cod, 2, 20150512, "47590000", 0, Importe * 0.19, Cuenta, Asitip);
    Linea("A", Cod, 3, 20150512, "57200001", 0, Importe * 0.81, QString(), Asitip);
  }
  // Partners share COD 1 and are told apart by NUM. DIVPAG is the account under which their
  // dividends are looked for.
  void Socio(int Num, const QString& Cuenta) {
    e->Insertar(33, {{"COD", 1}, {"NUM", Num}, {"NOMCOM", "Socio"}, {"SOCIO", "*"}, {"SOCPOR", 100},
                     {"DIVPAG", Cuenta}});
  }
  static constexpr int kFicheros[] = {6, 7, 33};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(RetencionesMotores, El111DelSegundoTrimestreDesdeLasFacturas) {
  FacturasTrimestre();
  // Each of these four fails a single condition, so one wrongly accepted would raise box 9 from
  // 531 to 636. Kind 5 does belong to the 111; FR/19 stays out by its date alone.
  Factura(16, 20150501, "74003828V", 1, 700, 105, "D");       // second books
  Factura(17, 20150501, "74003828V", 1, 700, 105, "", 1);     // an issued invoice
  Factura(18, 20150701, "74003828V", 1, 700, 105);            // July
  Factura(19, 20150331, "74003828V", 5, 700, 105);            // March
  const TCasillas111 c = CalcularRetenciones111(2015, 2, false);
  EXPECT_EQ(c.Casilla[7], 3);
  EXPECT_EQ(Importe(c.Casilla[8]), "3800.00");
  EXPECT_EQ(Importe(c.Casilla[9]), "531.00");
  EXPECT_EQ(Importe(c.Casilla[28]), "531.00");
  EXPECT_EQ(Importe(c.Casilla[30]), "531.00");
  EXPECT_EQ(Importe(c.Ingreso), "531.00");
  EXPECT_FALSE(c.Negativa);
  // A monthly filer's May takes FR/11 and the March-dated kind 5 stays out.
  const TCasillas111 mayo = CalcularRetenciones111(2015, 5, true);
  // FR/16 and FR/17 are also dated in May, but the mark and the entry type keep them out of the
  // month too.
  EXPECT_EQ(mayo.Casilla[7], 1);
  EXPECT_EQ(Importe(mayo.Casilla[9]), "300.00");
  // A period the year has not: nothing read, the negative mark.
  EXPECT_TRUE(CalcularRetenciones111(2015, 5, false).Negativa);
}

TEST_P(RetencionesMotores, El123SumaLaFacturaDeCapitalYElDividendoDelSocio) {
  // Of these invoices only FR/15 reaches the 123, with 1000 of base and 195 withheld; the dividend
  // below adds 1000 and 190.
  FacturasTrimestre();
  Socio(1, "52600001");
  Socio(2, "52600002");  // paid nothing: not counted
  Socio(3, "");          // no dividends account
  Dividendo(1, 1);
  const TCasillas123 c = CalcularRetenciones123(2015, 2, false, "47590000");
  EXPECT_EQ(c.Casilla[1], 2);
  EXPECT_EQ(Importe(c.Casilla[2]), "2000.00");
  EXPECT_EQ(Importe(c.Casilla[3]), "385.00");
  EXPECT_EQ(Importe(c.Casilla[6]), "385.00");
  EXPECT_EQ(Importe(c.Ingreso), "385.00");
  // Without the withholding subaccount only the invoice counts.
  const TCasillas123 sin = CalcularRetenciones123(2015, 2, false, "");
  EXPECT_EQ(sin.Casilla[1], 1);
  EXPECT_EQ(Importe(sin.Casilla[3]), "195.00");
}

TEST_P(RetencionesMotores, LosAsientosDeCierreRegularizacionYAperturaNoSonDividendos) {
  Socio(1, "52600001");
  // A null ASITIP counts like 0, 1 and 6, while 3, 4 and 5 do not. The last two cases have an
  // accepted type and fail by the DOB mark and by the date.
  const struct {
    QVariant Asitip;
    QVariant Doble;
    int Fecha;
    bool Cuenta;
  } casos[] = {{QVariant(), QString(), 20150512, true}, {0, QString(), 20150512, true},
               {1, QString(), 20150512, true},          {3, QString(), 20150512, false},
               {4, QString(), 20150512, false},         {5, QString(), 20150512, false},
               {6, QString(), 20150512, true},          {1, QStringLiteral("D"), 20150512, false},
               {1, QString(), 20150701, false}};
  int cod = 0;
  for (const auto& k : casos) {
    // Without emptying the ledger, the dividend of an earlier case would still be counted in this
    // one.
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(7));
    ++cod;
    Linea("A", cod, 1, k.Fecha, "52600001", 1000, 0, QString(), k.Asitip, k.Doble);
    Linea("A", cod, 2, k.Fecha, "47590000", 0, 190, "52600001", k.Asitip, k.Doble);
    const TCasillas123 c = CalcularRetenciones123(2015, 2, false, "47590000");
    EXPECT_EQ(c.Casilla[1], k.Cuenta ? 1 : 0) << k.Asitip.toString().toStdString();
    EXPECT_EQ(Importe(c.Casilla[3]), k.Cuenta ? "190.00" : "0.00") << k.Asitip.toString().toStdString();
  }
}

TEST_P(RetencionesMotores, LasSentenciasNoCrecenConLasFacturasNiLosSocios) {
  auto anadir = [&](int Desde, int Cuantas) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int n = Desde; n < Desde + Cuantas; ++n) {
      // The date stays inside the quarter for any n: n % 3 moves the month from April to June and
      // n % 28 the day from 1 to 28, so n = 29 gives 20150602. Odd numbers go to the 111 and even
      // ones to the 123.
      Factura(100 + n, 20150401 + (n % 3) * 100 + n % 28, QStringLiteral("NIF%1").arg(n % 150), n % 2 ? 1 : 6, 100,
              15);
      // The number is padded to five digits, so n = 12 gives 52600012. The dividend below must use
      // the same text, or it would not be found under its partner.
      Socio(n + 1, QStringLiteral("526%1").arg(n, 5, 10, QLatin1Char('0')));
      Dividendo(n + 1, 1, QStringLiteral("526%1").arg(n, 5, 10, QLatin1Char('0')), 100);
    }
    t.Confirmar();
  };
  // Returns how many statements one run of both calculations adds to the connection's counter.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularRetenciones111(2015, 2, false);
    CalcularRetenciones123(2015, 2, false, "47590000");
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(0, 10);
  // This first run is discarded, so that statements needed only once do not enter the figure used
  // for comparison.
  sentencias();
  const int con10 = sentencias();
  anadir(10, GetParam() == mbLocal ? 290 : 40);
  EXPECT_EQ(sentencias(), con10);
  const TCasillas123 c = CalcularRetenciones123(2015, 2, false, "47590000");
  const int n = GetParam() == mbLocal ? 300 : 50;
  // Half of the invoices are of kind 6 and every partner has a dividend: with n = 300 the base is
  // 150 x 100 + 300 x 100 = 45000 and the withholdings are 150 x 15 + 300 x 19 = 7950. Both values
  // of n are even, so n / 2 loses nothing.
  EXPECT_EQ(Importe(c.Casilla[2]), Importe(n / 2 * 100 + n * 100));
  EXPECT_EQ(Importe(c.Casilla[3]), Importe(n / 2 * 15 + n * 19));
}

INSTANTIATE_TEST_SUITE_P(Motores, RetencionesMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace

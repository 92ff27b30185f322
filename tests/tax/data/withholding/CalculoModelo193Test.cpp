// The Modelo 193 calculation: perceptors gathered from the invoices by the
// subaccount's tax id before the typed one, one line per partner from the
// year's journal lines (never merged, a line even with nothing posted,
// the percentage their own amounts give), the 400 limit; then the worked
// year of the tiny company read from files 6, 415, 33 and 7 on both
// engines, and a statement count that grows neither with the invoices nor
// with the partners.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/CalculoModelo193.h"
#include "tax/data/withholding/Retenciones111y123.h"

namespace {

// Amounts are compared as text with two decimals, so binary noise below a cent cannot fail a test:
// 2.9545 and 2.95 both give "2.95".
QString Importe(double x) { return QString::number(x, 'f', 2); }

// "LIN|NIF|NOM|PRO|BAS|PORRET|RET|CLAPER|NAT".
QStringList Lineas(const QList<TPerceptor193>& l) {
  QStringList r;
  // One string per line, in list order, lets a single comparison check the count, the order and
  // all nine fields, and a failure prints the whole result.
  for (const TPerceptor193& p : l)
    r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
             .arg(p.Linea)
             .arg(p.NIF, p.Nombre)
             .arg(p.Provincia)
             .arg(Importe(p.Base), Importe(p.Porcentaje), Importe(p.Retencion))
             .arg(p.Clave)
             .arg(p.Naturaleza);
  return r;
}

// Builds one invoice as the accumulation receives it. An empty NifSubcuenta stands for a
// subaccount without a tax id, and then the typed Cif has to identify the perceptor.
TFactura193 Factura(const char* Cif, const char* Nombre, double Base, double Porcentaje, const char* NifSubcuenta,
                    int Postal) {
  TFactura193 f;
  f.CIFFactura = QString::fromLatin1(Cif);
  f.NombreFactura = QString::fromLatin1(Nombre);
  f.Base = Base;
  f.Porcentaje = Porcentaje;
  // The withholding is derived and left unrounded: 200 at 21 gives 42, while 5.55 at 19 gives
  // 1.0545. Any rounding seen in a result therefore comes from the calculation.
  f.Retencion = Base * Porcentaje / 100;
  f.NIFSubcuenta = QString::fromLatin1(NifSubcuenta);
  // The expected province is the postal code without its last three digits: 28001 gives 28, 8001
  // gives 8 and 0 gives 0.
  f.PostalSubcuenta = Postal;
  return f;
}

// The amounts of a calculation are rounded to the company's currency.
class Modelo193Acumular : public ::testing::Test {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    // The accumulation takes no currency argument, so the fixture keeps an application alive with
    // the euro set before each test.
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

// X1 and X2 share the subaccount id A11111119, so they make one line: base 100 + 200 = 300 and
// withholding 19 + 42 = 61. The name, the province and the percentage are the last invoice's,
// which is why 21.00 is expected and not the 20.33 that 61 / 300 would give. With no subaccount
// id, the two J99216582 invoices group by the typed one: 10 + 5.55 = 15.55.
TEST_F(Modelo193Acumular, PorNIFDeLaSubcuentaConLosDatosDeLaUltimaFactura) {
  const TResultado193 r = AcumularModelo193(
      {
          Factura("X1", "PRIMERO", 100, 19, "A11111119", 8001),
          Factura("X2", "SEGUNDO", 200, 21, "A11111119", 28001),  // same subaccount id, another typed one
          Factura("B26636894", "SIN NIF EN SUBCUENTA", 10, 19, "", 46001),
          Factura("J99216582", "SIN SUBCUENTA", 10, 19, "", 0),
          Factura("J99216582", "SIN SUBCUENTA", 5.55, 19, "", 0),
      },
      {}, QString(), {});
  EXPECT_FALSE(r.Excedido);
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"1|A11111119|SEGUNDO|28|300.00|21.00|61.00|3|4",
                                           "2|B26636894|SIN NIF EN SUBCUENTA|46|10.00|19.00|1.90|3|4",
                                           "3|J99216582|SIN SUBCUENTA|0|15.55|19.00|2.95|3|4"}))
      << Lineas(r.Lineas).join('\n').toStdString();
}

TEST_F(Modelo193Acumular, CadaSocioSuLineaAunqueNoTengaApuntes) {
  // Each partner is given as subaccount, tax id, name and postal code. The second one has no
  // journal line at all.
  const QList<TSocio193> socios{{QStringLiteral("52600001"), QStringLiteral("25296158E"), QStringLiteral("PEREZ"), 28013},
                                {QStringLiteral("52600002"), QStringLiteral("A11111119"), QStringLiteral("SOCIA"), 8001}};
  // The fields are account, contra account, debit and credit. Debits of the partner's own
  // subaccount make the base, 600 + 400 = 1000. Credits of 47590000 whose contra is that
  // subaccount make the withholding, 210, so the 999 against 57200001 must reach nobody.
  const QList<TLineaDividendo> apuntes{
      {QStringLiteral("52600001"), QString(), 600, 0},
      {QStringLiteral("52600001"), QString(), 400, 0},
      {QStringLiteral("47590000"), QStringLiteral("52600001"), 0, 210},
      // A credit of the withholding subaccount against another account.
      {QStringLiteral("47590000"), QStringLiteral("57200001"), 0, 999},
  };
  // The invoice's perceptor shares the second partner's tax id: the
  // partner keeps a line of its own.
  const TResultado193 r = AcumularModelo193({Factura("A11111119", "PROVEEDOR", 50, 19, "", 0)}, socios,
                                            QStringLiteral("47590000"), apuntes);
  // Invoice perceptors come first and partners follow with the numbering carried on. PEREZ gets
  // 210 / 1000 = 21.00 %, and SOCIA, with no base to divide by, gets 19.00. The last two fields
  // tell the kinds apart: 3 and 4 for invoices, 1 and 2 for partners.
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"1|A11111119|PROVEEDOR|0|50.00|19.00|9.50|3|4",
                                           "2|25296158E|PEREZ|28|1000.00|21.00|210.00|1|2",
                                           "3|A11111119|SOCIA|8|0.00|19.00|0.00|1|2"}))
      << Lineas(r.Lineas).join('\n').toStdString();
}

// A fixed 19 % whatever the year stated 19 % beside a withholding made at
// 21 %: the percentage is the one the partner's own amounts give.
struct CasoPorcentaje {
  // Used as the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* nombre;
  // Base and Retencion go into the function; Porcentaje is the result expected from them.
  double Base, Retencion, Porcentaje;
};

class Modelo193PorcentajeSocio : public ::testing::TestWithParam<CasoPorcentaje> {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

TEST_P(Modelo193PorcentajeSocio, ElDeSusPropiosImportes) {
  // Both sides go through Importe because the quotient is seldom exact: 66.67 / 333.33 is about
  // 20.0012 %, which must read as 20.00.
  EXPECT_EQ(Importe(PorcentajeSocio193(GetParam().Base, GetParam().Retencion)), Importe(GetParam().Porcentaje));
}

// The last two cases cover the division. A base of 0 falls back to 19, and so does 0.004, which is
// 0.00 once rounded to cents; dividing by it would state 125000 %.
INSTANTIATE_TEST_SUITE_P(Casos, Modelo193PorcentajeSocio,
                         ::testing::Values(CasoPorcentaje{"Al21De2014", 1000, 210, 21},
                                           CasoPorcentaje{"Al19y5De2015", 2000, 390, 19.5},
                                           CasoPorcentaje{"Al20De2015", 333.33, 66.67, 20},
                                           CasoPorcentaje{"SinBase", 0, 0, 19},
                                           CasoPorcentaje{"BaseDeMenosDeUnCentimo", 0.004, 5, 19}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// 401 invoices with different ids, plus one partner, compete for 400 lines. The 401st perceptor
// and the partner are both left out, and Excedido reports it.
TEST_F(Modelo193Acumular, ElLimiteDe400DejaFueraLoQueNoCabe) {
  QList<TFactura193> facturas;
  for (int n = 1; n <= 401; ++n) {
    // The ids run from B10000001 to B10000401, so the number in the last line kept shows where the
    // list stopped.
    const QByteArray nif = QByteArray("B") + QByteArray::number(10000000 + n);
    facturas << Factura(nif.constData(), "PERCEPTOR", 1, 19, "", 0);
  }
  // Invoices of perceptors already held still add up once the list is full.
  const TResultado193 r = AcumularModelo193(
      facturas, {{QStringLiteral("52600001"), QStringLiteral("25296158E"), QStringLiteral("PEREZ"), 28013}},
      QStringLiteral("47590000"), {});
  EXPECT_TRUE(r.Excedido);
  // A fatal check, because last() must not be called on an empty list.
  ASSERT_EQ(r.Lineas.size(), 400);
  EXPECT_EQ(r.Lineas.last().NIF, "B10000400");
  EXPECT_EQ(r.Lineas.last().Linea, 400);
}

// The SQL Server path: the invoices' statement with the subaccount joined,
// the year's dates and the codes bound.
TEST(Modelo193SQLServer, LaConsultaLigaFechasYCodigos) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1006");
  q.Orden = QStringLiteral("FEC,EJE,SER,COD");
  q.Campos = CamposModelo193();
  q.Filtro = FiltroModelo193(2014);
  // The query builder asks here for the key fields of a file. Only 415, the joined one, answers,
  // with COD.
  q.ClavesFichero = [](int f) { return f == 415 ? QStringList{QStringLiteral("COD")} : QStringList(); };
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("EMP1415"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("LEFT JOIN"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("ORDER BY"))) << s.SQL.toStdString();
  // The year must not appear in the text of the statement; it may travel only among the bound
  // values checked next.
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("2014"))) << s.SQL.toStdString();
  // The values follow the order of the placeholders: first and last day of 2014, then 2 and 6, the
  // same ASITIP and TIPRET that the invoices of the engine tests carry.
  EXPECT_EQ(s.Valores, QVariantList({20140101, 20141231, 2, 6}));
}

class Modelo193Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Messages outlive a test, and the worked year ends by asserting that none was shown.
    Mensajes().Limpiar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // The tables are created with the SQL of the engine under test, from the column catalogue,
    // before any row goes in.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // The subaccount's id A11111119 differs from the B99999999 typed in every invoice, so a result
    // with the former proves which one wins.
    e->Insertar(415, {{"COD", "40000123"}, {"NIF", "A11111119"}, {"NOM", "SUMINISTROS NANDU SA"}, {"POS", 8001}});
    // DIVPAG links the partner to the subaccount 52600001, where the journal lines of the
    // dividends are posted.
    e->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "Pérez García, María"}, {"NIF", "25296158E"},
                     {"SOCIO", "*"}, {"DIVPAG", "52600001"}, {"POS", 28013}});
  }
  void TearDown() override { e.reset(); }
  // The defaults describe an invoice that counts, and Mas changes the one field a case is about.
  // EJE is taken from the date: 20141110 / 10000 = 2014.
  void Factura(int Cod, int Fec, const char* Clipro, double Base, double Porcentaje, QVariantMap Mas = {}) {
    QVariantMap m{{"EJE", QString::number(Fec / 10000)}, {"SER", "FR"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec},
                  {"ASITIP", 2}, {"TIPRET", 6}, {"CLIPRO", Clipro}, {"CIFCLI", "B99999999"},
                  {"NOMCLI", "SUMINISTROS NANDU SA"}, {"BASRET", Base}, {"PORRET", Porcentaje},
                  {"CUORET", Base * Porcentaje / 100}, {"DOB", ""}};
    // insert replaces the value of a key already present, so {"TIPRET", 1} overrides the 6 set
    // above.
    for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
    e->Insertar(6, m);
  }
  // Asitip is a QVariant so that a line can be stored with a null kind, which an int could not
  // express.
  void Apunte(int Asi, int Lin, int Fec, const char* Cta, const char* Contra, double Deb, double Hab,
              QVariant Asitip = 1, const char* Dob = "") {
    e->Insertar(7, {{"EJE", QString::number(Fec / 10000)}, {"SER", "A"}, {"COD", Asi}, {"LIN", Lin}, {"FEC", Fec},
                    {"CTA", Cta}, {"CONTRA", Contra}, {"DEB", Deb}, {"HAB", Hab}, {"ASITIP", Asitip}, {"DOB", Dob}});
  }
  static constexpr int kFicheros[] = {6, 7, 33, 415};
  std::unique_ptr<TEmpresaPantalla> e;
};

// Each row that must be left out differs from a counted one in a single respect or so, and its
// amount would visibly change the totals if it slipped in.
TEST_P(Modelo193Motores, ElAnoDeLaEmpresaPequena) {
  Factura(15, 20141110, "40000123", 1000, 21);
  // Left out: another year, another withholding kind, the second books.
  Factura(16, 20150110, "40000123", 500, 21);
  Factura(17, 20140110, "40000123", 500, 21, {{"TIPRET", 1}});
  Factura(18, 20140110, "40000123", 500, 21, {{"DOB", "*"}});
  Apunte(1, 1, 20140630, "52600001", "47590000", 1000, 0);
  Apunte(1, 2, 20140630, "47590000", "52600001", 0, 210);
  // Left out: closing and opening entries, the second books, another year.
  Apunte(2, 1, 20141231, "52600001", "", 5000, 0, 4);
  Apunte(3, 1, 20140101, "47590000", "52600001", 0, 77, 5);
  Apunte(4, 1, 20140701, "52600001", "", 300, 0, 1, "*");
  Apunte(5, 1, 20130701, "52600001", "", 300, 0);
  // A line with no kind counts.
  Apunte(6, 1, 20140702, "52600001", "", 0.5, 0, QVariant());
  const TResultado193 r = CalcularModelo193(2014, QStringLiteral("47590000"));
  // The partner's base is 1000 + 0.50 = 1000.50, the half euro coming from the line with no kind,
  // and 210 / 1000.50 gives 20.99 %.
  EXPECT_EQ(Lineas(r.Lineas), QStringList({"1|A11111119|SUMINISTROS NANDU SA|8|1000.00|21.00|210.00|3|4",
                                           "2|25296158E|Pérez García, María|28|1000.50|20.99|210.00|1|2"}))
      << Lineas(r.Lineas).join('\n').toStdString();
  // Without the dividends-withholding subaccount: no partner lines.
  EXPECT_EQ(CalcularModelo193(2014, QString()).Lineas.size(), 1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(Modelo193Motores, LasSentenciasNoCrecenConFacturasNiSocios) {
  auto anadir = [this](int Desde, int Hasta) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int n = Desde; n <= Hasta; ++n) {
      // The date stays inside 2014 for any n: the month is n % 12 + 1 and the day n % 28 + 1, so n
      // = 13 gives 20140214.
      Factura(n, 20140101 + (n % 12) * 100 + n % 28, "40000123", 10, 19);
      Apunte(n, 1, 20140101 + (n % 12) * 100 + n % 28, "52600001", "", 1, 0);
    }
    t.Confirmar();
  };
  // Returns how many statements one calculation runs, as the difference of the connection's
  // running counter.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularModelo193(2014, QStringLiteral("47590000"));
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(1, 20);
  // The first run is thrown away, so that work done only once is not counted in the reference
  // figure.
  sentencias();
  const int con20 = sentencias();
  // The local engine gets 2000 invoices and the other 400; both are far enough from 20 for one
  // statement per invoice to show.
  anadir(21, GetParam() == mbLocal ? 2000 : 400);
  for (int s = 2; s <= 30; ++s)
    e->Insertar(33, {{"COD", 1}, {"NUM", s}, {"NOMCOM", "SOCIO"}, {"NIF", "X"}, {"DIVPAG", "52600001"}});
  EXPECT_EQ(sentencias(), con20);
}

INSTANTIATE_TEST_SUITE_P(Motores, Modelo193Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

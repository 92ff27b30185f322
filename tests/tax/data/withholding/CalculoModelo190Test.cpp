// The Modelo 190 calculation: perceptors gathered per tax id with the last
// invoice's key and subkey, generic subaccounts' typed tax ids normalised
// and cut, the province from the subaccount or the common register, the
// limit of 400 perceptors; then read from file 6 with the subaccounts
// joined on both engines, with a statement count that does not grow with
// the invoices.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/CalculoModelo190.h"

namespace {

// Checks how withheld invoices become Modelo 190 perceptors, with each perceptor turned into one
// line of text so that lists are compared whole and in order. AcumularModelo190 is tested first on
// invoices built in memory, with a function standing in for the common register's provinces. One
// test looks at the statement ConstruirConsulta makes from the calculation's fields and filters,
// without running it. The Modelo190Motores tests store subaccounts and invoices in files 415 and 6
// and call CalcularModelo190, which reads, gathers and reports through the message list.
QString Linea(const TPerceptor190& p) {
  return QStringLiteral("%1|%2|%3|%4|%5|%6/%7")
      .arg(p.NIF, p.Clave)
      .arg(p.Subclave)
      .arg(p.Provincia)
      .arg(p.Nombre, QString::number(p.Base, 'f', 2), QString::number(p.Retencion, 'f', 2));
}
QStringList Lineas(const QList<TPerceptor190>& l) {
  QStringList r;
  for (const TPerceptor190& p : l) r << Linea(p);
  return r;
}

// An invoice of an ordinary subaccount: tax id, name, postal code and subkey are all the
// subaccount's, and SubcuentaGenerica keeps its default.
TFactura190 Factura(int Tipo, double Base, double Cuota, const QString& Nif, const char* Nombre, int Postal,
                    int Subclave) {
  TFactura190 f;
  f.TipoRetencion = Tipo;
  f.Base = Base;
  f.Cuota = Cuota;
  f.NIFSubcuenta = Nif;
  f.NombreSubcuenta = QString::fromUtf8(Nombre);
  f.PostalSubcuenta = Postal;
  f.Subclave = Subclave;
  return f;
}

// The subaccount's own name, postal code 28001 and subkey 3 are there to be ignored: the perceptor
// takes the name and tax id typed in the invoice, subkey 0, and a province that does not come from
// this postal code.
TFactura190 Generica(int Tipo, double Base, double Cuota, const char* Cif, const char* Nombre) {
  TFactura190 f = Factura(Tipo, Base, Cuota, "", "VARIOS", 28001, 3);
  f.SubcuentaGenerica = true;
  f.CIFFactura = QString::fromUtf8(Cif);
  f.NombreFactura = QString::fromUtf8(Nombre);
  return f;
}

// The first and third invoices join by tax id: 1000 + 500 = 1500.00 and 150 + 75 = 225.00. Type 1
// gives key G and type 4 gives key H. The province is the postal code without its last three
// digits, so 8001 gives 8. Perceptors stay in the order of their first invoice.
TEST(Modelo190Acumulacion, TresPerceptoresDelAno) {
  const TAcumulado190 r = AcumularModelo190({
      Factura(1, 1000, 150, "25296158E", "CLIENTE TRES", 28001, 1),
      Factura(1, 2000, 300, "74003828V", "CLIENTE CUATRO", 41001, 1),
      Factura(1, 500, 75, "25296158E", "CLIENTE TRES", 28001, 1),
      Factura(4, 300, 6, "X1111111G", "AGRICULTOR", 8001, 0),
  });
  EXPECT_FALSE(r.Superado);
  EXPECT_EQ(Lineas(r.Perceptores), QStringList({"25296158E|G|1|28|CLIENTE TRES|1500.00/225.00",
                                                "74003828V|G|1|41|CLIENTE CUATRO|2000.00/300.00",
                                                "X1111111G|H|0|8|AGRICULTOR|300.00/6.00"}));
}

// The key, subkey, name and province are the last invoice's.
TEST(Modelo190Acumulacion, ElUltimoTipoDaLaClave) {
  // A change of type does not split the perceptor: both invoices add up, 100 + 200 and 15 + 4,
  // under the key of the second.
  const TAcumulado190 r = AcumularModelo190({Factura(1, 100, 15, "11111111H", "OBRAS SUR", 29001, 2),
                                             Factura(4, 200, 4, "11111111H", "OBRAS SUR, S.L.", 41001, 0)});
  EXPECT_EQ(Lineas(r.Perceptores), QStringList({"11111111H|H|0|41|OBRAS SUR, S.L.|300.00/19.00"}));
  // The opposite order, to show that H does not prevail over G: the last invoice decides.
  const TAcumulado190 g = AcumularModelo190({Factura(5, 100, 2, "11111111H", "A", 29001, 0),
                                             Factura(1, 100, 15, "11111111H", "A", 29001, 0)});
  EXPECT_EQ(g.Perceptores.first().Clave, "G");
}

// Normalising drops the punctuation and puts letters in capitals, so b-26.636.894 and B26636894
// are one perceptor with 100 + 200 = 300.00. X-1234567890 becomes X1234567890 and is cut to nine
// characters, X12345678. The provinces are asked for with the normalised ids, each of them once.
TEST(Modelo190Acumulacion, GenericaNormalizadaConProvinciaDelRegistroComun) {
  QStringList preguntados;
  const TAcumulado190 r = AcumularModelo190(
      {Generica(1, 100, 15, "b-26.636.894", "CLIENTE UNO"), Generica(1, 200, 30, "B26636894", "CLIENTE UNO, S.A."),
       Generica(1, 50, 7, "X-1234567890", "LARGO"), Generica(1, 10, 1, "Y1234567Z", "SIN REGISTRO")},
      [&](const QStringList& Nif) {
        preguntados = Nif;
        // Y1234567Z is left out on purpose: an id the register does not return ends with province
        // 0.
        return QHash<QString, int>{{"B26636894", 8001}, {"X12345678", 46001}};
      });
  EXPECT_EQ(preguntados, QStringList({"B26636894", "X12345678", "Y1234567Z"}));
  EXPECT_EQ(Lineas(r.Perceptores), QStringList({"B26636894|G|0|8|CLIENTE UNO, S.A.|300.00/45.00",
                                                "X12345678|G|0|46|LARGO|50.00/7.00",
                                                "Y1234567Z|G|0|0|SIN REGISTRO|10.00/1.00"}));
  // Without the common database a generic perceptor has province 0.
  EXPECT_EQ(AcumularModelo190({Generica(1, 100, 15, "B26636894", "X")}).Perceptores.first().Provincia, 0);
}

// The 401st tax id sets Superado and is not added, so the last perceptor is number 400.
TEST(Modelo190Acumulacion, AlPerceptor401SeDetiene) {
  QList<TFactura190> f;
  for (int n = 1; n <= 401; ++n) f << Factura(1, 10, 1, QString("%1A").arg(n, 8, 10, QChar('0')), "P", 28001, 0);
  // Belongs to a perceptor already gathered, so it would fit within the limit; the reading has
  // stopped by then, and the first perceptor stays at 10.00 instead of 20.00.
  f << Factura(1, 10, 1, "00000001A", "P", 28001, 0);
  const TAcumulado190 r = AcumularModelo190(f);
  EXPECT_TRUE(r.Superado);
  ASSERT_EQ(r.Perceptores.size(), 400);
  EXPECT_EQ(r.Perceptores.last().NIF, "00000400A");
  // The invoices after the 401st are not read.
  EXPECT_EQ(Linea(r.Perceptores.first()), "00000001A|G|0|28|P|10.00/1.00");
}

// The statement is only built, so this needs no connection. Every value the filter compares must
// travel in Valores, in the order of its marks, and none may appear in the SQL text.
TEST(Modelo190SQLServer, LaConsultaLigaFechasYTipos) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1006");
  q.Orden = QStringLiteral("FEC,EJE,SER,COD");
  q.Campos = CamposModelo190();
  q.Filtro = FiltroModelo190(2014);
  // Gives the key columns of a file by number; here only file 415, the one joined to the invoices,
  // has any.
  q.ClavesFichero = [](int f) { return f == 415 ? QStringList{QStringLiteral("COD")} : QStringList(); };
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("EMP1415"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("LEFT JOIN"))) << s.SQL.toStdString();
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("2014"))) << s.SQL.toStdString();
  // The first and last day of the year, then the 2 that selects received invoices, then the
  // withholding types 1, 4 and 5.
  EXPECT_EQ(s.Valores, QVariantList({20140101, 20141231, 2, 1, 4, 5}));
  q.Tabla = QStringLiteral("VZK001");
  q.Orden = QStringLiteral("NIF");
  q.Campos = QStringLiteral("NIF,POS");
  // The second value contains quotes and must come back in Valores character for character.
  q.Filtro = FiltroNIFComun190({"B26636894", "X' OR '1'='1"});
  const TSentenciaConsulta c = ConstruirConsulta(q);
  EXPECT_FALSE(c.SQL.contains(QStringLiteral("B26636894"))) << c.SQL.toStdString();
  EXPECT_EQ(c.Valores, QVariantList({"B26636894", "X' OR '1'='1"}));
}

// Builds a new company for each test on the engine of the parameter, with both files created from
// the installed columns and four subaccounts, the last of them generic.
class Modelo190Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // The tests compare the message list exactly, so nothing from the set-up may remain in it.
    Mensajes().Limpiar();
    Subcuenta("40000001", "25296158E", "CLIENTE TRES", 28001, 1);
    Subcuenta("40000002", "74003828V", "CLIENTE CUATRO", 41001, 1);
    // Written with dashes and small letters: the calculation must normalise a subaccount's tax id
    // too, and gives X1111111G.
    Subcuenta("40000003", "x-1111111-g", "AGRICULTOR", 8001, 0);
    // GEN with an asterisk marks the generic subaccount. It has no tax id, so its invoices must
    // carry CIFCLI and NOMCLI.
    Subcuenta("40000009", "", "VARIOS", 0, 0, "*");
  }
  void TearDown() override { e.reset(); }
  void Subcuenta(const char* Cod, const char* Nif, const char* Nom, int Pos, int Subcla, const char* Gen = "") {
    e->Insertar(415, {{"COD", Cod}, {"NIF", Nif}, {"NOM", Nom}, {"TIP", 2}, {"POS", Pos}, {"SUBCLA", Subcla},
                      {"GEN", Gen}});
  }
  // Asitip is a parameter here because a test also needs an issued invoice, with 1, to see it left
  // out. The party's typed id and name are not set unless Mas brings them.
  void Factura(int Cod, int Fec, int Asitip, const char* Clipro, int Tipret, double Base, double Cuota,
               QVariantMap Mas = {}) {
    QVariantMap m{{"EJE", QString::number(Fec / 10000)}, {"SER", "A"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec},
                  {"ASITIP", Asitip}, {"CLIPRO", Clipro}, {"TIPRET", Tipret}, {"BASRET", Base},
                  {"CUORET", Cuota}, {"DOB", ""}};
    // Inserted last so that a column in Mas replaces the default, as DOB does for the second
    // books.
    for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
    e->Insertar(6, m);
  }
  static constexpr int kFicheros[] = {6, 415};
  std::unique_ptr<TEmpresaPantalla> e;
};

// The invoices to be left out carry 9000 and 900, so a single one that slipped through would show
// in the totals.
TEST_P(Modelo190Motores, LosPerceptoresDelAnoDesdeLosFicheros) {
  Factura(1, 20140110, 2, "40000001", 1, 1000, 150);
  Factura(2, 20140210, 2, "40000002", 1, 2000, 300);
  Factura(3, 20140310, 2, "40000001", 1, 500, 75);
  Factura(4, 20140410, 2, "40000003", 4, 300, 6);
  // Left out: another year, an issued invoice, withholding types 2, 3 and
  // 6, the second books.
  Factura(5, 20130310, 2, "40000001", 1, 9000, 900);
  Factura(6, 20140310, 1, "40000001", 1, 9000, 900);
  Factura(7, 20140311, 2, "40000001", 2, 9000, 900);
  Factura(8, 20140312, 2, "40000001", 3, 9000, 900);
  Factura(9, 20140313, 2, "40000001", 6, 9000, 900);
  Factura(10, 20140314, 2, "40000001", 1, 9000, 900, {{"DOB", "D"}});
  // Two invoices of the generic subaccount with the party typed.
  Factura(11, 20140501, 2, "40000009", 1, 100, 15, {{"CIFCLI", "b-26.636.894"}, {"NOMCLI", "TECLEADO"}});
  // Same party as the invoice before once normalised: 100 + 100 = 200.00 and 15 + 2 = 17.00. Being
  // the later one, its type 5 gives key H and its name is the one kept.
  Factura(12, 20140502, 2, "40000009", 5, 100, 2, {{"CIFCLI", "B26636894"}, {"NOMCLI", "TECLEADO DOS"}});
  EXPECT_EQ(Lineas(CalcularModelo190(2014)),
            QStringList({"25296158E|G|1|28|CLIENTE TRES|1500.00/225.00",
                         "74003828V|G|1|41|CLIENTE CUATRO|2000.00/300.00",
                         "X1111111G|H|0|8|AGRICULTOR|300.00/6.00", "B26636894|H|0|0|TECLEADO DOS|200.00/17.00"}));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // A year without invoices gives an empty list.
  EXPECT_TRUE(CalcularModelo190(2015).isEmpty());
}

// Base and withholding rounded to the cent after every addition.
TEST_P(Modelo190Motores, RedondeoTrasCadaSuma) {
  // After the first invoice the base is 100.00, and 100.00 + 200.004 = 300.004 rounds to 300.00.
  // Rounding only the final sum, 300.008, would give 300.01; likewise 45.008 would give 45.01
  // instead of 45.00.
  Factura(1, 20140110, 2, "40000001", 1, 100.004, 15.004);
  Factura(2, 20140210, 2, "40000001", 1, 200.004, 30.004);
  EXPECT_EQ(Lineas(CalcularModelo190(2014)), QStringList({"25296158E|G|1|28|CLIENTE TRES|300.00/45.00"}));
}

// All the invoices are in the generic subaccount, so the 401 perceptors come from the typed ids
// alone. Passing the limit is not a failure of the call: the first 400 are returned and the
// message is shown once.
TEST_P(Modelo190Motores, MasDe400PerceptoresLoDice) {
  TransaccionAsiento t(TFicheroTransaccion{6});
  for (int n = 1; n <= 401; ++n) {
    Factura(n, 20140101 + n % 28, 2, "40000009", 1, 10, 1,
            {{"CIFCLI", QString("%1A").arg(n, 8, 10, QChar('0'))}, {"NOMCLI", "P"}});
  }
  t.Confirmar();
  const QList<TPerceptor190> p = CalcularModelo190(2014);
  EXPECT_EQ(p.size(), 400);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se ha superado el máximo de 400 perceptores|"}));
}

// Guards the join with the subaccounts: reading each invoice's subaccount on its own would make
// the count grow with the invoices.
TEST_P(Modelo190Motores, LasSentenciasNoCrecenConLasFacturas) {
  auto anadir = [this](int Desde, int Hasta) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    // Every third invoice goes to the second subaccount, and types 1 and 4 alternate. Since
    // perceptors are gathered by tax id and not by key, there are still only two at the end.
    for (int n = Desde; n <= Hasta; ++n)
      Factura(n, 20140101 + (n % 12) * 100 + n % 28, 2, n % 3 ? "40000001" : "40000002", n % 2 ? 1 : 4, 100, 15);
    t.Confirmar();
  };
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularModelo190(2014);
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(1, 20);
  // Run once without keeping the count, so that work done only the first time does not distort the
  // comparison.
  sentencias();
  const int con20 = sentencias();
  // The numbers continue from 21, after those already stored, and the local engine gets the larger
  // batch.
  anadir(21, GetParam() == mbLocal ? 2000 : 300);
  EXPECT_EQ(sentencias(), con20);
  EXPECT_EQ(CalcularModelo190(2014).size(), 2);
}

// Repeats every test of the fixture on both engines; the same expected lines must come out of
// each.
INSTANTIATE_TEST_SUITE_P(Motores, Modelo190Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

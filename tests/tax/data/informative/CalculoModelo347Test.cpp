// The Modelo 347 calculation: the sums per key and tax id, the threshold on
// whole cents, the quarters, the cash rule and the numbering from 2 as
// pure functions over headers; then read from file 6 with the subaccounts
// joined, on both engines: the headers the query leaves out, the working
// table rebuilt, a cancel that leaves no line and a statement count that
// does not grow with the invoices.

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
#include "support/TrabajoCatalogo.h"
#include "tax/data/informative/CalculoModelo347.h"

namespace {

// Amounts are compared as text with two decimals, so the expected lines show cents and hide
// smaller binary differences.
QString Importe(double x) { return QString::number(x, 'f', 2); }

// "LIN|TIP|NIF|NOM|PRO|PAI|IMP|IMP1..4|SUJ|MET|ANOMET|LOC".
QString Linea(const TLineaDeclarado347& l) {
  // The placeholders are filled from the lowest up, so the chain must keep the order of the
  // format: three strings after the line number, eight after the province. The column after the
  // quarters is Sujetas, the property amount, and the final L is the lease mark of the line.
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8/%9/%10/%11|%12|%13|%14|%15")
      .arg(l.Linea)
      .arg(l.Clave, l.NIF, l.Nombre)
      .arg(l.Provincia)
      .arg(l.Pais, Importe(l.Importe), Importe(l.Trimestre[0]), Importe(l.Trimestre[1]), Importe(l.Trimestre[2]),
           Importe(l.Trimestre[3]), Importe(l.Sujetas), Importe(l.Metalico))
      .arg(l.AnoMetalico)
      .arg(l.Local ? "L" : "");
}
QStringList Lineas(const QList<TLineaDeclarado347>& l) {
  QStringList r;
  for (const TLineaDeclarado347& x : l) r << Linea(x);
  return r;
}

// An issued invoice to a customer subaccount (type 1).
TCabecera347 Emitida(int Fecha, double Total, const char* Nif = "B12345678", const char* Nombre = "CLIENTE UNO") {
  // An ordinary sale that passes the accumulation rules as it stands; the tests change single
  // fields to bring in one rule at a time. The country ES is expected to come out blank in the
  // line.
  TCabecera347 c;
  c.Fecha = Fecha;
  c.TipoAsiento = 1;
  c.Total = Total;
  c.TipoSubcuenta = 1;
  c.NIFSubcuenta = QString::fromUtf8(Nif);
  c.NombreSubcuenta = QString::fromUtf8(Nombre);
  c.PostalSubcuenta = 28001;
  c.PaisSubcuenta = QStringLiteral("ES");
  return c;
}

// The two invoices of one id join in one line, 2000 + 1500 = 3500, split between the first and
// fourth quarters. The accumulation numbers from 1 and drops nothing: the line of 100 is still
// there, and the threshold is a separate question put to SuperaUmbral347.
TEST(Modelo347Acumulacion, DosFacturasDelMismoClienteHacenUnaLineaBQueSeQueda) {
  QList<TLineaDeclarado347> l =
      AcumularModelo347(2013, {Emitida(20130115, 2000), Emitida(20131001, 1500), Emitida(20130930, 100, "A1")});
  ASSERT_EQ(l.size(), 2);
  // The cash year is already 2013 although there is no cash; it is the later ordering that clears
  // it.
  EXPECT_EQ(Linea(l[0]), "1|B|B12345678|CLIENTE UNO|28||3500.00|2000.00/0.00/0.00/1500.00|0.00|0.00|2013|");
  // The date of 30 September falls in the third quarter.
  EXPECT_EQ(Importe(l[1].Trimestre[2]), "100.00");
  EXPECT_TRUE(SuperaUmbral347(l[0]));
  EXPECT_FALSE(SuperaUmbral347(l[1]));
}

// Only the quarters depend on the year: the amount still adds up to 3500.00 and the invoices still
// join in one line.
TEST(Modelo347Acumulacion, AntesDe2011LosTrimestresQuedanACero) {
  const QList<TLineaDeclarado347> l = AcumularModelo347(2010, {Emitida(20100115, 2000), Emitida(20101001, 1500)});
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(Linea(l[0]), "1|B|B12345678|CLIENTE UNO|28||3500.00|0.00/0.00/0.00/0.00|0.00|0.00|2010|");
}

TEST(Modelo347Acumulacion, ClaveDatosDelPartidoYExclusiones) {
  TCabecera347 generica = Emitida(20130201, 4000);
  generica.SubcuentaGenerica = true;
  // Cleaned to X12345678: spaces and hyphen removed, put in capitals and cut to nine characters.
  // Without a lookup the province is 0, as the subaccount's postcode 28001 does not describe the
  // party typed on the invoice.
  generica.CIFFactura = QStringLiteral(" x-1234567890 ");
  generica.NombreFactura = QStringLiteral("VARIOS");
  // Passed twice below and expected as two lines: headers without an id are not joined, even with
  // the same name.
  TCabecera347 sinNif = Emitida(20130202, 4000, "", "SIN NIF");
  TCabecera347 recibidaArrendamiento = Emitida(20130203, 9000, "B99");
  recibidaArrendamiento.TipoAsiento = 2;
  recibidaArrendamiento.TipoRetencion = 2;
  // The withholding is reset so that kind 8 is the sole reason left for leaving this one out.
  TCabecera347 recibidaTipo8 = recibidaArrendamiento;
  recibidaTipo8.TipoRetencion = 0;
  recibidaTipo8.TipoFactura = 8;
  TCabecera347 excluida = Emitida(20130204, 9000, "B77");
  excluida.SubcuentaExcluida = true;
  TCabecera347 proveedor = Emitida(20130205, 5000, "B55", "PROVEEDOR");
  proveedor.TipoAsiento = 2;
  proveedor.TipoSubcuenta = 2;
  proveedor.PaisSubcuenta = QStringLiteral("PT");
  proveedor.PostalSubcuenta = 8001;
  // The withholding is added to the total and the amounts paid on the client's behalf are taken
  // off: 5000 + 100 - 50 = 5050.
  proveedor.CuotaRetencion = 100;
  proveedor.Suplidos = 50;
  TCabecera347 otra = Emitida(20130206, 200, "B44");
  // Entry type 10 takes its key from ClaveOperacion, here F, and not from the kind of subaccount.
  otra.TipoAsiento = 10;
  otra.ClaveOperacion = QStringLiteral("F");
  TCabecera347 local = Emitida(20130207, 5000, "B33");
  // An issued lease does count, unlike the received one above, and its line gets the L. The amount
  // is 4050 + 950 = 5000.
  local.TipoRetencion = 2;
  local.CuotaRetencion = 950;
  local.Total = 4050;
  TCabecera347 local2 = local;
  // Not a lease any more, but flagged as property and cash, so its 4050 goes to both of those
  // columns as well as to the amount, which reaches 5000 + 4050 = 9050.
  local2.TipoRetencion = 0;
  local2.CuotaRetencion = 0;
  local2.Inmueble = true;
  local2.Metalico = true;
  const QList<TLineaDeclarado347> l =
      AcumularModelo347(2013, {generica, sinNif, sinNif, recibidaArrendamiento, recibidaTipo8, excluida, proveedor,
                               otra, local, local2});
  // Ten headers leave six lines, in order of first appearance and not sorted: A stands after B and
  // F before the last B.
  EXPECT_EQ(Lineas(l), QStringList({
                           "1|B|X12345678|VARIOS|0||4000.00|4000.00/0.00/0.00/0.00|0.00|0.00|2013|",
                           "2|B||SIN NIF|28||4000.00|4000.00/0.00/0.00/0.00|0.00|0.00|2013|",
                           "3|B||SIN NIF|28||4000.00|4000.00/0.00/0.00/0.00|0.00|0.00|2013|",
                           "4|A|B55|PROVEEDOR|8|PT|5050.00|5050.00/0.00/0.00/0.00|0.00|0.00|2013|",
                           "5|F|B44|CLIENTE UNO|28||200.00|200.00/0.00/0.00/0.00|0.00|0.00|2013|",
                           // The lease marks only the line it creates; the later
                           // header adds its property and cash amounts.
                           "6|B|B33|CLIENTE UNO|28||9050.00|9050.00/0.00/0.00/0.00|4050.00|4050.00|2013|L",
                       }))
      << Lineas(l).join('\n').toStdString();
  // The common register gives a generic party its province and country.
  const QList<TLineaDeclarado347> c =
      AcumularModelo347(2013, {generica}, [](const QString& Nif, int& Postal, QString& Pais) {
        // Checked inside the lookup: the id must arrive already cleaned and cut. Should the lookup
        // not be called, the province would stay 0 and the check after the call would fail.
        EXPECT_EQ(Nif, "X12345678");
        Postal = 8001;
        Pais = QStringLiteral("ES");
        return true;
      });
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].Provincia, 8);
  EXPECT_EQ(c[0].Pais, "");
}

struct CasoUmbral {
  const char* Clave;
  double Importe;
  bool Queda;
};

class Modelo347Umbral : public ::testing::TestWithParam<CasoUmbral> {};

// Amounts are rounded to cents and compared without their sign: 3005.0699999 becomes 300507 and
// stays, 3005.0649 becomes 300506 and goes. Key C has its own limit, passed at 300.51. F and G
// pass with amounts as low as 10.00 and 0.00, while E is measured like A, B and D under these
// rules.
TEST_P(Modelo347Umbral, EnCentimosEnterosPorClave) {
  TLineaDeclarado347 l;
  l.Clave = QString::fromLatin1(GetParam().Clave);
  l.Importe = GetParam().Importe;
  // The cash amount plays no part.
  l.Metalico = 999999;
  EXPECT_EQ(SuperaUmbral347(l), GetParam().Queda);
}

INSTANTIATE_TEST_SUITE_P(Casos, Modelo347Umbral,
                         ::testing::Values(CasoUmbral{"B", 3005.06, false}, CasoUmbral{"B", 3005.07, true},
                                           CasoUmbral{"A", -3005.07, true}, CasoUmbral{"A", -3005.06, false},
                                           CasoUmbral{"D", 3005.0699999, true}, CasoUmbral{"E", 3005.0649, false},
                                           CasoUmbral{"C", 300.51, true}, CasoUmbral{"C", 300.50, false},
                                           CasoUmbral{"C", -300.51, true}, CasoUmbral{"F", 10.00, true},
                                           CasoUmbral{"G", 0.0, true}));

struct CasoProvincia {
  int Postal;
  int Provincia;
};

class Modelo347Provincia : public ::testing::TestWithParam<CasoProvincia> {};

// The province is the first two digits of the subaccount's postcode
// written as five digits.
TEST_P(Modelo347Provincia, DeLasDosPrimerasCifrasDelCodigoPostal) {
  // The remaining fields of the header are fixed, so a difference in the province can only come
  // from the postcode.
  TCabecera347 c = Emitida(20130115, 4000);
  c.PostalSubcuenta = GetParam().Postal;
  const QList<TLineaDeclarado347> l = AcumularModelo347(2013, {c});
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l[0].Provincia, GetParam().Provincia) << GetParam().Postal;
}

// The leading zeros count: 8001 is read as 08001 and gives 8, and 999 as 00999 and gives 0.
// Numbers longer than five digits still yield their first two, so 100000 gives 10.
INSTANTIATE_TEST_SUITE_P(Casos, Modelo347Provincia,
                         ::testing::Values(CasoProvincia{28001, 28}, CasoProvincia{8001, 8}, CasoProvincia{999, 0},
                                           CasoProvincia{0, 0}, CasoProvincia{99999, 99},
                                           CasoProvincia{100000, 10}, CasoProvincia{2800100, 28},
                                           CasoProvincia{-5, 0}, CasoProvincia{-1234, -1}));

TEST(Modelo347Orden, PorClaveYNIFDesdeLaLinea2ConLaReglaDelMetalico) {
  // Sets the key and id that decide the order, and the amount and cash fields that the cash rule
  // reads; the quarters stay at zero.
  auto linea = [](const char* k, const char* nif, double imp, double met, int ano) {
    TLineaDeclarado347 l;
    l.Clave = QString::fromLatin1(k);
    l.NIF = QString::fromLatin1(nif);
    l.Importe = imp;
    l.Metalico = met;
    l.AnoMetalico = ano;
    return l;
  };
  QList<TLineaDeclarado347> l{linea("B", "B2", 7000, 7000, 2013), linea("A", "Z9", 8000, 6000, 2013),
                              linea("B", "B1", 9000, 6000.01, 2013), linea("A", "A1", 9000, -7000, 2013)};
  // The ordering works in place, so it gets a copy and l keeps its original order for the second
  // half of the test.
  QList<TLineaDeclarado347> tras = l;
  // True asks for the clean-up that follows a calculation: cash that does not exceed 6000 is wiped
  // with its year. Thus 6000.00 goes and 6000.01 stays, and -7000 goes too, since the sign counts
  // here, unlike in the threshold on the amount. In this form the lines are numbered from 2.
  OrdenarDeclarados(tras, true, 2013);
  EXPECT_EQ(Lineas(tras), QStringList({"2|A|A1||0||9000.00|0.00/0.00/0.00/0.00|0.00|0.00|0|",
                                       "3|A|Z9||0||8000.00|0.00/0.00/0.00/0.00|0.00|0.00|0|",
                                       "4|B|B1||0||9000.00|0.00/0.00/0.00/0.00|0.00|6000.01|2013|",
                                       "5|B|B2||0||7000.00|0.00/0.00/0.00/0.00|0.00|7000.00|2013|"}));
  // Before a save the cash amounts stay; a missing cash year is filled.
  l[1].AnoMetalico = 0;
  // Given 2014 on purpose, to tell a filled year from a kept one: Z9 gets 2014 and the others keep
  // their 2013. The -7000.00 and 6000.00 that the clean-up wiped above survive here.
  CompactarDeclarados(l, 2014);
  EXPECT_EQ(Lineas(l), QStringList({"2|A|A1||0||9000.00|0.00/0.00/0.00/0.00|0.00|-7000.00|2013|",
                                    "3|A|Z9||0||8000.00|0.00/0.00/0.00/0.00|0.00|6000.00|2014|",
                                    "4|B|B1||0||9000.00|0.00/0.00/0.00/0.00|0.00|6000.01|2013|",
                                    "5|B|B2||0||7000.00|0.00/0.00/0.00/0.00|0.00|7000.00|2013|"}));
}

// The SQL Server path: the statement of the calculation with the
// subaccount joined, the year's dates and every code bound.
TEST(Modelo347SQLServer, LaConsultaLigaFechasYCodigos) {
  // Builds the statement without running it, so no server is needed.
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1006");
  q.Orden = QStringLiteral("EJE,FEC,SER,COD");
  q.Campos = CamposModelo347();
  q.Filtro = FiltroModelo347(2013);
  // The key columns by which a joined file is reached; the builder gets COD for file 415 and an
  // empty list for the rest.
  q.ClavesFichero = [](int f) { return f == 415 ? QStringList{QStringLiteral("COD")} : QStringList(); };
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("EMP1415"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("LEFT JOIN"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("ORDER BY")));
  // The year must reach the statement as bound dates and never as text in it.
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("2013"))) << s.SQL.toStdString();
  // The order follows the conditions of the filter. Withholding code 2 is bound because issued
  // leases count; the query therefore also reads the received ones, and it is the accumulation
  // that leaves those out.
  EXPECT_EQ(s.Valores, QVariantList({20130101, 20131231, 1, 2, 10, 0, 2, 3, 2, 3, 7}));
}

class Modelo347Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // The tables of files 6 and 415 must exist before the inserts below. No payments file is
    // needed, as these rules do not use the cash criterion.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {435}, {6, 415});
    // Empties the recorded messages, so that the first process seen in a test belongs to its
    // calculation.
    Mensajes().Limpiar();
    Subcuenta("43000001", "B12345678", "CLIENTE UNO", 1, 28001, "ES");
    Subcuenta("40000001", "A87654321", "PROVEEDOR UNO", 2, 8001, "FR");
    Subcuenta("43000099", "", "VARIOS", 1, 0, "", "*");
    Subcuenta("43000077", "B77777777", "EXCLUIDO", 1, 28001, "", "", "*");
  }
  // In reverse order of creation: the working database was built from the application of e.
  void TearDown() override {
    trabajo.reset();
    e.reset();
  }
  void Subcuenta(const char* Cod, const char* Nif, const char* Nom, int Tip, int Pos, const char* Pai,
                 const char* Gen = "", const char* No347 = "") {
    e->Insertar(415, {{"COD", Cod}, {"NIF", Nif}, {"NOM", Nom}, {"TIP", Tip}, {"POS", Pos}, {"PAI", Pai},
                      {"GEN", Gen}, {"NO347", No347}});
  }
  void Asiento(int Cod, int Fec, int Asitip, const char* Clipro, double Total, QVariantMap Mas = {}) {
    // Series A serves for issued and received entries alike, so a test must give each entry its
    // own number. TIPFAC and TIPRET are not given unless Mas adds them, and such rows must still
    // be counted.
    QVariantMap m{{"EJE", QString::number(Fec / 10000)}, {"SER", "A"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec},
                  {"ASITIP", Asitip}, {"CLIPRO", Clipro}, {"TOTFAC", Total}, {"DOB", ""}, {"NO347", ""}};
    for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
    e->Insertar(6, m);
  }
  // Reads working table 435 itself, to compare what was stored with what was returned.
  int FilasTrabajo() {
    return static_cast<int>(trabajo->Filas(QStringLiteral("SELECT LIN FROM ") + e->App().BDatos + "435").size());
  }
  static constexpr int kFicheros[] = {6, 415};
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
};

TEST_P(Modelo347Motores, LasFacturasDelAnoSumadasDesdeLosFicheros) {
  // Entered before the January invoice although it is dated in October: the quarters follow the
  // dates, 1500 in the first and 2000 in the fourth. The cash adds up to 3500, not above 6000, so
  // the final line shows none.
  Asiento(1, 20131001, 1, "43000001", 2000, {{"ENMET", "*"}});
  Asiento(2, 20130115, 1, "43000001", 1500, {{"ENMET", "*"}, {"CUORET", 0.0}});
  Asiento(3, 20130301, 2, "40000001", 3005.06);
  // One cent lifts the supplier from 3005.06 to 3005.07, which shows that the threshold is applied
  // to the sum and not to single invoices. Withholding type 3 does not exclude it.
  Asiento(4, 20130302, 2, "40000001", 0.01, {{"TIPRET", 3}});
  // Left out by the query or the rules: another year, the second books,
  // marked not to include, an issued invoice of type 2, a received lease,
  // a subaccount marked not to include.
  Asiento(5, 20120301, 1, "43000001", 50000);
  Asiento(6, 20130301, 1, "43000001", 50000, {{"DOB", "D"}});
  Asiento(7, 20130301, 1, "43000001", 50000, {{"NO347", "*"}});
  Asiento(8, 20130301, 1, "43000001", 50000, {{"TIPFAC", 2}});
  Asiento(9, 20130301, 2, "40000001", 50000, {{"TIPRET", 2}, {"CUORET", 100}});
  Asiento(10, 20130301, 1, "43000077", 50000);
  // Two invoices of the generic subaccount with its party typed on them,
  // and one to a subaccount that does not exist.
  Asiento(11, 20130501, 1, "43000099", 4000, {{"CIFCLI", "x1111111y"}, {"NOMCLI", "TECLEADO"}});
  // Differs from the previous id only in its capitals, so both join in one line of 8000, which
  // keeps the name of the first invoice.
  Asiento(12, 20130502, 1, "43000099", 4000, {{"CIFCLI", "X1111111Y"}, {"NOMCLI", "TECLEADO DOS"}});
  // The left join keeps an invoice whose subaccount is missing. Its line has no id, name or
  // province, and it sorts first among the B lines because its id is empty.
  Asiento(13, 20130503, 1, "43999999", 7000);
  // The same customer as above under another key makes a line of its own, and key F has no
  // threshold, so 10.00 is enough to stay.
  Asiento(14, 20130504, 10, "43000001", 10, {{"SUB", "F"}});

  const TResultadoCalculo347 r = CalcularModelo347(2013, 1);
  EXPECT_FALSE(r.Cancelado);
  EXPECT_EQ(Lineas(r.Lineas), QStringList({
                                  "2|A|A87654321|PROVEEDOR UNO|8|FR|3005.07|3005.07/0.00/0.00/0.00|0.00|0.00|0|",
                                  "3|B|||0||7000.00|0.00/7000.00/0.00/0.00|0.00|0.00|0|",
                                  "4|B|B12345678|CLIENTE UNO|28||3500.00|1500.00/0.00/0.00/2000.00|0.00|0.00|0|",
                                  "5|B|X1111111Y|TECLEADO|0||8000.00|0.00/8000.00/0.00/0.00|0.00|0.00|0|",
                                  "6|F|B12345678|CLIENTE UNO|28||10.00|0.00/10.00/0.00/0.00|0.00|0.00|0|",
                              }))
      << Lineas(r.Lineas).join('\n').toStdString();
  EXPECT_EQ(FilasTrabajo(), 5);
  const QList<TProcesoMostrado> p = Mensajes().procesos;
  ASSERT_FALSE(p.isEmpty());
  EXPECT_EQ(p.first().texto, "Calculando Modelo 347");
  EXPECT_TRUE(p.first().botonCancelar);
}

// Both parties pass the threshold by their amount, so the difference lies in the cash alone. Key A
// sorts first, so index 0 is the supplier with 6000 and index 1 the customer with 7000.
TEST_P(Modelo347Motores, ElMetalicoDe7000SeQuedaYElDe6000SeBorra) {
  Asiento(1, 20130201, 1, "43000001", 7000, {{"ENMET", "*"}});
  Asiento(2, 20130201, 2, "40000001", 6000, {{"ENMET", "*"}});
  const TResultadoCalculo347 r = CalcularModelo347(2013, 1);
  ASSERT_EQ(r.Lineas.size(), 2);
  EXPECT_EQ(Importe(r.Lineas[0].Metalico), "0.00");
  EXPECT_EQ(r.Lineas[0].AnoMetalico, 0);
  EXPECT_EQ(Importe(r.Lineas[1].Metalico), "7000.00");
  EXPECT_EQ(r.Lineas[1].AnoMetalico, 2013);
}

TEST_P(Modelo347Motores, CancelarNoDejaLineas) {
  Asiento(1, 20130201, 1, "43000001", 7000);
  CalcularModelo347(2013, 1);
  // The row of the complete run must be there first; otherwise the empty table after the cancel
  // would prove nothing.
  ASSERT_EQ(FilasTrabajo(), 1);
  Mensajes().CancelarProceso();
  const TResultadoCalculo347 r = CalcularModelo347(2013, 1);
  EXPECT_TRUE(r.Cancelado);
  EXPECT_TRUE(r.Lineas.isEmpty());
  EXPECT_EQ(FilasTrabajo(), 0);
}

TEST_P(Modelo347Motores, LasSentenciasNoCrecenConLasFacturas) {
  auto anadir = [this](int Desde, int Hasta) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    // Every third entry is a received one on the supplier, the rest are sales to the customer;
    // type and account must change together. The month offset is at most 11 and the day offset at
    // most 27, so the dates are valid in every month.
    for (int n = Desde; n <= Hasta; ++n)
      Asiento(n, 20130101 + (n % 12) * 100 + n % 28, n % 3 ? 1 : 2, n % 3 ? "43000001" : "40000001", 1000,
              {{"ENMET", n % 5 ? "" : "*"}});
    t.Confirmar();
  };
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularModelo347(2013, 1);
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(1, 20);
  // The result is ignored: a first run may include work that is not repeated, and the reference
  // must be a repeated run.
  sentencias();
  const int con20 = sentencias();
  // Starts at 21 because 1 to 20 exist already. The local engine gets 2000 invoices, the other
  // 300.
  anadir(21, GetParam() == mbLocal ? 2000 : 300);
  EXPECT_EQ(sentencias(), con20);
}

INSTANTIATE_TEST_SUITE_P(Motores, Modelo347Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // This text becomes part of the test name, where GoogleTest accepts
                           // just letters, digits and underscores.
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

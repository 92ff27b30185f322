// The due-date listings: the conditions handed to the listing for each
// selection, the document and invoice texts of a line, and, on the local
// engine and Firebird, the rows the conditions pick (a blank mark, grouped
// payments), the totalled listing with its names and cents, and a
// statement count that does not grow with the due dates.

#include "ContabilizacionPrueba.h"
#include "accounting/ListadoVencimientos.h"
#include "data/Consultas.h"
#include "support/EmpresaPequena.h"

namespace {

using namespace contabilizacion_prueba;

// A condition as text with its bound values written in place of the "?"
// (texts quoted), to compare with the conditions as a reader writes them.
QString TextoCondicion(const TCondicion& c) {
  // Sql() gives the text with placeholders and fills valores in the same order, so the nth "?"
  // takes the nth value. A "?" that belonged to the text itself would also use up a value and
  // shift the rest.
  QVariantList valores;
  const QString sql = c.Sql(EscritorLiteral(), valores);
  QString r;
  int v = 0;
  for (const QChar ch : sql) {
    if (ch != QLatin1Char('?')) {
      r += ch;
      continue;
    }
    // value() gives an invalid QVariant past the end of the list, so a placeholder without its
    // value prints as nothing and the comparison fails instead of the test crashing.
    const QVariant x = valores.value(v++);
    // A quote inside the value is not doubled, so the expected texts carry it raw: the value R' OR
    // 1=1 reads TIPVEN='R' OR 1=1'. Numbers are written without quotes, as in VEN>=20240101.
    r += x.typeId() == QMetaType::QString ? QLatin1Char('\'') + x.toString() + QLatin1Char('\'') : x.toString();
  }
  return r;
}

// Renders one string per condition of the chain, so a test sees their number and order as well as
// their content. An OR group such as the kinds of a side counts as one condition.
QStringList Textos(const TCadenaFiltro& f) {
  QStringList r;
  for (const TCondicion& c : f.Condiciones()) r << TextoCondicion(c);
  return r;
}

// The kinds that make up the payments side. The comparison is by text, so the order of the four
// kinds and the parentheses must match what the filter writes.
const QString kPagos = QStringLiteral("(TIP=2 OR TIP=20 OR TIP=200 OR TIP=2000)");
const QString kCobros = QStringLiteral("(TIP=1 OR TIP=10 OR TIP=100 OR TIP=1000)");
// Expected at the end of the payments cases and absent from the collections ones. It leaves out
// the due dates already gathered into a group, and accepts NULL as well as 0 as "no group".
const QString kSinAgrupar = QStringLiteral("(AGR=0 OR AGR IS NULL)");

// The expected list is written with the bound values in place, in the order in which the filter
// adds its conditions.
struct CasoFiltro {
  const char* nombre;
  bool pagos;
  TSeleccionListadoVencimientos seleccion;
  QStringList esperado;
};

// Takes the situation and then three pairs of first and last dates: due date, invoice date and
// validation date. Dates are yyyymmdd integers and 0 means no date. The texts default to empty,
// which adds no condition. The groupings are left as the type sets them, and a test that needs one
// assigns it afterwards.
TSeleccionListadoVencimientos Sel(int situacion, int iniVen, int finVen, int iniFac, int finFac, int iniVal,
                                  int finVal, const char* clipro = "", const char* cobpag = "",
                                  const char* tipo = "") {
  TSeleccionListadoVencimientos s;
  s.Situacion = situacion;
  s.FecIniVencimiento = iniVen;
  s.FecFinVencimiento = finVen;
  s.FecIniFactura = iniFac;
  s.FecFinFactura = finFac;
  s.FecIniValidacion = iniVal;
  s.FecFinValidacion = finVal;
  s.ClienteProveedor = QString::fromUtf8(clipro);
  s.CobroPago = QString::fromUtf8(cobpag);
  s.TipoVencimiento = QString::fromUtf8(tipo);
  return s;
}

class FiltroListado : public ::testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltroListado, CondicionesEnOrden) {
  const CasoFiltro& c = GetParam();
  // Compares the whole list, so an extra, missing or moved condition fails, not just a wrong one.
  EXPECT_EQ(Textos(FiltroListadoVencimientos(c.pagos, c.seleccion)), c.esperado);
}

// The ranges come first (VEN, FEC, FECVAL), then the kinds of the side, then the situation or the
// typed filters, and the grouping mark last. The situation reads differently on each side: 3 asks
// payments for VAL='*' with LIS empty, but asks collections for VAL='*' alone, with no look at
// LIS.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroListado,
    ::testing::Values(
        CasoFiltro{"SoloValidacionPagos", true, Sel(1, 0, 0, 0, 0, 20240101, 20240331),
                   {"FECVAL>=20240101", "FECVAL<=20240331", kPagos, kSinAgrupar}},
        CasoFiltro{"SoloValidacionCobros", false, Sel(1, 0, 0, 0, 0, 20240101, 20240331),
                   {"FECVAL>=20240101", "FECVAL<=20240331", kCobros}},
        // The final bound 0 is applied: the range selects nothing.
        CasoFiltro{"VencimientoSinFinal", true, Sel(1, 20240101, 0, 0, 0, 0, 0),
                   {"VEN>=20240101", "VEN<=0", kPagos, kSinAgrupar}},
        // A range whose first date is 0 is not applied at all.
        CasoFiltro{"VencimientoSinInicio", false, Sel(1, 0, 20240331, 20240201, 20240229, 0, 0),
                   {"FEC>=20240201", "FEC<=20240229", kCobros}},
        CasoFiltro{"TresRangos", false, Sel(1, 20240101, 20240630, 20240201, 20240229, 20240301, 20240331),
                   {"VEN>=20240101", "VEN<=20240630", "FEC>=20240201", "FEC<=20240229", "FECVAL>=20240301",
                    "FECVAL<=20240331", kCobros}},
        CasoFiltro{"PagosNoValidados", true, Sel(2, 20240101, 20241231, 0, 0, 0, 0),
                   {"VEN>=20240101", "VEN<=20241231", kPagos, "(VAL='' OR VAL IS NULL)", kSinAgrupar}},
        CasoFiltro{"PagosValidadosNoListados", true, Sel(3, 20240101, 20241231, 0, 0, 0, 0),
                   {"VEN>=20240101", "VEN<=20241231", kPagos, "(VAL='*' AND (LIS='' OR LIS IS NULL))", kSinAgrupar}},
        CasoFiltro{"PagosValidadosYListados", true, Sel(4, 20240101, 20241231, 0, 0, 0, 0),
                   {"VEN>=20240101", "VEN<=20241231", kPagos, "(VAL='*' AND LIS='*')", kSinAgrupar}},
        CasoFiltro{"CobrosNoValidados", false, Sel(2, 20240101, 20241231, 0, 0, 0, 0),
                   {"VEN>=20240101", "VEN<=20241231", kCobros, "(VAL='' OR VAL IS NULL)"}},
        CasoFiltro{"CobrosValidados", false, Sel(3, 20240101, 20241231, 0, 0, 0, 0),
                   {"VEN>=20240101", "VEN<=20241231", kCobros, "VAL='*'"}},
        // The typed filters are values bound to their columns, whatever
        // they hold.
        CasoFiltro{"FiltrosComoValores", true,
                   Sel(1, 20240101, 20241231, 0, 0, 0, 0, "40000123", "57200001", "R' OR 1=1"),
                   {"VEN>=20240101", "VEN<=20241231", kPagos, "CLIPRO='40000123'", "COBPAG='57200001'",
                    "TIPVEN='R' OR 1=1'", kSinAgrupar}}),
    [](const ::testing::TestParamInfo<CasoFiltro>& i) { return std::string(i.param.nombre); });

// The filter fields never become SQL text: the statement holds only "?".
TEST(FiltroListadoSentencia, LosFiltrosSonValoresEnlazados) {
  // The client text holds a quote and a comment mark, which would change the statement if it were
  // pasted into it. Both halves are checked: the text is absent from the SQL and present unaltered
  // among the values, so a filter that was simply dropped would fail too.
  const TCadenaFiltro f = FiltroListadoVencimientos(true, Sel(1, 20240101, 20241231, 0, 0, 0, 0, "4' --", "5", "X"));
  QVariantList valores;
  const QString sql = f.Sql(EscritorLiteral(), valores);
  EXPECT_FALSE(sql.contains(QStringLiteral("4' --")));
  EXPECT_TRUE(valores.contains(QVariant(QStringLiteral("4' --"))));
}

// The refusal needs all six dates at 0. A last date on its own, of validation or of due date, is
// enough to get past it.
TEST(FechasListado, SoloLasSeisFechasACeroRehusan) {
  EXPECT_TRUE(FechasListadoVacias(Sel(1, 0, 0, 0, 0, 0, 0)));
  EXPECT_FALSE(FechasListadoVacias(Sel(1, 0, 0, 0, 0, 0, 20240101)));
  EXPECT_FALSE(FechasListadoVacias(Sel(1, 0, 20240101, 0, 0, 0, 0)));
  EXPECT_EQ(MensajeFechasListadoVacias(), QStringLiteral("Debe indicar la fecha inicial y final del listado"));
}

TEST(OrdenListado, AgrupacionesYDespuesVencimiento) {
  // Grouping 4 sorts by COBPAG and 3 by CLIPRO. Grouping 1 adds no column of its own, because the
  // fixed tail VEN,SER,DOC,TIP already starts with the due date; so 4, 1, 3 gives COBPAG,CLIPRO
  // and then the tail.
  TSeleccionListadoVencimientos s;
  s.Agrupacion1 = 4;
  s.Agrupacion2 = 1;
  s.Agrupacion3 = 3;
  EXPECT_EQ(OrdenListadoVencimientos(s), QStringLiteral("COBPAG,CLIPRO,VEN,SER,DOC,TIP"));
  // With the three groupings at 1 just the tail is left, and VEN appears once, not four times.
  s.Agrupacion1 = 1;
  s.Agrupacion3 = 1;
  EXPECT_EQ(OrdenListadoVencimientos(s), QStringLiteral("VEN,SER,DOC,TIP"));
}

// The heading has three fixed positions: due-date range, invoice range and situation. One that
// does not apply stays as an empty string, so the later ones do not move up. Situation 3 has a
// different text on each side, and the payments text ends in a blank that is part of the expected
// value.
TEST(CabecerasListado, LineasPorRangoYSituacion) {
  TSeleccionListadoVencimientos s = Sel(3, 20240101, 20240331, 0, 0, 20240101, 20240131);
  EXPECT_EQ(LineasCabeceraVencimientos(true, s),
            (QStringList{"Venctos: 01/01/2024-31/03/2024", "", "Validados y no listados "}));
  EXPECT_EQ(LineasCabeceraVencimientos(false, s), (QStringList{"Venctos: 01/01/2024-31/03/2024", "", "Validados"}));
  // Bounded by validation date alone: no date heading lines.
  s = Sel(1, 0, 0, 0, 0, 20240101, 20240131);
  EXPECT_EQ(LineasCabeceraVencimientos(true, s), (QStringList{"", "", ""}));
  // The invoice range keeps the second position although there is no due-date range above it.
  s = Sel(2, 0, 0, 20240201, 20240229, 0, 0);
  EXPECT_EQ(LineasCabeceraVencimientos(false, s), (QStringList{"", "Facturas: 01/02/2024-29/02/2024", "No validados"}));
}

// The fields from pagos to des are the input of a line; documento and factura are the two texts
// expected from it.
struct CasoTexto {
  const char* nombre;
  bool pagos;
  int tip;
  const char* ser;
  int doc;
  int num;
  const char* fac;
  const char* des;
  const char* documento;
  const char* factura;
};

class TextosLinea : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextosLinea, DocumentoYFactura) {
  const CasoTexto& c = GetParam();
  // The kind and the side together choose the texts. Kind 20 in payments and 10 in collections
  // give "Nc." with the document number, and the concept as invoice text. Kinds 2000 and 1000 give
  // "Ag." with NUM, and 200 gives "Ag." with DOC, all with no invoice text. The other cases read
  // series.document and FAC: series 1, document 15 gives 1.15.
  const TTextosLineaVencimiento t = TextosLineaVencimiento(c.pagos, c.tip, QString::fromUtf8(c.ser), c.doc, c.num,
                                                           QString::fromUtf8(c.fac), QString::fromUtf8(c.des));
  EXPECT_EQ(t.Documento, QString::fromUtf8(c.documento));
  EXPECT_EQ(t.Factura, QString::fromUtf8(c.factura));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextosLinea,
    ::testing::Values(CasoTexto{"PagoSinAsiento", true, 20, "22222", 4, 1, "", "Alquiler marzo", "Nc.4", "Alquiler marzo"},
                      CasoTexto{"CobroSinAsiento", false, 10, "11111", 6, 2, "", "Cuota", "Nc.6", "Cuota"},
                      CasoTexto{"GrupoPorNumero", true, 2000, "44444", 1, 3, "", "", "Ag.3", ""},
                      CasoTexto{"GrupoPorDocumento", true, 200, "33333", 9, 1, "", "", "Ag.9", ""},
                      CasoTexto{"GrupoCobroPorNumero", false, 1000, "44444", 1, 5, "", "", "Ag.5", ""},
                      CasoTexto{"FacturaRecibida", true, 2, "1", 15, 1, "F-2024/015", "", "1.15", "F-2024/015"},
                      // A collection of kind 20 is not the side's kind
                      // without entry: it reads as an invoice.
                      CasoTexto{"OtroLado", false, 20, "22222", 4, 1, "X", "Alquiler", "22222.4", "X"}),
    [](const ::testing::TestParamInfo<CasoTexto>& i) { return std::string(i.param.nombre); });

// ---- On the engines ----

class ListadoVencimientos : public Contabilizacion {
 protected:
  // A fatal failure in the base SetUp returns only from that function, so it is checked here
  // before bd is used. Files 4 and 28 are created before the rows go in, since the inserts below
  // need the tables.
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    FijarReloj(RelojEmpresaPequena());
    for (int f : {4, 28})
      for (const QString& s :
           SentenciasCrearTablaFichero(GetParam(), Tabla(f), tablas_catalogo::ColumnasInstaladas(f), false))
        bd->Conexion()->Ejecutar(s);
    LlenarEmpresaPequena([this](int f, const QVariantMap& fila) { Fila(f, fila); });
    // The due-date types used by the rows of Vencimiento. Their names are what the total by type
    // is expected to show for R and T.
    Fila(28, {{"COD", "R"}, {"NOM", "Recibo"}, {"TIP", 4}});
    Fila(28, {{"COD", "T"}, {"NOM", "Transferencia"}, {"TIP", 3}});
  }
  // QMap gives keys() and values() in the same key order, so each column stays paired with its
  // value.
  void Fila(int f, const QVariantMap& fila) { Insertar(f, fila.keys(), fila.values()); }
  // Writes one row in file 27 with a fixed due date of 20240331, whatever the invoice date, so a
  // selection by due date must include that day to see it. VAL, LIS and AGR are not in the default
  // row and are left out of the insert unless the caller passes them.
  void Vencimiento(const char* eje, const char* ser, int doc, int num, int tip, const char* cta, int fec, double imp,
                   const QVariantMap& otros = {}) {
    QVariantMap f{{"EJE", eje},    {"SER", ser}, {"DOC", doc},      {"NUM", num},           {"TIP", tip},
                  {"CLIPRO", cta}, {"FEC", fec}, {"VEN", 20240331}, {"IMP", imp},           {"FAC", "F"},
                  {"TIPVEN", "R"}, {"COBPAG", "57200001"}};
    // Runs after the defaults so that a caller's value replaces the default of the same column. An
    // empty QVariant passed here is written as an explicit null.
    for (auto it = otros.cbegin(); it != otros.cend(); ++it) f[it.key()] = it.value();
    Fila(27, f);
  }
  // The rows the listing's conditions pick, as "SER/DOC/NUM".
  QStringList Listados(bool pagos, const TSeleccionListadoVencimientos& s) {
    // Uses the listing's own filter but a fixed order by key, so the expected lists do not depend
    // on the groupings. The series is trimmed so that blanks padded by an engine do not show in
    // the text.
    QStringList r;
    const TConsultaAbierta c(
        AbrirConsulta(27, QStringLiteral("SER,DOC,NUM"), QStringLiteral("SER,DOC,NUM"), 0, FiltroListadoVencimientos(pagos, s)));
    for (c->First(); !c->Eof(); c->Next())
      r << QStringLiteral("%1/%2/%3")
               .arg(c->FieldByName("SER")->AsString().trimmed())
               .arg(c->FieldByName("DOC")->AsInteger())
               .arg(c->FieldByName("NUM")->AsInteger());
    return r;
  }
};

// An unset mark held as NULL, "" or a single blank is "not validated" and
// "not listed" alike.
TEST_P(ListadoVencimientos, MarcaConUnBlancoEsMarcaVacia) {
  const QVariant marcas[] = {QVariant(), QStringLiteral(""), QStringLiteral(" "), QStringLiteral("*")};
  int num = 0;
  for (const QVariant& m : marcas) Vencimiento("2024", "1", 7, ++num, 2, "40000123", 20240301, 1.0, {{"VAL", m}});
  // Moves the second batch to 11 and up, because both batches share series and document and the
  // numbers must not repeat.
  num = 10;
  for (const QVariant& m : marcas)
    Vencimiento("2024", "1", 7, ++num, 2, "40000123", 20240301, 1.0, {{"VAL", "*"}, {"LIS", m}});
  EXPECT_EQ(Listados(true, Sel(2, 20240101, 20241231, 0, 0, 0, 0)), (QStringList{"1/7/1", "1/7/2", "1/7/3"}));
  // Line 4 is validated with LIS NULL: validated and not listed.
  EXPECT_EQ(Listados(true, Sel(3, 20240101, 20241231, 0, 0, 0, 0)),
            (QStringList{"1/7/4", "1/7/11", "1/7/12", "1/7/13"}));
  // Of the lines with VAL='*', just 14 has LIS='*' too.
  EXPECT_EQ(Listados(true, Sel(4, 20240101, 20241231, 0, 0, 0, 0)), (QStringList{"1/7/14"}));
}

// The payments listing shows a group once, by its group record; the
// collections listing does not look at AGR.
TEST_P(ListadoVencimientos, PagosAgrupadosPorSuRegistroDeGrupo) {
  // Documents 7 and 8 belong to group 3 and are left out; document 9 has AGR null and stays. The
  // record of kind 2000 with NUM 3 stands for the group with 10.0 + 20.0 = 30.0. Without the
  // condition on AGR those 30.0 would be listed twice.
  Vencimiento("2024", "1", 7, 1, 2, "40000123", 20240301, 10.0, {{"AGR", 3}});
  Vencimiento("2024", "1", 8, 1, 2, "40000123", 20240302, 20.0, {{"AGR", 3}});
  Vencimiento("2024", "1", 9, 1, 2, "40000123", 20240303, 5.0, {{"AGR", QVariant()}});
  Vencimiento("0", "44444", 1, 3, 2000, "40000123", 0, 30.0);
  // AGR is 3 here and 0 in the next row, and both must appear among the collections.
  Vencimiento("2024", "2", 4, 1, 1, "43000001", 20240301, 7.0, {{"AGR", 3}});
  Vencimiento("2024", "2", 5, 1, 1, "43000001", 20240301, 8.0, {{"AGR", 0}});
  const TSeleccionListadoVencimientos s = Sel(1, 20240101, 20241231, 0, 0, 0, 0);
  EXPECT_EQ(Listados(true, s), (QStringList{"1/9/1", "44444/1/3"}));
  EXPECT_EQ(Listados(false, s), (QStringList{"2/4/1", "2/5/1"}));
}

// Each addition is rounded to the cent, and a key takes its name from its
// first row by that row's year.
TEST_P(ListadoVencimientos, TotalPorProveedorEnCentimos) {
  // File 5 gives this account its own name, so the test can tell which file the name was read
  // from. Both rows of 40000001 have the same due date and series, so document 3, of 2007, sorts
  // before document 9, of 2024, and its year decides the name.
  Fila(5, {{"COD", "40000001"}, {"NOM", "Proveedores (plan 1990)"}});
  Vencimiento("2024", "1", 7, 1, 2, "40000123", 20240301, 0.10);
  Vencimiento("2024", "1", 7, 2, 2, "40000123", 20240301, 0.20);
  Vencimiento("2024", "1", 8, 1, 2, "40000123", 20240305, 0.30);
  Vencimiento("2007", "1", 3, 1, 2, "40000001", 20071210, 1.25);
  Vencimiento("2024", "1", 9, 1, 2, "40000001", 20240310, 2.50);
  TSeleccionListadoVencimientos s = Sel(1, 20000101, 20241231, 0, 0, 0, 0);
  s.Agrupacion1 = 3;
  const QList<TLineaTotalVencimientos> l = TotalizarVencimientos(true, s);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].Clave, QStringLiteral("40000001"));
  EXPECT_EQ(l[0].Nombre, QStringLiteral("Proveedores (plan 1990)"));
  EXPECT_EQ(l[0].Importe, 3.75);
  EXPECT_EQ(l[1].Clave, QStringLiteral("40000123"));
  EXPECT_EQ(l[1].Nombre, QStringLiteral("Suministros Ñandú, S.A."));
  // Compared exactly, without tolerance. In binary 0.1 + 0.2 is 0.30000000000000004; rounded to
  // the cent it is 0.3, and 0.3 + 0.3 gives 0.6.
  EXPECT_EQ(l[1].Importe, 0.6);
  // Shows that the plain sum differs from 0.6. If it did not, the comparison above would pass even
  // without the rounding.
  EXPECT_NE(l[1].Importe, 0.1 + 0.2 + 0.3);
}

TEST_P(ListadoVencimientos, TotalPorTipoSubcuentaYGeneral) {
  // By type, R has 10.0 and T has 5.5 + 1.5 = 7.0. By subaccount, 57200001 has 10.0 + 1.5 = 11.5
  // and 57200002 has 5.5 with an empty name. With grouping 1 the three rows add up to 17.0 under
  // an empty key.
  Vencimiento("2024", "1", 7, 1, 2, "40000123", 20240301, 10.0);
  Vencimiento("2024", "1", 7, 2, 2, "40000001", 20240301, 5.5, {{"TIPVEN", "T"}, {"COBPAG", "57200002"}});
  Vencimiento("2024", "1", 8, 1, 2, "40000123", 20240302, 1.5, {{"TIPVEN", "T"}});
  TSeleccionListadoVencimientos s = Sel(1, 20240101, 20241231, 0, 0, 0, 0);
  s.Agrupacion1 = 2;
  EXPECT_EQ(TotalizarVencimientos(true, s),
            (QList<TLineaTotalVencimientos>{{"R", "Recibo", 10.0}, {"T", "Transferencia", 7.0}}));
  s.Agrupacion1 = 4;
  EXPECT_EQ(TotalizarVencimientos(true, s),
            (QList<TLineaTotalVencimientos>{{"57200001", "Banco cuenta corriente", 11.5}, {"57200002", "", 5.5}}));
  s.Agrupacion1 = 1;
  EXPECT_EQ(TotalizarVencimientos(true, s), (QList<TLineaTotalVencimientos>{{"", "", 17.0}}));
  // A cancel at the second row keeps the first.
  int filas = 0;
  // The callback is asked before the row is added, and returning true stops the reading. The
  // second row is therefore not in the total, and what was added until then is returned instead of
  // an empty list.
  EXPECT_EQ(TotalizarVencimientos(true, s, [&filas](int) { return ++filas == 2; }),
            (QList<TLineaTotalVencimientos>{{"", "", 10.0}}));
}

TEST_P(ListadoVencimientos, ConceptosDeLosDocumentosSinAsiento) {
  // Both documents have the year 2024 and the number 4, and the lookup key holds nothing else.
  // Only the series tells the sides apart, 22222 for payments and 11111 for collections, so mixing
  // them would let one concept overwrite the other.
  Fila(6, {{"EJE", "2024"}, {"SER", "22222"}, {"COD", 4}, {"FEC", 20240301}, {"DES", "Alquiler marzo"}, {"ASITIP", 7}});
  Fila(6, {{"EJE", "2024"}, {"SER", "11111"}, {"COD", 4}, {"FEC", 20240301}, {"DES", "Cuota"}, {"ASITIP", 7}});
  const QHash<QString, QString> pagos = ConceptosSinAsiento(true);
  EXPECT_EQ(pagos.size(), 1);
  EXPECT_EQ(pagos.value(ClaveConceptoSinAsiento("2024", 4)), QStringLiteral("Alquiler marzo"));
  EXPECT_EQ(ConceptosSinAsiento(false).value(ClaveConceptoSinAsiento("2024", 4)), QStringLiteral("Cuota"));
}

// The totalled listing and the concepts are one query each, however many
// due dates and counterparties there are.
TEST_P(ListadoVencimientos, SentenciasNoCrecenConLosVencimientos) {
  Vencimiento("2024", "1", 1, 1, 2, "40000123", 20240301, 1.0);
  TSeleccionListadoVencimientos s = Sel(1, 20240101, 20241231, 0, 0, 0, 0);
  s.Agrupacion1 = 3;
  // This first call and the one below pay for opening the files. Counting from here would make the
  // small case dearer than the large one and hide a growth.
  ASSERT_EQ(TotalizarVencimientos(true, s).size(), 1);  // the files opened once
  ConceptosSinAsiento(true);
  int antes = bd->Conexion()->SentenciasEjecutadas;
  TotalizarVencimientos(true, s);
  ConceptosSinAsiento(true);
  const int una = bd->Conexion()->SentenciasEjecutadas - antes;
  for (int doc = 2; doc <= 40; ++doc) {
    // Pads the number to five digits, so documents 2 to 40 give 40000002 to 40000040. None of them
    // is 40000123, hence 39 new accounts and 40 keys in the total.
    const QString cta = QStringLiteral("400%1").arg(doc, 5, 10, QLatin1Char('0'));
    // Each account gets its own name row, so a lookup made per counterparty would show up in the
    // count.
    Fila(415, {{"COD", cta}, {"NOM", cta}, {"TIP", 2}});
    Fila(6, {{"EJE", "2024"}, {"SER", "22222"}, {"COD", doc}, {"FEC", 20240301}, {"DES", "D"}});
    // Three due dates per document, so the rows grow by 117 while the concepts grow by 39. The
    // temporary from toLatin1() lives until the call ends, and the row keeps its own copy of the
    // text.
    for (int num = 1; num <= 3; ++num)
      Vencimiento("2024", "22222", doc, num, 20, cta.toLatin1().constData(), 20240301, 1.0);
  }
  antes = bd->Conexion()->SentenciasEjecutadas;
  EXPECT_EQ(TotalizarVencimientos(true, s).size(), 40);
  EXPECT_EQ(ConceptosSinAsiento(true).size(), 39);
  EXPECT_EQ(bd->Conexion()->SentenciasEjecutadas - antes, una);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoVencimientos, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // Names the runs of each test by engine. An engine other than mbLocal
                           // is labelled Firebird, so a third value in the list would need a label
                           // of its own, as test names must be unique.
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace

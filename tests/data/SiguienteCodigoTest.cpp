// Next and previous codes on the local engine and Firebird; the SQL Server
// form checked on the statement it builds.

#include <gtest/gtest.h>

#include "common/Errores.h"
#include "platform/db/ClientDataSet.h"
#include "support/ComunPrueba.h"
#include "data/SiguienteCodigo.h"

namespace {
// Runs the next-code and previous-code routines on a small company built afresh for each test on
// the engine the parameter names, then checks the SQL text and bound values of each engine form
// without running them. Key values travel as one text joined with character 0xFF, and the routines
// split it back into one value per key field. How many values arrive decides the search: with the
// last key field left out a free code is proposed, with the full key given a neighbouring existing
// code is returned. The helpers hand in a result already holding a marker text, so a test can tell
// a result set to 0 or null from one left alone.
const QChar Y(0x00FF);
QString J(const QStringList& v) { return v.join(Y); }

const QList<TFieldDef> kCod = {Definicion("COD", ftInteger), Definicion("NOM", ftString, 20)};
const QList<TFieldDef> kAsientos = {Definicion("EJE", ftInteger), Definicion("SER", ftString, 2),
                                    Definicion("COD", ftInteger), Definicion("NOM", ftString, 20)};
const QList<TFieldDef> kTexto = {Definicion("COD", ftString, 12), Definicion("NOM", ftString, 20)};
const QList<TFieldDef> kReal = {Definicion("COD", ftFloat), Definicion("NOM", ftString, 20)};

class Codigos : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPrueba>(GetParam());
    e->CrearTabla("EMP1010", kCod, {"COD"});
    e->CrearTabla("EMP1011", kAsientos, {"EJE", "SER", "COD"});
    e->CrearTabla("EMP1012", kTexto, {"COD"});
    e->CrearTabla("EMP1013", kReal, {"COD"});
    // The rows are chosen so that a dropped condition shows: 2014/A ends at 60, so the next code
    // is 61, but ignoring SER would give 91 and ignoring EJE would give 100. The gap between 5 and
    // 57 tells an existing code from a free one.
    e->Insertar("EMP1011", {{2014, "A", 5, "x"},
                            {2014, "A", 57, "x"},
                            {2014, "A", 60, "x"},
                            {2014, "B", 90, "x"},
                            {2013, "A", 99, "x"}});
  }
  void TearDown() override { e.reset(); }
  QVariant Siguiente(int n, const QString& v) {
    // The marker text stays in r when the routine returns without assigning it.
    QVariant r(QStringLiteral("sin tocar"));
    SiguienteCodigo(n, v, r);
    return r;
  }
  QVariant Anterior(int n, const QString& v) {
    QVariant r(QStringLiteral("sin tocar"));
    AnteriorCodigo(n, v, r);
    return r;
  }
  std::unique_ptr<TEmpresaPrueba> e;
};

TEST_P(Codigos, ClaveUnicaEnteraAltoMasUnoBajoElTope) {
  // An empty table starts the numbering at 1.
  EXPECT_EQ(Siguiente(10, ""), QVariant(1));
  e->Insertar("EMP1010", {{1, "a"}, {2, "b"}, {7, "c"}});
  EXPECT_EQ(Siguiente(10, "").toLongLong(), 8);
  // The search takes codes strictly below 999999999999, so a row holding exactly that value is not
  // seen and the highest remains 7.
  e->Insertar("EMP1010", {{999999999999LL, "marca"}});
  EXPECT_EQ(Siguiente(10, "").toLongLong(), 8) << "the marker at the bound is left out";
  // The proposal is not reserved: asked again, the same code.
  EXPECT_EQ(Siguiente(10, "").toLongLong(), 8);
}

TEST_P(Codigos, ClaveCompuestaBajoLosValoresDados) {
  // Two values for a three-field key fix EJE and SER and leave COD free: the highest COD is 60, so
  // 61 is proposed.
  const QVariant r = Siguiente(11, J({"2014", "A"}));
  EXPECT_EQ(r.typeId(), QMetaType::LongLong);
  EXPECT_EQ(r.toLongLong(), 61);
  EXPECT_EQ(Siguiente(11, J({"2014", "B"})).toLongLong(), 91);
  // No row has 2015/A, so the numbering starts at 1 for that prefix even though the table has
  // rows.
  EXPECT_EQ(Siguiente(11, J({"2015", "A"})), QVariant(1));
  // A trailing separator adds no value.
  EXPECT_EQ(Siguiente(11, J({"2014", "A", ""})).toLongLong(), 61);
  // No values: the whole file.
  EXPECT_EQ(Siguiente(11, "").toLongLong(), 100);
}

TEST_P(Codigos, ClaveEnteraConTextoNoNumericoEsErrorDeConversion) {
  QVariant r(QStringLiteral("sin tocar"));
  // The routine is called directly because the helper's r would be lost when the exception leaves
  // it. The conversion of "20x4" to the integer EJE has to fail before the result is assigned.
  EXPECT_THROW(SiguienteCodigo(11, J({"20x4", "A"}), r), ErrorConversion);
  EXPECT_EQ(r, QVariant(QStringLiteral("sin tocar")));
}

TEST_P(Codigos, ClaveDeTextoDaEnteroSiguiente) {
  e->Insertar("EMP1012", {{"0009", "a"}, {"0010", "b"}});
  // The highest text, "0010", is read as the number 10 and gives 11. The result is an integer, so
  // the leading zeros are lost and a caller that wants them must pad again.
  const QVariant r = Siguiente(12, "");
  EXPECT_EQ(r.typeId(), QMetaType::LongLong);
  EXPECT_EQ(r.toLongLong(), 11);
  // Letters sort after digits, so "ABC" becomes the highest key and hides "0010"; 0 plus 1 gives
  // 1.
  e->Insertar("EMP1012", {{"ABC", "c"}});
  EXPECT_EQ(Siguiente(12, "").toLongLong(), 1) << "a highest text that is not a number reads as 0";
  e->Insertar("EMP1012", {{"zzzzzzzzzzzz", "marca"}});
  EXPECT_EQ(Siguiente(12, "").toLongLong(), 1);
}

TEST_P(Codigos, ClaveRealDaReal) {
  e->Insertar("EMP1013", {{5.0, "a"}, {2.5, "b"}});
  // A real key keeps its type: the highest value, 5.0, gives 6.0 as a double, not as an integer.
  const QVariant r = Siguiente(13, "");
  EXPECT_EQ(r.typeId(), QMetaType::Double);
  EXPECT_DOUBLE_EQ(r.toDouble(), 6.0);
}

TEST_P(Codigos, ClaveCompletaDaElSiguienteExistenteONulo) {
  // With every key field given, the answer is the nearest existing code above the last value: 57
  // after 5, not the free code 6.
  EXPECT_EQ(Siguiente(11, J({"2014", "A", "5"})).toLongLong(), 57);
  EXPECT_EQ(Siguiente(11, J({"2014", "A", "57"})).toLongLong(), 60);
  // Nothing follows 60 within 2014/A, and 90 in series B must not be returned. A null and an
  // invalid variant both count as "none".
  const QVariant ultimo = Siguiente(11, J({"2014", "A", "60"}));
  EXPECT_FALSE(ultimo.isValid() && !ultimo.isNull()) << ultimo.toString().toStdString();
}

TEST_P(Codigos, AnteriorCodigo) {
  // The starting value need not exist: the search takes the highest code below 99999999 within
  // 2014/A.
  EXPECT_EQ(Anterior(11, J({"2014", "A", "99999999"})).toLongLong(), 60);
  EXPECT_EQ(Anterior(11, J({"2014", "A", "57"})).toLongLong(), 5);
  // With nothing below, this direction answers the integer 0, whereas the next-code search with a
  // full key answers null.
  EXPECT_EQ(Anterior(11, J({"2014", "A", "5"})), QVariant(0));
  EXPECT_EQ(Anterior(11, J({"2012", "A", "99999999"})), QVariant(0));
  // The key field at the last value's position: the previous year.
  EXPECT_EQ(Anterior(11, "2014").toLongLong(), 2013);
  // An empty text is one empty value: nothing sorts below it.
  e->Insertar("EMP1012", {{"0009", "a"}});
  EXPECT_EQ(Anterior(12, ""), QVariant(0));
  // The code found is returned as stored, text with its zeros, since no arithmetic is done on it.
  EXPECT_EQ(Anterior(12, "0010"), QVariant(QStringLiteral("0009")));
}

TEST_P(Codigos, FicheroQueNoSePuedeAbrirDaCero) {
  // Program 8 located for a company whose file is missing.
  e->a->ExisteAplicacion[8] = true;
  e->a->BDAPlicacion[8] = "BD";
  e->a->DiscoAplicacion[8] = e->bd->Raiz();
  // A file that cannot be opened gives 0, which a caller can tell from the 1 of an empty table.
  EXPECT_EQ(Siguiente(8006, ""), QVariant(0));
}

TEST_P(Codigos, TablaDelSistemaDejaElResultado) {
  TAplicacion* a = e->a.get();
  // The callback puts a dataset keyed on COD in the slot asked for, so a key exists and the
  // untouched result does not come from a lack of definition.
  a->CrearFichero900 = [a](int n) {
    auto* t = new TClientDataSet;
    t->AddFieldDef("COD", ftInteger);
    t->AddPrimaryIndex("COD");
    a->Fichero900[n] = t;
  };
  EXPECT_EQ(Siguiente(905, ""), QVariant(QStringLiteral("sin tocar")));
  EXPECT_EQ(Anterior(905, "1"), QVariant(QStringLiteral("sin tocar")));
}

INSTANTIATE_TEST_SUITE_P(Motores, Codigos, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotor(i.param)); });

// The statements each engine is sent.
struct CasoSentencia {
  const char* nombre;
  TFormaConsulta forma;
  QStringList valores;
  bool anterior;
  QString sql;
  QVariantList enlazados;
};
// GoogleTest finds this function through the namespace of the type and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const CasoSentencia& c, std::ostream* os) { *os << c.nombre; }

class SentenciasCodigo : public ::testing::TestWithParam<CasoSentencia> {};

TEST_P(SentenciasCodigo, TextoYValores) {
  const CasoSentencia& c = GetParam();
  // This call only builds text and values, so the SQL Server form needs no server. The key field
  // types turn "2014" into the bound integer 2014, and the local form gets a double quote to put
  // round the table name.
  const TSentenciaConsulta s =
      SentenciaSiguienteCodigo(c.forma, "EMP1011", c.forma == fcParadox ? "\"" : "", {"EJE", "SER", "COD"},
                               {ftInteger, ftString, ftInteger}, c.valores, c.anterior);
  EXPECT_EQ(s.SQL, c.sql);
  EXPECT_EQ(s.Valores, c.enlazados);
}

// Two values bind 999999999999 as upper bound and sort downwards; three values search upwards with
// ">", or downwards from the given code when anterior is true. The row limit differs by engine:
// OFFSET and FETCH, ROWS 1 or LIMIT 1.
INSTANTIATE_TEST_SUITE_P(
    Formas, SentenciasCodigo,
    ::testing::Values(
        CasoSentencia{"SqlServerLibre", fcSQL, {"2014", "A"}, false,
                      "SELECT COD FROM EMP1011\nWHERE EJE=? AND SER=? AND COD<?\nORDER BY COD DESC"
                      " OFFSET 0 ROWS FETCH NEXT 1 ROWS ONLY",
                      {2014LL, "A", 999999999999LL}},
        CasoSentencia{"SqlServerExistente", fcSQL, {"2014", "A", "57"}, false,
                      "SELECT COD FROM EMP1011\nWHERE EJE=? AND SER=? AND COD>?\nORDER BY COD"
                      " OFFSET 0 ROWS FETCH NEXT 1 ROWS ONLY",
                      {2014LL, "A", 57LL}},
        CasoSentencia{"SqlServerAnterior", fcSQL, {"2014", "A", "99999999"}, true,
                      "SELECT COD FROM EMP1011\nWHERE EJE=? AND SER=? AND COD<?\nORDER BY COD DESC"
                      " OFFSET 0 ROWS FETCH NEXT 1 ROWS ONLY",
                      {2014LL, "A", 99999999LL}},
        CasoSentencia{"FirebirdLibre", fcIB, {"2014", "A"}, false,
                      "SELECT COD,EJE,SER FROM EMP1011\nWHERE EJE=? AND SER=? AND COD<?\nORDER BY EJE DESC,SER DESC,COD DESC ROWS 1",
                      {2014LL, "A", 999999999999LL}},
        CasoSentencia{"LocalLibre", fcParadox, {"2014", "A"}, false,
                      "SELECT COD FROM \"EMP1011\"\nWHERE EJE=? AND SER=? AND COD<?\nORDER BY COD DESC LIMIT 1",
                      {2014LL, "A", 999999999999LL}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The two directions split differently: the next code drops a trailing empty value, the previous
// code keeps it. So an empty text is no value for the first and one empty value for the second.
TEST(ValoresCodigo, PartidoDeLosTextos) {
  EXPECT_EQ(ValoresSiguienteCodigo(""), QStringList());
  EXPECT_EQ(ValoresSiguienteCodigo(J({"2014", ""})), QStringList({"2014"}));
  EXPECT_EQ(ValoresAnteriorCodigo(""), QStringList({""}));
  EXPECT_EQ(ValoresAnteriorCodigo(J({"2014", ""})), QStringList({"2014", ""}));
}

}  // namespace

// The report generator's design and runs: the saved record read and written
// back, the column design and sort of the listing, the conditions turned
// into bound comparisons (a typed value with quotes or SQL fragments lists
// exactly the rows holding it), the free SQL condition read by its grammar
// or refused, the spreadsheet's cells and totals, and the merge fields of
// the documents.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "support/RegistrosPrueba.h"
#include "listings/FormularioQuery.h"
#include "listings/data/DefinicionesInformes.h"
#include "listings/data/DisenoQuery.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtf/Rtf.h"
#include "platform/xlsx/HojaCalc.h"
#include "platform/xlsx/LectorXlsx.h"
#include "support/BaseDatosPrueba.h"
#include "support/EscritorioGuionado.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"

namespace {

// The field catalogue of file 6: EJE, NUM, CTA (linked to 415 by EJE),
// CON, IMP, FEC, PAS, OPC (options table 12); CON and IMP go to documents.
std::unique_ptr<TClientDataSet> Catalogo() {
  auto d = std::make_unique<TClientDataSet>();
  d->AddFieldDef("FIC", ftInteger);
  d->AddFieldDef("ORD", ftInteger);
  d->AddFieldDef("CAM", ftString, 6);
  d->AddFieldDef("BUS", ftString, 30);
  d->AddFieldDef("TIP", ftInteger);
  d->AddFieldDef("LON", ftInteger);
  d->AddFieldDef("FICENL", ftInteger);
  d->AddFieldDef("CAMEN1", ftString, 6);
  d->AddFieldDef("CAMEN2", ftString, 6);
  d->AddFieldDef("CAR", ftString, 1);
  d->AddPrimaryIndex("FIC;ORD");
  d->CreateDataSet();
  // Each row gives its values in the order of the AddFieldDef calls above, because the loop below
  // stores them by position. A field definition added in the middle would shift every value after
  // it. TIP comes back in the tests as tag {9} of a column line: 2 for EJE, 14 for IMP.
  const QList<QVariantList> filas = {
      {6, 1, "EJE", "Ejercicio", 2, 4, 0, "", "", ""},     {6, 2, "NUM", "Número", 2, 6, 0, "", "", ""},
      {6, 3, "CTA", "Subcuenta", 1, 12, 415, "EJE", "", ""}, {6, 4, "CON", "Concepto", 1, 40, 0, "", "", "*"},
      {6, 5, "IMP", "Importe", 14, 0, 0, "", "", "*"},      {6, 6, "FEC", "Fecha", 4, 0, 0, "", "", ""},
      {6, 7, "PAS", "Clave", 7, 10, 0, "", "", ""},         {6, 8, "OPC", "Tipo", 6, 12, 0, "", "", ""}};
  for (const QVariantList& f : filas) {
    d->Insert();
    for (int c = 0; c < f.size(); ++c) d->FijarValorCampo(c, f.at(c));
    d->Post();
  }
  return d;
}

// The design most tests start from. Index 3 is left empty on purpose, so the tests can see that a
// gap keeps its place in the flag strings and yields no column line. NUM and IMP are sorted, EJE
// is the group and IMP carries both totals, so a change here alters the expected texts of several
// tests.
TDisenoQuery DisenoBase() {
  TDisenoQuery d;
  d.Aplicacion = "DUVURO";
  d.Codigo = "R1";
  d.Nombre = "Asientos";
  d.Fichero = 6;
  d.Titulo = "Listado de asientos";
  d.Orientacion = 2;
  d.Tamano = 3;
  d.Interlineado = 2;
  d.Columnas[0] = {.Campo = "EJE", .Descripcion = "Ejercicio", .Posicion = 1, .Encabezado = true};
  d.Columnas[1] = {.Campo = "NUM", .Descripcion = "Número", .Posicion = 80, .Ordenado = true};
  // A related column: the listing shows NOM of file 415, found through the account in CTA together
  // with the year in EJE.
  d.Columnas[2] = {.Campo = "CTA", .CampoRelacionado = "NOM", .Descripcion = "Subcuenta", .Posicion = 200,
                   .FicheroRelacion = 415, .EnlaceA = "EJE"};
  d.Columnas[4] = {.Campo = "IMP", .Descripcion = "Importe", .Posicion = 900, .Ordenado = true, .TotalG = true,
                   .Total = true};
  return d;
}

// The SQL of a condition with its bound values.
QString Sql(const std::optional<TCondicion>& c, QVariantList* Valores = nullptr) {
  // A missing condition gets a text of its own, so a case can expect "no filter" and not mistake
  // it for a condition that writes empty SQL.
  if (!c) return "<nada>";
  QVariantList v;
  // The values are collected in the order of the question marks, which is the order the cases list
  // them in.
  const QString s = c->Sql(EscritorLiteral(), v);
  if (Valores) *Valores = v;
  return s;
}

TEST(DisenoQuery, MarcasDeDiezCaracteres) {
  std::array<bool, kColumnasQuery> m{};
  m[1] = m[4] = true;
  // One character per column: indexes 1 and 4 give a blank, a star, two blanks, a star and five
  // blanks, ten in all. The trailing blanks are kept.
  EXPECT_EQ(MarcasQuery(m), " *  *     ");
  // Read back through the characters a flag string may hold.
  const auto l = LeerMarcasQuery("x*?-*");
  // "x" and "?" are dropped: "*-*" then blanks.
  EXPECT_TRUE(l[0]);
  EXPECT_FALSE(l[1]);
  EXPECT_TRUE(l[2]);
  // Positions past the end of the text read as unmarked, so a flag string shorter than ten
  // characters is accepted.
  EXPECT_FALSE(l[3]);
  EXPECT_FALSE(l[9]);
}

TEST(DisenoQuery, UnDisenoGrabadoSeLeeIgualYLosValoresSeCortanADiez) {
  auto cat = Catalogo();
  std::unique_ptr<TClientDataSet> informes(CrearDefinicionesInformes());
  TDisenoQuery d = DisenoBase();
  d.SentenciaSQL = "CON LIKE 'V%'";
  // Twelve characters on purpose: the record keeps the first ten, so this is the one value that
  // does not come back as it was given.
  d.Condiciones[0] = {.Campo = "CON", .Comparacion = 1, .Valor = "ABCDEFGHIJKL", .Relacion = 1};
  // Saved as the text "100,5" with a decimal comma, and expected back as the number 100.5 and not
  // as text.
  d.Condiciones[1] = {.Campo = "IMP", .Comparacion = 4, .Valor = 100.5, .Relacion = 2};
  d.Condiciones[2] = {.Campo = "FEC", .Comparacion = 6, .Valor = qlonglong(20150209)};
  ASSERT_TRUE(GrabarDisenoQuery(informes.get(), d, cat.get()));
  // Leaves the dataset on the saved record. The field checks below read the current record, and so
  // does LeerDisenoQuery, which is given no program or code to search for.
  ASSERT_TRUE(informes->Locate("APL;COD", QVariantList{"DUVURO", "R1"}));
  EXPECT_EQ(informes->FieldByName("ORD")->AsString(), " *  *     ");
  EXPECT_EQ(informes->FieldByName("GRUA")->AsString(), "*         ");
  EXPECT_EQ(informes->FieldByName("TOTA")->AsString(), "    *     ");
  EXPECT_EQ(informes->FieldByName("VAL1")->AsString(), "ABCDEFGHIJ");
  EXPECT_EQ(informes->FieldByName("VAL2")->AsString(), "100,5");
  EXPECT_EQ(informes->FieldByName("VAL3")->AsString(), "20150209");
  EXPECT_EQ(informes->FieldByName("NOM")->AsString(), "Asientos");

  const TDisenoQuery l = LeerDisenoQuery(informes.get(), cat.get());
  EXPECT_EQ(l.Fichero, 6);
  EXPECT_EQ(l.Titulo, d.Titulo);
  EXPECT_EQ(l.Orientacion, 2);
  EXPECT_EQ(l.Tamano, 3);
  EXPECT_EQ(l.Interlineado, 2);
  EXPECT_EQ(l.SentenciaSQL, d.SentenciaSQL);
  // Runs over the empty columns too, so a value that slips into a neighbouring column on saving or
  // reading is caught. The trace adds the column index to a failure message.
  for (int i = 0; i < kColumnasQuery; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(l.Columnas[i].Campo, d.Columnas[i].Campo);
    EXPECT_EQ(l.Columnas[i].CampoRelacionado, d.Columnas[i].CampoRelacionado);
    EXPECT_EQ(l.Columnas[i].Descripcion, d.Columnas[i].Descripcion);
    EXPECT_EQ(l.Columnas[i].Posicion, d.Columnas[i].Posicion);
    EXPECT_EQ(l.Columnas[i].Ordenado, d.Columnas[i].Ordenado);
    EXPECT_EQ(l.Columnas[i].Encabezado, d.Columnas[i].Encabezado);
    EXPECT_EQ(l.Columnas[i].TotalG, d.Columnas[i].TotalG);
    EXPECT_EQ(l.Columnas[i].Total, d.Columnas[i].Total);
    EXPECT_EQ(l.Columnas[i].FicheroRelacion, d.Columnas[i].FicheroRelacion);
    EXPECT_EQ(l.Columnas[i].EnlaceA, d.Columnas[i].EnlaceA);
  }
  EXPECT_EQ(l.Condiciones[0].Valor, QVariant("ABCDEFGHIJ"));
  EXPECT_EQ(l.Condiciones[1].Valor, QVariant(100.5));
  EXPECT_EQ(l.Condiciones[2].Valor, QVariant(qlonglong(20150209)));
  EXPECT_EQ(l.Condiciones[0].Relacion, 1);
  EXPECT_EQ(l.Condiciones[1].Relacion, 2);
  EXPECT_EQ(l.Condiciones[2].Comparacion, 6);
  // A second save changes the record in place.
  ASSERT_TRUE(GrabarDisenoQuery(informes.get(), l, cat.get()));
  EXPECT_EQ(informes->RecordCount(), 1);
  // 68 fields joined by the separator character 0xFF give 67 separators. A value lost or split in
  // the line would change the count.
  EXPECT_EQ(LineaDefinicionInforme(informes.get()).count(QChar(0x00FF)), 67);
}

TEST(DisenoQuery, LineasDeDisenoOrdenYGrupos) {
  auto cat = Catalogo();
  TDisenoQuery d = DisenoBase();
  // Placed at 600, before IMP at 900, yet its line is expected after that of IMP: the column lines
  // follow the index in the design, not the printing position. Being an options field, it also
  // carries the 12 of its catalogue row in tag {8}.
  d.Columnas[5] = {.Campo = "OPC", .Descripcion = "Tipo", .Posicion = 600};
  EXPECT_EQ(CabeceraQuery(d, cat.get()),
            QStringList({"{1}1{4}EJE{5}Ejercicio{7}1{9}2", "{1}1{4}NUM{5}Número{7}80{9}2",
                         "{1}1{4}CTA{5}Subcuenta{7}200{9}1{13}415{14}NOM{15}EJE{20}{32}*",
                         "{1}1{4}IMP{5}Importe{7}900{9}14{16}*{25}*", "{1}1{4}OPC{5}Tipo{7}600{9}6{8}12"}));
  // Only the columns marked Ordenado enter the sort, in column order. EJE is a group without that
  // mark, so it appears in the groups and not here.
  EXPECT_EQ(OrdenQuery(d), "NUM,IMP");
  EXPECT_EQ(GruposQuery(d), "EJE");
  TInforme i;
  PrepararInformeQuery(i, d, cat.get());
  EXPECT_EQ(i.Fichero, 6);
  EXPECT_TRUE(i.Horizontal);
  // Tamano is a choice and not a size in itself: 3 gives letter size 10 here, and 1 gives 7
  // further down.
  EXPECT_EQ(i.TamanoLetra, 10);
  EXPECT_EQ(i.Interlineado, IIDobleEspacio);
  EXPECT_EQ(i.Titulo, "Listado de asientos");
  // The group's field is marked in the working copy and moved to position 1.
  EXPECT_EQ(i.DisenoListado.value(0), "{1}1{4}EJE{5}Ejercicio{9}2{3}1{7}1");
  // The base design has neither conditions nor an SQL sentence, so the report is left without a
  // filter.
  EXPECT_TRUE(i.Filtrado.Vacia());
  // The same report object is prepared again, so the second run must overwrite the size and the
  // orientation left by the first, including turning Horizontal back to false.
  d.Tamano = 1;
  d.Orientacion = 1;
  PrepararInformeQuery(i, d, cat.get());
  EXPECT_EQ(i.TamanoLetra, 7);
  EXPECT_FALSE(i.Horizontal);
}

// A saved design naming a column the file's catalogue lacks (the list of
// saved reports is a text file) lists nothing: neither as a column, nor as
// a sort or group item.
TEST(DisenoQuery, UnaColumnaQueNoEsDelFicheroSeRechaza) {
  auto cat = Catalogo();
  // The last two are made of real field names and would read as valid pieces of a sort list. They
  // must be refused because the whole text has to be one catalogue field, not because a part of it
  // is unknown.
  for (const char* campo : {"XYZ", "NUM,CON", "CON DESC"}) {
    TDisenoQuery d = DisenoBase();
    // Marked as both sorted and grouped, so the name would also reach the sort and the groups if
    // the column were let through.
    d.Columnas[6] = {.Campo = campo, .Ordenado = true, .Encabezado = true};
    TInforme i;
    // A try block instead of EXPECT_THROW, because the message is checked as well. It counts
    // columns from 1, so index 6 is reported as column 7.
    try {
      PrepararInformeQuery(i, d, cat.get());
      // Records the failure without leaving the loop, so the remaining names are still tried.
      ADD_FAILURE() << "accepted: " << campo;
    } catch (const ErrorPrograma& e) {
      EXPECT_EQ(e.Mensaje(), QString("El campo ") + campo + " de la columna 7 no es del fichero");
    }
  }
}

// ---- The four conditions ----

struct TCasoCondiciones {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* Nombre;
  // Each condition is written by position: field, comparison, value, relation to the next one.
  // Conditions left out of a case are empty and have no field.
  std::array<TCondicionQuery, kCondicionesQuery> Condiciones;
  const char* Sql;
  // Compared with their types: the text "100,25" typed for IMP has to arrive as the number 100.25,
  // and the int 3 given for OPC as a 64-bit integer.
  QVariantList Valores;
};

class CondicionesDelDiseno : public ::testing::TestWithParam<TCasoCondiciones> {};

TEST_P(CondicionesDelDiseno, ComparacionesConValoresEnlazados) {
  auto cat = Catalogo();
  // Only the file and the conditions are filled in. The filter needs no columns.
  TDisenoQuery d;
  d.Fichero = 6;
  d.Condiciones = GetParam().Condiciones;
  QVariantList v;
  EXPECT_EQ(Sql(FiltroQuery(d, cat.get()), &v), GetParam().Sql);
  EXPECT_EQ(v, GetParam().Valores);
}

// The cases fix the codes. Comparisons 1 to 6 write =, <>, >, >=, < and <=. Relation 1 joins with
// AND, 2 with OR, and 0 ends the list, so "RelacionCeroTerminaEnLaPrimera" drops its other two
// conditions. Joining goes from left to right, each step in parentheses. A condition without a
// field is skipped along with its relation: in "CondicionSinCampoSeSalta" the zeros at indexes 0
// and 2 end nothing, and the AND of FEC reaches over the gap to OPC.
INSTANTIATE_TEST_SUITE_P(
    Casos, CondicionesDelDiseno,
    ::testing::Values(
        TCasoCondiciones{"DosImportesConY",
                         {{{"IMP", 3, "100,25", 1}, {"IMP", 6, 500.5, 0}}},
                         "(IMP>? AND IMP<=?)",
                         {100.25, 500.5}},
        TCasoCondiciones{"RelacionCeroTerminaEnLaPrimera",
                         {{{"EJE", 1, qlonglong(2024), 0}, {"NUM", 2, qlonglong(3), 1}, {"CON", 1, "x", 0}}},
                         "EJE=?",
                         {qlonglong(2024)}},
        TCasoCondiciones{"ComillaComoValor",
                         {{{"CON", 1, "O'Brien", 0}}},
                         "CON=?",
                         {QString("O'Brien")}},
        TCasoCondiciones{"YAntesQueO",
                         {{{"EJE", 1, qlonglong(2024), 1}, {"NUM", 5, qlonglong(3), 2}, {"CON", 1, "x", 0}}},
                         "((EJE=? AND NUM<?) OR CON=?)",
                         {qlonglong(2024), qlonglong(3), QString("x")}},
        TCasoCondiciones{"CondicionSinCampoSeSalta",
                         {{{"", 1, "", 0}, {"FEC", 4, qlonglong(20150209), 1}, {"", 0, "", 0}, {"OPC", 2, 3, 0}}},
                         "(FEC>=? AND OPC<>?)",
                         {qlonglong(20150209), qlonglong(3)}},
        TCasoCondiciones{"RelacionTrasLaUltimaNoUneNada", {{{"NUM", 1, qlonglong(1), 2}}}, "NUM=?", {qlonglong(1)}},
        TCasoCondiciones{"Ninguna", {}, "<nada>", {}}),
    [](const ::testing::TestParamInfo<TCasoCondiciones>& i) { return std::string(i.param.Nombre); });

TEST(DisenoQuery, CondicionesQueNoSePuedenEscribirSeRechazan) {
  auto cat = Catalogo();
  // One case for each reason to refuse: a field the catalogue lacks, the field of type 7, which
  // may not be filtered on, and a comparison code of 0 on a valid field.
  for (const TCondicionQuery& c : {TCondicionQuery{"XYZ", 1, "1", 0}, TCondicionQuery{"PAS", 1, "secreto", 0},
                                   TCondicionQuery{"CON", 0, "x", 0}}) {
    TDisenoQuery d;
    d.Fichero = 6;
    d.Condiciones[0] = c;
    EXPECT_THROW(FiltroQuery(d, cat.get()), ErrorPrograma) << c.Campo.toStdString();
  }
  // The SQL sentence replaces the conditions.
  TDisenoQuery d;
  d.Fichero = 6;
  // This condition alone would throw, as the loop above shows. With a sentence present it must not
  // even be looked at.
  d.Condiciones[0] = {"XYZ", 1, "1", 0};
  d.SentenciaSQL = "EJE = 2024";
  EXPECT_EQ(Sql(FiltroQuery(d, cat.get())), "EJE=?");
}

// ---- The free SQL condition ----

struct TCasoSentencia {
  // Ends up in the test's name, under the same limits on characters as the names of the condition
  // cases.
  const char* Nombre;
  const char* Texto;
  const char* Sql;  // null: refused
  QVariantList Valores;
};

class SentenciasQuery : public ::testing::TestWithParam<TCasoSentencia> {};

TEST_P(SentenciasQuery, GramaticaCerrada) {
  auto cat = Catalogo();
  const TCasoSentencia& c = GetParam();
  if (!c.Sql) {
    try {
      // The refused cases fall into groups. Some leave the grammar: a second statement, a comment,
      // a subquery, a function, a name in double quotes, an unclosed quote. Others are well formed
      // but not a comparison of one permitted field with a value: an unknown field, two fields, no
      // field as in 1=1, text for a numeric field, or PAS, which is refused on either side of the
      // operator.
      SentenciaQuery(c.Texto, 6, cat.get());
      ADD_FAILURE() << "accepted: " << c.Texto;
    } catch (const ErrorPrograma& e) {
      // Only the fixed opening is checked, since the reason that follows differs from case to
      // case.
      EXPECT_TRUE(e.Mensaje().startsWith("La sentencia SQL no es válida: ")) << e.Mensaje().toStdString();
    }
    // A refused case has a null Sql and no values, so it must not reach the comparisons below.
    return;
  }
  QVariantList v;
  EXPECT_EQ(Sql(SentenciaQuery(c.Texto, 6, cat.get()), &v), c.Sql);
  EXPECT_EQ(v, c.Valores);
}

// The accepted text is rebuilt, not copied. Field names come out as the catalogue writes them, and
// each value becomes a question mark. "100.5 < IMP" is turned round to IMP>? so that the field
// stands first. IN (1,2) becomes two equalities joined by OR, and BETWEEN becomes >= and <=. The
// field decides the type of the value: -5 compared with IMP is bound as -5.0, while 1 compared
// with NUM stays an integer.
INSTANTIATE_TEST_SUITE_P(
    Casos, SentenciasQuery,
    ::testing::Values(
        TCasoSentencia{"Comparacion", "eje = 2024", "EJE=?", {qlonglong(2024)}},
        TCasoSentencia{"ComillasDobladas", "CON='O''Brien'", "CON=?", {QString("O'Brien")}},
        TCasoSentencia{"ValorDelante", "100.5 < IMP", "IMP>?", {100.5}},
        TCasoSentencia{"YOConParentesis",
                       "(EJE=2024 OR EJE=2023) AND NOT CON LIKE 'V%'",
                       "((EJE=? OR EJE=?) AND NOT (CON LIKE ?))",
                       {qlonglong(2024), qlonglong(2023), QString("V%")}},
        TCasoSentencia{"EnEntre",
                       "NUM IN (1,2) AND IMP NOT BETWEEN -5 AND 8.25",
                       "((NUM=? OR NUM=?) AND NOT ((IMP>=? AND IMP<=?)))",
                       {qlonglong(1), qlonglong(2), -5.0, 8.25}},
        TCasoSentencia{"Nulo", "CON IS NOT NULL", "CON IS NOT NULL", {}},
        TCasoSentencia{"DosSentencias", "EJE=1; DELETE FROM EMP1006", nullptr, {}},
        TCasoSentencia{"Comentario", "CON='a' -- y lo demás", nullptr, {}},
        TCasoSentencia{"Subconsulta", "NUM IN (SELECT NUM FROM EMP1006)", nullptr, {}},
        TCasoSentencia{"CampoAjeno", "CLAVE = 1", nullptr, {}},
        TCasoSentencia{"CampoContrasena", "PAS LIKE 'a%'", nullptr, {}},
        TCasoSentencia{"ContrasenaDetras", "'x' = PAS", nullptr, {}},
        TCasoSentencia{"DosCampos", "EJE = NUM", nullptr, {}},
        TCasoSentencia{"Siempre", "1=1", nullptr, {}},
        TCasoSentencia{"ComillaSinCerrar", "CON = 'abc", nullptr, {}},
        TCasoSentencia{"TextoEnNumero", "IMP > 'x'", nullptr, {}},
        TCasoSentencia{"Funcion", "UPPER(CON) = 'A'", nullptr, {}},
        TCasoSentencia{"ComillasDoblesDeNombre", "\"CON\" = 'A'", nullptr, {}}),
    [](const ::testing::TestParamInfo<TCasoSentencia>& i) { return std::string(i.param.Nombre); });

// ---- Runs on the engines ----

class QueryMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    // The table name is the company's "EMP1" followed by the file number in three digits, so a
    // design with Fichero 6 reads EMP1006 and a relation to file 415 reads EMP1415.
    bd->CrearTabla("EMP1006",
                   {Definicion("EJE", ftInteger), Definicion("NUM", ftInteger), Definicion("CTA", ftString, 12),
                    Definicion("CON", ftString, 40), Definicion("IMP", ftFloat), Definicion("FEC", ftInteger)},
                   {"EJE", "NUM"});
    bd->CrearTabla("EMP1415", {Definicion("EJE", ftInteger), Definicion("CTA", ftString, 12),
                               Definicion("NOM", ftString, 40)},
                   {"EJE", "CTA"});
    // The four rows are picked to tell a bound value from pasted text. Number 2 holds a lone
    // quote, number 3 a fragment that would list every row if it became part of the statement, and
    // number 9 a text that only begins like that of number 2, in another year.
    Asiento(2024, 1, "4300001", "Venta", 100.25);
    Asiento(2024, 2, "4300002", "O'Brien", 7.5);
    Asiento(2024, 3, "4300002", "x' OR '1'='1", 10);
    Asiento(2023, 9, "4300001", "O'Brien & Co", 5);
    // Account 4300002 has a name in 2024 only, and 4300001 has none.
    bd->Conexion()->Ejecutar("INSERT INTO EMP1415 (EJE,CTA,NOM) VALUES (?,?,?)", {2024, "4300002", "Alfa"});
    a = std::make_unique<TAplicacion>();
    a->BDatos = "EMP1";
    bd->AbrirEn(*a);
  }
  // The date is derived from the number, whatever the year: number 1 gets 20240102. It stays a
  // real date only while the number is 30 or less.
  void Asiento(int eje, int num, const QString& cta, const QString& con, double imp) {
    bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (EJE,NUM,CTA,CON,IMP,FEC) VALUES (?,?,?,?,?,?)",
                             {eje, num, cta, con, imp, 20240101 + num});
  }
  // Runs a design as the listing does and gives each record as "year/number", in the order read.
  // The report is new on every call, so no filter is carried over from the previous one.
  QStringList Filas(TDisenoQuery d) {
    TInforme i;
    PrepararInformeQuery(i, d, cat.get());
    // Opened after the preparation, which sets the file, the columns and the filter. The sort is
    // not part of that and is passed here.
    i.AbrirDatos(OrdenQuery(d));
    QStringList r;
    for (TDataSet* x = i.DatosListado(); !x->Eof(); x->Next())
      r << i.CampoSQL("EJE").toString() + "/" + i.CampoSQL("NUM").toString();
    i.CerrarDatos();
    return r;
  }
  // Declared before the application, so it is destroyed after it: the application was opened on
  // this database.
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TClientDataSet> cat = Catalogo();
};

TEST_P(QueryMotor, ValoresTecleadosListanSoloLasFilasQueLosTienen) {
  TDisenoQuery d = DisenoBase();
  d.Condiciones[0] = {"CON", 1, "O'Brien", 0};
  EXPECT_EQ(Filas(d), QStringList({"2024/2"}));
  d.Condiciones[0] = {"CON", 1, "x' OR '1'='1", 0};
  EXPECT_EQ(Filas(d), QStringList({"2024/3"}));
  // Typed with a decimal comma. The amounts 100.25, 7.5 and 10 of 2024 all reach 7.5, which also
  // shows that the limit itself is included, and the 5 of 2023 is left out.
  d.Condiciones[0] = {"IMP", 4, "7,5", 1};
  d.Condiciones[1] = {"EJE", 1, qlonglong(2024), 0};
  EXPECT_EQ(Filas(d), QStringList({"2024/1", "2024/2", "2024/3"}));
  // The conditions set above are still in the design and are ignored. AND binds before OR: 2023/9
  // enters through the first part and 2024/1 through its amount. If OR were bound first, 2024/1
  // would be lost, as its text is "Venta". The sort is by number, so 2024 comes before 2023.
  d.SentenciaSQL = "CON LIKE 'O''Brien%' AND NOT EJE = 2024 OR IMP BETWEEN 100 AND 101";
  EXPECT_EQ(Filas(d), QStringList({"2024/1", "2023/9"}));
}

TEST_P(QueryMotor, LaHojaTieneTituloCabecerasFilasYTotales) {
  EstablecerCarpetaHojaCalc(QDir::tempPath());
  // The list of opened documents is shared between tests, and this one expects to find exactly
  // one.
  Escritorio().documentos.clear();
  QTemporaryDir dir;
  a->RutaTemporalesC = dir.path() + "/";
  // Sixteen entries, 10 to 25, each with its own number as the amount. They fill rows 5 to 20 of
  // the sheet.
  for (int n = 10; n < 26; ++n) Asiento(2025, n, "4300002", QString("Cobro %1").arg(n), n);
  // The name is looked up by year and account, so the row of 2024 set up for every test would not
  // serve these entries.
  bd->Conexion()->Ejecutar("INSERT INTO EMP1415 (EJE,CTA,NOM) VALUES (?,?,?)", {2025, "4300002", "Beta"});
  // Numbers 10 and 11 exist only among the entries just added, so the number is enough to pick
  // them. They land in rows 5 and 6.
  bd->Conexion()->Ejecutar("UPDATE EMP1006 SET FEC=0 WHERE NUM=10");
  bd->Conexion()->Ejecutar("UPDATE EMP1006 SET FEC=20150209 WHERE NUM=11");
  TDisenoQuery d;
  d.Fichero = 6;
  d.Titulo = "Cobros";
  d.Columnas[0] = {.Campo = "CON", .Descripcion = "Concepto"};
  d.Columnas[1] = {.Campo = "NUM", .Descripcion = "Número", .Ordenado = true, .Total = true};
  d.Columnas[2] = {.Campo = "FEC", .Descripcion = "Fecha"};
  d.Columnas[3] = {.Campo = "IMP", .Descripcion = "Importe", .Total = true};
  d.Columnas[4] = {.Campo = "CTA", .CampoRelacionado = "NOM", .Descripcion = "Nombre", .FicheroRelacion = 415,
                   .EnlaceA = "EJE"};
  // Keeps the four entries of SetUp out of the sheet. Without it the row numbers and the sums
  // below would not hold.
  d.SentenciaSQL = "EJE = 2025";
  TInforme i;
  // Cleared right before the run, so the texts and the processes checked at the end belong to this
  // sheet alone.
  Mensajes().Limpiar();
  ASSERT_TRUE(GenerarHojaExcelQuery(i, d, cat.get()));
  ASSERT_EQ(Escritorio().documentos.size(), 1);
  TLibroXlsx l;
  // The checks work on the file as written to disk and read back, not on what the generator holds
  // in memory.
  ASSERT_TRUE(LeerXlsx(Escritorio().documentos.last(), l)) << l.Error.toStdString();
  const THojaXlsx& h = l.Hojas.value(0);
  EXPECT_EQ(h.Nombre, "Datos");
  // Celda gives a null pointer for a cell that was not written, so its presence is asserted before
  // it is used.
  ASSERT_TRUE(h.Celda(1, 1));
  EXPECT_EQ(h.Celda(1, 1)->Valor, "Cobros");
  EXPECT_TRUE(h.Celda(1, 1)->Negrita);
  EXPECT_EQ(h.Celda(1, 1)->Tamano, 12);
  EXPECT_EQ(h.Celda(1, 1)->ColorLetra, "0000FF");
  ASSERT_TRUE(h.Celda(3, 2));
  EXPECT_EQ(h.Celda(3, 2)->Valor, "Número");
  EXPECT_TRUE(h.Celda(3, 2)->Negrita && h.Celda(3, 2)->Subrayado);
  EXPECT_EQ(h.Celda(3, 2)->ColorLetra, "FF0000");
  // Row 4 stays empty between the headings in row 3 and the records.
  EXPECT_FALSE(h.Celda(4, 1));
  // Sixteen records from row 5, sorted by number.
  EXPECT_EQ(h.Celda(5, 1)->Valor, "Cobro 10");
  EXPECT_EQ(h.Celda(5, 2)->Valor, "10");
  EXPECT_TRUE(h.Celda(5, 2)->EsNumero);
  EXPECT_FALSE(h.Celda(5, 3));  // a date 0 stays empty
  EXPECT_EQ(h.Celda(6, 3)->Valor, "09.02.2015");
  // Row 7 is entry 12. The format is that of the amount column and does not depend on the value.
  EXPECT_EQ(h.Celda(7, 4)->Formato, "#,##0.00");
  EXPECT_EQ(h.Celda(20, 2)->Valor, "25");
  // A blank row separates the last record from the totals in row 22.
  EXPECT_FALSE(h.Celda(21, 1));
  // A related column gets the joined file's description.
  ASSERT_TRUE(h.Celda(5, 5));
  EXPECT_EQ(h.Celda(5, 5)->Valor, "Beta");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The total is a formula over the rows of the records, 5 to 20, and not a number worked out
  // beforehand. Its range has to follow the count of records.
  const TCeldaXlsx* b = h.Celda(22, 2);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Formula, "SUM(B5:B20)");
  ASSERT_TRUE(h.Celda(22, 4));
  EXPECT_EQ(h.Celda(22, 4)->Formula, "SUM(D5:D20)");
  // Neither the text column nor the related one is marked Total, so their cells in the totals row
  // are not written at all.
  EXPECT_FALSE(h.Celda(22, 1));
  EXPECT_FALSE(h.Celda(22, 5));
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Generando hoja de cálculo Excel");
}

// Every QueryMotor test runs once on each engine and has to give the same rows on both.
INSTANTIATE_TEST_SUITE_P(Motores, QueryMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

// The SQL Server path: the statement of the listing and its bound values.
TEST(QuerySQLServer, LaSentenciaLlevaLosValoresEnlazados) {
  auto cat = Catalogo();
  TAplicacion a;
  // Stands in for the server connection and records each statement with its bound values, which is
  // what the test compares.
  registros_prueba::TConexionSQLGrabada empresa;
  a.TipoBD = 13;
  a.BDatos = "EMP1";
  a.ConexionSQL = &empresa;
  TDisenoQuery d;
  d.Fichero = 6;
  d.Columnas[0] = {.Campo = "NUM", .Ordenado = true};
  d.Columnas[1] = {.Campo = "CON"};
  // The value carries a quote, a second statement and a comment mark. It must show up whole in the
  // bound values and leave no trace in the statement. Relation 2 joins it to the next condition
  // with OR.
  d.Condiciones[0] = {"CON", 1, "x'; DROP TABLE EMP1006 --", 2};
  d.Condiciones[1] = {"IMP", 3, "1,5", 0};
  TInforme i;
  PrepararInformeQuery(i, d, cat.get());
  i.AbrirDatos(OrdenQuery(d));
  // The report is reused with the conditions still in the design. The second statement must hold
  // the sentence's filter alone, with nothing left from the first.
  d.SentenciaSQL = "NUM BETWEEN 1 AND 9";
  PrepararInformeQuery(i, d, cat.get());
  i.AbrirDatos(OrdenQuery(d));
  EXPECT_EQ(empresa.Sentencias,
            QStringList({"SELECT \"EMP1006\".\"NUM\",\"EMP1006\".\"CON\" FROM \"EMP1006\"\n"
                         "WHERE (\"EMP1006\".\"CON\"=? OR \"EMP1006\".\"IMP\">?)\nORDER BY \"EMP1006\".\"NUM\"",
                         "SELECT \"EMP1006\".\"NUM\",\"EMP1006\".\"CON\" FROM \"EMP1006\"\n"
                         "WHERE (\"EMP1006\".\"NUM\">=? AND \"EMP1006\".\"NUM\"<=?)\nORDER BY \"EMP1006\".\"NUM\""}));
  // One list per statement, in the order they were run. BETWEEN 1 AND 9 binds two integers, as NUM
  // is an integer field.
  EXPECT_EQ(empresa.Enlaces, QList<QVariantList>({{QString("x'; DROP TABLE EMP1006 --"), 1.5},
                                                  {qlonglong(1), qlonglong(9)}}));
}

// ---- Documents ----

TEST(DocumentosQuery, LosCamposDeLaPlantillaTomanLosValoresDelRegistro) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText("Concepto: ");
  InsertarCampoRtf(c, "009_CON");
  c.insertText(", importe ");
  InsertarCampoRtf(c, "025_IMP");
  c.insertText(", otro ");
  // No value is supplied for this field, so merging has to leave nothing in its place.
  InsertarCampoRtf(c, "013_EJE");
  c.insertText(".");
  // Through the file form the letter editor writes.
  QTextDocument leido;
  ASSERT_TRUE(LeerRtf(EscribirRtf(doc), leido));
  // The second name is given in lower case and still has to fill 025_IMP: the match ignores case.
  CombinarCamposDocumento(leido, {{"009_CON", "O'Brien"}, {"025_imp", "7,5"}});
  EXPECT_EQ(leido.toPlainText(), "Concepto: O'Brien, importe 7,5, otro .");
  // The text alone would not show a field mark left on a merged value, so every fragment of every
  // block is checked for one.
  for (QTextBlock b = leido.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) EXPECT_TRUE(CampoRtf(it.fragment().charFormat()).isEmpty());
}

TEST(DocumentosQuery, CamposOfrecidosADocumentosDelDiseno) {
  auto cat = Catalogo();
  // The report reads this dataset in place of a table, so the test needs no database.
  // FijarValorCampo goes by position: 0 is CON, 1 is IMP and 2 is EJE.
  TClientDataSet datos;
  datos.AddFieldDef("CON", ftString, 40);
  datos.AddFieldDef("IMP", ftFloat);
  datos.AddFieldDef("EJE", ftInteger);
  datos.CreateDataSet();
  datos.Insert();
  datos.FijarValorCampo(0, "Venta");
  datos.FijarValorCampo(1, 7.5);
  datos.FijarValorCampo(2, 2024);
  datos.Post();
  TDisenoQuery d;
  d.Fichero = 6;
  d.Columnas[0].Campo = "EJE";  // not offered to documents
  // IMP stands before CON in the design, yet the result lists CON first: the order of the columns
  // does not decide the order of the merge fields.
  d.Columnas[1].Campo = "IMP";
  d.Columnas[2].Campo = "CON";
  TInforme i;
  // Set before the data is opened, so that AbrirDatos takes these records.
  i.FicheroDataSet = &datos;
  PrepararInformeQuery(i, d, cat.get());
  i.AbrirDatos(QString());
  using P = QPair<QString, QString>;
  // Each offered field appears under three prefixes, 009_, 013_ and 025_, with the same value. The
  // amount is already text with a decimal comma, ready to be put into a letter.
  EXPECT_EQ(CamposDocumentoQuery(i, d, cat.get()),
            QList<P>({P("009_CON", "Venta"), P("013_CON", "Venta"), P("025_CON", "Venta"), P("009_IMP", "7,5"),
                      P("013_IMP", "7,5"), P("025_IMP", "7,5")}));
}

}  // namespace

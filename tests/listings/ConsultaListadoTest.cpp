// The listing's query: its statement on each engine's driver, the rows it
// reads on the local engine and embedded Firebird (joins, bound values,
// one statement whatever the number of rows), the SQL Server path checked
// on what it sends, the working tables, the supplied dataset's order, and
// the limits.

#include <gtest/gtest.h>
#include <memory>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Condiciones.h"
#include "support/RegistrosPrueba.h"
#include "listings/data/ConsultaListado.h"
#include "listings/data/Informe.h"
#include "listings/data/ReportListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"
#include "support/ImprimirQt.h"

namespace {

// Builds a request on table EMP1006 with two callbacks in place of the real lookups. Only files
// 415 and 2 have key columns here; for another file number the list is empty and a join to it is
// refused, so a test that joins other files has to set its own ClavesFichero.
TPeticionListado Peticion(TMotorBD motor, const QStringList& diseno, const QString& indice = QString()) {
  TPeticionListado p;
  p.Motor = motor;
  p.Tabla = "EMP1006";
  p.Diseno = diseno;
  p.Indice = indice;
  p.ClavesFichero = [](int f) {
    if (f == 415) return QStringList{"CTA"};
    if (f == 2) return QStringList{"EJE", "CTA"};
    return QStringList{};
  };
  // Every design line with tag 13 counts as joined in the statement.
  p.UnidoEnConsulta = [](const QString& linea) { return linea.contains("{13}"); };
  return p;
}

TEST(ConstruirConsultaListado, CamposYOrdenCitadosPorElMotor) {
  // The IMP line carries {1}0 and is not selected, and the second COD line adds no second column,
  // so four lines give two columns. The title in tag 5 plays no part.
  const TSentenciaConsulta s =
      ConstruirConsultaListado(Peticion(mbLocal, {"{1}1{4}COD{5}Código", "{1}1{4}NOM", "{1}0{4}IMP", "{1}1{4}COD"}, "COD"));
  EXPECT_EQ(s.SQL, "SELECT \"EMP1006\".\"COD\",\"EMP1006\".\"NOM\" FROM \"EMP1006\"\n"
                   "ORDER BY \"EMP1006\".\"COD\"");
  EXPECT_TRUE(s.Valores.isEmpty());
  // A sort field not in the design is selected too; no company prefix, no
  // qualifier.
  TPeticionListado p = Peticion(mbFirebird, {"{1}1{4}cod"}, "FEC,COD");
  // Without the prefix the columns lose their table qualifier. The select list keeps the design's
  // order and puts the missing sort field last (COD, FEC), while ORDER BY follows the index text
  // (FEC, COD). The lower case "cod" comes out in capitals and matches the COD of the index, so it
  // is not selected twice.
  p.ConPrefijo = false;
  EXPECT_EQ(ConstruirConsultaListado(p).SQL, "SELECT \"COD\",\"FEC\" FROM \"EMP1006\"\nORDER BY \"FEC\",\"COD\"");
  // With an empty index the statement has no ORDER BY at all.
  TPeticionListado q = Peticion(mbSQLServer, {"{1}1{4}COD"});
  EXPECT_EQ(ConstruirConsultaListado(q).SQL, "SELECT \"EMP1006\".\"COD\" FROM \"EMP1006\"");
}

TEST(ConstruirConsultaListado, CondicionesEnlazadas) {
  TPeticionListado p = Peticion(mbLocal, {"{1}1{4}NUM"});
  // NOM_415_CTA means field NOM of file 415, joined through column CTA of the listed table. The
  // name alone is enough to add the LEFT JOIN, although no design line asks for it. The fixed text
  // goes into the statement as written, with only the table put before it, and the two
  // alternatives stay inside their own parentheses so that AND does not split them.
  p.Filtrado << Igual("ANO", 2014) << Igual("PER", 3) << TCondicion("IMP>0"_sql)
             << (Igual("NOM_415_CTA", "O'Brien") || EsNulo("CTA"));
  const TSentenciaConsulta s = ConstruirConsultaListado(p);
  EXPECT_EQ(s.SQL,
            "SELECT \"EMP1006\".\"NUM\" FROM \"EMP1006\"\n"
            "LEFT JOIN \"EMP1415\" ON \"EMP1415\".\"CTA\"=\"EMP1006\".\"CTA\"\n"
            "WHERE \"EMP1006\".\"ANO\"=? AND \"EMP1006\".\"PER\"=? AND \"EMP1006\".IMP>0 AND "
            "(\"EMP1415\".\"NOM\"=? OR \"EMP1006\".\"CTA\" IS NULL)");
  // One value for each placeholder, in the order they appear. The fixed text and the null test
  // bind nothing, so five conditions give three values.
  EXPECT_EQ(s.Valores, QVariantList({qlonglong(2014), qlonglong(3), "O'Brien"}));
  // A fixed text may name a joined field too.
  TPeticionListado q = Peticion(mbLocal, {"{1}1{4}NUM"});
  // Here the joined name inside the text is replaced by its quoted column, and the '' literal
  // stays in the statement instead of being bound.
  q.Filtrado << TCondicion("NOM_415_CTA<>''"_sql);
  EXPECT_EQ(ConstruirConsultaListado(q).SQL,
            "SELECT \"EMP1006\".\"NUM\" FROM \"EMP1006\"\n"
            "LEFT JOIN \"EMP1415\" ON \"EMP1415\".\"CTA\"=\"EMP1006\".\"CTA\"\n"
            "WHERE \"EMP1415\".\"NOM\"<>''");
}

// Descriptions of one file on the same key share its join; on another key
// the file is joined again under an alias, and each line keeps its own
// column.
TEST(ConstruirConsultaListado, UnaUnionPorFicheroYClave) {
  const QStringList diseno = {"{1}1{4}CTA{13}415{14}NOM", "{1}1{4}CTB{13}415{14}NOM", "{1}1{4}CTC{13}2{14}NOMB{15}EJE",
                              "{1}1{4}CTD{13}2{14}TIT{15}_2024", "{1}1{4}CTA{13}415{14}NIF"};
  TPeticionListado p = Peticion(mbLocal, diseno, "NOM_415_CTA");
  QStringList alias;
  // The caller's list is filled during the build. All five lines are joined here, so it ends with
  // five aliases in design order.
  p.AliasDescripciones = &alias;
  const TSentenciaConsulta s = ConstruirConsultaListado(p);
  EXPECT_EQ(s.SQL,
            "SELECT \"EMP1006\".\"CTA\",\"EMP1006\".\"CTB\",\"EMP1006\".\"CTC\",\"EMP1006\".\"CTD\","
            "\"EMP1415\".\"NOM\" AS \"EMP1415NOM\",\"EMP1415_2\".\"NOM\" AS \"EMP1415NOM_2\","
            "\"EMP1002\".\"NOMB\" AS \"EMP1002NOMB\",\"EMP1002_2\".\"TIT\" AS \"EMP1002TIT_2\","
            "\"EMP1415\".\"NIF\" AS \"EMP1415NIF\" FROM \"EMP1006\"\n"
            "LEFT JOIN \"EMP1415\" ON \"EMP1415\".\"CTA\"=\"EMP1006\".\"CTA\"\n"
            "LEFT JOIN \"EMP1415\" \"EMP1415_2\" ON \"EMP1006\".\"CTB\"=\"EMP1415_2\".\"CTA\"\n"
            "LEFT JOIN \"EMP1002\" ON \"EMP1006\".\"EJE\"=\"EMP1002\".\"EJE\" AND "
            "\"EMP1006\".\"CTC\"=\"EMP1002\".\"CTA\"\n"
            "LEFT JOIN \"EMP1002\" \"EMP1002_2\" ON \"EMP1002_2\".\"EJE\"=? AND "
            "\"EMP1006\".\"CTD\"=\"EMP1002_2\".\"CTA\"\n"
            "ORDER BY \"EMP1415\".\"NOM\"");
  // The underscore is dropped and the rest is bound as text.
  EXPECT_EQ(s.Valores, QVariantList({"2024"}));
  EXPECT_EQ(alias, (QStringList{"EMP1415NOM", "EMP1415NOM_2", "EMP1002NOMB", "EMP1002TIT_2", "EMP1415NIF"}));
  // A literal first key is bound.
  const TSentenciaConsulta t = ConstruirConsultaListado(Peticion(mbLocal, {diseno.at(3)}));
  // The same line on its own gets the plain name EMP1002TIT, without _2. The suffix depends on the
  // joins already made to that file, not on the line itself.
  EXPECT_EQ(t.SQL,
            "SELECT \"EMP1006\".\"CTD\",\"EMP1002\".\"TIT\" AS \"EMP1002TIT\" FROM \"EMP1006\"\n"
            "LEFT JOIN \"EMP1002\" ON \"EMP1002\".\"EJE\"=? AND \"EMP1006\".\"CTD\"=\"EMP1002\".\"CTA\"");
  EXPECT_EQ(t.Valores, QVariantList({"2024"}));
  // A joined name of a condition on another key than the design's line
  // gets its own join too, and the values stay in statement order.
  TPeticionListado q = Peticion(mbLocal, {"{1}1{4}CTA{13}415{14}NOM"});
  // The condition's join comes first and takes the plain name EMP1415, so the design's only
  // description becomes EMP1415NOM_2. Code that reads a description must ask for its alias rather
  // than compose it from the file and the field.
  q.Filtrado << Igual("NOM_415_CTB", "Alfa");
  const TSentenciaConsulta u = ConstruirConsultaListado(q);
  EXPECT_EQ(u.SQL,
            "SELECT \"EMP1006\".\"CTA\",\"EMP1415_2\".\"NOM\" AS \"EMP1415NOM_2\" FROM \"EMP1006\"\n"
            "LEFT JOIN \"EMP1415\" ON \"EMP1415\".\"CTA\"=\"EMP1006\".\"CTB\"\n"
            "LEFT JOIN \"EMP1415\" \"EMP1415_2\" ON \"EMP1006\".\"CTA\"=\"EMP1415_2\".\"CTA\"\n"
            "WHERE \"EMP1415\".\"NOM\"=?");
  EXPECT_EQ(u.Valores, QVariantList({"Alfa"}));
}

// One way of spoiling a request that is otherwise accepted. Nombre becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct TCasoRechazo {
  const char* Nombre;
  std::function<void(TPeticionListado&)> Preparar;
};

class RechazosListado : public ::testing::TestWithParam<TCasoRechazo> {};

TEST_P(RechazosListado, ErrorAlLlamador) {
  // Each case starts again from this one-field request, so the exception can only come from what
  // Preparar changed.
  TPeticionListado p = Peticion(mbLocal, {"{1}1{4}COD"});
  GetParam().Preparar(p);
  EXPECT_THROW(ConstruirConsultaListado(p), ErrorBaseDatos);
}

// Replaces %1 in the pattern with 0 to n-1. Lineas(31, "{1}1{4}C%1") gives C0 to C30, all
// different, which matters because a repeated field would be selected once and not count towards
// the limit.
QStringList Lineas(int n, const QString& molde) {
  QStringList r;
  for (int i = 0; i < n; ++i) r << molde.arg(i);
  return r;
}

// The counted cases go one past what is accepted: 31 selected fields, 71 lines, an index name of
// 12 parts. A change to a limit has to be made here and in LimitesJustos together.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosListado,
    ::testing::Values(
        TCasoRechazo{"TreintaYUnCampos", [](TPeticionListado& p) { p.Diseno = Lineas(31, "{1}1{4}C%1"); }},
        TCasoRechazo{"CampoDeOrdenTrigesimoPrimero",
                     [](TPeticionListado& p) {
                       // Thirty design fields are accepted by themselves. FEC is not among them,
                       // so sorting by it adds a thirty-first column.
                       p.Diseno = Lineas(30, "{1}1{4}C%1");
                       p.Indice = "FEC";
                     }},
        TCasoRechazo{"SetentaYUnaLineas", [](TPeticionListado& p) { p.Diseno = Lineas(71, "{1}0{4}C%1"); }},
        TCasoRechazo{"SinCamposSeleccionados", [](TPeticionListado& p) { p.Diseno = {"{1}4{4}COD"}; }},
        TCasoRechazo{"VeintiunFicherosEnlazados",
                     [](TPeticionListado& p) {
                       // The pattern 1%1 gives file numbers 10 to 19 and 110 to 120, all distinct.
                       // The callback must be replaced as well, since the default one knows no
                       // keys for them and the request would be refused for that reason instead.
                       p.Diseno << Lineas(21, "{1}1{4}COD{13}1%1{14}NOM");
                       p.ClavesFichero = [](int) { return QStringList{"COD"}; };
                     }},
        TCasoRechazo{"VeintiunAlias",
                     [](TPeticionListado& p) { p.Diseno << Lineas(21, "{1}1{4}COD{13}415{14}N%1"); }},
        TCasoRechazo{"DocePartes", [](TPeticionListado& p) { p.Indice = "NOM_415_A_B_C_D_E_F_G_H_I_J"; }},
        TCasoRechazo{"EnlazadoSinClaves", [](TPeticionListado& p) { p.Indice = "NOM_415"; }},
        TCasoRechazo{"FicheroSinClaves", [](TPeticionListado& p) { p.Indice = "NOM_77_CTA"; }},
        TCasoRechazo{"EnlaceSinPrefijoDeEmpresa",
                     [](TPeticionListado& p) {
                       // The COD line from the base request is still there and is valid without a
                       // prefix; the added joined line is what makes the request fail.
                       p.ConPrefijo = false;
                       p.Diseno << "{1}1{4}CTA{13}415{14}NOM";
                     }},
        TCasoRechazo{"CampoNoIdentificador", [](TPeticionListado& p) { p.Diseno = {"{1}1{4}COD;DROP"}; }},
        TCasoRechazo{"OrdenNoIdentificador", [](TPeticionListado& p) { p.Indice = "COD DESC"; }}),
    [](const ::testing::TestParamInfo<TCasoRechazo>& i) { return std::string(i.param.Nombre); });

TEST(ConstruirConsultaListado, LimitesJustos) {
  // Exactly 70 lines, of which 30 are selected; the 40 with {1}0 count as lines but not as fields.
  TPeticionListado p = Peticion(mbLocal, Lineas(30, "{1}1{4}C%1") + Lineas(40, "{1}0{4}D%1"));
  EXPECT_NO_THROW(ConstruirConsultaListado(p));
  // Eleven parts: NOM, 415 and nine columns, matched by the nine keys K0 to K8 that the callback
  // now returns. The thirty selected fields are still in place, so sorting by a joined name does
  // not use up one of them.
  p.Indice = "NOM_415_A_B_C_D_E_F_G_H_I";
  p.ClavesFichero = [](int) { return Lineas(9, "K%1"); };
  EXPECT_NO_THROW(ConstruirConsultaListado(p));
}

// ------------------------------------------------------------- engines

QStringList Filas(TInforme& i, const QStringList& campos) {
  // Reads the open listing from first row to last and returns each row as its values joined by
  // "|". A null gives empty text, as in "2024|2|". AbrirDatos must have been called before, since
  // DatosListado is null on a closed listing. The cursor is left past the last row, so a test that
  // reads fields afterwards has to move it first.
  QStringList r;
  TDataSet* d = i.DatosListado();
  for (d->First(); !d->Eof(); d->Next()) {
    QStringList v;
    for (const QString& c : campos) v << i.CampoSQL(c).toString();
    r << v.join('|');
  }
  return r;
}

// The same data on each engine: four entries in EMP1006 and two subaccounts in EMP1415. Entry
// 2024/2 points to 4300009, which has no subaccount, so a join that dropped unmatched rows would
// show at once. Account 4300001 appears in two years, which gives ties when sorting by name.
class ListadoMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    bd->CrearTabla("EMP1006",
                   {Definicion("EJE", ftInteger), Definicion("NUM", ftInteger), Definicion("CTA", ftString, 12),
                    Definicion("CON", ftString, 40), Definicion("IMP", ftFloat), Definicion("CTB", ftString, 12)},
                   {"EJE", "NUM"});
    bd->CrearTabla("EMP1415", {Definicion("CTA", ftString, 12), Definicion("NOM", ftString, 40)}, {"CTA"});
    Asiento(2024, 1, "4300001", "Venta uno", 100.25);
    Asiento(2024, 2, "4300009", "Sin subcuenta", 50);
    Asiento(2024, 3, "4300002", "O'Brien & Co", 10.5);
    Asiento(2023, 1, "4300001", "O'Brien", 7);
    Subcuenta("4300001", "Zeta cliente");
    Subcuenta("4300002", "Alfa cliente");
    a = std::make_unique<TAplicacion>();
    a->BDatos = "EMP1";
    bd->AbrirEn(*a);
    informe = std::make_unique<TInforme>();
    // File 6 of company EMP1 is table EMP1006, the number being padded to three digits.
    informe->Fichero = 6;
    informe->Cabecera = {"{1}1{4}EJE", "{1}1{4}NUM", "{1}1{4}CTA{13}415{14}NOM", "{1}1{4}CON", "{1}1{4}IMP"};
  }
  void TearDown() override {
    // Released in the reverse of the order in SetUp, so the listing and the application are gone
    // before the database they were opened on.
    informe.reset();
    a.reset();
    bd.reset();
  }
  void Asiento(int eje, int num, const QString& cta, const QString& con, double imp) {
    // Values are bound, so a text with an apostrophe such as O'Brien needs no doubling.
    bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (EJE,NUM,CTA,CON,IMP) VALUES (?,?,?,?,?)", {eje, num, cta, con, imp});
  }
  void Subcuenta(const QString& cta, const QString& nom) {
    bd->Conexion()->Ejecutar("INSERT INTO EMP1415 (CTA,NOM) VALUES (?,?)", {cta, nom});
  }
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TInforme> informe;
};

TEST_P(ListadoMotor, OrdenadoPorElNombreDeLaSubcuentaSinPerderFilas) {
  // The entry without a subaccount has a null name and comes first on both engines. The two Zeta
  // rows tie on the name, and EJE decides between them: 2023 before 2024.
  informe->AbrirDatos("NOM_415_CTA,EJE");
  EXPECT_TRUE(informe->EnlazadoEnConsulta(2));
  EXPECT_FALSE(informe->EnlazadoEnConsulta(1));
  EXPECT_EQ(Filas(*informe, {"EJE", "NUM", "EMP1415NOM"}),
            QStringList({"2024|2|", "2024|3|Alfa cliente", "2023|1|Zeta cliente", "2024|1|Zeta cliente"}));
  // The path taken is told by MotorListado: 1 local and 0 Firebird here, and in the tests below 3
  // for SQL Server, 2 for a supplied dataset and 10 for a working table.
  EXPECT_EQ(informe->MotorListado(), GetParam() == mbLocal ? 1 : 0);
  // The run's values come back in their kinds.
  informe->DatosListado()->Last();
  // After Last the cursor is on 2024/1, the final row of the sorted list, which is where 100.25
  // and "Venta uno" come from.
  EXPECT_EQ(informe->CampoSQL("EJE").typeId(), QMetaType::LongLong);
  EXPECT_EQ(informe->CampoSQL("IMP"), QVariant(100.25));
  EXPECT_EQ(informe->CampoSQL("CTA").typeId(), QMetaType::QString);
  EXPECT_EQ(informe->CampoInforme("CON"), QVariant("Venta uno"));
  // An unknown field is an error, not an empty value, so a misspelt column cannot pass as a null.
  EXPECT_THROW(informe->CampoSQL("NADA"), ErrorBaseDatos);
  informe->CerrarDatos();
  EXPECT_EQ(informe->DatosListado(), nullptr);
}

// Two descriptions from the subaccounts file on different codes: each row
// shows the name of its own code, in the data and on the printed page.
TEST_P(ListadoMotor, DosDescripcionesDelMismoFichero) {
  // Only this entry gets a CTB, and the filter below leaves only this entry. Its two codes have
  // different names, so reading one description for both columns would show the same name twice.
  bd->Conexion()->Ejecutar("UPDATE EMP1006 SET CTB=? WHERE EJE=? AND NUM=?", {"4300002", 2024, 1});
  informe->Cabecera = {"{1}1{4}NUM{5}Num{7}1{9}2", "{1}1{4}CTA{5}Cuenta{7}100{9}1{13}415{14}NOM",
                       "{1}1{4}CTB{5}Contrapartida{7}500{9}1{13}415{14}NOM"};
  informe->Filtrado << Igual("EJE", 2024) << Igual("NUM", 1);
  informe->AbrirDatos("NUM");
  ASSERT_TRUE(informe->EnlazadoEnConsulta(1));
  ASSERT_TRUE(informe->EnlazadoEnConsulta(2));
  // Both columns are called NOM in the same file; with equal aliases, reading by name could not
  // tell them apart.
  EXPECT_NE(informe->AliasDescripcion(1), informe->AliasDescripcion(2));
  EXPECT_EQ(Filas(*informe, {"NUM", informe->AliasDescripcion(1), informe->AliasDescripcion(2)}),
            QStringList({"1|Zeta cliente|Alfa cliente"}));
  // The report reads the listing's open data, so it is built and prepared before CerrarDatos.
  TReportListado report(*informe);
  report.Construir();
  QStringList detalle;
  for (const TPaginaBandas& p : report.Preparar()) detalle << p.TextosBanda("BandadeDetalle");
  EXPECT_TRUE(detalle.contains("Zeta cliente")) << detalle.join('|').toStdString();
  EXPECT_TRUE(detalle.contains("Alfa cliente")) << detalle.join('|').toStdString();
  informe->CerrarDatos();
}

TEST_P(ListadoMotor, ValorTecleadoConComillasSoloComoValor) {
  // The whole text has to match: the 2023 entry, whose CON is just O'Brien, stays out.
  informe->Filtrado << Igual("CON", "O'Brien & Co");
  informe->AbrirDatos("EJE,NUM");
  EXPECT_EQ(Filas(*informe, {"EJE", "NUM"}), QStringList({"2024|3"}));
  // Assigning a new chain replaces the earlier condition, whereas << on Filtrado would add to it.
  // As a bound value this text equals no CON and finds nothing; written into the statement, its OR
  // would have matched all four entries.
  informe->Filtrado = TCadenaFiltro() << Igual("CON", "x' OR '1'='1");
  informe->AbrirDatos("EJE,NUM");
  EXPECT_TRUE(Filas(*informe, {"NUM"}).isEmpty());
  // On the joined name too, and with a fixed text beside it.
  informe->Filtrado = TCadenaFiltro() << Como("NOM_415_CTA", "Zeta%") << TCondicion("EJE=2024"_sql);
  // Zeta% matches an entry in 2023 and another in 2024. Getting just one row shows that the fixed
  // text on EJE is applied together with the joined name.
  informe->AbrirDatos("NUM");
  EXPECT_EQ(Filas(*informe, {"NUM", "EMP1415NOM"}), QStringList({"1|Zeta cliente"}));
}

TEST_P(ListadoMotor, UnaSentenciaSeaCualSeaElNumeroDeFilas) {
  informe->AbrirDatos("NOM_415_CTA");  // the files are open from here on
  TConexionBD* c = bd->Conexion();
  // The count starts after a first run, so whatever that run did to open the files is left out.
  const int antes = c->SentenciasEjecutadas;
  informe->AbrirDatos("NOM_415_CTA");
  const int pocas = c->SentenciasEjecutadas - antes;
  EXPECT_EQ(pocas, 1);
  // Sixty new entries, n from 10 to 69, each with its own subaccount. A name looked up row by row
  // would add statements here.
  for (int n = 10; n < 70; ++n) {
    Subcuenta(QString("57%1").arg(n), QString("Banco %1").arg(n));
    Asiento(2025, n, QString("57%1").arg(n), "Cobro", n);
  }
  // Read again after the loop because the inserts go through the same connection and raise the
  // counter too.
  const int despues = c->SentenciasEjecutadas;
  informe->AbrirDatos("NOM_415_CTA");
  EXPECT_EQ(c->SentenciasEjecutadas - despues, pocas);
  // The four entries of the fixture plus the sixty added, so the single statement did read them
  // all.
  EXPECT_EQ(Filas(*informe, {"NUM"}).size(), 64);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

// ----------------------------------------------------------- SQL Server

using registros_prueba::TConexionSQLGrabada;

// File 45002 is file 002 of program 45: its table is VZK002, with the prefix from
// BDAPlicacion[45], and its connection is ConexionSQLExt[45]. The connections record what they are
// sent, so the test compares the statement and its bound values, and the listing comes back with
// no rows.
TEST(ListadoSQLServer, FicheroDeOtroProgramaEnSuConexion) {
  TAplicacion a;
  TConexionSQLGrabada empresa, comun;
  a.TipoBD = 13;
  a.BDatos = "EMP1";
  a.ConexionSQL = &empresa;
  a.ExisteAplicacion[45] = true;
  a.BDAPlicacion[45] = "VZK";
  a.TipoBDAplicacion[45] = 13;
  a.ConexionSQLExt[45] = &comun;
  TInforme i;
  i.Fichero = 45002;
  i.Cabecera = {"{1}1{4}COD", "{1}1{4}CON"};
  i.Filtrado << Mayor("NUM", 7);
  i.AbrirDatos("CON");
  EXPECT_EQ(comun.Sentencias, QStringList({"SELECT \"VZK002\".\"COD\",\"VZK002\".\"CON\" FROM \"VZK002\"\n"
                                           "WHERE \"VZK002\".\"NUM\">?\nORDER BY \"VZK002\".\"CON\""}));
  EXPECT_EQ(comun.Enlaces, QList<QVariantList>({{qlonglong(7)}}));
  // The company's own connection must receive nothing, since the file belongs to the other
  // program.
  EXPECT_TRUE(empresa.Sentencias.isEmpty());
  EXPECT_EQ(i.MotorListado(), 3);
  EXPECT_EQ(i.RegistrosListado(), 0);
  // The component keeps the file the screen gave it, so a second run lists
  // the same file.
  EXPECT_EQ(i.Fichero, 45002);
  i.AbrirDatos("CON");
  // Two statements after two runs: each run sends just its own query.
  EXPECT_EQ(comun.Sentencias.size(), 2);
  EXPECT_FALSE(i.EnlazadoEnConsulta(0));
}

TEST(ListadoSQLServer, FicheroDeLaEmpresaConDescripcionEnlazada) {
  TAplicacion a;
  TConexionSQLGrabada empresa;
  a.TipoBD = 13;
  a.BDatos = "EMP1";
  a.ConexionSQL = &empresa;
  TInforme i;
  i.Fichero = 6;
  // The joined file's first key, as the server gives it, is EJE.
  i.Cabecera = {"{1}1{4}COD{13}415{14}NOM", "{1}1{4}CON{13}415{14}NOM{33}*"};
  // Builds the statement without opening the data. The CON line also names a description, but with
  // {33}* it gets neither a join nor a column; only its own field is selected.
  const TSentenciaConsulta s = i.ConsultaListado("COD");
  EXPECT_EQ(s.SQL, "SELECT \"EMP1006\".\"COD\",\"EMP1006\".\"CON\",\"EMP1415\".\"NOM\" AS \"EMP1415NOM\" "
                   "FROM \"EMP1006\"\nLEFT JOIN \"EMP1415\" ON \"EMP1006\".\"COD\"=\"EMP1415\".\"EJE\"\n"
                   "ORDER BY \"EMP1006\".\"COD\"");
}

// Two descriptions from one file on different columns: each its own join,
// the second aliased, and the condition's value bound.
TEST(ListadoSQLServer, DosDescripcionesDelMismoFicheroConSuUnion) {
  TAplicacion a;
  TConexionSQLGrabada empresa;
  a.TipoBD = 13;
  a.BDatos = "EMP1";
  a.ConexionSQL = &empresa;
  TInforme i;
  i.Fichero = 6;
  i.Cabecera = {"{1}1{4}COD{13}415{14}NOM", "{1}1{4}CON{13}415{14}NOM"};
  // COD belongs to the listed table, so this condition needs no join. The first description
  // therefore keeps the plain name EMP1415 and the second takes _2.
  i.Filtrado << Igual("COD", 7);
  const TSentenciaConsulta s = i.ConsultaListado("COD");
  // The joined file's first key, as the server gives it, is EJE.
  EXPECT_EQ(s.SQL,
            "SELECT \"EMP1006\".\"COD\",\"EMP1006\".\"CON\",\"EMP1415\".\"NOM\" AS \"EMP1415NOM\","
            "\"EMP1415_2\".\"NOM\" AS \"EMP1415NOM_2\" FROM \"EMP1006\"\n"
            "LEFT JOIN \"EMP1415\" ON \"EMP1006\".\"COD\"=\"EMP1415\".\"EJE\"\n"
            "LEFT JOIN \"EMP1415\" \"EMP1415_2\" ON \"EMP1006\".\"CON\"=\"EMP1415_2\".\"EJE\"\n"
            "WHERE \"EMP1006\".\"COD\"=?\n"
            "ORDER BY \"EMP1006\".\"COD\"");
  EXPECT_EQ(s.Valores, QVariantList({7}));
}

// ------------------------------------------------------ supplied dataset

TEST(ListadoConjunto, OrdenacionDelConjuntoSuministrado) {
  // Declared before the TInforme that points to it, so it is destroyed after it.
  TClientDataSet datos;
  datos.AddFieldDef("EJE", ftInteger);
  datos.AddFieldDef("NUM", ftInteger);
  datos.AddFieldDef("FEC", ftInteger);
  datos.CreateDataSet();
  // Entered in an order that fits neither of the two sorts below, so a sort that did nothing would
  // be noticed.
  const QList<QVariantList> filas = {{2024, 2, 20240301}, {2023, 9, 20231231}, {2024, 1, 20240115}};
  for (const QVariantList& f : filas) {
    datos.Insert();
    for (int c = 0; c < 3; ++c) datos.FijarValorCampo(c, f.at(c));
    datos.Post();
  }
  TInforme i;
  i.Fichero = 6;  // ignored with a dataset
  i.FicheroDataSet = &datos;
  i.Cabecera = {"{1}1{4}FEC"};
  // The leading minus sorts from high to low. The order is set on the supplied dataset itself,
  // through an index named Ordenacion, so its owner sees the change too.
  i.AbrirDatos("-FEC");
  EXPECT_EQ(i.MotorListado(), 2);
  EXPECT_EQ(datos.IndexName(), "Ordenacion");
  EXPECT_EQ(Filas(i, {"FEC"}), QStringList({"20240301", "20240115", "20231231"}));
  // The first field leads: 2023|9 comes before 2024|1 although its NUM is higher.
  i.AbrirDatos("EJE,NUM");
  EXPECT_EQ(Filas(i, {"EJE", "NUM"}), QStringList({"2023|9", "2024|1", "2024|2"}));
  EXPECT_FALSE(i.EnlazadoEnConsulta(0));
  // With this output type CampoInforme takes its value from ValorNombrado and not from the
  // dataset. While no function is set the result is an invalid value, even though EJE exists in
  // the data.
  i.TipoSalida = 25;
  EXPECT_FALSE(i.CampoInforme("EJE").isValid());
  i.ValorNombrado = [](const QString& c) { return QVariant(c + "!"); };
  EXPECT_EQ(i.CampoInforme("EJE"), QVariant("EJE!"));
  // A sort field that the dataset does not have is refused.
  EXPECT_THROW(i.AbrirDatos("XX"), ErrorBaseDatos);
}

}  // namespace

// ------------------------------------------------------- working tables

namespace {

TEST(ListadoTemporal, TablaDeTrabajoSobreSuDefinicion) {
  // The working tables are made on this company's application, so it is declared first and
  // destroyed last.
  registros_prueba::TEmpresaPrueba e(mbLocal);
  registros_prueba::TTemporalesPrueba t(*e.a);
  // No column list is given, so the values must follow the table's own column order: A, B and C
  // are the first three.
  t.Sql("INSERT INTO EMP1200 VALUES ('x', 1, 2, 'S', 'abc', 'memo')");
  t.Sql("INSERT INTO EMP1200 VALUES ('y''z', 2, 2.5, 'N', 'def', 'memo')");
  t.Sql("INSERT INTO EMP1200 VALUES ('z', 3, 0, 'S', 'ghi', 'memo')");
  TInforme i;
  i.Fichero = 200;
  i.Cabecera = {"{1}1{4}A", "{1}1{4}C"};
  i.Filtrado << Distinto("A", "y'z");
  i.AbrirDatos("B");
  EXPECT_EQ(i.MotorListado(), 10);
  // RegistrosListado is 1 although Filas then reads two rows, so here it is no total of the rows
  // to come.
  EXPECT_EQ(i.RegistrosListado(), 1);
  // B is not in the design but can be read, because a sort field is selected as well.
  EXPECT_EQ(Filas(i, {"A", "C", "B"}), QStringList({"x|2|1", "z|0|3"}));
  EXPECT_EQ(i.CampoSQL("C").typeId(), QMetaType::Double);
  // A joined file that is not a working table is looked up row by row.
  i.Cabecera << "{1}1{4}E{13}415{14}NOM";
  // Without clearing the flag the run would keep the working copy taken earlier, which lacks the
  // line just added.
  i.Inicializado = false;
  i.AbrirDatos("B");
  EXPECT_FALSE(i.EnlazadoEnConsulta(2));
}

}  // namespace

// The query builder on the local engine and embedded Firebird: columns,
// order, distinct, joined fields, conditions with bound values; the
// statements of the SQL Server form; ordered and filtered copies.

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/db/TablaSQL.h"
#include "support/BaseDatosPrueba.h"
#include "support/ImprimirQt.h"

namespace {

// Names come in the dataset's own column order, so comparing this list checks the order of the
// selected columns as well as their presence.
QStringList Columnas(TDataSet* d) {
  QStringList r;
  for (const TFieldDef& f : d->FieldDefs()) r << f.Name;
  return r;
}

// Every row as "v1|v2|...".
QStringList Filas(TDataSet* d) {
  // Walking the rows moves the dataset's cursor, so a test that needs a given record must locate
  // it again afterwards. A null cell and an empty text both print as nothing: a row whose two
  // joined fields are null reads "P3|Sin ficha||".
  QStringList r;
  for (d->First(); !d->Eof(); d->Next()) {
    QStringList v;
    for (int i = 0; i < d->FieldDefs().size(); ++i) v << d->ValorCampo(i).toString();
    r << v.join('|');
    if (d->IsEmpty()) break;
  }
  return r;
}

// Sole owner of the dataset that AbrirConsulta returns: it is deleted at the end of the test's
// scope, also when an ASSERT leaves the test early. The unique_ptr makes it movable but not
// copyable, so Abrir can return it by value.
struct TConsultaAbierta {
  std::unique_ptr<TClientDataSet> d;
  explicit TConsultaAbierta(TClientDataSet* c) : d(c) {}
  TClientDataSet* operator->() const { return d.get(); }
  TClientDataSet* get() const { return d.get(); }
};

// Runs each of its tests once per engine, on tables built and filled again for every test, so a
// test may update or insert rows freely.
class ConsultasMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    // A file number maps to its table by three digits after "EMP1": the queries on file 6 read
    // EMP1006, those on 77 read EMP1077 and those on 415 read EMP1415.
    bd->CrearTabla("EMP1006",
                   {Definicion("EJE", ftInteger), Definicion("FEC", ftInteger), Definicion("SER", ftInteger),
                    Definicion("COD", ftInteger), Definicion("IMP", ftFloat), Definicion("NOM", ftString, 20)},
                   {"EJE", "FEC", "SER", "COD"});
    bd->CrearTabla("EMP1077", {Definicion("PRO", ftString, 10), Definicion("NOM", ftString, 40),
                               Definicion("CLIPRO", ftString, 10)},
                   {"PRO"});
    bd->CrearTabla("EMP1415", {Definicion("CTA", ftString, 10), Definicion("NOM", ftString, 40),
                               Definicion("NIF", ftString, 12)},
                   {"CTA"});
    // The two-part key lets a join combine a local field for EMP with a constant for ACT.
    bd->CrearTabla("EMP1002", {Definicion("EMP", ftString, 6), Definicion("ACT", ftInteger),
                               Definicion("TIPPR4", ftString, 10)},
                   {"EMP", "ACT"});
    auto* c = bd->Conexion();
    const QString ins6 = "INSERT INTO EMP1006 (EJE,FEC,SER,COD,IMP,NOM) VALUES (?,?,?,?,?,?)";
    // IMP rises in the order of insertion (10, 20, 30, 40) while the key order gives 30, 10, 20,
    // 40, so rows left unsorted are noticed. "dos" is there twice for the distinct queries.
    c->Ejecutar(ins6, {2024, 20240101, 1, 1, 10.0, "uno"});
    c->Ejecutar(ins6, {2024, 20240101, 1, 2, 20.0, "dos"});
    c->Ejecutar(ins6, {2023, 20230505, 2, 1, 30.0, "tres"});
    c->Ejecutar(ins6, {2024, 20240201, 3, 1, 40.0, "dos"});
    const QString ins77 = "INSERT INTO EMP1077 (PRO,NOM,CLIPRO) VALUES (?,?,?)";
    // PRO and CLIPRO both point into EMP1415 but at different rows: P1 leads to "Alfa" through PRO
    // and to "Ana" through CLIPRO. Neither P3 nor C9 has a row there, which gives the left joins
    // their null side.
    c->Ejecutar(ins77, {"P1", "Proveedor uno", "C1"});
    c->Ejecutar(ins77, {"P2", "Proveedor dos", "C2"});
    c->Ejecutar(ins77, {"P3", "Sin ficha", "C9"});
    const QString ins415 = "INSERT INTO EMP1415 (CTA,NOM,NIF) VALUES (?,?,?)";
    c->Ejecutar(ins415, {"P1", "Alfa", "A11111111"});
    c->Ejecutar(ins415, {"P2", "Beta", "B22222222"});
    c->Ejecutar(ins415, {"C1", "Ana", "X1"});
    c->Ejecutar(ins415, {"C2", "Bruno", "X2"});
    c->Ejecutar("INSERT INTO EMP1002 (EMP,ACT,TIPPR4) VALUES (?,?,?)", {"P1", 1, "T1"});

    a = std::make_unique<TAplicacion>();
    a->BDatos = "EMP1";
    // TipoBD is not set in this method, so the quote for table names is worked out from it after
    // AbrirEn, not before.
    bd->AbrirEn(*a);
    a->SepFicheros = SepFicherosMotor(a->TipoBD);
  }
  void TearDown() override {
    // The application was opened on the test database, so it is destroyed before the database it
    // uses.
    a.reset();
    bd.reset();
  }
  TConsultaAbierta Abrir(int n, const QString& orden, const QString& campos, int opciones,
                         const TCadenaFiltro& filtro = TCadenaFiltro()) {
    TClientDataSet* d = AbrirConsulta(n, orden, campos, opciones, filtro);
    // An ASSERT needs a function returning void, so a null dataset is recorded here as a failure
    // and the wrapper is still returned.
    EXPECT_NE(d, nullptr);
    return TConsultaAbierta(d);
  }
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
};

TEST_P(ConsultasMotor, ColumnasDeLaListaDeOrdenYDeCampos) {
  // With no field list the columns are those of the order list. With one, as in the next query,
  // its fields come first and the order fields follow, so IMP is column 0.
  auto d = Abrir(6, "EJE,FEC,SER,COD", "", 0);
  EXPECT_EQ(Columnas(d.get()), QStringList({"EJE", "FEC", "SER", "COD"}));
  EXPECT_EQ(Filas(d.get()), QStringList({"2023|20230505|2|1", "2024|20240101|1|1", "2024|20240101|1|2",
                                         "2024|20240201|3|1"}));
  auto i = Abrir(6, "EJE,FEC,SER,COD", "IMP", 0);
  EXPECT_EQ(Columnas(i.get()), QStringList({"IMP", "EJE", "FEC", "SER", "COD"}));
  // A query opens on its first row: here the one of 2023, first by EJE, whose IMP is 30.
  EXPECT_EQ(i->RecNo(), 1);
  EXPECT_EQ(i->ValorCampo(0).toDouble(), 30.0);
}

TEST_P(ConsultasMotor, RepetidosEstrellaDescendenteYDistinct) {
  // A field asked for twice gives one column, at its first place. In the same way "*" already
  // covers IMP in the next query, so ordering by it adds no second column.
  auto d = Abrir(6, "", "EJE,COD,EJE", 0);
  EXPECT_EQ(Columnas(d.get()), QStringList({"EJE", "COD"}));
  auto e = Abrir(6, "IMP", "*", 0);
  EXPECT_EQ(Columnas(e.get()), QStringList({"EJE", "FEC", "SER", "COD", "IMP", "NOM"}));
  QStringList imp;
  for (e->First(); !e->Eof(); e->Next()) imp << e->FieldByName("IMP")->AsString();
  EXPECT_EQ(imp, QStringList({"10", "20", "30", "40"}));
  // Option 1 turns every order item downwards, not just the first: EJE 2024 comes before 2023,
  // then COD 2 before 1, and for equal COD, SER 3 before 1.
  auto desc = Abrir(6, "EJE,COD,SER", "IMP", 1);
  EXPECT_EQ(Filas(desc.get()), QStringList({"20|2024|2|1", "40|2024|1|3", "10|2024|1|1", "30|2023|1|2"}));
  // Option 2 asks for distinct rows. NOM is the only column, so the two "dos" rows become one.
  auto dist = Abrir(6, "NOM", "", 2);
  EXPECT_EQ(Filas(dist.get()), QStringList({"dos", "tres", "uno"}));
}

TEST_P(ConsultasMotor, CampoEnlazadoEsUnaUnionIzquierda) {
  // A joined field is spelled field, file number, local key: NIF_415_PRO is the NIF of the EMP1415
  // row whose key CTA equals this row's PRO. P3 finds none and stays in the result with empty
  // cells.
  auto d = Abrir(77, "PRO", "PRO,NOM,NIF_415_PRO,NOM_415_PRO", 0);
  EXPECT_EQ(Columnas(d.get()), QStringList({"PRO", "NOM", "NIF_415_PRO", "NOM_415_PRO"}));
  EXPECT_EQ(Filas(d.get()), QStringList({"P1|Proveedor uno|A11111111|Alfa", "P2|Proveedor dos|B22222222|Beta",
                                         "P3|Sin ficha||"}));
  // Two key parts, and a constant part.
  auto k = Abrir(77, "PRO", "PRO,TIPPR4_2_PRO_01", 0);
  EXPECT_EQ(Filas(k.get()), QStringList({"P1|T1", "P2|", "P3|"}));
}

// Two joined fields of one file on different local keys each read their
// own row of it; the same keys share one join. A condition and the order
// on the second field go through its own join too.
TEST_P(ConsultasMotor, MismoFicheroConClavesDistintasUnaUnionPorClave) {
  auto d = Abrir(77, "PRO", "PRO,NOM_415_PRO,NOM_415_CLIPRO,NIF_415_PRO,NIF_415_CLIPRO", 0);
  EXPECT_EQ(Columnas(d.get()), QStringList({"PRO", "NOM_415_PRO", "NOM_415_CLIPRO", "NIF_415_PRO", "NIF_415_CLIPRO"}));
  EXPECT_EQ(Filas(d.get()),
            QStringList({"P1|Alfa|Ana|A11111111|X1", "P2|Beta|Bruno|B22222222|X2", "P3||||"}));
  // P3 has no joined row, so its name is null, and null <> 'Ana' is not true in SQL: the row drops
  // out and P2 is left. The joined field comes back as the last column though the field list does
  // not name it.
  auto f = Abrir(77, "NOM_415_CLIPRO", "PRO,NOM_415_PRO", 1, TCadenaFiltro{Distinto("NOM_415_CLIPRO", "Ana")});
  EXPECT_EQ(Filas(f.get()), QStringList({"P2|Beta|Bruno"}));
  auto t = Abrir(77, "PRO", "PRO,NOM_415_PRO", 0, "NOM_415_CLIPRO LIKE 'A%'"_sql);
  EXPECT_EQ(Filas(t.get()), QStringList({"P1|Alfa|Ana"}));
}

// The constant part of a join and the filter's value are both bound: the
// join's value comes first, as its "?" does.
TEST_P(ConsultasMotor, ParteConstanteDeLaUnionYValorDelFiltroEnOrden) {
  auto d = Abrir(77, "PRO", "PRO,TIPPR4_2_PRO_01", 0, TCadenaFiltro{Igual("PRO", "P1")});
  EXPECT_EQ(Filas(d.get()), QStringList({"P1|T1"}));
  // If the two values changed places, ACT would be compared with "P2" and PRO with "1", and P2
  // would no longer be the row left out.
  auto n = Abrir(77, "PRO", "PRO,TIPPR4_2_PRO_01", 0, TCadenaFiltro{Distinto("PRO", "P2")});
  EXPECT_EQ(Filas(n.get()), QStringList({"P1|T1", "P3|"}));
}

TEST_P(ConsultasMotor, CondicionesSobreElEnlazadoYLaTablaPrincipal) {
  // "ÿ" separates conditions that must all hold. The joined field is added to the columns because
  // the condition uses it.
  auto d = Abrir(77, "PRO", "PRO", 0, "NOM_415_CLIPRO LIKE 'A%'ÿPRO<>'P9'"_sql);
  EXPECT_EQ(Columnas(d.get()), QStringList({"PRO", "NOM_415_CLIPRO"}));
  EXPECT_EQ(Filas(d.get()), QStringList({"P1|Ana"}));
  // The same through a typed condition.
  auto t = Abrir(77, "PRO", "PRO", 0, TCadenaFiltro{Como("NOM_415_CLIPRO", "B%"), Distinto("PRO", "P9")});
  EXPECT_EQ(Filas(t.get()), QStringList({"P2|Bruno"}));
  // Parentheses are qualified inside.
  auto p = Abrir(6, "EJE,COD", "EJE,COD,NOM_415_NOM", 0, "(EJE=2023 OR SER=3)"_sql);
  EXPECT_EQ(Filas(p.get()), QStringList({"2023|1|", "2024|1|"}));
  // SER 1 gives two rows and SER 3 one, all with EJE 2024.
  auto o = Abrir(6, "COD", "COD", 0, Igual("EJE", 2024) && (Igual("SER", 1) || Igual("SER", 3)));
  EXPECT_EQ(Filas(o.get()).size(), 3);
}

TEST_P(ConsultasMotor, ErrorDelMotorLlegaAlLlamador) {
  // Two kinds of failure for callers to tell apart: a statement the engine refuses arrives as
  // ErrorBaseDatos, while a file number with no table to read gives a null dataset and no
  // exception.
  EXPECT_THROW(AbrirConsulta(6, "EJE", "NOEXISTE", 0), ErrorBaseDatos);
  EXPECT_THROW(AbrirConsulta(6, "EJE", "", 0, "EJE=="_sql), ErrorBaseDatos);
  EXPECT_EQ(AbrirConsulta(600, "EJE", "", 0), nullptr);
}

// Values with quotes, "ÿ", "--" and ";" change nothing but the bound value.
TEST_P(ConsultasMotor, ValoresHostilesSoloSonValores) {
  const QStringList ataques = {"O'Brien", "a' OR '1'='1", QString("xÿ1=1"), "1 -- fin", "a'; DROP TABLE EMP1415; --"};
  // CTA holds ten characters, so the key is the first ten of the value, which differ for all five.
  // The full text goes into NOM.
  for (const QString& v : ataques)
    bd->Conexion()->Ejecutar("INSERT INTO EMP1415 (CTA,NOM,NIF) VALUES (?,?,?)", {v.left(10), v, "N"});
  using TFabrica = std::function<TCondicion(const QVariant&)>;
  // Each factory writes "NOM is v" through other operators: not different, both <= and >=, neither
  // above nor below, LIKE without wildcards, and a compound whose second branch matches no row.
  // One expected row therefore serves them all, and every operator's way of binding is exercised.
  const QList<QPair<QString, TFabrica>> clases = {
      {"igual", [](const QVariant& v) { return Igual("NOM", v); }},
      {"distinto", [](const QVariant& v) { return !Distinto("NOM", v); }},
      {"menor", [](const QVariant& v) { return MenorIgual("NOM", v) && MayorIgual("NOM", v); }},
      {"mayor", [](const QVariant& v) { return !(Mayor("NOM", v) || Menor("NOM", v)); }},
      {"como", [](const QVariant& v) { return Como("NOM", v.toString()); }},
      {"compuesta", [](const QVariant& v) { return TCondicion::Y({Igual("NOM", v), "1=1"_sql}) || Igual("NOM", "-"); }},
  };
  for (const auto& clase : clases) {
    for (const QString& v : ataques) {
      auto d = Abrir(415, "CTA", "NOM", 0, clase.second(v));
      EXPECT_EQ(Filas(d.get()), QStringList({v + "|" + v.left(10)})) << clase.first.toStdString() << " " << v.toStdString();
      // The statement is the one of a harmless value; only the binding differs.
      TPeticionConsulta p;
      // AbrirConsulta returns a dataset and not its statement, so the same request is built again
      // by hand to look at the SQL. No field is joined, hence no ClavesFichero.
      p.Forma = fcIB;
      p.Tabla = "EMP1415";
      p.Orden = "CTA";
      p.Campos = "NOM";
      p.Filtro = clase.second(v);
      const TSentenciaConsulta hostil = ConstruirConsulta(p);
      // Only the filter changes between the two builds, so a difference in the SQL could come from
      // nothing but the value.
      p.Filtro = clase.second("inocente");
      const TSentenciaConsulta inocente = ConstruirConsulta(p);
      EXPECT_EQ(hostil.SQL, inocente.SQL);
      // Stops the test on different counts, since the loop indexes both lists by the size of the
      // first.
      ASSERT_EQ(hostil.Valores.size(), inocente.Valores.size());
      // Values that belong to the condition itself, such as the "-" of the compound one, must be
      // equal in both lists. Where the plain statement binds "inocente", the other must bind v
      // unchanged.
      for (int i = 0; i < hostil.Valores.size(); ++i)
        EXPECT_EQ(hostil.Valores.at(i).toString(), inocente.Valores.at(i).toString() == "inocente" ? v
                                                                                                   : inocente.Valores.at(i).toString());
    }
  }
  // A joined field in a typed condition binds its value too.
  auto j = Abrir(77, "PRO", "PRO", 0, Igual("NOM_415_PRO", "Alfa' OR 'x'='x"));
  EXPECT_TRUE(Filas(j.get()).isEmpty());
  EXPECT_TRUE(bd->Conexion()->ExisteTabla("EMP1415"));
}

TEST_P(ConsultasMotor, LeerCampoConsultaNormalizaReales) {
  // 0.1 + 0.2 is 0.30000000000000004 as a double. The checks below compare exactly with 0.3, so
  // they pass only if the reader rounds the value.
  bd->Conexion()->Ejecutar("UPDATE EMP1006 SET IMP=? WHERE COD=2", {0.1 + 0.2});
  bd->Conexion()->Ejecutar("UPDATE EMP1006 SET IMP=? WHERE SER=3", {1234567.123456789});
  auto d = Abrir(6, "SER,COD", "IMP,NOM", 0, Igual("EJE", 2024));
  QVariant v;
  ASSERT_TRUE(d->Locate("COD", 2));
  LeerCampoConsulta(d.get(), "IMP", v);
  EXPECT_EQ(v.typeId(), QMetaType::Double);
  EXPECT_EQ(v.toDouble(), 0.3);
  LeerCampoBasico(d.get(), "IMP", v);
  EXPECT_EQ(v.toDouble(), 0.3);
  // The order is SER,COD within EJE 2024, so the last row is the one with SER 3. Its
  // 1234567.123456789 is read as 1234567.12346, twelve digits in all.
  d->Last();
  LeerCampoConsulta(d.get(), "IMP", v);
  EXPECT_EQ(v.toDouble(), 1234567.12346);
  // An integer column is read as a 64-bit integer even though the field is defined as ftInteger;
  // callers that test the variant's type depend on it.
  LeerCampoConsulta(d.get(), "COD", v);
  EXPECT_EQ(v.typeId(), QMetaType::LongLong);
  // An unknown field throws and leaves the caller's variable as it was.
  QVariant antes("antes");
  EXPECT_THROW(LeerCampoConsulta(d.get(), "NOHAY", antes), ErrorBaseDatos);
  EXPECT_EQ(antes.toString(), "antes");
}

// LeerCampo reads the record the file's slot is on: texts trimmed on the
// server engines, as stored on the local engine.
TEST_P(ConsultasMotor, LeerCampoDelRegistroDelFichero) {
  bd->Conexion()->Ejecutar("UPDATE EMP1415 SET NOM=?, NIF=? WHERE CTA='P1'", {"ABC  ", "N"});
  int slot = 0;
  // False is the result expected when the file opens; slot then holds its index in the
  // application's lists.
  ASSERT_FALSE(a->AbrirFicheroAplicacion(415, slot));
  // The current record lives in a different place per engine: the local engine uses the dataset in
  // Ficheros, Firebird the open query in QueryLeerIB. Both are indexed by the same slot, and
  // LeerCampo finds it from the file number.
  if (GetParam() == mbLocal) {
    ASSERT_TRUE(a->Ficheros[slot]->Locate("CTA", "P1"));
  } else {
    auto* q = new TIBQuery(a.get());
    q->setDatabase(a->BasedeDatosIB);
    q->SQL = "SELECT * FROM EMP1415 WHERE CTA=?";
    q->Params = {"P1"};
    q->Open();
    a->QueryLeerIB[slot] = q;
  }
  QVariant v;
  LeerCampo(415, "NOM", v);
  EXPECT_EQ(v.toString(), GetParam() == mbLocal ? "ABC  " : "ABC");
  QString memo = "sin tocar";
  LeerCampoMemo(415, "NIF", memo);
  EXPECT_EQ(memo, "N");
  // On Firebird an unknown field empties the memo instead of throwing, unlike LeerCampoConsulta.
  if (GetParam() != mbLocal) {
    LeerCampoMemo(415, "NOHAY", memo);
    EXPECT_EQ(memo, "");
  }
}

// The rows read straight from the engine are those of the dataset the same
// query opens: the same columns, and each value read as the dataset's
// fields read it (reals, integers, texts; nulls of a join as 0 and empty).
TEST_P(ConsultasMotor, LasFilasLeidasSonLasDelConjunto) {
  // The data is chosen to strain both readers: a real that needs rounding, trailing spaces, and a
  // negative amount with decimals, which also has to be read as an integer.
  bd->Conexion()->Ejecutar("UPDATE EMP1006 SET IMP=?, NOM=? WHERE COD=2", {0.1 + 0.2, "dos  "});
  bd->Conexion()->Ejecutar("UPDATE EMP1006 SET IMP=? WHERE SER=3", {-1234567.125});
  struct TCaso {
    int Fichero;
    const char* Orden;
    const char* Campos;
    int Opciones;
    TCadenaFiltro Filtro;
  };
  // The cases cover a plain order, a descending one with a bound value, joins with null cells, and
  // distinct rows.
  const TCaso casos[] = {{6, "EJE,FEC,SER,COD", "IMP,NOM", 0, TCadenaFiltro()},
                         {6, "EJE,COD,SER", "IMP", 1, TCadenaFiltro{Igual("EJE", 2024)}},
                         {77, "PRO", "PRO,NOM,NIF_415_PRO,NOM_415_CLIPRO", 0, TCadenaFiltro()},
                         {6, "NOM", "", 2, TCadenaFiltro()}};
  for (const TCaso& c : casos) {
    const TResultadoSQL r = LeerConsultaFilas(c.Fichero, c.Orden, c.Campos, c.Opciones, c.Filtro);
    auto d = Abrir(c.Fichero, c.Orden, c.Campos, c.Opciones, c.Filtro);
    ASSERT_EQ(r.Columnas, Columnas(d.get())) << c.Campos;
    int fila = 0;
    for (d->First(); !d->Eof(); d->Next(), ++fila) {
      // Guards the access by index below: fewer rows than the dataset stop the test here, and more
      // rows are caught by the count after the loop.
      ASSERT_LT(fila, r.Filas.size()) << c.Campos;
      for (int i = 0; i < r.Columnas.size(); ++i) {
        TField* campo = d->FieldByName(r.Columnas.at(i));
        const QVariant& v = CeldaLeida(r.Filas.at(fila), i);
        // Texts are compared without their outer spaces, so the two ways of reading may differ in
        // trimming. Other columns are compared both as real and as integer.
        if (d->FieldDefs().at(i).DataType == ftString) {
          EXPECT_EQ(v.toString().trimmed(), campo->AsString().trimmed()) << c.Campos << " " << fila << " " << i;
          continue;
        }
        EXPECT_EQ(RealLeido(v), campo->AsFloat()) << c.Campos << " " << fila << " " << i;
        EXPECT_EQ(EnteroLeido(v), campo->AsInteger()) << c.Campos << " " << fila << " " << i;
      }
    }
    EXPECT_EQ(fila, r.Filas.size()) << c.Campos;
  }
  // A column the rows lack reads as null.
  const TResultadoSQL r = LeerConsultaFilas(6, "COD", "IMP", 0);
  // The index -1 for an unknown column may be passed straight on: CeldaLeida gives null for it and
  // RealLeido turns that into 0, so callers can chain the three without a check. Column names are
  // found whatever their case.
  EXPECT_EQ(ColumnaLeida(r, "NOHAY"), -1);
  EXPECT_TRUE(CeldaLeida(r.Filas.first(), -1).isNull());
  EXPECT_EQ(RealLeido(CeldaLeida(r.Filas.first(), -1)), 0.0);
  EXPECT_EQ(ColumnaLeida(r, "imp"), 0);
}

// A query with no conditions is built once: asked again with another
// order, direction, distinct mark, fields or row limit it reads its own
// rows, never those of the one asked before.
TEST_P(ConsultasMotor, SinCondicionesCadaPeticionLeeSusFilas) {
  // The first column of every row read.
  const auto primeros = [](int Fichero, const QString& Orden, const QString& Campos, int Opciones, int Limite = 0) {
    TResultadoSQL r;
    EXPECT_TRUE(LeerConsultaDirecta(Fichero, Orden, Campos, Opciones, TCadenaFiltro(), r, Limite));
    QStringList v;
    for (const QVariantList& f : r.Filas) v << CeldaLeida(f, 0).toString().trimmed();
    return v.join(' ');
  };
  const QString clave = "EJE,FEC,SER,COD";
  // The second round asks for everything again after the other requests have run, so a statement
  // kept under too short a key would return another request's rows. Neighbouring requests differ
  // in a single part, such as the direction or the row limit.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    EXPECT_EQ(primeros(6, clave, "IMP", 0), "30 10 20 40");
    EXPECT_EQ(primeros(6, clave, "IMP", 1), "40 20 10 30");
    EXPECT_EQ(primeros(6, clave, "NOM", 0), "tres uno dos dos");
    EXPECT_EQ(primeros(6, "NOM", "", 2), "dos tres uno");
    EXPECT_EQ(primeros(6, "NOM", "", 0), "dos dos tres uno");
    EXPECT_EQ(primeros(6, clave, "IMP", 0, 1), "30");
    // Ordered by CTA the accounts are C1, C2, P1, P2, hence Ana and Bruno before Alfa and Beta.
    EXPECT_EQ(primeros(415, "CTA", "NOM", 0), "Ana Bruno Alfa Beta");
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ConsultasMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? std::string("Local") : std::string("Firebird"); });

// The statements of each form, SQL Server included.
TEST(ConstruirConsulta, FormasDelMotor) {
  TPeticionConsulta p;
  p.Tabla = "EMP1077";
  p.Orden = "PRO";
  p.Campos = "PRO,NOM,NIF_415_PRO,NOM_415_PRO";
  // The typed condition binds its value. The text one keeps its literals in the statement and only
  // has its names qualified, so "A%" is the single bound value.
  p.Filtro = TCadenaFiltro{Como("NOM", "A%"), "(EJE=2 OR SER=3)"_sql};
  // The builder asks this function for the key fields of a joined file and pairs them in order
  // with the local parts of the field name.
  p.ClavesFichero = [](int f) { return f == 415 ? QStringList({"CTA"}) : QStringList(); };
  p.Forma = fcSQL;
  p.Sep = "\"";  // never written on SQL Server
  TSentenciaConsulta s = ConstruirConsulta(p);
  EXPECT_EQ(s.SQL,
            "SELECT EMP1077.PRO,EMP1077.NOM,EMP1415.NIF AS NIF_415_PRO,EMP1415.NOM AS NOM_415_PRO FROM EMP1077\n"
            "LEFT JOIN EMP1415 ON EMP1415.CTA=EMP1077.PRO\n"
            "WHERE EMP1077.NOM LIKE ? AND (EMP1077.EJE=2 OR EMP1077.SER=3)\n"
            "ORDER BY EMP1077.PRO");
  EXPECT_EQ(s.Valores, QVariantList({"A%"}));
  p.Forma = fcParadox;
  // The options are bits: 3 is descending (1) plus distinct (2). On this form the separator quotes
  // table names and leaves field names bare.
  p.Opciones = 3;
  s = ConstruirConsulta(p);
  EXPECT_TRUE(s.SQL.startsWith("SELECT DISTINCT \"EMP1077\".PRO,")) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains("LEFT JOIN \"EMP1415\" ON \"EMP1415\".CTA=\"EMP1077\".PRO\n"));
  EXPECT_TRUE(s.SQL.endsWith("ORDER BY \"EMP1077\".PRO DESC"));

  // No joined field: no qualifier; bit 0 on every order item.
  TPeticionConsulta q;
  q.Forma = fcIB;
  q.Tabla = "EMP1006";
  q.Orden = "EJE,COD";
  q.Opciones = 1;
  EXPECT_EQ(ConstruirConsulta(q).SQL, "SELECT EJE,COD FROM EMP1006\nORDER BY EJE DESC,COD DESC");
  // A constant key part is bound; a "1" part is an empty text.
  q.Campos = "X_2_EMP_0AB,Y_3_1Z";
  q.ClavesFichero = [](int) { return QStringList({"K1", "K2"}); };
  const TSentenciaConsulta c = ConstruirConsulta(q);
  EXPECT_TRUE(c.SQL.contains("LEFT JOIN EMP1002 ON EMP1002.K1=EMP1006.EMP AND EMP1002.K2=?"));
  EXPECT_TRUE(c.SQL.contains("LEFT JOIN EMP1003 ON EMP1003.K1=''"));
  EXPECT_EQ(c.Valores, QVariantList({"AB"}));
}

// A bound on the rows: the first ones in the order on each engine.
TEST(ConstruirConsulta, LimiteDeFilasEnCadaMotor) {
  TPeticionConsulta p;
  p.Tabla = "EMP1007";
  p.Orden = "CTA";
  p.Campos = "CTA,DEB";
  p.Filtro = TCadenaFiltro{MayorIgual("CTA", "43")};
  // The bound is written into the statement as a number and is not one of the bound values:
  // Valores holds just "43". Its place depends on the form: after SELECT, and after DISTINCT if
  // present, or at the very end.
  p.Limite = 3;
  p.Forma = fcSQL;
  EXPECT_EQ(ConstruirConsulta(p).SQL, "SELECT TOP 3 CTA,DEB FROM EMP1007\nWHERE CTA>=?\nORDER BY CTA");
  p.Opciones = 2;
  EXPECT_EQ(ConstruirConsulta(p).SQL, "SELECT DISTINCT TOP 3 CTA,DEB FROM EMP1007\nWHERE CTA>=?\nORDER BY CTA");
  p.Opciones = 0;
  p.Forma = fcIB;
  EXPECT_EQ(ConstruirConsulta(p).SQL, "SELECT CTA,DEB FROM EMP1007\nWHERE CTA>=?\nORDER BY CTA\nROWS 3");
  p.Forma = fcParadox;
  p.Sep = "\"";
  EXPECT_EQ(ConstruirConsulta(p).SQL, "SELECT CTA,DEB FROM \"EMP1007\"\nWHERE CTA>=?\nORDER BY CTA\nLIMIT 3");
  EXPECT_EQ(ConstruirConsulta(p).Valores, QVariantList({"43"}));
  // Zero means no bound, so no limit clause is written.
  p.Limite = 0;
  EXPECT_FALSE(ConstruirConsulta(p).SQL.contains("LIMIT"));
}

// One join per file and local keys: the first join of a table is named by
// the table, a later one on other keys by an alias of its own; constant
// parts are keys too, and their values are bound in the joins' order.
TEST(ConstruirConsulta, UnaUnionPorFicheroYClavesLocales) {
  TPeticionConsulta p;
  p.Forma = fcIB;
  p.Tabla = "EMP1400";
  p.Campos = "ASI,ASIG_404_CUEINM,ASIG_404_CUEAMO,ASIG_404_CUEDOT,NOM_404_CUEINM";
  p.ClavesFichero = [](int f) { return f == 404 ? QStringList({"CUE"}) : QStringList({"K1", "K2"}); };
  // This condition reuses the join already made for CUEDOT, named EMP1404_3, and adds its field as
  // the last column. Aliases are numbered by first use: CUEINM has the bare table name, CUEAMO
  // "_2" and CUEDOT "_3".
  p.Filtro = TCadenaFiltro{Igual("NOM_404_CUEDOT", "x")};
  TSentenciaConsulta s = ConstruirConsulta(p);
  EXPECT_EQ(s.SQL,
            "SELECT EMP1400.ASI,EMP1404.ASIG AS ASIG_404_CUEINM,EMP1404_2.ASIG AS ASIG_404_CUEAMO,"
            "EMP1404_3.ASIG AS ASIG_404_CUEDOT,EMP1404.NOM AS NOM_404_CUEINM,EMP1404_3.NOM AS NOM_404_CUEDOT "
            "FROM EMP1400\n"
            "LEFT JOIN EMP1404 ON EMP1404.CUE=EMP1400.CUEINM\n"
            "LEFT JOIN EMP1404 EMP1404_2 ON EMP1404_2.CUE=EMP1400.CUEAMO\n"
            "LEFT JOIN EMP1404 EMP1404_3 ON EMP1404_3.CUE=EMP1400.CUEDOT\n"
            "WHERE EMP1404_3.NOM=?");
  EXPECT_EQ(s.Valores, QVariantList({"x"}));
  // Quoted like the table on the local engine.
  p.Forma = fcParadox;
  p.Sep = "\"";
  s = ConstruirConsulta(p);
  EXPECT_TRUE(s.SQL.contains("\nLEFT JOIN \"EMP1404\" \"EMP1404_2\" ON \"EMP1404_2\".CUE=\"EMP1400\".CUEAMO\n"))
      << s.SQL.toStdString();
  // Constant parts: equal constants share a join, different ones do not.
  p.Forma = fcIB;
  p.Sep.clear();
  p.Filtro = TCadenaFiltro();
  // The first and third fields share the constant "X" and so one join; "Y" needs its own. Two
  // values are bound, not three: one per join and not per field.
  p.Campos = "A_2_EMP_0X,B_2_EMP_0Y,C_2_EMP_0X";
  s = ConstruirConsulta(p);
  EXPECT_EQ(s.SQL,
            "SELECT EMP1002.A AS A_2_EMP_0X,EMP1002_2.B AS B_2_EMP_0Y,EMP1002.C AS C_2_EMP_0X FROM EMP1400\n"
            "LEFT JOIN EMP1002 ON EMP1002.K1=EMP1400.EMP AND EMP1002.K2=?\n"
            "LEFT JOIN EMP1002 EMP1002_2 ON EMP1002_2.K1=EMP1400.EMP AND EMP1002_2.K2=?");
  EXPECT_EQ(s.Valores, QVariantList({"X", "Y"}));
}

// A joined field in the order list is ordered on the joined column, with
// or without an alias (the alias is no column of the main table).
TEST(ConstruirConsulta, OrdenPorCampoEnlazadoConAlias) {
  TPeticionConsulta p;
  p.Forma = fcIB;
  p.Tabla = "EMP1077";
  p.Campos = "PRO";
  p.ClavesFichero = [](int) { return QStringList({"CTA"}); };
  for (const char* orden : {"NIF_415_PRO AS X", "NIF_415_PRO"}) {
    // Campos names no joined field, so the join has to come from the order list.
    p.Orden = orden;
    EXPECT_TRUE(ConstruirConsulta(p).SQL.endsWith("\nORDER BY EMP1415.NIF")) << ConstruirConsulta(p).SQL.toStdString();
  }
}

TEST(ConstruirConsulta, NombresNoValidosYLimites) {
  TPeticionConsulta p;
  p.Forma = fcIB;
  p.Tabla = "EMP1006";
  // Names are written into the statement and cannot be bound like values, so the builder refuses
  // those with quotes, separators or comment marks. NOM_X1_CTA fails because its file part is not
  // a number.
  for (const char* malo : {"EJE;DROP TABLE X", "EJE'", "A--B", "NOM_X1_CTA", "EJE/*"}) {
    p.Campos = malo;
    EXPECT_THROW(ConstruirConsulta(p), ErrorBaseDatos) << malo;
  }
  // The condition checks its field name when it is made, before any statement is built.
  EXPECT_THROW(Igual("EJE=1 OR 1", 1), ErrorBaseDatos);
  // The check still lets a function call with an alias through.
  p.Campos = "SUM(IMP) AS TOTAL";
  EXPECT_NO_THROW(ConstruirConsulta(p));
  p.Tabla = "EMP1;006";
  EXPECT_THROW(ConstruirConsulta(p), ErrorBaseDatos);
  // More than 20 joined files.
  p.Tabla = "EMP1006";
  QStringList campos;
  for (int f = 1; f <= 21; ++f) campos << QString("NOM_%1").arg(f);
  p.Campos = campos.join(',');
  EXPECT_THROW(ConstruirConsulta(p), ErrorBaseDatos);
  // More than 200 items.
  campos.clear();
  for (int i = 0; i < 201; ++i) campos << QString("C%1").arg(i);
  p.Campos = campos.join(',');
  EXPECT_THROW(ConstruirConsulta(p), ErrorBaseDatos);
}

// Builds a dataset in memory that the caller owns. COD numbers the names from 1 in the order
// given, so the tests can identify a row by its place in the list.
TClientDataSet* Fuente(const QStringList& nombres) {
  auto* d = new TClientDataSet;
  d->AddFieldDef("COD", ftInteger);
  d->AddFieldDef("NOM", ftString, 20);
  d->AddPrimaryIndex("COD");
  d->CreateDataSet();
  int cod = 0;
  for (const QString& n : nombres) {
    d->Insert();
    d->FieldByName("COD")->setValue(++cod);
    d->FieldByName("NOM")->setValue(n);
    d->Post();
  }
  return d;
}

TEST(SepFicherosMotor, ComillaDelMotorDeCadaCodigo) {
  // Of the codes tried, 1 and 11 quote table names and the rest give no separator.
  for (int tipo : {1, 11}) EXPECT_EQ(SepFicherosMotor(tipo), "\"") << tipo;
  for (int tipo : {0, 2, 12, 3, 13, 4}) EXPECT_EQ(SepFicherosMotor(tipo), "") << tipo;
}

TEST(CopiarConsulta, OrdenSinMayusculasNiAcentosYPosicionDelOrigen) {
  TAplicacion a;
  std::unique_ptr<TClientDataSet> f(Fuente({"b", "A", "c", "Ñu", "Nz", "ávila", "O"}));
  // The source is put on its second record to show that copying does not move it, while the copy
  // starts on its own first row.
  ASSERT_TRUE(f->Locate("COD", 2));
  std::unique_ptr<TClientDataSet> c(CopiarConsultaOrdenada(f.get(), "NOM", 0));
  EXPECT_EQ(f->FieldByName("COD")->AsInteger(), 2);
  EXPECT_EQ(c->RecNo(), 1);
  QStringList nombres;
  for (c->First(); !c->Eof(); c->Next()) nombres << c->FieldByName("NOM")->AsString();
  // "ávila" sorts as if it had no accent, between "A" and "b". "Ñ" is a letter of its own after N:
  // folded to N, "Ñu" would come before "Nz".
  EXPECT_EQ(nombres, QStringList({"A", "ávila", "b", "c", "Nz", "Ñu", "O"}));
  c.reset(CopiarConsultaOrdenada(f.get(), "NOM", 1));
  nombres.clear();
  for (c->First(); !c->Eof(); c->Next()) nombres << c->FieldByName("NOM")->AsString();
  EXPECT_EQ(nombres, QStringList({"O", "Ñu", "Nz", "c", "b", "ávila", "A"}));
}

TEST(CopiarConsulta, FiltrosEnFormaDeCondicion) {
  TAplicacion a;
  std::unique_ptr<TClientDataSet> f(Fuente({"b", "A", "c", "Ab"}));
  struct TCaso {
    const char* nombre;
    TCadenaFiltro filtro;
    QStringList codigos;
  };
  // The rows are 1 "b", 2 "A", 3 "c" and 4 "Ab". LIKE respects case here, unlike the ordered copy,
  // so 'a%' finds nothing and 'A%' finds 2 and 4. "COD>1ÿCOD<4" needs both conditions and leaves 2
  // and 3.
  const QList<TCaso> casos = {
      {"comparacion", "COD<3"_sql, {"1", "2"}},
      {"texto", "NOM='A'"_sql, {"2"}},
      {"o", "(COD=1 OR COD=4)"_sql, {"1", "4"}},
      {"like sensible", "NOM LIKE 'a%'"_sql, {}},
      {"like", TCadenaFiltro(Como("NOM", "A%")), {"2", "4"}},
      {"varias", "COD>1ÿCOD<4"_sql, {"2", "3"}},
      {"valor hostil", TCadenaFiltro(Igual("NOM", "x' OR '1'='1")), {}},
  };
  for (const TCaso& caso : casos) {
    std::unique_ptr<TClientDataSet> c(CopiarConsultaFiltrada(f.get(), caso.filtro));
    QStringList cods;
    for (c->First(); !c->Eof(); c->Next()) cods << c->FieldByName("COD")->AsString();
    EXPECT_EQ(cods, caso.codigos) << caso.nombre;
  }
  // A field the dataset does not have is an error, not an empty result.
  EXPECT_THROW(CopiarConsultaFiltrada(f.get(), "NOHAY=1"_sql), ErrorBaseDatos);
}

TEST(CopiarConsulta, TablaDelSistemaPorAbrirConsulta) {
  TAplicacion a;
  a.TipoBD = 11;
  // AbrirConsulta takes no application argument and still gets its rows through this hook, so an
  // application must be alive when it is called. The hook leaves the dataset in Fichero900 under
  // the file's number.
  a.CrearFichero900 = [&a](int n) {
    if (n == 905) a.Fichero900[905] = Fuente({"b", "A", "b"});
  };
  std::unique_ptr<TClientDataSet> d(AbrirConsulta(905, "NOM", "NOM", 2));
  ASSERT_NE(d, nullptr);
  // The result keeps all the dataset's columns, COD included, though the field list names NOM
  // alone. Both "b" rows stay, as their COD differs.
  EXPECT_EQ(Columnas(d.get()), QStringList({"COD", "NOM"}));
  EXPECT_EQ(Filas(d.get()), QStringList({"2|A", "1|b", "3|b"}));
}

// A file with no table on the engine (a system table) is read through its
// dataset, in the query's order.
TEST(CopiarConsulta, FilasDeUnaTablaDelSistema) {
  TAplicacion a;
  a.TipoBD = 11;
  a.CrearFichero900 = [&a](int n) {
    if (n == 905) a.Fichero900[905] = Fuente({"b", "A", "c"});
  };
  // Option 1 gives the descending order c, b, A. As with AbrirConsulta, COD comes back too
  // although it was not asked for.
  const TResultadoSQL r = LeerConsultaFilas(905, "NOM", "NOM", 1);
  EXPECT_EQ(r.Columnas, QStringList({"COD", "NOM"}));
  QStringList filas;
  for (const QVariantList& f : r.Filas) filas << f.at(0).toString() + "|" + f.at(1).toString();
  EXPECT_EQ(filas, QStringList({"3|c", "1|b", "2|A"}));
}

TEST(Posicion, RecuperarTrasRecorrer) {
  std::unique_ptr<TClientDataSet> f(Fuente({"a", "b", "c"}));
  ASSERT_TRUE(f->Locate("COD", 2));
  const TPosicion p = GuardarPosicion(f.get());
  // The empty loop takes the cursor past the last row, so the saved position is really restored
  // and not just still in place.
  for (f->First(); !f->Eof(); f->Next()) {
  }
  RecuperarPosicion(f.get(), p);
  EXPECT_EQ(f->FieldByName("COD")->AsInteger(), 2);
}

TEST(LeerCampo, TipoNoLeidoDejaElValor) {
  TAplicacion a;
  a.TipoBD = 11;
  // Fills whatever file number is asked for, so reading 906 needs no earlier opening. After Post
  // the cursor is on the single record, which is the one LeerCampo reads.
  a.CrearFichero900 = [&a](int n) {
    auto* d = new TClientDataSet;
    d->AddFieldDef("COD", ftInteger);
    d->AddFieldDef("BIN", ftBlob);
    d->AddFieldDef("IMP", ftFloat);
    d->AddPrimaryIndex("COD");
    d->CreateDataSet();
    d->Insert();
    d->FieldByName("COD")->setValue(1);
    d->FieldByName("BIN")->setValue(QByteArray("xy"));
    d->FieldByName("IMP")->setValue(0.1 + 0.2);
    d->Post();
    a.Fichero900[n] = d;
  };
  QVariant v("previo");
  // A blob is a type LeerCampo does not read: the variable keeps its earlier value and nothing is
  // thrown. Callers must therefore set a starting value. LeerCampoMemo treats the same field
  // alike.
  LeerCampo(906, "BIN", v);
  EXPECT_EQ(v.toString(), "previo");
  LeerCampo(906, "IMP", v);
  EXPECT_EQ(v.toDouble(), 0.3);
  QString memo = "previo";
  LeerCampoMemo(906, "BIN", memo);
  EXPECT_EQ(memo, "previo");
}

}  // namespace

// Named indexes and filters of the in-memory dataset: the order of a
// case-insensitive or descending index, the primary key still unique, and
// filters in the SQL condition form.

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "common/Errores.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"
#include "support/ImprimirQt.h"

namespace {

// Five rows already in primary key order, so the natural order of CAM is eje, Ñom, Cod, abc, nz.
// The mixed case and the Ñ make the index orders below differ from it.
std::unique_ptr<TClientDataSet> Catalogo() {
  auto d = std::make_unique<TClientDataSet>();
  d->AddFieldDef("FIC", ftInteger);
  d->AddFieldDef("ORD", ftInteger);
  d->AddFieldDef("CAM", ftString, 6);
  d->AddFieldDef("TEM", ftString, 1);
  d->AddPrimaryIndex("FIC;ORD");
  d->CreateDataSet();
  const QList<QVariantList> filas = {{6, 1, "eje", ""}, {6, 2, "Ñom", "*"}, {7, 1, "Cod", ""},
                                     {7, 2, "abc", "*"}, {1000, 1, "nz", ""}};
  // Values are set by column position, so each row must list them in the order of the field
  // definitions.
  for (const auto& f : filas) {
    d->Insert();
    for (int i = 0; i < f.size(); ++i) d->FijarValorCampo(i, f.at(i));
    d->Post();
  }
  return d;
}

// Reads the column through the active index and filter, so the list shows both the order and the
// visible rows. It moves the cursor to the end and does not put it back.
QStringList Campo(TDataSet* d, const QString& c) {
  QStringList r;
  for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName(c)->AsString();
  return r;
}

// The last two arguments of AddIndex are case-insensitive and descending. Ignoring case puts "abc"
// before "Cod", while "Ñom" still sorts after "nz".
TEST(IndicesMemoria, IndiceConNombreOrdenaYLaClaveSigueUnica) {
  auto d = Catalogo();
  d->AddIndex("PorNombre", "CAM", true);
  d->AddIndex("Inverso", "FIC;ORD", false, true);
  d->setIndexName("PorNombre");
  EXPECT_EQ(Campo(d.get(), "CAM"), QStringList({"abc", "Cod", "eje", "nz", "Ñom"}));
  // Posting with a named index active must place the row at once: "Bus" lands between "abc" and
  // "Cod".
  d->Insert();
  d->FieldByName("FIC")->setValue(8);
  d->FieldByName("ORD")->setValue(1);
  d->FieldByName("CAM")->setValue("Bus");
  d->Post();
  EXPECT_EQ(Campo(d.get(), "CAM"), QStringList({"abc", "Bus", "Cod", "eje", "nz", "Ñom"}));
  // A repeated primary key is refused whatever index orders the rows.
  d->Insert();
  d->FieldByName("FIC")->setValue(6);
  d->FieldByName("ORD")->setValue(1);
  d->FieldByName("CAM")->setValue("otro");
  EXPECT_THROW(d->Post(), EDatabaseError);
  // Drops the refused row; "otro" must not turn up in the lists that follow.
  d->Cancel();
  // Both key columns run backwards: FIC 1000, 8, 7 and 6, and within FIC 7 the row with ORD 2
  // ("abc") before the one with ORD 1 ("Cod").
  d->setIndexName("Inverso");
  EXPECT_EQ(Campo(d.get(), "CAM"), QStringList({"nz", "Bus", "abc", "Cod", "Ñom", "eje"}));
  // An empty name goes back to primary key order, where "Bus", with FIC 8, falls between 7 and
  // 1000.
  d->setIndexName("");
  EXPECT_EQ(Campo(d.get(), "CAM"), QStringList({"eje", "Ñom", "Cod", "abc", "Bus", "nz"}));
  // An unknown index or column is refused at the call itself, not later when the rows are read.
  EXPECT_THROW(d->setIndexName("NoExiste"), EDatabaseError);
  EXPECT_THROW(d->AddIndex("Malo", "NOHAY"), EDatabaseError);
}

// Conditions written as SQL text and typed ones must filter alike. Typed conditions in one filter
// are joined with AND: FIC 7 and a star leave only "abc". A quoted value is compared as plain
// text, so the OR inside it selects nothing.
TEST(FiltrosMemoria, CondicionesComoLasEscribenLosLlamadores) {
  auto d = Catalogo();
  struct TCaso {
    const char* nombre;
    TCadenaFiltro filtro;
    QStringList campos;
  };
  const QList<TCaso> casos = {
      {"fichero", "FIC=6"_sql, {"eje", "Ñom"}},
      {"menor", "FIC<1000"_sql, {"eje", "Ñom", "Cod", "abc"}},
      {"marca", "TEM='*'"_sql, {"Ñom", "abc"}},
      {"o", "(FIC=7 OR ORD=2)"_sql, {"Ñom", "Cod", "abc"}},
      {"like", "CAM LIKE 'C%'"_sql, {"Cod"}},
      {"tipada", TCadenaFiltro{Igual("FIC", 7), Igual("TEM", "*")}, {"abc"}},
      {"valor con comillas", TCadenaFiltro(Igual("CAM", "x' OR '1'='1")), {}},
  };
  for (const TCaso& c : casos) {
    // Each call replaces the previous filter. If they added up, the second case would still show
    // only the rows of FIC 6.
    FiltrarConjunto(d.get(), c.filtro);
    EXPECT_EQ(Campo(d.get(), "CAM"), c.campos) << c.nombre;
    EXPECT_EQ(d->RecordCount(), c.campos.size()) << c.nombre;
  }
  FiltrarConjunto(d.get(), "FIC=6"_sql);
  // Locate sees only the rows that pass the filter: "Cod" exists, but under FIC 7.
  EXPECT_FALSE(d->Locate("CAM", "Cod"));
  EXPECT_TRUE(d->Locate("CAM", "eje"));
  // An empty filter shows all five rows again, while an unknown column is an error as soon as the
  // filter is set.
  FiltrarConjunto(d.get(), TCadenaFiltro());
  EXPECT_EQ(d->RecordCount(), 5);
  EXPECT_THROW(FiltrarConjunto(d.get(), "NOHAY=1"_sql), ErrorBaseDatos);
}

// The engine is the judge: every comparison filters the in-memory rows as
// the same WHERE selects them from a table of the same columns.
TEST(FiltrosMemoria, LasComparacionesFiltranComoElMotor) {
  const QList<TFieldDef> defs = {Definicion("K", ftInteger), Definicion("N", ftInteger), Definicion("R", ftFloat),
                                 Definicion("T", ftString, 10), Definicion("M", ftMemo)};
  // 2^53 + 1, the first whole number a double cannot hold: as a double it becomes 2^53. Rows 4 and
  // 8 differ by just that one in N, so a comparison made by converting to double would confuse
  // them.
  const qlonglong grande = (qlonglong(1) << 53) + 1;
  const double nan = std::nan("");
  // Edge values for each column type: nulls, empty text, trailing spaces, a tab, upper and lower
  // case, minus zero, and a NaN, which SQLite stores as NULL.
  const QList<QVariantList> filas = {
      {1, 0, 0.0, "a", "x"},          {2, 1, 1.0, "a  ", "x "},      {3, -1, -0.0, " a", ""},
      {4, grande, 0.5, "", QVariant()}, {5, QVariant(), 1e300, "Ñ", "ñ"}, {6, qlonglong(1) << 62, nan, QVariant(), "a"},
      {7, 2, double(grande), "b", "B"}, {8, grande - 1, -1.5, "A", "a\t"}};
  TBaseDatosPrueba bd(mbLocal);
  bd.CrearTabla("EMP1009", defs, {"K"});
  TConexionBD* c = bd.Conexion();
  TClientDataSet d;
  for (const TFieldDef& f : defs) d.AddFieldDef(f.Name, f.DataType, f.Size);
  d.CreateDataSet();
  // Each row goes to the table and to the dataset. The dataset has no index and the rows are
  // inserted by rising K, so its order matches the ORDER BY K of the query.
  for (const QVariantList& f : filas) {
    c->Ejecutar("INSERT INTO \"EMP1009\" VALUES (?, ?, ?, ?, ?)", f);
    d.Insert();
    for (int i = 0; i < f.size(); ++i) d.FijarValorCampo(i, f.at(i));
    d.Post();
  }
  const QList<TCadenaFiltro> filtros = {
      Igual("N", 1),           Distinto("N", 1),          Menor("N", 0),           MayorIgual("N", grande),
      Igual("N", double(grande)), Mayor("N", 0.5),       MenorIgual("n", -1),     Igual("N", qlonglong(1) << 62),
      Igual("R", 1),           Igual("R", 0),             Menor("R", 0.75),        Mayor("R", grande - 1),
      Igual("R", grande),      Distinto("R", 1.0),        MayorIgual("R", 1e300),  Igual("T", "a"),
      Igual("T", "a   "),      Distinto("T", "a"),        Igual("T", ""),          Igual("T", " a"),
      Igual("M", "x"),         Distinto("M", "a"),        Igual("M", ""),          Igual("T", "A"),
      TCadenaFiltro{Igual("N", 1), Igual("T", "a")},      TCadenaFiltro{Mayor("N", -5), Distinto("M", "x")},
      TCadenaFiltro{Igual("N", 2), Menor("R", 1e301)}};
  for (const TCadenaFiltro& f : filtros) {
    // A fresh list for each filter: Sql puts in it the values that go with the condition's text,
    // and both must reach the engine together.
    QVariantList valores;
    const QString donde = f.Sql(EscritorLiteral(), valores);
    QStringList motor;
    for (const QVariantList& r : c->Ejecutar("SELECT K FROM \"EMP1009\" WHERE " + donde + " ORDER BY K", valores).Filas)
      motor << r.at(0).toString();
    FiltrarConjunto(&d, f);
    EXPECT_EQ(Campo(&d, "K"), motor) << donde.toStdString() << " " << valores.value(0).toString().toStdString();
  }
}

// The copy is ordered downwards without regard to case, since "Cod" comes before "abc". Index and
// filter stay active on it, so rows added later are placed and filtered too.
TEST(FiltrosMemoria, CopiaOrdenadaConservaFiltroEIndice) {
  auto d = Catalogo();
  std::unique_ptr<TClientDataSet> c(CopiarConsultaOrdenada(d.get(), "CAM", 1, "FIC<1000"_sql));
  EXPECT_EQ(c->IndexName(), "Indice");
  EXPECT_EQ(Campo(c.get(), "CAM"), QStringList({"Ñom", "eje", "Cod", "abc"}));
  c->Insert();
  c->FieldByName("FIC")->setValue(9);
  c->FieldByName("CAM")->setValue("Dos");
  c->Post();
  // This row is stored but hidden, because its FIC of 2000 fails FIC<1000; only "Dos" appears,
  // between "eje" and "Cod".
  c->Insert();
  c->FieldByName("FIC")->setValue(2000);
  c->FieldByName("CAM")->setValue("Zeta");
  c->Post();
  EXPECT_EQ(Campo(c.get(), "CAM"), QStringList({"Ñom", "eje", "Dos", "Cod", "abc"}));
}

}  // namespace

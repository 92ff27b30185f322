// The in-memory dataset: rows in primary-index order, exact Locate,
// bookmarks, the edit states and rows kept across Close and Open.

#include <gtest/gtest.h>

#include "platform/db/ClientDataSet.h"

namespace {

// Googletest builds a new fixture object for each test, so a test starts with its own empty
// dataset. The fields sit in a row in the order they are defined here: EJE at 0, COD at 1, IMP at
// 2.
class ConjuntoMemoria : public ::testing::Test {
 protected:
  void SetUp() override {
    cds.setObjectName("Cuentas");
    cds.AddFieldDef("EJE", ftInteger);
    cds.AddFieldDef("COD", ftString, 10);
    cds.AddFieldDef("IMP", ftFloat);
    // The key is the pair, so rows may share EJE or COD but not both: 2024/A and 2024/B live
    // together, a second 2024/A does not.
    cds.AddPrimaryIndex("EJE;COD");
    cds.CreateDataSet();
  }
  // Post is where a repeated key is refused with EDatabaseError. The tests that expect that call
  // Cancel before they go on, to drop the half-entered row.
  void Alta(qlonglong eje, const QString& cod, double imp) {
    cds.Append();
    cds.FieldByName("EJE")->setValue(eje);
    cds.FieldByName("COD")->setValue(cod);
    cds.FieldByName("IMP")->setValue(imp);
    cds.Post();
  }
  // Walking the rows moves the cursor to the end, so a test that needs its current row reads it
  // before calling this or positions again afterwards.
  QStringList Orden() {
    QStringList r;
    for (cds.First(); !cds.Eof(); cds.Next())
      r << cds.FieldByName("EJE")->AsString() + "/" + cds.FieldByName("COD")->AsString();
    return r;
  }
  TClientDataSet cds;
};

TEST_F(ConjuntoMemoria, FilasEnOrdenDelIndicePrimario) {
  EXPECT_TRUE(cds.IsEmpty());
  Alta(2024, "B", 1);
  Alta(2023, "Z", 2);
  Alta(2024, "A", 3);
  Alta(10, "A", 4);  // numbers by value, not as text
  EXPECT_EQ(Orden(), QStringList({"10/A", "2023/Z", "2024/A", "2024/B"}));
  EXPECT_EQ(cds.RecordCount(), 4);
  cds.Last();
  // Last leaves Eof already true while the cursor still stands on the fourth row, so no Next is
  // needed. RecNo counts from 1, and Prior then steps back to 2024/A.
  EXPECT_TRUE(cds.Eof());
  EXPECT_EQ(cds.RecNo(), 4);
  cds.Prior();
  EXPECT_EQ(cds.FieldByName("COD")->AsString(), "A");
}

TEST_F(ConjuntoMemoria, ClaveRepetidaSeRechaza) {
  Alta(1, "A", 1);
  EXPECT_THROW(Alta(1, "A", 2), EDatabaseError);
  cds.Cancel();
  EXPECT_EQ(cds.RecordCount(), 1);
  // After Cancel the current row is the one stored first, with IMP 1 and not the refused 2.
  EXPECT_EQ(cds.FieldByName("IMP")->AsFloat(), 1.0);
  // Trailing blanks do not make another key.
  EXPECT_THROW(Alta(1, "A  ", 3), EDatabaseError);
  cds.Cancel();
}

TEST_F(ConjuntoMemoria, LocateExactoSensibleAMayusculas) {
  Alta(1, "abc", 1);
  Alta(1, "ABC", 2);
  Alta(2, "x", 3);
  ASSERT_TRUE(cds.Locate("EJE;COD", QVariantList{1, "ABC"}));
  EXPECT_EQ(cds.FieldByName("IMP")->AsFloat(), 2.0);
  EXPECT_FALSE(cds.Locate("COD", "Abc"));
  EXPECT_EQ(cds.FieldByName("COD")->AsString(), "ABC");  // a miss leaves the cursor
  // The kinds need not match: an integer 3 finds the real 3.0, and below a trailing blank in the
  // text looked for is ignored.
  EXPECT_TRUE(cds.Locate("IMP", 3));
  EXPECT_TRUE(cds.Locate("COD", "x "));
  // An unknown field is an error, not a plain miss that returns false.
  EXPECT_THROW(cds.Locate("NADA", 1), EDatabaseError);
}

// Many rows, added out of order: the whole key is found by halving the
// rows; a key value of another kind (a text for the number) and a filtered
// row are found or missed exactly as a search row by row finds them.
TEST_F(ConjuntoMemoria, LocateDeLaClaveEnteraEntreMuchasFilas) {
  // 37 and 300 share no factor, so (i * 37) % 300 gives each number from 0 to 299 once. The keys
  // go 0, 37, 74 and so on, and i = 9 wraps round to 33, the first one out of order.
  for (int i = 0; i < 300; ++i) Alta((i * 37) % 300, QStringLiteral("C%1").arg(i % 7), i);
  // i = 1 already added 37 with C1, so this repeats a key in the middle of the rows.
  EXPECT_THROW(Alta(37, "C1", 0), EDatabaseError);
  cds.Cancel();
  for (int i = 0; i < 300; i += 29) {
    const int eje = (i * 37) % 300;
    ASSERT_TRUE(cds.Locate("EJE;COD", QVariantList{eje, QStringLiteral("C%1").arg(i % 7)})) << i;
    EXPECT_EQ(cds.FieldByName("IMP")->AsFloat(), double(i));
    // i % 7 stops at 6, so no row holds C9 and the search fails on the second half of the key.
    EXPECT_FALSE(cds.Locate("EJE;COD", QVariantList{eje, "C9"}));
  }
  ASSERT_TRUE(cds.Locate("EJE;COD", QVariantList{"74", "C2"}));
  EXPECT_EQ(cds.FieldByName("IMP")->AsFloat(), 2.0);
  ASSERT_TRUE(cds.Locate("EJE;COD", QVariantList{74, "C2  "}));
  EXPECT_EQ(Orden().size(), 300);
  EXPECT_EQ(Orden().first(), "0/C0");
  // The filter gets the row's values in field order, so position 2 is IMP. It hides just the row
  // of i = 2, which is 74/C2, leaving 299 of 300.
  cds.setFiltroFilas([](const QVariantList& fila) { return fila.at(2).toDouble() != 2.0; });
  cds.setFiltered(true);
  EXPECT_FALSE(cds.Locate("EJE;COD", QVariantList{74, "C2"}));
  EXPECT_EQ(cds.RecordCount(), 299);
}

TEST_F(ConjuntoMemoria, EditarCambiaElOrdenYCancelarRestaura) {
  Alta(1, "A", 1);
  Alta(1, "B", 2);
  ASSERT_TRUE(cds.Locate("COD", "A"));
  cds.Edit();
  cds.FieldByName("COD")->setValue("C");
  cds.Post();
  // The row moves from first to second place when A becomes C, and the cursor goes with it.
  EXPECT_EQ(cds.FieldByName("COD")->AsString(), "C");
  EXPECT_EQ(Orden(), QStringList({"1/B", "1/C"}));
  cds.First();
  cds.Edit();
  cds.FieldByName("IMP")->setValue(99.5);
  cds.Cancel();
  EXPECT_EQ(cds.FieldByName("IMP")->AsFloat(), 2.0);
  // Editing onto another row's key is refused and the row stays.
  cds.Edit();
  // The current row is 1/B, so this key would collide with 1/C.
  cds.FieldByName("COD")->setValue("C");
  EXPECT_THROW(cds.Post(), EDatabaseError);
  cds.Cancel();
  EXPECT_EQ(Orden(), QStringList({"1/B", "1/C"}));
  // Out of edit mode a field cannot be written.
  EXPECT_THROW(cds.FieldByName("IMP")->setValue(1), EDatabaseError);
}

TEST_F(ConjuntoMemoria, MarcadoresSiguenALaFila) {
  Alta(1, "B", 1);
  Alta(1, "D", 2);
  ASSERT_TRUE(cds.Locate("COD", "D"));
  const TBookmark marca = cds.GetBookmark();
  Alta(1, "A", 3);  // rows before it move its position
  cds.First();
  cds.GotoBookmark(marca);
  EXPECT_EQ(cds.FieldByName("COD")->AsString(), "D");
  // D was second when the bookmark was taken. Adding A makes the order A, B, D, so the same
  // bookmark now leads to position 3.
  EXPECT_EQ(cds.RecNo(), 3);
  cds.Delete();
  EXPECT_FALSE(cds.BookmarkValid(marca));
  EXPECT_THROW(cds.GotoBookmark(marca), EDatabaseError);
}

TEST_F(ConjuntoMemoria, BorrarPasaALaSiguienteYCerrarConservaLasFilas) {
  Alta(1, "A", 1);
  Alta(1, "B", 2);
  Alta(1, "C", 3);
  ASSERT_TRUE(cds.Locate("COD", "B"));
  cds.Delete();
  EXPECT_EQ(cds.FieldByName("COD")->AsString(), "C");
  cds.Delete();
  // C was the last row, so with no next row to go to the cursor falls back to the one before it.
  EXPECT_EQ(cds.FieldByName("COD")->AsString(), "A");
  cds.Close();
  EXPECT_THROW(cds.First(), EDatabaseError);
  cds.Open();
  EXPECT_EQ(Orden(), QStringList({"1/A"}));
  cds.EmptyDataSet();
  EXPECT_TRUE(cds.IsEmpty());
  EXPECT_THROW(cds.Delete(), EDatabaseError);
}

TEST_F(ConjuntoMemoria, CamposPersistentesVivenConElConjunto) {
  // Locals are destroyed before the fixture's members, so this owner frees its field while cds
  // still exists.
  QObject dueno;
  auto* campo = new TField(&dueno);
  campo->setName("FCDS012COD");
  campo->setFieldName("COD");
  campo->setDataSet(&cds);
  // The dataset hands out this same object for the column, so values written by Alta are read
  // through it.
  EXPECT_EQ(cds.FieldByName("COD"), campo);
  Alta(1, "A", 1);
  EXPECT_EQ(campo->AsString(), "A");
  {
    auto* otro = new TClientDataSet;
    otro->AddFieldDef("X", ftInteger);
    auto* f = new TField(&dueno);
    f->setFieldName("X");
    f->setDataSet(otro);
    QPointer<TField> vigilado(f);
    delete otro;  // freeing a dataset frees its fields
    EXPECT_TRUE(vigilado.isNull());
  }
  // The field freed with its dataset has also left its parent's list of children, so the owner
  // will not free it again; just campo remains.
  EXPECT_EQ(dueno.children().size(), 1);
}

TEST(ValoresMemoria, ComparacionComoLosMotores) {
  struct Caso {
    QVariant a, b;
    int esperado;
  };
  // A null sorts below a value and equals another null, numbers compare across integer and real,
  // and trailing blanks do not count. Case and the tilde of ñ do make a difference.
  const QList<Caso> casos = {{QVariant(), 1, -1},      {2, 10, -1},        {qlonglong(99999999999), 1.0, 1},
                             {"a", "A", 1},            {"A ", "A", 0},     {"ñ", "n", 1},
                             {2.5, qlonglong(2), 1},   {QVariant(), QVariant(), 0}};
  for (const Caso& c : casos) EXPECT_EQ(CompararValores(c.a, c.b), c.esperado) << c.a.toString().toStdString();
}

TEST(ValoresMemoria, ContenerTextoPliegaComoLaComparacion) {
  struct Caso {
    const char* texto;
    const char* buscado;
    bool contiene;
  };
  // Case and the accent of Ó are folded, but ñ stays apart from n. In "aaab" the match starts at
  // the second letter, after a first try fails on the third. Trailing blanks of the text looked
  // for count here, so "b " is not in "ab".
  const Caso casos[] = {{"Pago a Muñoz", "MUÑOZ", true},  {"Pago a Muñoz", "munoz", false},
                        {"CAMIÓN", "camion", true},       {"Final", "NAL", true},
                        {"aaab", "aab", true},            {"abc", "abcd", false},
                        {"", "a", false},                 {"", "", true},
                        {"50 %", "%", true},              {"5", "%", false},
                        {"ab", "b ", false}};
  for (const Caso& c : casos)
    EXPECT_EQ(ContieneTextoSinMayusculas(QString::fromUtf8(c.texto), QString::fromUtf8(c.buscado)), c.contiene)
        << c.texto << " / " << c.buscado;
}

}  // namespace

namespace {
TEST(CamposTexto, RealesYTextosComoLosEscribeElPrograma) {
  TClientDataSet cds;
  cds.AddFieldDef("IMP", ftFloat);
  cds.AddFieldDef("NUM", ftInteger);
  cds.CreateDataSet();
  cds.Insert();
  cds.FieldByName("IMP")->setAsString("1234,56");
  cds.FieldByName("NUM")->setAsString("42");
  cds.Post();
  EXPECT_EQ(cds.FieldByName("IMP")->AsFloat(), 1234.56);
  EXPECT_EQ(cds.FieldByName("IMP")->AsString(), "1234,56");
  EXPECT_EQ(cds.FieldByName("NUM")->AsInteger(), 42);
  EXPECT_TRUE(cds.Locate("IMP", QVariantList{1234.56}));
  cds.Edit();
  // A point is taken as the decimal mark too, but the text read back has the comma.
  cds.FieldByName("IMP")->setAsString("0.1");
  cds.Post();
  EXPECT_EQ(cds.FieldByName("IMP")->AsString(), "0,1");
}
}  // namespace

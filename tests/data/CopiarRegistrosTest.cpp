// Records copied between numbered data files under a new key, and between
// datasets column by column.

#include <gtest/gtest.h>

#include <memory>

#include "data/CopiarRegistros.h"
#include "data/TablasMemoria.h"
#include "support/RegistrosPrueba.h"

namespace {

using registros_prueba::CamposDiario;
using registros_prueba::TEmpresaPrueba;

// Separator between the parts of a composite key or value list: "2024", "A" and "1" joined with it
// fill EJE, COD and NUM in that order.
const QString Y = QString(QChar(0x00FF));

class CopiarRegistroMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The target has the same three key columns as EMP1006 and starts empty, so a row found in it
  // can only come from the copy. The one source row fills both a plain text and the long text in
  // OBS.
  void SetUp() override {
    e = std::make_unique<TEmpresaPrueba>(GetParam());
    e->bd->CrearTabla("EMP1007", CamposDiario(), {"EJE", "COD", "NUM"});
    e->Sql("INSERT INTO " + e->T("EMP1006") + " VALUES (2024, 'A', 1, 12.5, 'Concepto', 'Texto largo')");
  }
  std::unique_ptr<TEmpresaPrueba> e;
};

// The key columns take the new key's values, while IMP and CON come from the source row. The memo
// is carried over on Firebird only.
TEST_P(CopiarRegistroMotor, CopiaLasColumnasYLosMemosSoloEnFirebird) {
  CopiarRegistro(6, 7, "2024" + Y + "A" + Y + "1", "2025" + Y + "B" + Y + "3");
  const auto filas = e->Filas("SELECT EJE, COD, NUM, IMP, CON, OBS FROM " + e->T("EMP1007"));
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0][0].toLongLong(), 2025);
  EXPECT_EQ(filas[0][1].toString(), "B");
  EXPECT_EQ(filas[0][2].toLongLong(), 3);
  EXPECT_DOUBLE_EQ(filas[0][3].toDouble(), 12.5);
  EXPECT_EQ(filas[0][4].toString(), "Concepto");
  // A null memo also reads as an empty string, so the other branch accepts either null or empty
  // text.
  if (GetParam() == mbFirebird)
    EXPECT_EQ(filas[0][5].toString(), "Texto largo");
  else
    EXPECT_TRUE(filas[0][5].toString().isEmpty());
}

// No source row has COD 'Z', and the target must not be left with a row holding just the new key.
TEST_P(CopiarRegistroMotor, SinOrigenNoEscribeNada) {
  CopiarRegistro(6, 7, "2024" + Y + "Z" + Y + "1", "2025" + Y + "B" + Y + "3");
  EXPECT_TRUE(e->Filas("SELECT EJE FROM " + e->T("EMP1007")).isEmpty());
}

// EMP1008 has no CON or OBS. The key is written before the remaining columns, so the call throws
// and the new row stays behind: a caller that catches the error must expect a partly filled
// record.
TEST_P(CopiarRegistroMotor, DestinoSinUnaColumnaFallaTrasGrabarLaClave) {
  e->bd->CrearTabla("EMP1008", {Definicion("EJE", ftInteger), Definicion("COD", ftString, 10),
                                Definicion("NUM", ftInteger), Definicion("IMP", ftFloat)},
                    {"EJE", "COD", "NUM"});
  EXPECT_ANY_THROW(CopiarRegistro(6, 8, "2024" + Y + "A" + Y + "1", "2024" + Y + "A" + Y + "1"));
  EXPECT_EQ(e->Filas("SELECT EJE FROM " + e->T("EMP1008")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, CopiarRegistroMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(registros_prueba::NombreMotor(info.param)); });

// Datasets laid out as system table 905 (key COD).
class CopiarEntreConjuntos : public ::testing::Test {
 protected:
  // In the layout text the letter gives the type, the number a text's size and the star the key
  // column. The values below follow that column order, with a decimal comma in "1,5".
  void SetUp() override {
    e = std::make_unique<TEmpresaPrueba>(mbLocal);
    t.reset(CrearTablaMemoria(QString(), "S5_COD*,S20_NOM,R_IMP,M_MEM,I_NUM"));
    t->Open();
    ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "A" + Y + "Uno" + Y + "1,5" + Y + "memo" + Y + "7"));
  }
  std::unique_ptr<TEmpresaPrueba> e;
  std::unique_ptr<TClientDataSet> t;
};

// Source and target are one dataset here. The copy leaves the cursor on the new row, which is why
// the fields of "Z" are read without a search; its memo stays null.
TEST_F(CopiarEntreConjuntos, MismaTablaDuplicaConOtraClave) {
  CopiarRegistroConsulta(e->a.get(), t.get(), t.get(), 905, "A", "Z");
  EXPECT_EQ(t->RecordCount(), 2);
  EXPECT_EQ(t->FieldByName("COD")->AsString(), "Z");
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Uno");
  EXPECT_DOUBLE_EQ(t->FieldByName("IMP")->AsFloat(), 1.5);
  EXPECT_EQ(t->FieldByName("NUM")->AsInteger(), 7);
  EXPECT_TRUE(t->FieldByName("MEM")->IsNull());
  // Moves the cursor back to the source row, whose memo must have survived the copy.
  ASSERT_TRUE(BuscarClaveConsulta(t.get(), "A"));
  EXPECT_EQ(t->FieldByName("MEM")->AsString(), "memo");
}

// The missing key "B" adds nothing to the target. Key "A" can be kept because the target is
// another dataset.
TEST_F(CopiarEntreConjuntos, OtraTablaYOrigenQueFalta) {
  std::unique_ptr<TClientDataSet> otra(CrearTablaMemoria(QString(), "S5_COD*,S20_NOM,R_IMP,M_MEM,I_NUM"));
  otra->Open();
  CopiarRegistroConsulta(e->a.get(), t.get(), otra.get(), 905, "B", "B");
  EXPECT_EQ(otra->RecordCount(), 0);
  CopiarRegistroConsulta(e->a.get(), t.get(), otra.get(), 905, "A", "A");
  ASSERT_EQ(otra->RecordCount(), 1);
  EXPECT_EQ(otra->FieldByName("NOM")->AsString(), "Uno");
}

// The result is true even when key "Q" does not exist and nothing is written, so it does not tell
// whether the record was found.
TEST_F(CopiarEntreConjuntos, GrabarCampoRegistro) {
  EXPECT_TRUE(GrabarCampoRegistro(e->a.get(), t.get(), 905, "Q", "NOM", "Nada"));
  EXPECT_EQ(t->RecordCount(), 1);
  // Names and values pair up by position. Naming a memo does not store its text: MEM held "memo"
  // and ends up null, not "x".
  EXPECT_TRUE(GrabarCampoRegistro(e->a.get(), t.get(), 905, "A", "NOM,IMP,MEM", "Otro" + Y + "2,25" + Y + "x"));
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Otro");
  EXPECT_DOUBLE_EQ(t->FieldByName("IMP")->AsFloat(), 2.25);
  EXPECT_TRUE(t->FieldByName("MEM")->IsNull());
}

}  // namespace

// Temporary datasets declared by a definition string, and the routines that
// find, add, change and delete their rows by key or by fields.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "support/MensajesGuionados.h"

namespace {

// Checks in-memory tables built from a definition string, with rows passed as one text whose
// values, in column order, are separated by character 0xFF. A successful search leaves the dataset
// on the row it found, so the field reads after it depend on that call having come first. The
// later tests propose the next free code over such a table and look rows up by the key of a system
// file, which is created through a callback of the application object.
const QString Y = QString(QChar(0x00FF));

// CrearTablaMemoria returns a closed dataset that the caller owns, so it is wrapped at once and
// opened here before any row is added.
std::unique_ptr<TClientDataSet> Abierta(const QString& definicion) {
  std::unique_ptr<TClientDataSet> t(CrearTablaMemoria(QString(), definicion));
  t->Open();
  return t;
}

TEST(TablasMemoria, DefinicionDaColumnasTiposYClave) {
  std::unique_ptr<TClientDataSet> t(CrearTablaMemoria("Errores263", "I_TIP*,I_PAR*,S12_CTA*,S100_TEX,R_IMP1,M_MEM,X_NADA"));
  EXPECT_FALSE(t->Active());
  EXPECT_EQ(t->objectName(), "Errores263");
  EXPECT_EQ(t->IndexFields(), "TIP;PAR;CTA");
  const auto& d = t->FieldDefs();
  ASSERT_EQ(d.size(), 6);
  const QList<QPair<QString, TFieldType>> esperado = {{"TIP", ftInteger}, {"PAR", ftInteger}, {"CTA", ftString},
                                                      {"TEX", ftString},  {"IMP1", ftFloat},  {"MEM", ftMemo}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(d.at(i).Name, esperado.at(i).first);
    EXPECT_EQ(d.at(i).DataType, esperado.at(i).second);
  }
  EXPECT_EQ(d.at(2).Size, 12);
  EXPECT_EQ(d.at(3).Size, 100);
}

TEST(TablasMemoria, InsertarDosVecesLaMismaClaveDejaUnaFila) {
  auto t = Abierta("I_COD*,S40_NOM");
  EXPECT_TRUE(InsertarRegistroConsulta(t.get(), "1" + Y + "A"));
  // A repeated key counts as success but changes nothing: the row keeps "A" and "B" is dropped.
  // Changing an existing row takes one of the Modificar routines.
  EXPECT_TRUE(InsertarRegistroConsulta(t.get(), "1" + Y + "B"));
  EXPECT_EQ(t->RecordCount(), 1);
  ASSERT_TRUE(BuscarClaveConsulta(t.get(), "1"));
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "A");
}

TEST(TablasMemoria, ClaveDeDosColumnasEnSuOrden) {
  auto t = Abierta("S3_EMP*,I_SOC*,S50_NOM");
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "001" + Y + "5" + Y + "Primera"));
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "001" + Y + "6" + Y + "Segunda"));
  EXPECT_TRUE(BuscarClaveConsulta(t.get(), "001" + Y + "5"));
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Primera");
  EXPECT_FALSE(BuscarClaveConsulta(t.get(), "001" + Y + "7"));
  // Values are matched to key columns by position, so the same two values in the other order find
  // nothing.
  EXPECT_FALSE(BuscarClaveConsulta(t.get(), "5" + Y + "001"));
  EXPECT_FALSE(BuscarClaveConsulta(t.get(), ""));
}

TEST(TablasMemoria, InsercionFallidaSeCancela) {
  auto t = Abierta("I_COD*,R_IMP");
  // "doce" is no number for IMP, so the whole row is given up. The dataset has to return to
  // dsBrowse, or the unfinished row would still be pending at the next operation.
  EXPECT_FALSE(InsertarRegistroConsulta(t.get(), "1" + Y + "doce"));
  EXPECT_EQ(t->State(), dsBrowse);
  EXPECT_EQ(t->RecordCount(), 0);
  // Key 1 is free again after the failed insertion, and the decimal sign in the text is a comma.
  EXPECT_TRUE(InsertarRegistroConsulta(t.get(), "1" + Y + "12,5"));
  ASSERT_TRUE(BuscarClaveConsulta(t.get(), "1"));
  EXPECT_DOUBLE_EQ(t->FieldByName("IMP")->AsFloat(), 12.5);
}

TEST(TablasMemoria, ModificarCampos) {
  auto t = Abierta("I_COD*,S40_NOM,R_IMP");
  // A key that does not exist is not a failure here: the call returns true and adds no row.
  EXPECT_TRUE(ModificarCampos(t.get(), "9", "NOM", "X"));
  EXPECT_EQ(t->RecordCount(), 0);
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "1"));
  EXPECT_TRUE(ModificarCampos(t.get(), "1", "NOM,IMP", "Uno" + Y + "1234,5"));
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Uno");
  EXPECT_DOUBLE_EQ(t->FieldByName("IMP")->AsFloat(), 1234.5);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());

  // NOM is valid and IMP is not. The change is cancelled as a whole, so NOM must still read "Uno"
  // afterwards, and the message names the field that failed.
  EXPECT_FALSE(ModificarCampos(t.get(), "1", "NOM,IMP", "Otro" + Y + "mal"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al Grabar el Campo|IMP"});
  EXPECT_EQ(t->State(), dsBrowse);
  ASSERT_TRUE(BuscarClaveConsulta(t.get(), "1"));
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Uno");
}

TEST(TablasMemoria, ModificarUnCampoYBorrar) {
  auto t = Abierta("I_COD*,S40_NOM");
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "1" + Y + "A"));
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "2" + Y + "B"));
  ModificarCampoConsulta(t.get(), "2", "NOM", "Be");
  // Changing key 3, like deleting key 7 below, finds no row and leaves the table as it was.
  ModificarCampoConsulta(t.get(), "3", "NOM", "Nada");
  ASSERT_TRUE(BuscarClaveConsulta(t.get(), "2"));
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Be");
  BorrarRegistroConsulta(t.get(), "1");
  BorrarRegistroConsulta(t.get(), "7");
  EXPECT_EQ(t->RecordCount(), 1);
  EXPECT_FALSE(BuscarClaveConsulta(t.get(), "1"));
}

TEST(TablasMemoria, BuscarPorCamposExactoYSensibleAMayusculas) {
  auto t = Abierta("I_COD*,S9_NIF,S40_NOM");
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "1" + Y + "b1234567a" + Y + "Minúsculas"));
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "2" + Y + "B1234567A" + Y + "Primera"));
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "3" + Y + "B1234567A" + Y + "Segunda"));
  // Rows 2 and 3 both match and the first is taken; row 1 differs in case alone and is passed
  // over.
  ASSERT_TRUE(BuscarCamposConsulta(t.get(), "NIF", "B1234567A"));
  EXPECT_EQ(t->FieldByName("COD")->AsInteger(), 2);
  EXPECT_TRUE(BuscarCamposConsulta(t.get(), "NIF;NOM", "B1234567A" + Y + "Segunda"));
  EXPECT_EQ(t->FieldByName("COD")->AsInteger(), 3);
  EXPECT_TRUE(LocalizarCamposConsulta(t.get(), "COD,NOM", "1" + Y + "Minúsculas"));
  // The value lacks the last letter: a beginning of the stored text does not count as a match.
  EXPECT_FALSE(BuscarCamposConsulta(t.get(), "NIF", "B1234567"));
  // None of these eleven names is a column of the table, and the answer is a plain false.
  EXPECT_FALSE(BuscarCamposConsulta(t.get(), "A,B,C,D,E,F,G,H,I,J,K", ""));

  // The arguments are the fields to search, their values, the new values and the fields to change.
  // Here the fields changed are the ones searched on. Row 2 shares the NIF, so NOM is needed to
  // reach row 3.
  EXPECT_TRUE(ModificarCamposConsulta(t.get(), "NIF,NOM", "B1234567A" + Y + "Segunda", "C" + Y + "Cambiada", "NIF,NOM"));
  ASSERT_TRUE(BuscarClaveConsulta(t.get(), "3"));
  EXPECT_EQ(t->FieldByName("NIF")->AsString(), "C");
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Cambiada");
  // As with ModificarCampos, finding no row still returns true.
  EXPECT_TRUE(ModificarCamposConsulta(t.get(), "NIF", "ZZZ", "X", "NOM"));
}

// Each row in filas gives TIP and PAR and leaves CTA without a value. The text in valores fixes
// the leading key columns, and the next key column is the one numbered.
struct CasoSiguiente {
  const char* nombre;
  QStringList filas;  // TIP ÿ PAR
  QString valores;
  qlonglong esperado;
};

class SiguienteCodigo : public ::testing::TestWithParam<CasoSiguiente> {};

TEST_P(SiguienteCodigo, DaElSiguienteLibre) {
  auto t = Abierta("I_TIP*,I_PAR*,S12_CTA");
  for (const QString& f : GetParam().filas) ASSERT_TRUE(InsertarRegistroConsulta(t.get(), f));
  QVariant codigo;
  SiguienteCodigoConsulta(t.get(), GetParam().valores, codigo);
  EXPECT_EQ(codigo.toLongLong(), GetParam().esperado);
}

// For type 3 the rows 4 and 11 give 12, and the 20 of type 4 is ignored. With no values the first
// key column is numbered instead: the last TIP is 7, so the answer is 8.
INSTANTIATE_TEST_SUITE_P(
    TablasMemoria, SiguienteCodigo,
    ::testing::Values(CasoSiguiente{"SinFilasDelTipo", {"1" + Y + "4", "2" + Y + "9"}, "3", 1},
                      CasoSiguiente{"MayorDelTipoMasUno", {"3" + Y + "4", "3" + Y + "11", "4" + Y + "20"}, "3", 12},
                      CasoSiguiente{"SinValoresTablaVacia", {}, "", 1},
                      CasoSiguiente{"SinValoresUltimaFila", {"3" + Y + "1", "7" + Y + "2"}, "", 8}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A data file's key, through the application's file slots: system table
// 905 keyed on COD.
class LocalizarPorFichero : public ::testing::Test {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    // The callback captures the fixture and stores the table in the slot itself. It creates
    // nothing for numbers other than 905.
    a->CrearFichero900 = [this](int n) {
      if (n == 905) a->Fichero900[n] = CrearTablaMemoria(QString(), "I_COD*,S100_NOM,I_CNO94");
    };
  }
  std::unique_ptr<TAplicacion> a;
};

TEST_F(LocalizarPorFichero, LocalizaPorLaClaveDelFichero) {
  auto t = Abierta("I_COD*,S40_NOM,I_CNO94");
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "5" + Y + "Cinco" + Y + "50"));
  // File 905 supplies the key field, COD, and the row is looked for in t. The table behind 905 has
  // no rows, so the match can only come from t.
  EXPECT_TRUE(LocalizarRegistroConsulta(t.get(), 905, 5));
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Cinco");
  EXPECT_FALSE(LocalizarRegistroConsulta(t.get(), 905, 6));
}

TEST_F(LocalizarPorFichero, ListaAnadeLaFilaConSoloLosValoresDados) {
  auto t = Abierta("I_COD*,S40_NOM,I_CNO94");
  ASSERT_TRUE(InsertarRegistroConsulta(t.get(), "5" + Y + "Cinco" + Y + "50"));
  // Key 5 already exists, so the second value is ignored: no row is added and NOM stays "Cinco".
  EXPECT_TRUE(LocalizarRegistroConsultaLista(t.get(), 905, "5" + Y + "Otro"));
  EXPECT_EQ(t->RecordCount(), 1);
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Cinco");
  // Key 7 is new, so a row is added from the values given. CNO94 received none and stays null, not
  // 0.
  EXPECT_TRUE(LocalizarRegistroConsultaLista(t.get(), 905, "7" + Y + "Siete"));
  EXPECT_EQ(t->RecordCount(), 2);
  ASSERT_TRUE(BuscarClaveConsulta(t.get(), "7"));
  EXPECT_EQ(t->FieldByName("NOM")->AsString(), "Siete");
  EXPECT_TRUE(t->FieldByName("CNO94")->IsNull());
}

}  // namespace

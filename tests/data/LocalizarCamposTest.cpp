// Locating by named fields on every engine, the system tables and the
// working tables, and the SQL Server statement.

#include <gtest/gtest.h>

#include "support/RegistrosPrueba.h"
#include "data/LocalizarCampos.h"

using namespace registros_prueba;

namespace {

const QString S(QChar(0x00FF));
QString L(const QStringList& v) { return v.join(S); }

class CamposMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPrueba>(GetParam());
    const QString t = e->T("EMP1430");
    e->Sql("INSERT INTO " + t + " (COD, NOM, TIP, NIF) VALUES (1, 'Uno', 1, 'B123')");
    e->Sql("INSERT INTO " + t + " (COD, NOM, TIP, NIF) VALUES (2, ?, 2, 'B123')", {L({"a", "b"})});
    e->Sql("INSERT INTO " + t + " (COD, NOM, TIP, NIF) VALUES (3, 'Cero', 0, 'X')");
  }
  std::unique_ptr<TEmpresaPrueba> e;
};

TEST_P(CamposMotor, ListaConComasOPuntoYComa) {
  for (const char* lista : {"TIP,NIF", "TIP;NIF", " TIP , NIF"}) {
    EXPECT_TRUE(LocalizarRegistroCampos(430, lista, L({"2", "B123"}))) << lista;
    EXPECT_EQ(e->Leer(430, "COD"), QVariant(qlonglong(2))) << lista;
  }
  EXPECT_FALSE(LocalizarRegistroCampos(430, "TIP,NIF", L({"3", "B123"})));
}

TEST_P(CamposMotor, UnSoloCampoComparaElTextoEntero) {
  EXPECT_TRUE(LocalizarRegistroCampos(430, "NOM", L({"a", "b"})));
  EXPECT_EQ(e->Leer(430, "COD"), QVariant(qlonglong(2)));
  EXPECT_FALSE(LocalizarRegistroCampos(430, "NOM", "a"));
}

TEST_P(CamposMotor, EnteroVacioEsCeroYValoresDeMasSeIgnoran) {
  EXPECT_TRUE(LocalizarRegistroCampos(430, "TIP", ""));
  EXPECT_EQ(e->Leer(430, "NOM"), QVariant("Cero"));
  EXPECT_TRUE(LocalizarRegistroCampos(430, "COD,TIP,NIF", L({"1", "1", "B123", "sobra"})));
  EXPECT_EQ(e->Leer(430, "NOM"), QVariant("Uno"));
}

TEST_P(CamposMotor, ErroresLleganAlLlamador) {
  EXPECT_THROW(LocalizarRegistroCampos(430, "NOHAY", "x"), ErrorBaseDatos);
  e->a->CerrarFichero(6);
  EXPECT_THROW(LocalizarRegistroCampos(6, "IMP", "no es número"), ErrorConversion);
}

TEST_P(CamposMotor, TablaDeSistemaSoloConPuntoYComa) {
  EXPECT_TRUE(LocalizarRegistroCampos(905, "COD;NOM", L({"B", "Dos"})));
  EXPECT_EQ(e->Leer(905, "COD"), QVariant("B"));
  EXPECT_FALSE(LocalizarRegistroCampos(905, "COD;NOM", L({"B", "Uno"})));
  // "," does not separate names there: one unknown field.
  EXPECT_THROW(LocalizarRegistroCampos(905, "COD,NOM", L({"B", "Dos"})), ErrorBaseDatos);
}

INSTANTIATE_TEST_SUITE_P(Motores, CamposMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(NombreMotor(info.param)); });

TEST(CamposFirebird, TablaDelLlamadorYFalloSinRegistroActual) {
  TEmpresaPrueba e(mbFirebird);
  e.Sql("INSERT INTO EMP1430 (COD, NOM, TIP, NIF) VALUES (1, 'Uno', 1, 'B123')");
  int slot = 0;
  e.a->AbrirFicheroAplicacion(430, slot);
  EXPECT_TRUE(LocalizarCamposIB(e.a->FicherosIB[slot], 430, "NIF", "B123"));
  EXPECT_EQ(e.Leer(430, "NOM"), QVariant("Uno"));
  EXPECT_FALSE(LocalizarCamposIB(e.a->FicherosIB[slot], 430, "NIF", "Z"));
  EXPECT_EQ(e.Leer(430, "NOM"), QVariant(""));
}

class CamposSQLServer : public TSQLServerPrueba {};

TEST_F(CamposSQLServer, SentenciaEnlazada) {
  con.Filas = {{2014, "O'B", 1, 0.0, "x", QVariant()}};
  EXPECT_TRUE(LocalizarRegistroCampos(6, "EJE,COD,IMP,OBS", L({"2014", "O'B", "1,5", "memo"})));
  // The memo column makes no condition.
  EXPECT_EQ(con.Sentencias.last(), "SELECT * FROM EMP1006\nWHERE EJE=? AND COD=? AND IMP=?");
  EXPECT_EQ(con.Enlaces.last(), QVariantList({qlonglong(2014), "O'B", 1.5}));
}

TEST(CamposTemporal, LlenaLaDefinicionOLaDeja) {
  TEmpresaPrueba e(mbLocal);
  TTemporalesPrueba t(*e.a);
  t.Sql("INSERT INTO EMP1200 VALUES ('x', 1, 2.5, 'S', 'abc', 'memo')");
  t.Sql("INSERT INTO EMP1200 VALUES ('y', 2, 0, 'N', 'abc', 'memo')");
  EXPECT_TRUE(LocalizarRegistroCampos(200, "E;D", L({"abc", "N"})));
  QVariant v;
  LeerCampo(200, "A", v);
  EXPECT_EQ(v, QVariant("y"));
  EXPECT_TRUE(LocalizarRegistroCamposSqlIte(200, "C", "2,5"));
  LeerCampo(200, "B", v);
  EXPECT_EQ(v, QVariant(qlonglong(1)));
  EXPECT_FALSE(LocalizarRegistroCamposSqlIte(200, "C,E", L({"2,5", "zzz"})));
  LeerCampo(200, "B", v);
  EXPECT_EQ(v, QVariant(qlonglong(1)));
}

}  // namespace

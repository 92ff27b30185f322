// Locating by key on every engine: what a hit and a miss leave as the
// file's current record, bound key values, the system tables, the working
// tables, other programs' connections and the SQL Server statements.

#include <gtest/gtest.h>

#include "support/RegistrosPrueba.h"
#include "data/LocalizarRegistros.h"

using namespace registros_prueba;

namespace {

class LocalizarMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPrueba>(GetParam());
    const QString t = e->T("EMP1006");
    e->Sql("INSERT INTO " + t + " (EJE, COD, NUM, IMP, CON) VALUES (2014, 'A', 17, 12.5, 'Primero')");
    e->Sql("INSERT INTO " + t + " (EJE, COD, NUM, IMP, CON) VALUES (2014, 'O''B', 43, 1.25, 'Comilla')");
    e->Sql("INSERT INTO " + t + " (EJE, COD, NUM, IMP, CON) VALUES (2015, 'A', 1, 7, 'Otro')");
  }
  bool Local() const { return GetParam() == mbLocal; }
  std::unique_ptr<TEmpresaPrueba> e;
};

TEST_P(LocalizarMotor, AciertoYFalloDejanElRegistroDeCadaMotor) {
  EXPECT_TRUE(LocalizarRegistro3Claves(6, 2014, "A", 17));
  EXPECT_EQ(e->Leer(6, "CON"), QVariant("Primero"));
  EXPECT_EQ(e->Leer(6, "IMP"), QVariant(12.5));
  EXPECT_FALSE(LocalizarRegistro3Claves(6, 2014, "A", 99));
  if (Local()) {
    // The cursor stays on the earlier record.
    EXPECT_EQ(e->Leer(6, "CON"), QVariant("Primero"));
  } else {
    // An empty read query: no current record.
    EXPECT_EQ(e->Leer(6, "CON"), QVariant(""));
    EXPECT_EQ(e->Leer(6, "IMP"), QVariant(0.0));
  }
}

TEST_P(LocalizarMotor, ClaveConComillaYEnteroConCeros) {
  EXPECT_TRUE(LocalizarRegistro3Claves(6, 2014, "O'B", "0043"));
  EXPECT_EQ(e->Leer(6, "CON"), QVariant("Comilla"));
  // Letter case counts.
  EXPECT_FALSE(LocalizarRegistro3Claves(6, 2014, "a", 17));
}

TEST_P(LocalizarMotor, MenosValoresQueClavesComparanLasPrimeras) {
  EXPECT_TRUE(LocalizarRegistro(6, 2015));
  EXPECT_EQ(e->Leer(6, "CON"), QVariant("Otro"));
  EXPECT_TRUE(LocalizarRegistro2Claves(6, 2014, "O'B"));
  EXPECT_EQ(e->Leer(6, "NUM"), QVariant(qlonglong(43)));
  EXPECT_FALSE(LocalizarRegistro(6, 2013));
}

TEST_P(LocalizarMotor, FicheroVacioEsUnFallo) {
  EXPECT_FALSE(LocalizarRegistro(430, 1));
  EXPECT_FALSE(LocalizarRegistro(450, "X"));
}

TEST_P(LocalizarMotor, TablaDeSistemaSoloConUnaODosClaves) {
  EXPECT_TRUE(LocalizarRegistro(905, "B"));
  EXPECT_EQ(e->Leer(905, "NOM"), QVariant("Dos"));
  EXPECT_FALSE(LocalizarRegistro(905, "Z"));
  EXPECT_EQ(e->Leer(905, "NOM"), QVariant("Dos"));
  EXPECT_FALSE(LocalizarRegistro(905, "b"));
  EXPECT_FALSE(LocalizarRegistro3Claves(905, "A", "Uno", 1));
}

TEST_P(LocalizarMotor, FicheroQueNoSePuedeAbrirNoSeEncuentra) {
  // Program 8 located, but its file cannot be opened.
  e->a->ExisteAplicacion[8] = true;
  e->a->BDAPlicacion[8] = "BD";
  e->a->DiscoAplicacion[8] = e->bd->Raiz() + "/NOHAY";
  EXPECT_FALSE(LocalizarRegistro(8415, 1));
}

INSTANTIATE_TEST_SUITE_P(Motores, LocalizarMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(NombreMotor(info.param)); });

TEST(LocalizarFirebird, RelecturaSobreLaTablaDelLlamador) {
  TEmpresaPrueba e(mbFirebird);
  int slot = 0;
  e.a->AbrirFicheroAplicacion(6, slot);
  TIBTable* tabla = e.a->FicherosIB[slot];
  ASSERT_NE(tabla, nullptr);
  EXPECT_FALSE(LocalizarRegistroIB3Claves(tabla, 6, 2014, "A", 17));
  // Saved meanwhile by another workstation.
  TIBDatabase otra;
  otra.setDatabaseName(e.bd->FicheroFirebird());
  otra.Open();
  otra.Ejecutar("INSERT INTO EMP1006 (EJE, COD, NUM, CON) VALUES (2014, 'A', 17, 'Otro puesto')");
  EXPECT_TRUE(LocalizarRegistroIB3Claves(tabla, 6, 2014, "A", 17));
  EXPECT_EQ(e.Leer(6, "CON"), QVariant("Otro puesto"));
  EXPECT_THROW(LocalizarRegistroIB(tabla, 6, "no es un número"), ErrorConversion);
}

TEST(LocalizarFirebird, OtrosProgramasEnSuConexion) {
  TEmpresaPrueba e(mbFirebird);
  TBaseDatosPrueba segunda(mbFirebird, "SEGUNDA"), comun(mbFirebird, "VZK");
  segunda.CrearTabla("BD006", CamposDiario(), {"EJE", "COD", "NUM"});
  segunda.Conexion()->Ejecutar("INSERT INTO BD006 (EJE, COD, NUM, CON) VALUES (1, 'X', 1, 'Segunda')");
  comun.CrearTabla("VZK006", CamposDiario(), {"EJE", "COD", "NUM"});
  comun.Conexion()->Ejecutar("INSERT INTO VZK006 (EJE, COD, NUM, CON) VALUES (1, 'X', 1, 'Común')");
  e.Sql("INSERT INTO EMP1006 (EJE, COD, NUM, CON) VALUES (1, 'X', 1, 'Empresa')");
  struct Caso {
    int programa;
    const char* bd;
    TBaseDatosPrueba* base;
  };
  for (const Caso& c : {Caso{8, "BD", &segunda}, Caso{45, "VZK", &comun}}) {
    e.a->ExisteAplicacion[c.programa] = true;
    e.a->BDAPlicacion[c.programa] = c.bd;
    e.a->TipoBDAplicacion[c.programa] = 12;
    e.a->BasedeDatosIBExt[c.programa] = c.base->BaseFirebird();
  }
  e.a->Aplicaciones[45] = "VZKVZK";
  EXPECT_TRUE(LocalizarRegistro(8006, 1));
  EXPECT_EQ(e.Leer(8006, "CON"), QVariant("Segunda"));
  EXPECT_TRUE(LocalizarRegistro(45006, 1));
  EXPECT_EQ(e.Leer(45006, "CON"), QVariant("Común"));
  EXPECT_TRUE(LocalizarRegistro(6, 1));
  EXPECT_EQ(e.Leer(6, "CON"), QVariant("Empresa"));
}

class LocalizarSQLServer : public TSQLServerPrueba {};

TEST_F(LocalizarSQLServer, ValoresEnlazadosPorElTipoDeCadaColumna) {
  con.Filas = {{2014, "O'B", 43, 1.5, "Hallado", QVariant()}};
  EXPECT_TRUE(LocalizarRegistro3Claves(6, "2014", "O'B", "0043"));
  ASSERT_EQ(con.Sentencias.size(), 1);
  EXPECT_EQ(con.Sentencias.last(), "SELECT * FROM EMP1006\nWHERE EJE=? AND COD=? AND NUM=?");
  EXPECT_EQ(con.Enlaces.last(), QVariantList({qlonglong(2014), "O'B", qlonglong(43)}));
  QVariant v;
  LeerCampo(6, "CON", v);
  EXPECT_EQ(v, QVariant("Hallado"));
  // One value: the first column only.
  con.Filas.clear();
  EXPECT_FALSE(LocalizarRegistro(6, 2014));
  EXPECT_EQ(con.Sentencias.last(), "SELECT * FROM EMP1006\nWHERE EJE=?");
  EXPECT_THROW(LocalizarRegistro(6, "dos mil"), ErrorConversion);
}

TEST_F(LocalizarSQLServer, RelecturaEnLaConexionDeLaTabla) {
  TConexionSQLGrabada otra;
  TMSTable tabla;
  tabla.setConnection(&otra);
  tabla.setTableName("EMP1006");
  tabla.UpdateFieldDefs();
  otra.Filas = {{2014, "A", 17, 0.0, "Del servidor", QVariant()}};
  EXPECT_TRUE(LocalizarRegistroSQL2Claves(&tabla, 6, 2014, "A"));
  EXPECT_EQ(otra.Sentencias.last(), "SELECT * FROM EMP1006\nWHERE EJE=? AND COD=?");
  QVariant v;
  LeerCampo(6, "CON", v);
  EXPECT_EQ(v, QVariant("Del servidor"));
}

class LocalizarTemporal : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Sql("INSERT INTO EMP1200 VALUES ('x', 1, 2.5, 'S', 'abc', 'memo')");
    t.Sql("INSERT INTO EMP1200 VALUES ('y', 2, 2, 'N', 'def', 'memo')");
  }
  QVariant Leer(const QString& c) {
    QVariant v = "<sin leer>";
    LeerCampo(200, c, v);
    return v;
  }
  TEmpresaPrueba e{mbLocal};
  TTemporalesPrueba t{*e.a};
};

TEST_F(LocalizarTemporal, ElAciertoLlenaLaDefinicionYElFalloLaDeja) {
  EXPECT_TRUE(LocalizarRegistro2Claves(200, "y", 2));
  EXPECT_EQ(Leer("E"), QVariant("def"));
  // DECIMAL stores 2.0 as the integer 2: read by the declared kind.
  EXPECT_EQ(Leer("C"), QVariant(2.0));
  EXPECT_EQ(Leer("D"), QVariant("N"));
  // Memo columns are not copied.
  EXPECT_EQ(Leer("F"), QVariant("<sin leer>"));
  EXPECT_FALSE(LocalizarRegistro2Claves(200, "z", 2));
  EXPECT_EQ(Leer("E"), QVariant("def"));
}

TEST_F(LocalizarTemporal, LosNulosQuitanSuCondicion) {
  const QVariant n;
  EXPECT_TRUE(LocalizarRegistroSqlIte(200, n, 2, n, n, n, n, n));
  EXPECT_EQ(Leer("A"), QVariant("y"));
  EXPECT_TRUE(LocalizarRegistroSqlIte(200, n, n, n, n, n, n, n));
  EXPECT_EQ(Leer("A"), QVariant("x"));
  EXPECT_FALSE(LocalizarRegistroSqlIte(200, "x", 2, n, n, n, n, n));
}

}  // namespace

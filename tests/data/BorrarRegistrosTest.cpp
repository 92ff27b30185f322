// Deleting by key and by conditions on the local engine and Firebird, with
// the web outbox entries they queue; the SQL Server form checked on the
// statements it builds.

#include <gtest/gtest.h>

#include "data/BorrarRegistros.h"
#include "support/ComunPrueba.h"

namespace {
const QList<TFieldDef> kDocumentos = {Definicion("EJE", ftInteger), Definicion("DOC", ftString, 10),
                                      Definicion("NOM", ftString, 20)};
const QList<TFieldDef> kLineas = {Definicion("EJE", ftInteger), Definicion("DOC", ftInteger),
                                  Definicion("LIN", ftInteger), Definicion("COD", ftInteger)};

class Borrar : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPrueba>(GetParam());
    e->CrearTabla("EMP1006", kDocumentos, {"EJE", "DOC"});
    e->CrearTabla("EMP1007", kLineas, {"EJE", "DOC", "LIN"});
    e->Insertar("EMP1006", {{2014, "A1", "uno"}, {2014, "A2", "dos"}, {2015, "A1", "tres"}, {2014, "O'N", "cuatro"}});
    e->Insertar("EMP1007", {{2014, 27, 1, 1}, {2014, 27, 2, 1}, {2014, 27, 3, 2}, {2014, 28, 1, 1}});
    e->Comun();
    e->a->SubiraWeb = true;
  }
  void TearDown() override { e.reset(); }
  QStringList Documentos() {
    QStringList r;
    for (const QVariantList& f : e->Filas("EMP1006", "EJE,DOC")) r << f.at(0).toString() + "/" + f.at(1).toString();
    return r;
  }
  QStringList Lineas() {
    QStringList r;
    for (const QVariantList& f : e->Filas("EMP1007", "EJE,DOC,LIN"))
      r << QStringLiteral("%1/%2/%3").arg(f.at(0).toInt()).arg(f.at(1).toInt()).arg(f.at(2).toInt());
    return r;
  }
  QStringList Cola() { return e->Comun().Cola(); }
  std::unique_ptr<TEmpresaPrueba> e;
};

TEST_P(Borrar, ClaveQueNoExisteNoBorraNiEncola) {
  BorrarRegistro2Claves(6, 2016, "A1");
  BorrarRegistro2Claves(6, 2014, "A9");
  EXPECT_EQ(Documentos().size(), 4);
  EXPECT_EQ(Cola(), QStringList());
}

TEST_P(Borrar, PorClaveBorraSoloEseRegistroYLoEncola) {
  BorrarRegistro2Claves(6, 2014, "A1");
  EXPECT_EQ(Documentos(), QStringList({"2014/A2", "2014/O'N", "2015/A1"}));
  EXPECT_EQ(Cola(), QStringList({"6:2014,A1,,,,:B"}));
  if (GetParam() == mbFirebird) {
    // Committed at once: another workstation sees it.
    TIBDatabase otra;
    otra.setDatabaseName(e->bd->FicheroFirebird());
    otra.Open();
    EXPECT_EQ(otra.Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas.value(0).value(0).toInt(), 3);
  }
  // A quote in a text key reaches exactly that record.
  BorrarRegistro2Claves(6, 2014, "O'N");
  EXPECT_EQ(Documentos(), QStringList({"2014/A2", "2015/A1"}));
  EXPECT_EQ(Cola().size(), 2);
}

TEST_P(Borrar, PorClaveDeTresCampos) {
  BorrarRegistro3Claves(7, 2014, 27, 2);
  EXPECT_EQ(Lineas(), QStringList({"2014/27/1", "2014/27/3", "2014/28/1"}));
  EXPECT_EQ(Cola(), QStringList({"7:2014,27,2,,,:B"}));
}

TEST_P(Borrar, SinCondicionesVaciaElFichero) {
  BorrarRegistros(6);
  EXPECT_EQ(Documentos(), QStringList());
}

TEST_P(Borrar, PorCondicionesBorraLasQueLasCumplen) {
  BorrarRegistros(7, {Igual("DOC", 27), Igual("COD", 1)});
  EXPECT_EQ(Lineas(), QStringList({"2014/27/3", "2014/28/1"}));
  // Each record deleted on the local engine goes by its key and is queued;
  // the servers run one statement and queue none.
  if (GetParam() == mbLocal)
    EXPECT_EQ(Cola(), QStringList({"7:2014,27,1,,,:B", "7:2014,27,2,,,:B"}));
  else
    EXPECT_EQ(Cola(), QStringList());
}

TEST_P(Borrar, ConstantesDeCondicion) {
  BorrarRegistros(6, "EJE=2014ÿDOC<>'A2'"_sql);
  EXPECT_EQ(Documentos(), QStringList({"2014/A2", "2015/A1"}));
}

TEST_P(Borrar, FicheroDeOtroProgramaNoSeEncola) {
  // Company BD2 of program 8 on the same engine.
  const QString raiz = e->bd->Raiz();
  TConexionBD* otra = nullptr;
  std::unique_ptr<TIBDatabase> ib;
  if (GetParam() == mbLocal) {
    QDir().mkpath(raiz + "/VZK/DUVURO/DATOS/BD2");
    otra = ConexionLocal(raiz + "/VZK/DUVURO/DATOS/BD2", true);
  } else {
    QDir().mkpath(raiz + "/VZK/DUVURO/DATOS");
    CrearBaseFirebirdPrueba(raiz + "/VZK/DUVURO/DATOS/BD2.GDB");
    ib = std::make_unique<TIBDatabase>();
    ib->setDatabaseName(raiz + "/VZK/DUVURO/DATOS/BD2.GDB");
    ib->Open();
    otra = ib.get();
  }
  otra->Ejecutar(SentenciaCrearTabla(GetParam(), "BD2015", kDocumentos, {"EJE", "DOC"}));
  otra->Ejecutar("INSERT INTO BD2015 VALUES (?,?,?)", {2014, "A1", "otro"});
  otra->Ejecutar("INSERT INTO BD2015 VALUES (?,?,?)", {2014, "A2", "otro"});
  ASSERT_TRUE(e->a->BuscarAplicacion("DUVURO", raiz, "BD2"));
  BorrarRegistro2Claves(8015, 2014, "A1");
  EXPECT_EQ(otra->Ejecutar("SELECT DOC FROM BD2015").Filas, QList<QVariantList>({{"A2"}}));
  EXPECT_EQ(Documentos().size(), 4) << "the company's own file is untouched";
  EXPECT_EQ(Cola(), QStringList());
}

TEST_P(Borrar, SinColaWebNoSeEncola) {
  e->a->SubiraWeb = false;
  BorrarRegistro2Claves(6, 2014, "A1");
  EXPECT_EQ(Documentos().size(), 3);
  EXPECT_EQ(Cola(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Motores, Borrar, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotor(i.param)); });

TEST(SentenciasBorrar, PorClaveEnSqlServer) {
  const TSentenciaConsulta s =
      SentenciaBorrarClave(fcSQL, "EMP1006", {"EJE", "DOC"}, {ftInteger, ftString}, {2014, "A1"});
  EXPECT_EQ(s.SQL, "DELETE FROM EMP1006\nWHERE EJE=? AND DOC=?");
  EXPECT_EQ(s.Valores, QVariantList({2014LL, "A1"}));
}

TEST(SentenciasBorrar, PorCondiciones) {
  const TSentenciaConsulta s = SentenciaBorrarRegistros(fcSQL, "EMP1006", {Igual("DOC", 27), Igual("COD", 1)});
  EXPECT_EQ(s.SQL, "DELETE FROM EMP1006\nWHERE DOC=? AND COD=?");
  EXPECT_EQ(s.Valores, QVariantList({27, 1}));
  EXPECT_EQ(SentenciaBorrarRegistros(fcSQL, "EMP1006", {}).SQL, "DELETE FROM EMP1006");
  EXPECT_EQ(SentenciaBorrarRegistros(fcParadox, "EMP1006", {}).SQL, "DELETE FROM \"EMP1006\"");
}

TEST(SentenciasBorrar, TablasDeTrabajoConLosValoresDados) {
  const TSentenciaConsulta s = SentenciaBorrarClave(fcSqlIte, "EMP1050", {"COD"}, {ftInteger}, {5});
  EXPECT_EQ(s.SQL, "DELETE FROM EMP1050\n WHERE COD=?");
  EXPECT_EQ(s.Valores, QVariantList({5LL}));
}

}  // namespace

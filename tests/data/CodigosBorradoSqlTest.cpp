// Next codes and deletes on the SQLite working tables, and on SQL Server
// through a connection that records what it is sent.

#include <gtest/gtest.h>

#include "support/RegistrosPrueba.h"
#include "data/BorrarRegistros.h"
#include "data/SiguienteCodigo.h"

using namespace registros_prueba;

namespace {
const QChar Y(0x00FF);

class CodigosTrabajo : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const QVariantList& f : QList<QVariantList>{{"X", 1}, {"X", 4}, {"Y", 9}})
      temporales.Sql("INSERT INTO EMP1200 (A, B) VALUES (?, ?)", f);
  }
  QStringList Filas() {
    QStringList r;
    for (const QVariantList& f : temporales.Filas("SELECT * FROM EMP1200 ORDER BY A, B"))
      r << f.at(0).toString() + "/" + f.at(1).toString();
    return r;
  }
  TEmpresaPrueba empresa{mbLocal};
  TTemporalesPrueba temporales{*empresa.a};
};

TEST_F(CodigosTrabajo, SiguienteLibreYExistente) {
  QVariant r;
  SiguienteCodigo(200, "X", r);
  EXPECT_EQ(r.toLongLong(), 5);
  SiguienteCodigo(200, "Z", r);
  EXPECT_EQ(r, QVariant(1));
  SiguienteCodigo(200, QString("X") + Y + "1", r);
  EXPECT_EQ(r.toLongLong(), 4);
  SiguienteCodigo(200, QString("X") + Y + "4", r);
  EXPECT_TRUE(r.isNull());
}

TEST_F(CodigosTrabajo, AnteriorNoTieneCaminoEnLasTablasDeTrabajo) {
  QVariant r("sin tocar");
  AnteriorCodigo(200, QString("X") + Y + "4", r);
  EXPECT_EQ(r, QVariant("sin tocar"));
}

TEST_F(CodigosTrabajo, BorradoPorClaveYPorCondiciones) {
  BorrarRegistro2Claves(200, "X", 7);
  EXPECT_EQ(Filas().size(), 3);
  BorrarRegistro2Claves(200, "X", 4);
  EXPECT_EQ(Filas(), QStringList({"X/1", "Y/9"}));
  BorrarRegistros(200, {Igual("B", 9)});
  EXPECT_EQ(Filas(), QStringList({"X/1"}));
  BorrarRegistroSqlIte(200, {"X", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
  EXPECT_EQ(Filas(), QStringList());
}

class SQLServer : public TSQLServerPrueba {};

TEST_F(SQLServer, SiguienteCodigoEnviaUnaConsultaDeUnaFila) {
  con.Filas = {{41}};
  QVariant r;
  SiguienteCodigo(6, QString("2014") + Y + "A", r);
  EXPECT_EQ(con.Sentencias.last(),
            "SELECT NUM FROM EMP1006\nWHERE EJE=? AND COD=? AND NUM<?\nORDER BY NUM DESC OFFSET 0 ROWS FETCH NEXT 1 ROWS "
            "ONLY");
  EXPECT_EQ(con.Enlaces.last(), QVariantList({2014LL, "A", 999999999999LL}));
  EXPECT_EQ(r.toLongLong(), 42);
}

TEST_F(SQLServer, BorradoPorClaveLocalizaYBorraEnLaConexion) {
  con.Filas = {{2014, "O'B", 43, 1.5, "x", QVariant()}};
  BorrarRegistro3Claves(6, 2014, "O'B", 43);
  ASSERT_EQ(con.Sentencias.size(), 2);
  EXPECT_EQ(con.Sentencias.last(), "DELETE FROM EMP1006\nWHERE EJE=? AND COD=? AND NUM=?");
  EXPECT_EQ(con.Enlaces.last(), QVariantList({2014LL, "O'B", 43LL}));
  // Not found: no DELETE.
  con.Filas.clear();
  BorrarRegistro3Claves(6, 2014, "O'B", 44);
  EXPECT_EQ(con.Sentencias.size(), 3);
  EXPECT_TRUE(con.Sentencias.last().startsWith("SELECT"));
}

TEST_F(SQLServer, BorradoPorCondicionesEsUnaSentencia) {
  BorrarRegistros(6, {Igual("EJE", 2014), Igual("NUM", 1)});
  EXPECT_EQ(con.Sentencias, QStringList({"DELETE FROM EMP1006\nWHERE EJE=? AND NUM=?"}));
  EXPECT_EQ(con.Enlaces.last(), QVariantList({2014, 1}));
}

}  // namespace

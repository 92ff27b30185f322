// Queries over the working tables through the query builder.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "support/RegistrosPrueba.h"
#include "data/AccesoRegistros.h"
#include "data/Consultas.h"
#include "data/ConsultasTemporales.h"

using namespace registros_prueba;

namespace {

TEST(ConsultasTemporales, OrdenFiltroYTiposDeLaDefinicion) {
  TEmpresaPrueba e(mbLocal);
  TTemporalesPrueba t(*e.a);
  t.Sql("INSERT INTO EMP1200 VALUES ('x', 1, 2, 'S', 'abc', 'memo')");
  t.Sql("INSERT INTO EMP1200 VALUES ('y', 2, 2.5, 'N', 'def', 'memo')");
  t.Sql("INSERT INTO EMP1200 VALUES ('z', 3, 0, 'S', 'ghi', 'memo')");
  TClientDataSet* c = AbrirConsulta(200, "B", "A,C", 1, TCadenaFiltro(Igual("D", "S")));
  ASSERT_NE(c, nullptr);
  QStringList filas;
  for (c->First(); !c->Eof(); c->Next()) {
    // DECIMAL holds 2 as an integer: read as the definition's real.
    EXPECT_EQ(c->FieldByName("C")->DataType(), ftFloat);
    filas << c->FieldByName("A")->AsString() + "/" + QString::number(c->FieldByName("C")->Value().toDouble());
  }
  EXPECT_EQ(filas, QStringList({"z/0", "x/2"}));
  CerrarConsulta(c);
  // Not a working table: none.
  EXPECT_EQ(AbrirConsultaSqlIte(6, "", "*", 0), nullptr);
  EXPECT_THROW(AbrirConsultaSqlIte(200, "", "NOHAY", 0), ErrorBaseDatos);
}

// The working database as the program opens it: no wait for the disk, its
// journal in memory, and still a transaction undone by its rollback.
TEST(ConsultasTemporales, LaBaseDeTrabajoNoEsperaAlDiscoYDeshaceSusTransacciones) {
  TEmpresaPrueba e(mbLocal);
  TTemporalesPrueba t(*e.a);
  QSqlDatabase::database(e.a->ConexionTemporales, false).close();
  QSqlDatabase bd = BaseTemporales(*e.a);
  auto valor = [&bd](const char* Sql) {
    QSqlQuery q(bd);
    EXPECT_TRUE(q.exec(QString::fromLatin1(Sql)) && q.next()) << Sql;
    return q.value(0);
  };
  EXPECT_EQ(valor("PRAGMA synchronous").toInt(), 0);
  EXPECT_EQ(valor("PRAGMA journal_mode").toString(), "memory");
  ASSERT_TRUE(bd.transaction());
  t.Sql("INSERT INTO EMP1200 VALUES ('x', 1, 2, 'S', 'abc', 'memo')");
  ASSERT_TRUE(bd.rollback());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM EMP1200").toInt(), 0);
  ASSERT_TRUE(bd.transaction());
  t.Sql("INSERT INTO EMP1200 VALUES ('y', 2, 2, 'S', 'abc', 'memo')");
  ASSERT_TRUE(bd.commit());
  EXPECT_EQ(valor("SELECT A FROM EMP1200").toString(), "y");
}

}  // namespace

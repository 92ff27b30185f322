// Queries over the working tables through the query builder.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QDate>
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

// Rows written in blocks of several rows per statement: every row lands
// with its own values (whole blocks, the rows left after them, a short row
// padded, a value the engine's interface does not bind, a text that is not
// ASCII); a row refused in the middle of a block leaves the table as it
// was, with the engine's words.
TEST(ConsultasTemporales, FilasEscritasPorBloquesComoUnaAUna) {
  TEmpresaPrueba e(mbLocal);
  TTemporalesPrueba t(*e.a);
  QSqlDatabase bd = BaseTemporales(*e.a);
  const auto leidas = [&bd] {
    QStringList r;
    QSqlQuery q(bd);
    EXPECT_TRUE(q.exec("SELECT A, B, C, D, E, F FROM EMP1200 ORDER BY B"));
    while (q.next()) {
      QStringList f;
      for (int c = 0; c < 6; ++c) f << (q.value(c).isNull() ? QStringLiteral("<nulo>") : q.value(c).toString());
      r << f.join('|');
    }
    return r;
  };
  QList<QVariantList> filas;
  QStringList esperadas;
  for (int i = 1; i <= 123; ++i) {
    QVariantList f{QStringLiteral("k%1").arg(i), i, i * 1.25, i % 2 ? "S" : "N", QStringLiteral("e%1").arg(i % 7),
                   QStringLiteral("memo %1").arg(i)};
    if (i == 7) f = {QStringLiteral("k7"), 7};
    if (i == 60) f[4] = QDate(2015, 1, 2);
    if (i == 99) f[5] = QStringLiteral("Año señalado");
    filas << f;
    QStringList texto;
    for (int c = 0; c < 6; ++c) texto << (c < f.size() ? f.at(c).toString() : QStringLiteral("<nulo>"));
    esperadas << texto.join('|');
  }
  EscribirFilasTemporales(*e.a, 200, filas);
  EXPECT_EQ(leidas(), esperadas);

  t.Sql("DELETE FROM EMP1200");
  t.Sql("INSERT INTO EMP1200 VALUES ('antes', 0, 1, 'S', 'x', 'y')");
  filas[74] = filas.at(9);
  try {
    EscribirFilasTemporales(*e.a, 200, filas);
    ADD_FAILURE() << "a repeated key was written";
  } catch (const ErrorBaseDatos& error) {
    EXPECT_TRUE(error.Mensaje().contains("UNIQUE")) << error.Mensaje().toStdString();
  }
  EXPECT_EQ(leidas(), QStringList({"antes|0|1|S|x|y"}));
}

}  // namespace

// Queries over the working tables through the query builder.

#include <gtest/gtest.h>

#include "support/RegistrosPrueba.h"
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

}  // namespace

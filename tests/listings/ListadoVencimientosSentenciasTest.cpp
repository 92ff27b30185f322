// The due-date listings as the SQL Server path sends them: the detailed
// listing's one query with the names joined and the typed filters bound,
// and the totalled listing's one ordered query with the names of files 28,
// 415 and 5 joined.

#include <gtest/gtest.h>

#include "accounting/ListadoVencimientos.h"
#include "data/Consultas.h"
#include "listings/data/ConsultaListado.h"

namespace {

TSeleccionListadoVencimientos Seleccion() {
  TSeleccionListadoVencimientos s;
  s.Situacion = 2;
  s.Agrupacion1 = 3;
  s.FecIniVencimiento = 20240101;
  s.FecFinVencimiento = 20240331;
  s.ClienteProveedor = QStringLiteral("400' OR '1'='1");
  s.TipoVencimiento = QStringLiteral("R");
  return s;
}

QStringList Claves(int f) {
  if (f == 28 || f == 415 || f == 5) return {QStringLiteral("COD")};
  return {};
}

TEST(SentenciasSqlServerListadoVencimientos, ListadoDetalladoEnUnaConsulta) {
  TPeticionListado p;
  p.Motor = mbSQLServer;
  p.Tabla = QStringLiteral("EMP1027");
  p.Diseno = DisenoListadoVencimientos(415);
  p.Filtrado = FiltroListadoVencimientos(true, Seleccion());
  p.Indice = OrdenListadoVencimientos(Seleccion());
  p.ClavesFichero = Claves;
  p.UnidoEnConsulta = [](const QString& l) { return l.contains(QStringLiteral("{13}")); };
  const TSentenciaConsulta c = ConstruirConsultaListado(p);
  EXPECT_EQ(c.SQL.count(QStringLiteral("SELECT")), 1);
  // Both subaccount names from file 415 (each on its own join) and the
  // type's name from file 28.
  for (const char* j : {"LEFT JOIN \"EMP1415\" ON \"EMP1027\".\"COBPAG\"=\"EMP1415\".\"COD\"",
                        "LEFT JOIN \"EMP1028\" ON \"EMP1027\".\"TIPVEN\"=\"EMP1028\".\"COD\"",
                        "LEFT JOIN \"EMP1415\" \"EMP1415_2\" ON \"EMP1027\".\"CLIPRO\"=\"EMP1415_2\".\"COD\""})
    EXPECT_TRUE(c.SQL.contains(QString::fromLatin1(j))) << j << "\n" << c.SQL.toStdString();
  EXPECT_TRUE(c.SQL.contains(QStringLiteral("(\"EMP1027\".\"VAL\"=? OR \"EMP1027\".\"VAL\" IS NULL)")));
  EXPECT_TRUE(c.SQL.endsWith(QStringLiteral(
      "ORDER BY \"EMP1027\".\"CLIPRO\",\"EMP1027\".\"VEN\",\"EMP1027\".\"SER\",\"EMP1027\".\"DOC\",\"EMP1027\".\"TIP\"")))
      << c.SQL.toStdString();
  // The typed values never reach the text.
  EXPECT_FALSE(c.SQL.contains(QStringLiteral("OR '1'='1")));
  EXPECT_EQ(c.Valores, (QVariantList{20240101, 20240331, 2, 20, 200, 2000, "", "400' OR '1'='1", "R", 0}));
}

TEST(SentenciasSqlServerListadoVencimientos, ListadoTotalizadoEnUnaConsultaOrdenada) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = QStringLiteral("EMP1027");
  p.Campos = CamposTotalVencimientos();
  p.Orden = OrdenTotalVencimientos();
  p.Filtro = FiltroListadoVencimientos(false, Seleccion());
  p.ClavesFichero = Claves;
  const TSentenciaConsulta c = ConstruirConsulta(p);
  for (const char* j : {"LEFT JOIN EMP1028 ON EMP1028.COD=EMP1027.TIPVEN",
                        "LEFT JOIN EMP1415 ON EMP1415.COD=EMP1027.CLIPRO",
                        "LEFT JOIN EMP1005 ON EMP1005.COD=EMP1027.CLIPRO"})
    EXPECT_TRUE(c.SQL.contains(QString::fromLatin1(j))) << j << "\n" << c.SQL.toStdString();
  EXPECT_TRUE(c.SQL.endsWith(
      QStringLiteral("ORDER BY EMP1027.EJE,EMP1027.FEC,EMP1027.SER,EMP1027.DOC,EMP1027.NUM")))
      << c.SQL.toStdString();
  EXPECT_FALSE(c.SQL.contains(QStringLiteral("OR '1'='1")));
  // Collections: no AGR condition.
  EXPECT_EQ(c.Valores, (QVariantList{20240101, 20240331, 1, 10, 100, 1000, "", "400' OR '1'='1", "R"}));
}

}  // namespace

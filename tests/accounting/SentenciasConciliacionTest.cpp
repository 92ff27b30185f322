// The SQL Server statements of error location and matching, with their
// bound values: the generated entries left out through the joined header
// with a line without one kept, and the counterpart of a line bound to the
// currency's unit on either side of its amount.

#include <gtest/gtest.h>

#include "accounting/Conciliacion.h"
#include "accounting/LocalizacionErrores.h"
#include "data/Consultas.h"

namespace {

TSentenciaConsulta Sentencia(const QString& Campos, const QString& Orden, const TCadenaFiltro& Filtro) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1007";
  p.Campos = Campos;
  p.Orden = Orden;
  p.Filtro = Filtro;
  p.ClavesFichero = [](int f) { return f == 6 ? QStringList{"EJE", "SER", "COD"} : QStringList{"COD"}; };
  return ConstruirConsulta(p);
}

TEST(SentenciasSqlServer, LineasSinGenerados) {
  TPeticionErrores e;
  e.FechaInicial = 20240101;
  e.FechaFinal = 20241231;
  e.Serie = "A";
  const TSentenciaConsulta s = Sentencia("CTA,COD_415_CTA", "EJE,FEC,SER,COD,LIN", FiltroLineasSinGenerados(e));
  EXPECT_EQ(s.SQL,
            "SELECT EMP1007.CTA,EMP1415.COD AS COD_415_CTA,EMP1007.EJE,EMP1007.FEC,EMP1007.SER,EMP1007.COD,"
            "EMP1007.LIN,EMP1006.ASITIP AS ASITIP_6_EJE_SER_COD FROM EMP1007\n"
            "LEFT JOIN EMP1415 ON EMP1415.COD=EMP1007.CTA\n"
            "LEFT JOIN EMP1006 ON EMP1006.EJE=EMP1007.EJE AND EMP1006.SER=EMP1007.SER AND EMP1006.COD=EMP1007.COD\n"
            "WHERE (EMP1006.ASITIP IS NULL OR (EMP1006.ASITIP<>7 AND EMP1006.ASITIP<>8 AND EMP1006.ASITIP<>9)) "
            "AND EMP1007.FEC>=? AND EMP1007.FEC<=? AND EMP1007.SER=?\n"
            "ORDER BY EMP1007.EJE,EMP1007.FEC,EMP1007.SER,EMP1007.COD,EMP1007.LIN");
  EXPECT_EQ(s.Valores, (QVariantList{20240101, 20241231, "A"}));
}

TEST(SentenciasSqlServer, Contrapartida) {
  const TSentenciaConsulta s =
      Sentencia("FEC,DEB,HAB,PUN", "EJE,SER,COD,LIN",
                CondicionContrapartida("43000001", 20240101, 20241231, 250.0, 0.0, {"2024", "A", "7", "2"}));
  EXPECT_EQ(s.SQL,
            "SELECT FEC,DEB,HAB,PUN,EJE,SER,COD,LIN FROM EMP1007\n"
            "WHERE CTA=? AND FEC>=? AND FEC<=? AND (DOB='' OR DOB=' ' OR DOB IS NULL) AND (PUN='' OR PUN=' ' OR "
            "PUN IS NULL) AND (HAB>? AND HAB<?) AND NOT ((EJE=? AND SER=? AND COD=? AND LIN=?))\n"
            "ORDER BY EJE,SER,COD,LIN");
  EXPECT_EQ(s.Valores, (QVariantList{"43000001", 20240101, 20241231, 249.995, 250.005, "2024", "A", 7, 2}));
}

}  // namespace

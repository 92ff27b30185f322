// The conditions of a subaccount's balance and statement as the SQL
// Server path sends them: every screen value bound, the date only up to
// the entry date, the ordinary-lines literal only for an unmarked entry.

#include <gtest/gtest.h>

#include "accounting/ExtractoSubcuenta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"

namespace {

TSentenciaConsulta SentenciaSQL(const TCadenaFiltro& Filtro) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = QStringLiteral("EMP1007");
  p.Campos = QStringLiteral("DEB,HAB");
  p.Orden = QStringLiteral("CTA,FEC");
  p.Filtro = Filtro;
  p.ClavesFichero = [](int) { return QStringList{"EJE", "SER", "COD", "LIN"}; };
  return ConstruirConsulta(p);
}

struct CasoFiltro {
  const char* nombre;
  int saldoCuenta;
  bool doble;
  const char* where;
  QVariantList valores;
};
void PrintTo(const CasoFiltro& c, std::ostream* os) { *os << c.nombre; }

const CasoFiltro kFiltros[] = {
    {"HastaLaFecha", 1, false, "WHERE EJE=? AND FEC<=? AND CTA=? AND (DOB='' OR DOB=' ' OR DOB IS NULL)",
     {"2024", 20240331, "430' OR '1'='1"}},
    {"TodoElPeriodo", 2, false, "WHERE EJE=? AND CTA=? AND (DOB='' OR DOB=' ' OR DOB IS NULL)",
     {"2024", "430' OR '1'='1"}},
    {"Marcada", 1, true, "WHERE EJE=? AND FEC<=? AND CTA=?", {"2024", 20240331, "430' OR '1'='1"}},
};

class FiltroExtractoSqlServer : public ::testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltroExtractoSqlServer, ValoresLigados) {
  const CasoFiltro& c = GetParam();
  const TSentenciaConsulta s = SentenciaSQL(
      FiltroExtracto(CondicionesExtracto(" 2024 ", "430' OR '1'='1", c.saldoCuenta, 20240331, c.doble)));
  EXPECT_EQ(s.SQL, QStringLiteral("SELECT DEB,HAB,CTA,FEC FROM EMP1007\n%1\nORDER BY CTA,FEC").arg(QLatin1String(c.where)))
      << s.SQL.toStdString();
  EXPECT_EQ(s.Valores, c.valores);
}

INSTANTIATE_TEST_SUITE_P(Casos, FiltroExtractoSqlServer, ::testing::ValuesIn(kFiltros),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace

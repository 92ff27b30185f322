// The analytic result and journal with no window: lines summed by group,
// subgroup and account at a number of digits, the spreading by a
// distribution table (each share rounded), the group, subgroup, table,
// series, 'D' and expense-or-income selections, the account names by
// level, the digits refused outside 1 to 12, the cancel, a statement count
// that does not grow with the lines; the journal's conditions and orders.

#include "ContabilizacionPrueba.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/ResultadoAnalitico.h"
#include "data/Consultas.h"

namespace {

using namespace contabilizacion_prueba;

// Fixture for the tests that need an engine. It adds two files to those of the base class, loads
// account names at several levels and defines one distribution table, T1. The tests then add
// analytic lines with Analitica, build a selection with Seleccion and compare the rows as text
// through Texto.
class ResultadoAnalitico : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // code below would go on with a database that may not be ready.
    if (HasFatalFailure()) return;
    for (int f : {44, 449})
      for (const QString& s :
           SentenciasCrearTablaFichero(bd->Motor(), Tabla(f), tablas_catalogo::ColumnasInstaladas(f), false))
        bd->Conexion()->Ejecutar(s);
    // The parameters are shared by the whole process, so they are reset here and again in
    // TearDown; otherwise one test's digits would reach the next.
    ParametrosActual().Reiniciar();
    // The digits match the data below: 8 is the length of the subaccounts such as 60000001, and 4
    // that of the auxiliary account 6000.
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().DigitosAuxiliar = 4;
    // Names exist for 1, 3, 4 and 8 digits. There is none for 60000 nor for group 4, and the tests
    // rely on those two rows coming out with an empty name.
    Insertar(411, {"COD", "NOM"}, {6, "Compras y gastos"});
    Insertar(413, {"COD", "NOM"}, {600, "Compras de mercaderías"});
    Insertar(449, {"COD", "NOM"}, {6000, "Compras (auxiliar)"});
    Insertar(415, {"COD", "NOM", "GRU"}, {"60000001", "Compras uno", 6});
    Insertar(415, {"COD", "NOM", "GRU"}, {"60000002", "Compras dos", 6});
    Insertar(415, {"COD", "NOM", "GRU"}, {"43000001", "Cliente", 4});
    // The shares add up to exactly 100 (33.33 + 33.33 + 33.34) and fall on two subgroups of A01
    // and one of A02, so a selection by group or subgroup keeps only part of a spread line.
    for (const auto& [lin, gru, sub, por] :
         QList<std::tuple<int, const char*, int, double>>{{1, "A01", 1, 33.33}, {2, "A01", 2, 33.33}, {3, "A02", 1, 33.34}})
      Insertar(44, {"COD", "LIN", "GRU", "SUB", "POR"}, {"T1", lin, gru, sub, por});
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    Contabilizacion::TearDown();
  }
  // The lines of a test share exercise and document number, so this counter keeps them distinct.
  // Each test gets a new fixture object and starts again from 0.
  int lin = 0;
  // Inserts one line, either with its own group and subgroup or with a table to spread it by. The
  // defaults give a date inside the range of Seleccion, series A and no 'D' mark.
  void Analitica(const char* cta, const char* gru, int sub, const char* tabla, double debe, double haber,
                 int fecha = 20150310, const char* ser = "A", const char* dob = "") {
    ++lin;
    Insertar(25, {"EJE", "SER", "COD", "LIN", "GRU", "SUB", "TABREP", "CTA", "IMPDEB", "IMPHAB", "FEC", "DOB"},
             {"2015", ser, 1, lin, gru, sub, tabla, cta, debe, haber, fecha, dob});
  }
  // Amounts are turned into whole cents, so the comparison does not depend on the binary form of a
  // double. A row with no name ends in a space, which the expected texts must keep.
  static QStringList Texto(const TResultadoExplotacion& r) {
    QStringList t;
    for (const TFilaResultado& f : r.Filas)
      t << QStringLiteral("%1/%2/%3 %4 %5 %6 %7")
               .arg(f.Grupo)
               .arg(f.Subgrupo)
               .arg(f.Cuenta)
               .arg(std::llround(f.Debe * 100))
               .arg(std::llround(f.Haber * 100))
               .arg(std::llround(f.Saldo * 100))
               .arg(f.Nombre);
    return t;
  }
  TSeleccionResultado Seleccion(int digitos = 8) const {
    return {.FechaInicial = 20150101, .FechaFinal = 20151231, .Digitos = digitos};
  }
};

TEST_P(ResultadoAnalitico, UnaTablaRepartePorPorcentajesRedondeados) {
  // 33.33% of 10 is 3.333 and 33.34% is 3.334; both round to 3.33. The three rows add up to 9.99,
  // as the leftover cent is given to no row.
  Analitica("60000001", "", 0, "T1", 10, 0);
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(Seleccion())),
            (QStringList{"A01/1/60000001 333 0 333 Compras uno", "A01/2/60000001 333 0 333 Compras uno",
                         "A02/1/60000001 333 0 333 Compras uno"}));
}

struct TCasoDigitos {
  const char* nombre;
  int digitos;
  const char* fila;
};

TEST_P(ResultadoAnalitico, LasCuentasSeSumanAlNivelDeLosDigitos) {
  const TCasoDigitos casos[] = {
      {"Grupo", 1, "A01/1/6 3000 500 2500 Compras y gastos"},
      {"Cuenta", 3, "A01/1/600 3000 500 2500 Compras de mercaderías"},
      {"Auxiliar", 4, "A01/1/6000 3000 500 2500 Compras (auxiliar)"},
      {"SinNombre", 5, "A01/1/60000 3000 500 2500 "},
  };
  // Up to 5 digits both subaccounts fall in one row: debit 10 + 20, credit 5, balance 25. At 8
  // digits they stay apart.
  Analitica("60000001", "A01", 1, "", 10, 0);
  Analitica("60000002", "A01", 1, "", 20, 5);
  for (const TCasoDigitos& c : casos)
    EXPECT_EQ(Texto(CalcularResultadoExplotacion(Seleccion(c.digitos))), QStringList{QString::fromUtf8(c.fila)})
        << c.nombre;
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(Seleccion(8))),
            (QStringList{"A01/1/60000001 1000 0 1000 Compras uno", "A01/1/60000002 2000 500 1500 Compras dos"}));
}

// Group A01 with no table: the A02 line spread by T1 is read, and only
// T1's A01 rows add; a subgroup narrows the table lines too.
TEST_P(ResultadoAnalitico, ElGrupoTomaSusLineasYLasDeTabla) {
  // A01/1 gets 10 of its own plus 33.33 of the 100 spread by T1, hence 4333 cents; A01/2 gets only
  // its 33.33. The 99 has group A02 and no table, so it adds nothing.
  Analitica("60000001", "A01", 1, "", 10, 0);
  Analitica("60000001", "A02", 1, "", 99, 0);
  Analitica("60000001", "A02", 0, "T1", 100, 0);
  TSeleccionResultado s = Seleccion();
  s.Grupo = "A01";
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(s)),
            (QStringList{"A01/1/60000001 4333 0 4333 Compras uno", "A01/2/60000001 3333 0 3333 Compras uno"}));
  s.Subgrupo = 2;
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(s)), QStringList{"A01/2/60000001 3333 0 3333 Compras uno"});
  s = Seleccion();
  s.Tabla = "T1";
  EXPECT_EQ(CalcularResultadoExplotacion(s).Filas.size(), 3);
}

TEST_P(ResultadoAnalitico, SoloGastosIngresosSerieYDoble) {
  Analitica("60000001", "A01", 1, "", 10, 0);
  Analitica("43000001", "A01", 1, "", 7, 0);
  Analitica("60000002", "A01", 1, "", 5, 0, 20150310, "B");
  Analitica("60000002", "A01", 1, "", 3, 0, 20150310, "A", "*");
  Analitica("60000002", "A01", 1, "", 1, 0, 20160110);  // after the range
  TSeleccionResultado s = Seleccion(1);
  // Group 4 sorts before group 6, so the customer line comes first while the selection still
  // admits it.
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(s)).value(0), "A01/1/4 700 0 700 ");
  s.SoloGI = true;
  // 10 + 5 makes 15: the customer line is gone, and the line of 3 marked "*" was already left out
  // by the default value of Doble.
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(s)), QStringList{"A01/1/6 1500 0 1500 Compras y gastos"});
  s.Serie = "B";
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(s)), QStringList{"A01/1/6 500 0 500 Compras y gastos"});
  s.Serie.clear();
  // With 3 only the marked line counts, giving 3; with 2 marked and unmarked lines both count,
  // giving 10 + 5 + 3 = 18.
  s.Doble = 3;
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(s)), QStringList{"A01/1/6 300 0 300 Compras y gastos"});
  s.Doble = 2;
  EXPECT_EQ(Texto(CalcularResultadoExplotacion(s)), QStringList{"A01/1/6 1800 0 1800 Compras y gastos"});
}

TEST_P(ResultadoAnalitico, DigitosFueraDeRangoSeRechazan) {
  Analitica("60000001", "A01", 1, "", 10, 0);
  for (int d : {0, -1, 13}) {
    const int antes = bd->Conexion()->SentenciasEjecutadas;
    const TResultadoExplotacion r = CalcularResultadoExplotacion(Seleccion(d));
    EXPECT_EQ(r.Error, QString::fromUtf8(kDigitosResultadoFuera)) << d;
    EXPECT_TRUE(r.Filas.isEmpty());
    EXPECT_EQ(bd->Conexion()->SentenciasEjecutadas, antes) << "nothing read for " << d;
  }
  // 12 is accepted although the plan has only 8 digits: the limit is fixed and does not follow the
  // parameters.
  EXPECT_TRUE(CalcularResultadoExplotacion(Seleccion(12)).Error.isEmpty());
}

TEST_P(ResultadoAnalitico, CancelarNoDaFilas) {
  Analitica("60000001", "A01", 1, "", 10, 0, 20150215);
  Analitica("60000001", "A01", 1, "", 10, 0, 20150316);
  QStringList vistos;
  // Returning true asks for the cancel. It happens at the second date, when the first line has
  // already been reported, and still no partial rows come back.
  const TResultadoExplotacion r = CalcularResultadoExplotacion(Seleccion(), [&](const QString& t) {
    vistos << t;
    return vistos.size() == 2;
  });
  EXPECT_TRUE(r.Cancelado);
  EXPECT_TRUE(r.Filas.isEmpty());
  EXPECT_EQ(vistos, (QStringList{"Fecha: 15/02/2015", "Fecha: 16/03/2015"}));
}

// One pass over the lines, names and table lines read once each: 20 lines
// and 2,000 lines run the same statements.
TEST_P(ResultadoAnalitico, LasSentenciasNoCrecenConLasLineas) {
  const auto medir = [&](int n) {
    // Each measurement starts from an empty file, and the counter is read after the inserts, so
    // only the statements of the calculation are counted.
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(25)));
    {
      TransaccionAsiento guarda(true);
      // Every third line, starting with the first, goes through T1, so even the run with one line
      // reads the distribution table.
      for (int i = 0; i < n; ++i) Analitica(i % 2 ? "60000001" : "60000002", "A01", 1, i % 3 ? "" : "T1", 1, 0);
      guarda.Confirmar();
    }
    const int antes = bd->Conexion()->SentenciasEjecutadas;
    const TResultadoExplotacion r = CalcularResultadoExplotacion(Seleccion(3));
    EXPECT_FALSE(r.Filas.isEmpty());
    return bd->Conexion()->SentenciasEjecutadas - antes;
  };
  medir(1);  // the files opened once
  const int veinte = medir(20);
  const int dosmil = medir(2000);
  EXPECT_EQ(veinte, dosmil);
  // Equal counts alone would also accept a large fixed number of statements, so the total is
  // bounded too.
  EXPECT_LE(veinte, 3);
}

// These functions only build text and need no engine, so the test is not parameterised and runs
// once.
TEST(DiarioAnalitico, CondicionesYOrdenesPorAgrupacion) {
  const struct {
    int agrupacion;
    int ordenacion;
    const char* orden;
    const char* condicion;
    // Expected position of the series column. It depends on the grouping alone: both orders of
    // grouping 1 give 1.
    int serie;
  } casos[] = {{1, 1, "FEC,SER,COD,EJE,LIN", "", 1},
               {1, 2, "SER,COD,EJE,LIN", "", 1},
               {2, 1, "GRU,FEC,SER,COD,EJE,LIN", "(GRU<>'' AND GRU<>' ')", 2},
               {3, 2, "GRU,SUB,SER,COD,EJE,LIN", "SUB<>0", 3},
               {4, 1, "TABREP,FEC,SER,COD,EJE,LIN", "(TABREP<>'' AND TABREP<>' ')", 2}};
  for (const auto& c : casos) {
    EXPECT_EQ(OrdenDiarioAnalitico(c.agrupacion, c.ordenacion), QString(c.orden));
    EXPECT_EQ(ColumnaSerieDiarioAnalitico(c.agrupacion), c.serie);
    const TCadenaFiltro f = FiltroDiarioAnalitico({.FechaInicial = 1, .FechaFinal = 2, .Agrupacion = c.agrupacion});
    QVariantList v;
    const QString sql = f.Sql(EscritorLiteral(), v);
    if (*c.condicion) {
      EXPECT_TRUE(sql.contains(c.condicion)) << sql.toStdString();
    }
    // The condition on the table belongs to grouping 4 and must not slip into the others,
    // including grouping 1, which expects no condition.
    EXPECT_FALSE(sql.contains("TABREP<>") && c.agrupacion != 4) << sql.toStdString();
  }
  // A subgroup without a group adds nothing; the values are bound.
  QVariantList v;
  // The apostrophe would end a literal if the series were written into the text, so it must be
  // found among the values and not in the statement.
  const QString sql = FiltroDiarioAnalitico({.FechaInicial = 1, .FechaFinal = 2, .Serie = "T'E", .Subgrupo = 3})
                          .Sql(EscritorLiteral(), v);
  EXPECT_FALSE(sql.contains("SUB")) << sql.toStdString();
  EXPECT_FALSE(sql.contains("T'E"));
  EXPECT_TRUE(v.contains(QVariant("T'E")));
  // The trailing space of the series is dropped before the point.
  EXPECT_EQ(DocumentoAnalitico("TE ", 125), "TE.125");
  EXPECT_EQ(TituloDiarioAnalitico(20150101, 20151231), QString::fromUtf8("Movimientos analítica del 01/01/2015 al 31/12/2015"));
  EXPECT_EQ(TituloResultadoAnalitico(20150101, 20150331), QString::fromUtf8("Resultado analítica del 01/01/2015 al 31/03/2015"));
}

// The SQL Server form joins the subaccount's group by its key, and binds
// every value.
TEST(DiarioAnalitico, SentenciaDelResultadoEnSQLServer) {
  TSeleccionResultado s{.FechaInicial = 20150101, .FechaFinal = 20151231, .Digitos = 3, .SoloGI = true, .Grupo = "A'1"};
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1025";
  p.Orden = "FEC,SER,COD,LIN,EJE";
  p.Campos = CampoNombreSubcuenta(s.FicheroSubcuentas) + ",CTA,GRU," + CampoGrupoSubcuenta(s.FicheroSubcuentas);
  p.Filtro = FiltroResultadoExplotacion(s);
  // The join needs the key columns of the joined file; with no connection to ask, the test states
  // them itself.
  p.ClavesFichero = [](int) { return QStringList{"COD"}; };
  const TSentenciaConsulta q = ConstruirConsulta(p);
  EXPECT_TRUE(q.SQL.contains("LEFT JOIN")) << q.SQL.toStdString();
  EXPECT_TRUE(q.SQL.contains("EMP1415")) << q.SQL.toStdString();
  EXPECT_FALSE(q.SQL.contains("A'1"));
  EXPECT_TRUE(q.Valores.contains(QVariant("A'1")));
  // 5 is kept as the subaccount file, while 7 falls back to 415, the file the join above uses by
  // default.
  EXPECT_EQ(FicheroSubcuentasResultado(5), 5);
  EXPECT_EQ(FicheroSubcuentasResultado(7), 415);
}

INSTANTIATE_TEST_SUITE_P(Motores, ResultadoAnalitico, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // The text becomes the suffix of each test's name, so a failure shows
                           // which engine it came from.
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace

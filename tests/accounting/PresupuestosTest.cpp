// The budget file with no window: the analytic state of a period, the
// comparison with the ledger (annual and monthly, the income codes, the
// shortest budgeted code taking a subaccount, the cancel), the bound and
// escaped prefix conditions, and the deletion and transfer of a period's
// budget in one transaction.

#include <QSet>

#include "ContabilizacionPrueba.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/Presupuestos.h"
#include "data/Consultas.h"

namespace {

using namespace contabilizacion_prueba;

class Presupuestos : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    for (int f : {449, 450})
      for (const QString& s : SentenciasCrearTablaFichero(bd->Motor(), Tabla(f),
                                                         tablas_catalogo::ColumnasInstaladas(f), false))
        bd->Conexion()->Ejecutar(s);
    ReiniciarPeriodos();
    ParametrosActual().Reiniciar();
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    Contabilizacion::TearDown();
  }
  // A budget line with the same amount in every month (0: none) and a total.
  void Linea(const char* eje, const char* gru, int sub, const char* cta, double mes, double tot,
             const char* analit = "", const char* nom = "") {
    QStringList columnas = {"EJE", "GRU", "SUB", "CTA", "NOM", "TOT", "ANALIT"};
    QVariantList valores = {eje, gru, sub, cta, nom, tot, analit};
    for (int j = 1; j <= 12; ++j) {
      columnas << QStringLiteral("MES%1").arg(j);
      valores << mes;
    }
    Insertar(450, columnas, valores);
  }
  void Apunte(int cod, int fecha, const char* cta, double debe, double haber, int asitip = 0, const char* dob = "") {
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "ASITIP", "DOB"},
             {"2015", "TR", cod, 1, fecha, cta, debe, haber, asitip, dob});
  }
  // The lines of a period as "GRU/SUB/CTA cents of MES1 cents of TOT".
  QStringList Lineas(const char* eje) {
    QStringList r;
    for (const QVariantList& f : Filas(450, "EJE,GRU,SUB,CTA,MES1,TOT,ANALIT", "EJE,GRU,SUB,CTA"))
      if (f[0].toString().trimmed() == QLatin1String(eje))
        r << QStringLiteral("%1/%2/%3 %4 %5%6")
                 .arg(f[1].toString().trimmed())
                 .arg(f[2].toLongLong())
                 .arg(f[3].toString().trimmed())
                 .arg(Centimos(f[4]))
                 .arg(Centimos(f[5]))
                 .arg(f[6].toString().trimmed());
    return r;
  }
  static QString Cents(double v) { return QString::number(std::llround(v * 100.0)); }
  // The rows of a comparison as "CTA LIN cents..." (the annual kind: budget,
  // actual, deviation; the monthly kind: months 1 to 3 and the total).
  static QStringList Texto(const TComparativo& c, bool mensual) {
    QStringList r;
    for (const TFilaComparativo& f : c.Filas) {
      if (!mensual) {
        r << f.Cuenta + " " + Cents(f.Presupuesto) + " " + Cents(f.Real) + " " + Cents(f.Desviacion);
        continue;
      }
      r << f.Cuenta + " " + QString::number(f.Linea) + " " + Cents(f.Meses[0]) + " " + Cents(f.Meses[1]) + " " +
               Cents(f.Meses[2]) + " " + Cents(f.Meses[12]);
    }
    return r;
  }
};

// The chart look-up: every level from 1, 10 and 100 on, the auxiliary
// accounts of their digits only, then the subaccounts with their trade name
// and tax id.
TEST_P(Presupuestos, PlanDelPresupuesto) {
  Insertar(411, {"COD", "NOM"}, {6, "Compras y gastos"});
  Insertar(412, {"COD", "NOM"}, {60, "Compras"});
  Insertar(412, {"COD", "NOM"}, {6, "Mal escrito"});
  Insertar(413, {"COD", "NOM"}, {600, "Compras de mercaderías"});
  Insertar(449, {"COD", "NOM"}, {6000, "Compras (aux.)"});
  Insertar(449, {"COD", "NOM"}, {600, "Corto"});
  Insertar(449, {"COD", "NOM"}, {60000, "Largo"});
  Insertar(415, {"COD", "NOM", "NOMCOM", "NIF"}, {"60000001", "Proveedor", "Prov. S.L.", "B1"});
  QStringList r;
  for (const TCodigoPlan& c : LeerPlanPresupuesto(411, 412, 413, 449, 415, 4))
    r << c.Codigo + ":" + c.Nombre + ":" + c.NombreComercial + ":" + c.NIF;
  EXPECT_EQ(r, (QStringList{"6:Compras y gastos::", "60:Compras::", QString::fromUtf8("600:Compras de mercaderías::"),
                            "6000:Compras (aux.)::", "60000001:Proveedor:Prov. S.L.:B1"}));
  EXPECT_EQ(LeerPlanPresupuesto(411, 412, 413, 449, 415, 0).size(), 4);
}

TEST_P(Presupuestos, AnaliticaDelPeriodo) {
  Linea("2015", "A01", 999999, "600", 0, 100, "*");
  Linea("2016", "-", 999999, "600", 0, 100, "");
  // Without analytic accounting the answer is empty and file 450 is not read.
  const int antes = bd->Conexion()->SentenciasEjecutadas;
  EXPECT_EQ(ComprobarPeriodoActualConAnalitica("2015"), QString());
  EXPECT_EQ(bd->Conexion()->SentenciasEjecutadas, antes);
  ParametrosActual().Analitica = true;
  QString r = "x";
  ComprobarPeriodoActualConAnalitica("2015", r);
  EXPECT_EQ(r, "*");
  EXPECT_EQ(ComprobarPeriodoActualConAnalitica("2016"), QString());
  EXPECT_EQ(ComprobarPeriodoActualConAnalitica("2014"), QString());
  EXPECT_TRUE(PeriodoConPresupuesto("2016"));
  EXPECT_FALSE(PeriodoConPresupuesto("2014"));
  EXPECT_FALSE(PeriodoConPresupuesto(""));
}

// The pure rules, in euros.
class PresupuestosCalculo : public ::testing::Test {
 protected:
  void SetUp() override {
    a = std::make_unique<TAplicacion>();
    a->Moneda = MoEuros;
  }
  std::unique_ptr<TAplicacion> a;
};

TEST_F(PresupuestosCalculo, DesviacionYCodigos) {
  EXPECT_EQ(std::llround(DesviacionPresupuesto(1, 400, 300) * 100), 2500);
  EXPECT_EQ(std::llround(DesviacionPresupuesto(1, 450, 500) * 100), -1111);
  EXPECT_EQ(std::llround(DesviacionPresupuesto(2, 400, 300) * 100), 3333);
  EXPECT_EQ(DesviacionPresupuesto(1, 0, 300), 0.0);
  EXPECT_EQ(DesviacionPresupuesto(2, 400, 0), 0.0);
  const QSet<QString> codigos = {"600", "60000001", "7", "4300"};
  EXPECT_EQ(CodigoPresupuestoDe(codigos, "60000001"), "600");
  EXPECT_EQ(CodigoPresupuestoDe(codigos, "70500001"), "7");
  EXPECT_EQ(CodigoPresupuestoDe(codigos, "43100001"), QString());
  EXPECT_EQ(CodigoPresupuestoDe(codigos, "60"), QString());
  for (const char* c : {"70000001", "70512", "12900000"}) EXPECT_TRUE(EsCodigoIngresoPresupuesto(c)) << c;
  for (const char* c : {"70600001", "60000001", "12", "1290"}) EXPECT_EQ(EsCodigoIngresoPresupuesto(c), QString(c) == "1290") << c;
  double meses[12];
  for (double& m : meses) m = 0.1;
  EXPECT_EQ(std::llround(SumaMesesPresupuesto(meses) * 100), 120);
}

TEST_F(PresupuestosCalculo, CodigoTecleado) {
  const struct {
    const char* tecleado;
    int auxiliar;
    const char* codigo;
  } casos[] = {{"430001", 4, "43000001"}, {"4300", 4, "4300"}, {"43001", 0, "43000001"},
               {"4300", 0, "4300"},       {"430", 4, "430"},   {"57.12", 4, "57000012"}};
  for (const auto& c : casos)
    EXPECT_EQ(CodigoPresupuestoTecleado(c.tecleado, c.auxiliar, 8), QString(c.codigo)) << c.tecleado;
}

TEST_F(PresupuestosCalculo, PatronPrefijoEscapaComodines) {
  EXPECT_EQ(PatronPrefijo("600"), "600%");
  EXPECT_EQ(PatronPrefijo("6%_!"), "6!%!_!!%");
  const TCondicion c = CondicionPrefijo("6_0");
  QVariantList valores;
  EXPECT_EQ(c.Sql(EscritorLiteral(), valores), "CTA LIKE ? ESCAPE '!'");
  EXPECT_EQ(valores, QVariantList{"6!_0%"});
}

// The SQL Server form of the monthly actual lines: each budgeted code one
// bound LIKE; above the bound, none in the statement.
TEST_F(PresupuestosCalculo, SentenciaDelRealMensualEnSQLServer) {
  const TSeleccionComparativo s{.Periodo = "2015", .Tipo = 1, .Doble = 3};
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1007";
  p.Orden = "CTA,EJE,SER,COD,LIN";
  p.Campos = "CTA,FEC,DEB,HAB";
  p.Filtro = FiltroRealComparativo(s, 20150101, 20150331, {"600", "7'0"});
  const TSentenciaConsulta q = ConstruirConsulta(p);
  EXPECT_TRUE(q.SQL.contains("(CTA LIKE ? ESCAPE '!' OR CTA LIKE ? ESCAPE '!')")) << q.SQL.toStdString();
  EXPECT_TRUE(q.SQL.contains("DOB='*'"));
  EXPECT_TRUE(q.SQL.contains("((ASITIP<>4 AND ASITIP<>5) OR ASITIP IS NULL)"));
  EXPECT_FALSE(q.SQL.contains("7'0"));
  EXPECT_EQ(q.Valores, (QVariantList{"2015", 20150101LL, 20150331LL, "600%", "7'0%"}));
}

// Budgets "600" (TOT 400) and "700" (TOT 450) against 60000001 D 300 and
// 70000001 H 500; entries of kinds 4 and 5 never count.
TEST_P(Presupuestos, ComparativoAnual) {
  Linea("2015", "-", 999999, "600", 0, 400);
  Linea("2015", "-", 999999, "700", 0, 450);
  Apunte(1, 20150210, "60000001", 300, 0);
  Apunte(2, 20150310, "70000001", 0, 500);
  Apunte(3, 20151231, "70000001", 500, 0, 4);
  Apunte(4, 20151231, "60000001", 0, 300, 5);
  Apunte(5, 20150410, "57000001", 80, 0);  // budgeted nowhere
  const QHash<QString, QString> nombres = {{"600", "Compras"}, {"700", "Ventas"}};
  TComparativo r = GenerarComparativoAnual({.Periodo = "2015", .Tipo = 2, .Calculo = 1}, nombres);
  EXPECT_EQ(Texto(r, false), (QStringList{"600 40000 30000 2500", "700 45000 50000 -1111"}));
  EXPECT_EQ(r.Filas.value(0).Nombre, "Compras");
  double pres = 0, real = 0;
  for (const auto& f : r.Filas) pres += f.Presupuesto, real += f.Real;
  EXPECT_EQ(Cents(pres), "85000");
  EXPECT_EQ(Cents(real), "80000");
  r = GenerarComparativoAnual({.Periodo = "2015", .Tipo = 2, .Calculo = 2}, nombres);
  EXPECT_EQ(Texto(r, false).value(0), "600 40000 30000 3333");
  // The 'D' entries alone.
  Apunte(6, 20150510, "60000002", 50, 0, 0, "*");
  r = GenerarComparativoAnual({.Periodo = "2015", .Tipo = 2, .Doble = 3}, nombres);
  EXPECT_EQ(Texto(r, false), (QStringList{"600 40000 5000 8750", "700 45000 0 10000"}));
}

// A budget on "600" and one on "60000001": the shorter takes both lines;
// months add one by one, a line without months gives its total.
TEST_P(Presupuestos, ElCodigoMasCortoTomaLasLineas) {
  Linea("2015", "-", 999999, "600", 10, 0);
  Linea("2015", "-", 999999, "60000001", 0, 50);
  Apunte(1, 20150210, "60000001", 300, 0);
  Apunte(2, 20150310, "60000002", 25.5, 0);
  const TComparativo r = GenerarComparativoAnual({.Periodo = "2015", .Tipo = 2}, {});
  EXPECT_EQ(Texto(r, false), (QStringList{"600 12000 32550 -17125", "60000001 5000 0 10000"}));
}

struct TCasoMensual {
  const char* nombre;
  int tipoListado;
  const char* presupuesto;
  const char* real;
  const char* desviacion;
};

// "600" at 100 a month, January D 80 and March D 150, Mes 3.
TEST_P(Presupuestos, ComparativoMensualAcumuladoYMensual) {
  const TCasoMensual casos[] = {
      {"Acumulados", 1, "600 1 10000 20000 30000 30000", "600 2 8000 8000 23000 23000",
       "600 3 2000 6000 2333 2333"},
      {"Mensuales", 2, "600 1 10000 10000 10000 30000", "600 2 8000 0 15000 23000",
       "600 3 2000 10000 -5000 2333"},
  };
  Linea("2015", "-", 999999, "600", 100, 1200);
  Apunte(1, 20150115, "60000001", 80, 0);
  Apunte(2, 20150320, "60000002", 150, 0);
  Apunte(3, 20150420, "60000002", 999, 0);  // after Mes
  for (const TCasoMensual& c : casos) {
    const TComparativo r =
        GenerarComparativoMensual({.Periodo = "2015", .Tipo = 1, .TipoListado = c.tipoListado, .Mes = 3}, {});
    EXPECT_EQ(Texto(r, true), (QStringList{c.presupuesto, c.real, c.desviacion})) << c.nombre;
    ASSERT_EQ(r.Filas.size(), 3) << c.nombre;
    EXPECT_EQ(r.Filas[0].Texto, "Presupuestado");
    EXPECT_EQ(r.Filas[1].Texto, "Contabilizado");
    EXPECT_EQ(r.Filas[2].Texto, QString::fromUtf8("% Desviación"));
    EXPECT_EQ(r.Filas[0].Meses[3], 0.0) << "months after Mes are not filled";
  }
}

// Lines that carry only TOT add it to the code's total, in any order.
TEST_P(Presupuestos, MensualSoloTotalSeSuma) {
  ParametrosActual().Analitica = true;
  Linea("2015", "A01", 1, "600", 0, 1000, "*");
  Linea("2015", "A01", 2, "600", 100, 1200, "*");
  Linea("2015", "A02", 999999, "600", 0, 500, "*");
  const TComparativo r = GenerarComparativoMensual({.Periodo = "2015", .Tipo = 1, .TipoListado = 2, .Mes = 12}, {});
  ASSERT_EQ(r.Filas.size(), 3);
  EXPECT_EQ(Cents(r.Filas[0].Meses[0]), "10000");
  EXPECT_EQ(Cents(r.Filas[0].Meses[12]), "270000");
  // With a Mes before December no line's total counts.
  const TComparativo q = GenerarComparativoMensual({.Periodo = "2015", .Tipo = 1, .TipoListado = 2, .Mes = 6}, {});
  EXPECT_EQ(Cents(q.Filas[0].Meses[12]), "60000");
}

// The analytic lines of a group (file 25) stand for the entry lines.
TEST_P(Presupuestos, ConGrupoLeeLaAnalitica) {
  ParametrosActual().Analitica = true;
  Linea("2015", "A01", 999999, "600", 0, 400, "*");
  Linea("2015", "A02", 999999, "600", 0, 100, "*");
  Apunte(1, 20150210, "60000001", 999, 0);
  const QStringList c = {"EJE", "SER", "COD", "LIN", "GRU", "SUB", "CTA", "FEC", "IMPDEB", "IMPHAB"};
  Insertar(25, c, {"2015", "TR", 1, 1, "A01", 1, "60000001", 20150210, 120.0, 0.0});
  Insertar(25, c, {"2015", "TR", 1, 2, "A02", 1, "60000001", 20150210, 40.0, 0.0});
  const TComparativo r = GenerarComparativoAnual({.Periodo = "2015", .Tipo = 2, .Grupo = "A01"}, {});
  EXPECT_EQ(Texto(r, false), QStringList{"600 40000 12000 7000"});
}

// Nine codes on paper: two blank rows after the eighth code's block; none
// on the spreadsheet.
TEST_P(Presupuestos, FilasDeSeparacionTrasElOctavoCodigo) {
  for (int i = 1; i <= 9; ++i) Linea("2015", "-", 999999, QByteArray::number(600 + i).constData(), 10, 120);
  const TComparativo papel = GenerarComparativoMensual({.Periodo = "2015", .Tipo = 1}, {});
  ASSERT_EQ(papel.Filas.size(), 29);
  EXPECT_EQ(papel.Filas[24].Cuenta, "608");
  EXPECT_EQ(papel.Filas[24].Linea, 4);
  EXPECT_EQ(papel.Filas[25].Linea, 5);
  EXPECT_TRUE(papel.Filas[24].Texto.isEmpty());
  EXPECT_EQ(papel.Filas[26].Cuenta, "609");
  const TComparativo hoja = GenerarComparativoMensual({.Periodo = "2015", .Tipo = 1, .SiExcel = true}, {});
  EXPECT_EQ(hoja.Filas.size(), 27);
}

// Above the bound the codes are matched in memory: the same rows.
TEST_P(Presupuestos, MuchosCodigosDanLasMismasFilas) {
  for (int i = 0; i < kMaximoPrefijosConsulta + 5; ++i)
    Linea("2015", "-", 999999, QByteArray::number(40000000 + i).constData(), 1, 12);
  Linea("2015", "-", 999999, "600", 100, 1200);
  Apunte(1, 20150115, "60000001", 80, 0);
  Apunte(2, 20150116, "40000003", 7, 0);
  Apunte(3, 20150117, "57000001", 7, 0);
  const TComparativo r = GenerarComparativoMensual({.Periodo = "2015", .Tipo = 1, .TipoListado = 2, .Mes = 1}, {});
  QStringList reales;
  for (const auto& f : r.Filas)
    if (f.Linea == 2 && f.Meses[0] != 0.0) reales << f.Cuenta + " " + Cents(f.Meses[0]);
  EXPECT_EQ(reales, (QStringList{"40000003 700", "600 8000"}));
}

TEST_P(Presupuestos, CancelarNoDaFilas) {
  Linea("2015", "-", 999999, "600", 0, 400);
  Apunte(1, 20150210, "60000001", 300, 0);
  QStringList vistos;
  const TComparativo r = GenerarComparativoAnual({.Periodo = "2015", .Tipo = 2}, {}, [&](const QString& t) {
    vistos << t;
    return t.startsWith("Leyendo datos reales");
  });
  EXPECT_TRUE(r.Cancelado);
  EXPECT_TRUE(r.Filas.isEmpty());
  EXPECT_EQ(vistos, (QStringList{"Leyendo datos presupuesto 600", "Leyendo datos reales 60000001"}));
}

TEST_F(PresupuestosCalculo, ComprobarDatosComparativo) {
  EXPECT_EQ(ComprobarDatosComparativo({.Periodo = ""}), QString::fromUtf8("Deberá indicar un periodo contable"));
  EXPECT_EQ(ComprobarDatosComparativo({.Periodo = "2015", .Tipo = 0}),
            QString::fromUtf8("Deberá indicar el tipo de presupuesto"));
  EXPECT_EQ(ComprobarDatosComparativo({.Periodo = "2015", .Tipo = 2, .Calculo = 0}),
            QString::fromUtf8("Deberá indicar el tipo de cálculo de la desviación"));
  EXPECT_EQ(ComprobarDatosComparativo({.Periodo = "2015", .Tipo = 2, .Calculo = 2}), QString());
}

// ---------------------------------------------------------------------

struct TCasoBorrado {
  const char* nombre;
  TSeleccionPresupuesto seleccion;
  const char* quedan;
};

TEST_P(Presupuestos, EliminarSegunLaSeleccion) {
  const TCasoBorrado casos[] = {
      {"Periodo", {.Periodo = "2015"}, ""},
      {"Grupo", {.Periodo = "2015", .PanelAnalitica = true, .Grupo = "A01"}, "A02/1/600"},
      {"Subgrupo", {.Periodo = "2015", .PanelAnalitica = true, .Grupo = "A01", .Subgrupo = 1},
       "A01/2/600,A01/999999/600,A02/1/600"},
  };
  for (const TCasoBorrado& c : casos) {
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(450)));
    Linea("2015", "A01", 1, "600", 1, 12, "*");
    Linea("2015", "A01", 2, "600", 1, 12, "*");
    Linea("2015", "A01", 999999, "600", 1, 12, "*");
    Linea("2015", "A02", 1, "600", 1, 12, "*");
    Linea("2016", "A01", 1, "600", 1, 12, "*");
    const TResultadoPresupuesto r = EliminarPresupuesto(c.seleccion);
    QStringList quedan;
    for (const QString& l : Lineas("2015")) quedan << l.section(' ', 0, 0);
    EXPECT_EQ(quedan.join(','), QString::fromLatin1(c.quedan)) << c.nombre;
    EXPECT_EQ(Lineas("2016").size(), 1) << c.nombre;
    EXPECT_FALSE(r.Cancelado);
  }
}

TEST_P(Presupuestos, CancelarElBorradoConservaLoHecho) {
  for (const char* cta : {"600", "601", "602"}) Linea("2015", "-", 999999, cta, 1, 12);
  QStringList vistos;
  const TResultadoPresupuesto r = EliminarPresupuesto({.Periodo = "2015"}, [&](const QString& t) {
    vistos << t;
    return vistos.size() == 2;
  });
  EXPECT_TRUE(r.Cancelado);
  EXPECT_EQ(r.Lineas, 2);
  EXPECT_EQ(vistos, (QStringList{"Borrando datos ya existentes: 600", "Borrando datos ya existentes: 601"}));
  EXPECT_EQ(Lineas("2015"), QStringList{"-/999999/602 100 1200"});
  EXPECT_FALSE(HayTransaccionAsiento(true));
}

struct TCasoRevalorizacion {
  const char* nombre;
  double porcentaje;
  double mes;
  double total;
  const char* mesNuevo;
  const char* totalNuevo;
};

TEST_P(Presupuestos, TraspasoRevalorizaCadaValor) {
  const TCasoRevalorizacion casos[] = {
      {"Cinco", 5, 10.05, 120.60, "1055", "12663"},
      {"Diez", 10, 100, 1200, "11000", "132000"},
      {"Cero", 0, 10.05, 120.60, "1005", "12060"},
  };
  for (const TCasoRevalorizacion& c : casos) {
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(450)));
    Linea("2015", "-", 999999, "600", c.mes, c.total, "", "Compras");
    Linea("2016", "-", 999999, "700", 1, 12);  // replaced
    QStringList vistos;
    const TResultadoTraspaso r =
        TraspasarPresupuesto({.Origen = "2015", .Destino = "2016", .Porcentaje = c.porcentaje}, [&](const QString& t) {
          vistos << t;
          return false;
        });
    EXPECT_TRUE(r.Comprobacion.Valida()) << c.nombre;
    EXPECT_EQ(Lineas("2016"), QStringList{QStringLiteral("-/999999/600 %1 %2").arg(c.mesNuevo, c.totalNuevo)})
        << c.nombre;
    EXPECT_EQ(vistos, (QStringList{"Borrando datos ya existentes: 700", "Traspasando datos: 600"})) << c.nombre;
    const auto fila = Filas(450, "NOM,MES12", "EJE DESC").value(0);
    EXPECT_EQ(fila.value(0).toString().trimmed(), "Compras");
    EXPECT_EQ(Cents(fila.value(1).toDouble()), c.mesNuevo);
  }
}

TEST_P(Presupuestos, ComprobacionesDelTraspaso) {
  ParametrosActual().Analitica = true;
  Linea("2015", "A01", 999999, "600", 1, 12, "*");
  Linea("2016", "-", 999999, "600", 1, 12, "");
  const struct {
    TPeticionTraspaso p;
    const char* linea1;
    const char* linea2;
    int campo;
  } casos[] = {
      {{.Origen = "", .Destino = "2016"}, "Faltan datos para comenzar traspaso", "Periodo contable origen", 1},
      {{.Origen = "2015", .Destino = ""}, "Faltan datos para comenzar traspaso", "Periodo contable destino", 2},
      {{.Origen = "2015", .Destino = "2015"}, kMismoPeriodoTraspaso, "", 2},
      {{.Origen = "2014", .Destino = "2016"}, "No existen datos de presupuestaria del ejercicio origen seleccionado",
       "", 1},
      {{.Origen = "2015", .Destino = "2016"}, "No es posible realizar el traspaso entre períodos con y sin analítica",
       "", 2},
  };
  const QStringList antes = Lineas("2015") + Lineas("2016");
  for (const auto& c : casos) {
    const TResultadoTraspaso r = TraspasarPresupuesto(c.p);
    EXPECT_EQ(r.Comprobacion.Linea1, QString::fromUtf8(c.linea1));
    EXPECT_EQ(r.Comprobacion.Linea2, QString::fromUtf8(c.linea2));
    EXPECT_EQ(r.Comprobacion.Campo, c.campo);
  }
  EXPECT_EQ(Lineas("2015") + Lineas("2016"), antes);
  // An empty destination takes the analytic lines and becomes analytic.
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\" WHERE EJE = ?").arg(Tabla(450)), {"2016"});
  const TResultadoTraspaso r = TraspasarPresupuesto({.Origen = "2015", .Destino = "2016", .PanelAnalitica = true});
  EXPECT_EQ(r.Copiadas, 1);
  EXPECT_EQ(ComprobarPeriodoActualConAnalitica("2016"), "*");
}

// Without the panel only the lines of a budget that is not analytic go; a
// group's transfer leaves the destination's other groups alone.
TEST_P(Presupuestos, TraspasoSegunLaSeleccion) {
  Linea("2015", "A01", 1, "600", 1, 12, "*");
  Linea("2015", "-", 999999, "601", 1, 12, "");
  Linea("2016", "A02", 1, "700", 1, 12, "*");
  TResultadoTraspaso r = TraspasarPresupuesto({.Origen = "2015", .Destino = "2016"});
  EXPECT_EQ(r.Copiadas, 1);
  EXPECT_EQ(Lineas("2016"), (QStringList{"-/999999/601 100 1200", "A02/1/700 100 1200*"}));
  r = TraspasarPresupuesto({.Origen = "2015", .Destino = "2016", .PanelAnalitica = true, .Grupo = "A01"});
  EXPECT_EQ(r.Copiadas, 1);
  EXPECT_EQ(Lineas("2016"), (QStringList{"-/999999/601 100 1200", "A01/1/600 100 1200*", "A02/1/700 100 1200*"}));
}

// A write the engine refuses midway leaves the destination's old budget.
TEST_P(Presupuestos, UnFalloDejaElPresupuestoAnterior) {
  for (const char* cta : {"600", "601", "602"}) Linea("2015", "-", 999999, cta, 1, 12);
  Linea("2016", "-", 999999, "700", 1, 12);
  Rechazar(450, "NEW.CTA = '602'");
  EXPECT_ANY_THROW(TraspasarPresupuesto({.Origen = "2015", .Destino = "2016"}));
  EXPECT_EQ(Lineas("2016"), QStringList{"-/999999/700 100 1200"});
  EXPECT_FALSE(HayTransaccionAsiento(true));
}

TEST_P(Presupuestos, CancelarElTraspasoAlBorrarNoCopia) {
  Linea("2015", "-", 999999, "600", 1, 12);
  Linea("2016", "-", 999999, "700", 1, 12);
  Linea("2016", "-", 999999, "701", 1, 12);
  const TResultadoTraspaso r =
      TraspasarPresupuesto({.Origen = "2015", .Destino = "2016"}, [](const QString&) { return true; });
  EXPECT_TRUE(r.Cancelado);
  EXPECT_EQ(r.Copiadas, 0);
  EXPECT_EQ(Lineas("2016"), QStringList{"-/999999/701 100 1200"});
}

INSTANTIATE_TEST_SUITE_P(Motores, Presupuestos, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace

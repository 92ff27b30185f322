// The account statement's engine on both engines over the tiny ledger:
// the balance brought forward of each subaccount (file 21, the lines
// before the start date, the opening never counted twice), the line test,
// the zero-balance suppression, the rows of the statement by table, and a
// number of statements that does not grow with the subaccounts.

#include <gtest/gtest.h>

#include "accounting/ExtractoCuenta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Importes.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "support/LibroMinimo.h"
#include "support/TablasCatalogo.h"

namespace {

qlonglong Centimos(double Importe) { return qRound64(Importe * 100); }

// "debe / haber / saldo" in the program's number format.
QString Cifras(const TSaldoAnterior& s) {
  return ImporteATexto(true, s.Debe) + QStringLiteral(" / ") + ImporteATexto(true, s.Haber) + QStringLiteral(" / ") +
         ImporteATexto(true, s.Saldo);
}

TEST(ExtractoLinea, LasAperturasYLosCierresNoSeListan) {
  TSaldoAnterior sin, con, fuera;
  con.ExisteApertura = true;
  fuera.NoSacarCuenta = true;
  EXPECT_TRUE(ImprimeLineaExtracto(sin, 0, 20150310, 20150301, 0));
  EXPECT_FALSE(ImprimeLineaExtracto(sin, 5, 20151231, 20150301, 0));
  EXPECT_FALSE(ImprimeLineaExtracto(fuera, 0, 20150310, 20150301, 0));
  // An opening entry: only of the start year, with no tick option and no
  // opening in the balance.
  EXPECT_TRUE(ImprimeLineaExtracto(sin, 3, 20150101, 20150101, 0));
  EXPECT_FALSE(ImprimeLineaExtracto(con, 3, 20150101, 20150101, 0));
  EXPECT_FALSE(ImprimeLineaExtracto(sin, 3, 20160101, 20150101, 0));
  EXPECT_FALSE(ImprimeLineaExtracto(sin, 3, 20150101, 20150101, 1));
}

TEST(ExtractoTitulo, FechasDelTitulo) {
  EXPECT_EQ(TituloExtracto(20150301, 20151231), "Extracto entre el 01/03/2015 y el 31/12/2015");
}

// The tiny ledger on one engine, with the helpers of the cases.
class LibroExtracto {
 protected:
  void Preparar(TMotorBD Motor) {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoLibroMinimo();
    e = std::make_unique<TEmpresaPantalla>(Motor);
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
  }
  void Terminar() {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  static TSeleccionExtracto Seleccion(int Inicial = 20150301) {
    TSeleccionExtracto s;
    s.FechaInicial = Inicial;
    s.FechaFinal = 20151231;
    s.SubcuentaInicial = QStringLiteral("43000001");
    s.SubcuentaFinal = QStringLiteral("57000001");
    return s;
  }
  static TPeriodoExtracto Periodo(int Fecha) {
    TPeriodoExtracto p;
    LeerPeriodoExtracto(Fecha, true, p);
    return p;
  }
  void Linea(int Cod, int Lin, int Fecha, const QString& Cuenta, double Debe, double Haber, int Tipo = 0) {
    e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", Cod}, {"LIN", Lin}, {"ASI", Cod}, {"FEC", Fecha},
                    {"CTA", Cuenta}, {"DES", "Apunte"}, {"DEB", Debe}, {"HAB", Haber}, {"DOB", ""}, {"ASITIP", Tipo}});
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

class ExtractoMotores : public LibroExtracto, public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override { Preparar(GetParam()); }
  void TearDown() override { Terminar(); }
};

TEST_P(ExtractoMotores, ElPeriodoDeLaFechaInicial) {
  TPeriodoExtracto p;
  p.ComienzoPeriodo = 20150101;
  LeerPeriodoExtracto(20150301, false, p);
  EXPECT_EQ(p.EjercicioInicio, "2015");
  EXPECT_EQ(p.ComienzoPeriodo, 20150101);
  EXPECT_TRUE(p.ExisteAperturaA);
  EXPECT_FALSE(p.ExisteAperturaB);
  // No period holds the date: nothing, and the start is 0 after a change.
  LeerPeriodoExtracto(20160301, true, p);
  EXPECT_EQ(p.EjercicioInicio, "");
  EXPECT_EQ(p.ComienzoPeriodo, 0);
  EXPECT_FALSE(p.ExisteAperturaA);
}

TEST_P(ExtractoMotores, SaldosAMarzoDelRango) {
  const TSeleccionExtracto s = Seleccion();
  const TSaldosAnteriores r = CalcularSaldoAnterior(s, Periodo(s.FechaInicial));
  EXPECT_EQ(Cifras(r.Cuenta("43000001")), "121,00 / 0,00 / 121,00");
  EXPECT_EQ(Cifras(r.Cuenta("47700001")), "0,00 / 21,00 / -21,00");
  // File 21 gives 1.000,00; the opening line of 01/01 is not added again.
  EXPECT_EQ(Cifras(r.Cuenta("57000001")), "1.000,00 / 0,00 / 1.000,00");
  EXPECT_TRUE(r.Cuenta("57000001").ExisteApertura);
  // Outside the range: nothing read.
  EXPECT_FALSE(r.Cuentas.contains("10000000"));
}

struct TCasoApertura {
  const char* Nombre;
  const char* Serie;
  int Actividad;
  const char* Tercero;
  int TipoPunteo;
  double Esperado;
};

class AperturaMotores : public LibroExtracto,
                        public ::testing::TestWithParam<std::tuple<TMotorBD, TCasoApertura>> {
 protected:
  void SetUp() override { Preparar(std::get<0>(GetParam())); }
  void TearDown() override { Terminar(); }
};

// 57000001 from 01/03: the opening is counted once whatever narrows the
// lines, from file 21 or, where file 21 is not taken, from the opening
// entry's line.
TEST_P(AperturaMotores, LaAperturaSeCuentaUnaVez) {
  const TCasoApertura& c = std::get<1>(GetParam());
  TSeleccionExtracto s = Seleccion();
  s.Serie = QString::fromUtf8(c.Serie);
  s.Actividad = c.Actividad;
  s.Tercero = QString::fromUtf8(c.Tercero);
  s.TipoPunteo = c.TipoPunteo;
  if (!s.Tercero.isEmpty()) e->OtroPuesto(7, QStringLiteral("UPDATE %1 SET TER='T1'"));
  const TSaldoAnterior a = CalcularSaldoAnterior(s, Periodo(s.FechaInicial)).Cuenta("57000001");
  EXPECT_EQ(Centimos(a.Debe), Centimos(c.Esperado));
  EXPECT_EQ(Centimos(a.Saldo), Centimos(c.Esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Motores, AperturaMotores,
    ::testing::Combine(::testing::Values(mbLocal, mbFirebird),
                       ::testing::Values(TCasoApertura{"SinFiltro", "", 0, "", 0, 1000},
                                         TCasoApertura{"SerieDeApertura", "A", 0, "", 0, 1000},
                                         TCasoApertura{"Actividad", "", 1, "", 0, 1000},
                                         TCasoApertura{"Tercero", "", 0, "T1", 0, 1000},
                                         TCasoApertura{"VisualizarTodos", "", 0, "", 1, 1000})),
    [](const auto& i) {
      return std::string(NombreMotorPantalla(std::get<0>(i.param))) + std::get<1>(i.param).Nombre;
    });

TEST_P(ExtractoMotores, ConTerceroLaAperturaDelDiaDeInicioEntraUnaVez) {
  // From 01/01 with a third party: the opening entry of that day is
  // brought forward and marks the opening; nothing else of that day is.
  Linea(7, 1, 20150101, "57000001", 5, 0);
  e->OtroPuesto(7, QStringLiteral("UPDATE %1 SET TER='T1'"));
  TSeleccionExtracto s = Seleccion(20150101);
  s.Tercero = QStringLiteral("T1");
  const TSaldoAnterior a = CalcularSaldoAnterior(s, Periodo(s.FechaInicial)).Cuenta("57000001");
  EXPECT_EQ(Centimos(a.Debe), 100000);
  EXPECT_TRUE(a.ExisteApertura);
  EXPECT_FALSE(ImprimeLineaExtracto(a, 3, 20150101, s.FechaInicial, 0));
}

TEST_P(ExtractoMotores, DesdeElInicioDelPeriodoElSaldoEsElFichero21) {
  const TSeleccionExtracto s = Seleccion(20150101);
  const TSaldoAnterior a = CalcularSaldoAnterior(s, Periodo(s.FechaInicial)).Cuenta("57000001");
  EXPECT_EQ(Cifras(a), "1.000,00 / 0,00 / 1.000,00");
  EXPECT_FALSE(ImprimeLineaExtracto(a, 3, 20150101, s.FechaInicial, 0));
  // With no opening series and an empty file 21: nothing brought forward
  // and the opening entry is listed.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET SERAPE=''"));
  e->OtroPuesto(21, QStringLiteral("DELETE FROM %1"));
  const TSaldoAnterior b = CalcularSaldoAnterior(s, Periodo(s.FechaInicial)).Cuenta("57000001");
  EXPECT_EQ(Cifras(b), "0,00 / 0,00 / 0,00");
  EXPECT_TRUE(ImprimeLineaExtracto(b, 3, 20150101, s.FechaInicial, 0));
}

TEST_P(ExtractoMotores, SinSaldosACeroLaCuentaSaldadaSeDeja) {
  e->Insertar(415, {{"COD", "40000001"}, {"NOM", "Proveedor"}, {"GRU", 4}});
  Linea(7, 1, 20150215, "40000001", 100, 0);
  Linea(8, 1, 20150220, "40000001", 0, 100);
  TSeleccionExtracto s = Seleccion(20150101);
  s.SubcuentaInicial = QStringLiteral("40000001");
  s.Saldosa0 = false;
  const TSaldosAnteriores r = CalcularSaldoAnterior(s, Periodo(s.FechaInicial));
  EXPECT_TRUE(r.Cuenta("40000001").NoSacarCuenta);
  // 43000001 ends at 50: the closing entry is not a printed line.
  EXPECT_FALSE(r.Cuenta("43000001").NoSacarCuenta);
  EXPECT_FALSE(r.Cuenta("57000001").NoSacarCuenta);
  s.Saldosa0 = true;
  EXPECT_FALSE(CalcularSaldoAnterior(s, Periodo(s.FechaInicial)).Cuenta("40000001").NoSacarCuenta);
}

TEST_P(ExtractoMotores, ElConjuntoDEligeSuRegistro) {
  e->Insertar(21, {{"TIP", "1"}, {"PER", "2015"}, {"CTA", "57000001"}, {"SALDEU", 30.0}, {"SALACR", 0.0}});
  TSeleccionExtracto s = Seleccion(20150101);
  TPeriodoExtracto p = Periodo(s.FechaInicial);
  s.Doble = 2;
  EXPECT_EQ(Centimos(CalcularSaldoAnterior(s, p).Cuenta("57000001").Debe), 103000);
  s.Doble = 3;
  const TSaldoAnterior d = CalcularSaldoAnterior(s, p).Cuenta("57000001");
  EXPECT_EQ(Centimos(d.Debe), 3000);
  EXPECT_FALSE(d.ExisteApertura);
}

TEST_P(ExtractoMotores, LasSentenciasNoCrecenConLasSubcuentas) {
  TSeleccionExtracto s = Seleccion();
  s.Saldosa0 = false;
  s.SubcuentaInicial = QStringLiteral("43000001");
  s.SubcuentaFinal = QStringLiteral("43000003");
  const TPeriodoExtracto p = Periodo(s.FechaInicial);
  // A first run reads the files' definitions; the count is of the next.
  CalcularSaldoAnterior(s, p);
  int antes = e->Conexion()->SentenciasEjecutadas;
  CalcularSaldoAnterior(s, p);
  const int pocas = e->Conexion()->SentenciasEjecutadas - antes;
  for (int i = 0; i < 300; ++i) {
    const QString cuenta = QStringLiteral("4400%1").arg(i, 4, 10, QLatin1Char('0'));
    Linea(100 + i, 1, 20150201, cuenta, 10, 0);
    Linea(100 + i, 2, 20150401, cuenta, 0, 10);
  }
  s.SubcuentaFinal = QStringLiteral("44000299");
  antes = e->Conexion()->SentenciasEjecutadas;
  const TSaldosAnteriores r = CalcularSaldoAnterior(s, p);
  EXPECT_EQ(e->Conexion()->SentenciasEjecutadas - antes, pocas);
  EXPECT_EQ(Centimos(r.Cuenta("44000299").Debe), 1000);
  EXPECT_TRUE(r.Cuenta("44000299").NoSacarCuenta);
}

TEST_P(ExtractoMotores, ElExtractoPorTablaDeLaCaja) {
  TSeleccionExtracto s = Seleccion();
  s.SubcuentaInicial = s.SubcuentaFinal = QStringLiteral("57000001");
  const QList<TFilaExtracto> f = LeerExtractoTabla(s, Periodo(s.FechaInicial), {});
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(f[0].Cod, 1);
  EXPECT_EQ(f[0].Fec, 20150301);
  EXPECT_EQ(f[0].Des, "Saldo anterior .....");
  EXPECT_EQ(Centimos(f[0].Deb), 100000);
  EXPECT_EQ(Centimos(f[0].Hab), 0);
  EXPECT_EQ(Centimos(f[0].Sal), 100000);
  EXPECT_EQ(f[1].Fec, 20150310);
  EXPECT_EQ(f[1].Eje, "2015");
  EXPECT_EQ(f[1].Ser, "A");
  EXPECT_EQ(f[1].Doc, 3);
  EXPECT_EQ(f[1].Contra, "43000001");
  EXPECT_EQ(Centimos(f[1].Deb), 7100);
  EXPECT_EQ(Centimos(f[1].Sal), 107100);
  // The tick option does not switch file 21 off here.
  s.TipoPunteo = 1;
  EXPECT_EQ(Centimos(LeerExtractoTabla(s, Periodo(s.FechaInicial), {})[0].Deb), 100000);
  // The invoice's line carries its header's kinds.
  s.SubcuentaInicial = s.SubcuentaFinal = QStringLiteral("43000001");
  s.FechaInicial = 20150101;
  const QList<TFilaExtracto> g = LeerExtractoTabla(s, Periodo(s.FechaInicial), {});
  ASSERT_EQ(g.size(), 3);
  EXPECT_EQ(g[1].AsiTip, 1);
  EXPECT_EQ(g[1].TipInt, 1);
}

TEST_P(ExtractoMotores, PorTablaUnaSolaSubcuentaYCancelar) {
  TSeleccionExtracto s = Seleccion();
  EXPECT_FALSE(UnaSolaSubcuenta(s));
  EXPECT_TRUE(LeerExtractoTabla(s, Periodo(s.FechaInicial), {}).isEmpty());
  s.SubcuentaInicial = s.SubcuentaFinal = QStringLiteral("57000001");
  s.FechaInicial = 20150101;
  s.Doble = 2;
  // Cancelled at the second line: the rows read so far stay.
  QList<int> vistas;
  const QList<TFilaExtracto> f = LeerExtractoTabla(s, Periodo(s.FechaInicial), [&](int Fila, int Fecha) {
    vistas << Fecha;
    return Fila == 3;
  });
  EXPECT_EQ(f.size(), 2);
  EXPECT_EQ(vistas, QList<int>({20150310, 20150320}));
}

// The analytic distribution of a few expense lines, file 25.
void LineasAnaliticas(TEmpresaPantalla& e) {
  for (const QString& sql : SentenciasCrearTablaFichero(e.Motor(), TEmpresaPantalla::Tabla(25),
                                                        tablas_catalogo::ColumnasInstaladas(25), false))
    e.Conexion()->Ejecutar(sql);
  struct TLinea {
    int Cod;
    int Fecha;
    const char* Cuenta;
    double Debe, Haber;
    const char* Grupo;
    int Subgrupo;
    const char* Justificante;
  };
  for (const TLinea& l : QList<TLinea>{{10, 20150110, "62900001", 40.10, 0, "G1", 1, "J1"},
                                       {11, 20150210, "62900001", 0.20, 0, "G2", 0, ""},
                                       {12, 20150220, "70000001", 0, 30, "G1", 2, ""},
                                       {13, 20150410, "62900001", 5, 0, "G1", 1, ""}})
    e.Insertar(25, {{"EJE", "2015"}, {"SER", "A"}, {"COD", l.Cod}, {"LIN", 1}, {"GRU", l.Grupo},
                    {"SUB", l.Subgrupo}, {"CTA", l.Cuenta}, {"IMPDEB", l.Debe}, {"IMPHAB", l.Haber},
                    {"FEC", l.Fecha}, {"DOB", ""}, {"JUS", l.Justificante}, {"DES", "Reparto"}});
}

TEST_P(ExtractoMotores, LaAnaliticaTraeSusImportesAnteriores) {
  LineasAnaliticas(*e);
  TSeleccionAnalitica s;
  s.FechaInicial = 20150301;
  s.FechaFinal = 20151231;
  TSaldosAnteriores r = CalcularSaldoAnteriorAnalitica(s, 20150101);
  EXPECT_EQ(Cifras(r.Cuenta("62900001")), "40,30 / 0,00 / 40,30");
  EXPECT_EQ(Cifras(r.Cuenta("70000001")), "0,00 / 30,00 / -30,00");
  // The voucher narrows the listed lines only.
  s.Justificante = QStringLiteral("J1");
  EXPECT_EQ(Cifras(CalcularSaldoAnteriorAnalitica(s, 20150101).Cuenta("62900001")), "40,30 / 0,00 / 40,30");
  s.Justificante.clear();
  s.Grupo = QStringLiteral("G1");
  EXPECT_EQ(Cifras(CalcularSaldoAnteriorAnalitica(s, 20150101).Cuenta("62900001")), "40,10 / 0,00 / 40,10");
  s.Subgrupo = 2;
  EXPECT_EQ(Cifras(CalcularSaldoAnteriorAnalitica(s, 20150101).Cuenta("62900001")), "0,00 / 0,00 / 0,00");
  // A subgroup without a group is ignored.
  s.Grupo.clear();
  EXPECT_EQ(Cifras(CalcularSaldoAnteriorAnalitica(s, 20150101).Cuenta("62900001")), "40,30 / 0,00 / 40,30");
  // From the period's start nothing is read.
  s.FechaInicial = 20150101;
  const int antes = e->Conexion()->SentenciasEjecutadas;
  r = CalcularSaldoAnteriorAnalitica(s, 20150101);
  EXPECT_EQ(e->Conexion()->SentenciasEjecutadas, antes);
  EXPECT_EQ(Cifras(r.Cuenta("62900001")), "0,00 / 0,00 / 0,00");
}

TEST(ExtractoAnalitica, FiltroYTitulo) {
  TSeleccionAnalitica s;
  s.FechaInicial = 20150301;
  s.FechaFinal = 20151231;
  s.SubcuentaInicial = QStringLiteral("6");
  s.Justificante = QStringLiteral("J'1");
  s.Subgrupo = 3;
  s.Tabla = QStringLiteral("T1");
  QVariantList v;
  EXPECT_EQ(FiltroListadoAnalitica(s).Sql(EscritorLiteral(), v),
            "FEC>=? AND FEC<=? AND CTA>=? AND (DOB='' OR DOB=' ' OR DOB IS NULL) AND JUS=? AND TABREP=?");
  EXPECT_EQ(v, QVariantList({20150301, 20151231, "6", "J'1", "T1"}));
  EXPECT_EQ(TituloExtractoAnalitica(20150301, 20151231), "Extracto analítica entre el 01/03/2015 y el 31/12/2015");
}

INSTANTIATE_TEST_SUITE_P(Motores, ExtractoMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

// The SQL Server statement of the listing's lines: every outside value
// bound, a quote in a code included.
TEST(SentenciasExtractoSqlServer, LineasDelListado) {
  TSeleccionExtracto s;
  s.FechaInicial = 20150301;
  s.FechaFinal = 20151231;
  s.SubcuentaInicial = "43000001";
  s.SubcuentaFinal = "57000001";
  s.Serie = "A";
  s.TipoPunteo = 2;
  s.Tercero = "T1' OR '1'='1";
  s.SubcuentaContrapartida = "57000001";
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1007";
  p.Campos = "ASITIP,DEB,HAB";
  p.Orden = "CTA,FEC,EJE,SER,COD,LIN";
  p.Filtro = FiltroListadoExtracto(s);
  p.ClavesFichero = [](int) { return QStringList{"COD"}; };
  const TSentenciaConsulta q = ConstruirConsulta(p);
  EXPECT_EQ(q.SQL,
            "SELECT ASITIP,DEB,HAB,CTA,FEC,EJE,SER,COD,LIN FROM EMP1007\n"
            "WHERE FEC>=? AND FEC<=? AND CTA>=? AND CTA<=? AND (DOB='' OR DOB=' ' OR DOB IS NULL) AND "
            "(PUN='' OR PUN=' ' OR PUN IS NULL) AND TER=? AND SER=? AND CONTRA=?\n"
            "ORDER BY CTA,FEC,EJE,SER,COD,LIN");
  EXPECT_EQ(q.Valores,
            (QVariantList{20150301, 20151231, "43000001", "57000001", "T1' OR '1'='1", "A", "57000001"}));
}

}  // namespace

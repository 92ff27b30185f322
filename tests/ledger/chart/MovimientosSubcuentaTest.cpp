// The movements, month balances and accounting norm of a subaccount: the
// balance rows worked out by hand (opening and closing entries in their own
// rows, totals without the closing row), the running balance, the origin's
// screen, the norm sections of a text file; and, on both engines, the
// working tables filled when screen 152 reads a subaccount, the 1990 code
// read for a period of 2007, the lines of the second ledger set left out,
// 10,000 lines summed to the cent in a fixed number of statements, the
// period and subaccount functions, and the norm page.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QLabel>
#include <gtest/gtest.h>

#include <cmath>

#include "EmpresaPlan.h"
#include "data/Consultas.h"
#include "support/RegistrosPrueba.h"
#include "accounting/MovimientosSubcuenta.h"
#include "ledger/chart/P152.h"
#include "common/FuncionesFechas.h"
#include "platform/db/ConexionBD.h"
#include "support/widgets/Teclado.h"

namespace {

// Follows ledger lines to the figures shown, from the plain functions up to screen 152. The first
// suites call the balance, norm-section and query functions directly with data made in memory. The
// engine suite inserts entry headers in file 6 and their lines in file 7, lets the screen or its
// filling routine write the working tables, and compares those tables as text, one string per row.
// Dates are integers of the form yyyymmdd. A balance list has 16 rows: 0 is the opening, 1 to 12
// the months, 13 the closing, 14 a row without amounts and 15 the year's totals.
TApunteSubcuenta Linea(int Fecha, double Debe, double Haber, int Tipo = 0) {
  TApunteSubcuenta l;
  l.Fecha = Fecha;
  l.Debe = Debe;
  l.Haber = Haber;
  l.TipoAsiento = Tipo;
  return l;
}

// "NOMPER DEB HAB DEU ACR ACUM" of a balance row, amounts to the cent.
QString Fila(const TSaldoPeriodo& s) {
  // Two decimals hide a remainder smaller than a cent, so the tests that care about it compare the
  // doubles themselves.
  auto c = [](double v) { return QString::number(v, 'f', 2); };
  return s.Nombre + ' ' + c(s.Debe) + ' ' + c(s.Haber) + ' ' + c(s.Deudor) + ' ' + c(s.Acreedor) + ' ' +
         c(s.Acumulado);
}

// Amounts in euros, rounded to the cent.
class SaldosPeriodos : public ::testing::Test {
 protected:
  // The functions under test receive no currency as an argument, so it has to be set before they
  // run.
  void SetUp() override { app.Moneda = MoEuros; }
  TAplicacion app;
};

TEST_F(SaldosPeriodos, AperturaMesesCierreYTotalesComoSeCalculanAMano) {
  // Opening 1000, then 200 - 50 = 150 in March, which leaves 1150; the closing line credits the
  // same 1150 and brings the balance to zero.
  const QList<TApunteSubcuenta> l{Linea(20240115, 1000, 0, 3), Linea(20240310, 200, 0), Linea(20240320, 0, 50),
                                  Linea(20241231, 0, 1150, 4)};
  const QList<TSaldoPeriodo> s = CalcularSaldosPeriodos(l);
  // Fatal on purpose: the checks below index the list up to 15.
  ASSERT_EQ(s.size(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(s.at(i).Periodo, i);
  // The opening line goes to "Apertura" although it is dated in January.
  EXPECT_EQ(Fila(s.at(0)), "Apertura 1000.00 0.00 1000.00 0.00 1000.00");
  EXPECT_EQ(Fila(s.at(1)), "Enero 0.00 0.00 0.00 0.00 1000.00");
  EXPECT_EQ(Fila(s.at(2)), "Febrero 0.00 0.00 0.00 0.00 1000.00");
  // The month's own balance is 200 - 50 = 150, while the last column carries the opening along:
  // 1000 + 150 = 1150.
  EXPECT_EQ(Fila(s.at(3)), "Marzo 200.00 50.00 150.00 0.00 1150.00");
  EXPECT_EQ(Fila(s.at(12)), "Diciembre 0.00 0.00 0.00 0.00 1150.00");
  EXPECT_EQ(Fila(s.at(13)), "Cierre 0.00 1150.00 0.00 1150.00 0.00");
  // Row 14 keeps its place in the list but has neither name nor amounts, so the totals stay at
  // index 15.
  EXPECT_FALSE(s.at(14).ConImportes);
  EXPECT_EQ(s.at(14).Nombre, QString());
  // The totals leave the closing row out; their balance takes it in.
  EXPECT_EQ(Fila(s.at(15)), "Totales año 1200.00 50.00 1150.00 0.00 0.00");
}

TEST_F(SaldosPeriodos, MesSaldadoYRestosDeComaFlotante) {
  // Kind 5 (regularisation) closes too; a month whose debits equal its
  // credits has neither balance; 0.1 + 0.2 against 0.3 leaves no remainder.
  const QList<TApunteSubcuenta> l{Linea(20240505, 80.25, 0), Linea(20240506, 0, 80.25),
                                  Linea(20240601, 0.1, 0),   Linea(20240602, 0.2, 0),
                                  Linea(20240603, 0, 0.3),   Linea(20240701, 0.1, 0.4),
                                  Linea(20241231, 7, 0, 5)};
  const QList<TSaldoPeriodo> s = CalcularSaldosPeriodos(l);
  EXPECT_EQ(Fila(s.at(5)), "Mayo 80.25 80.25 0.00 0.00 0.00");
  // Compared as a double because in binary 0.1 + 0.2 - 0.3 leaves about 5.6e-17, which the
  // two-decimal text would show as 0.00.
  EXPECT_EQ(s.at(6).Deudor, 0.0);
  EXPECT_EQ(s.at(6).Acreedor, 0.0);
  EXPECT_EQ(s.at(7).Acreedor, 0.3);  // exactly the rounded value
  EXPECT_EQ(s.at(7).Acumulado, -0.3);
  // The running balance was -0.30 after July, and the closing debit of 7 takes it to 6.70.
  EXPECT_EQ(Fila(s.at(13)), "Cierre 7.00 0.00 7.00 0.00 6.70");
  // Debits are 80.25 + 0.30 + 0.10 = 80.65 and credits 80.25 + 0.30 + 0.40 = 80.95. The closing 7
  // is missing from both but present in the final 6.70.
  EXPECT_EQ(Fila(s.at(15)), "Totales año 80.65 80.95 0.00 0.30 6.70");
}

TEST_F(SaldosPeriodos, ElSaldoCorridoSeRedondeaEnCadaLinea) {
  QList<TApunteSubcuenta> l{Linea(20240101, 0.1, 0), Linea(20240102, 0.2, 0), Linea(20240103, 0, 0.3),
                            Linea(20240104, 0, 10.05)};
  // Works in place: it fills Saldo in the lines of the list it is given, in list order, which is
  // why the list is not const.
  CalcularSaldosApuntes(l);
  EXPECT_EQ(l.at(1).Saldo, 0.3);
  EXPECT_EQ(l.at(2).Saldo, 0.0);
  // The comparison above cannot tell -0.0 from 0.0, since they are equal; the sign bit can, and a
  // negative zero could be displayed with a minus sign.
  EXPECT_FALSE(std::signbit(l.at(2).Saldo));
  EXPECT_EQ(l.at(3).Saldo, -10.05);
}

// Kind and date of an entry with the balance row they must lead to. The kind decides first: 3
// gives row 0 even on 31 December, and 4 or 5 give row 13 even in January or June. With the kinds
// 0, 1 and 2 the month of the date decides, so 20240301 gives row 3.
struct CasoFila {
  int Tipo, Fecha, Fila;
};
class FilaApunte : public ::testing::TestWithParam<CasoFila> {};
TEST_P(FilaApunte, FilaDelAno) {
  EXPECT_EQ(FilaSaldoApunte(GetParam().Tipo, GetParam().Fecha), GetParam().Fila);
}
INSTANTIATE_TEST_SUITE_P(Casos, FilaApunte,
                         ::testing::Values(CasoFila{3, 20240115, 0}, CasoFila{3, 20241231, 0},
                                           CasoFila{4, 20240115, 13}, CasoFila{5, 20240630, 13},
                                           CasoFila{0, 20240115, 1}, CasoFila{1, 20241231, 12},
                                           CasoFila{2, 20240301, 3}));

TEST(NormaContable, SeccionEntreDosLineasConLaClave) {
  // The section comes back with a carriage return after each line, the last one included.
  const QString cr(QChar(13));
  const QStringList lineas{"Fuente: PGC", "#430", "Texto A", "Texto B", "#430", "#4300 Otra", "Texto C"};
  // The lines carrying the key delimit the section and are not part of it: the one at index 1
  // opens it and the one at index 4 closes it.
  EXPECT_EQ(SeccionNormaContable(lineas, "#430"), "Texto A" + cr + "Texto B" + cr);
  // A section that is never closed runs to the end of the file.
  EXPECT_EQ(SeccionNormaContable(lineas, "#4300"), "Texto C" + cr);
  // A key found nowhere gives an empty text, not an error.
  EXPECT_EQ(SeccionNormaContable(lineas, "#572"), QString());
  // "#430" is also contained in a line carrying the key of 4300.
  EXPECT_EQ(SeccionNormaContable({"#4300", "X", "#430", "Y"}, "#430"), "X" + cr);
}

TEST(ConsultaApuntes, SentenciaDeSQLServerConSusValoresEnlazados) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = QStringLiteral("EMP1007");
  p.Campos = CamposApuntesSubcuenta;
  p.Orden = OrdenApuntesSubcuenta;
  p.Filtro = FiltroApuntesSubcuenta(QStringLiteral("430000001"), QStringLiteral("2024"));
  // Supplies the key columns of a file reached through a join; those of file 6 become the three
  // equalities of the ON clause.
  p.ClavesFichero = [](int Fichero) {
    return Fichero == 6 ? QStringList{"EJE", "SER", "COD"} : QStringList();
  };
  const TSentenciaConsulta s = ConstruirConsulta(p);
  // The alias spells out the path of the joined field: the column, file 6, then the three fields
  // that lead to it. LEFT JOIN keeps a line whose header is missing. The three DOB conditions
  // accept an empty text, a blank and NULL as the first ledger set.
  EXPECT_EQ(s.SQL,
            "SELECT EMP1007.FEC,EMP1007.SER,EMP1007.COD,EMP1007.DES,EMP1007.DEB,EMP1007.HAB,"
            "EMP1006.ASITIP AS ASITIP_6_EJE_SER_COD,EMP1006.TIPINT AS TIPINT_6_EJE_SER_COD,EMP1007.LIN FROM EMP1007\n"
            "LEFT JOIN EMP1006 ON EMP1006.EJE=EMP1007.EJE AND EMP1006.SER=EMP1007.SER AND EMP1006.COD=EMP1007.COD\n"
            "WHERE EMP1007.CTA=? AND EMP1007.EJE=? AND (EMP1007.DOB='' OR EMP1007.DOB=' ' OR EMP1007.DOB IS NULL)\n"
            "ORDER BY EMP1007.FEC,EMP1007.SER,EMP1007.COD,EMP1007.LIN");
  // In the order of the placeholders: subaccount, then period. The DOB conditions bind nothing.
  EXPECT_EQ(s.Valores, (QVariantList{"430000001", "2024"}));
}

// ---- Screen 152 on the engines ----

// Company of EmpresaPlan with the 1990 assignments (404) and the periods
// 2007 and 2024 (20).
class MovimientosPantalla : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    plan = std::make_unique<EmpresaPlan>(GetParam());
    TEmpresaPantalla& e = *plan->e;
    auto texto = [](const char* n, int t) { return Definicion(QLatin1String(n), ftString, t); };
    auto entero = [](const char* n) { return Definicion(QLatin1String(n), ftInteger); };
    // Links a 1990 subaccount (SUBCTA) to the current one it is assigned to (ASIG).
    e.CrearFichero(404, {texto("SUBCTA", 12), texto("ASIG", 12), texto("NOCRE", 1)}, {"SUBCTA"});
    e.CrearFichero(20, {texto("COD", 5), texto("NOM", 40), entero("INI"), entero("FIN")}, {"COD"});
    e.Insertar(20, {{"COD", "2007"}, {"NOM", "AÑO 2007"}, {"INI", 20070101}, {"FIN", 20071231}});
    e.Insertar(20, {{"COD", "2024"}, {"NOM", "AÑO 2024"}, {"INI", 20240101}, {"FIN", 20241231}});
    // Points the program disk at a temporary directory, so the norm test can decide whether the
    // text file exists.
    e.App().DiscoPrograma = raiz.path();
    e.App().RutaRaiz = QStringLiteral("/VZK");
  }
  void TearDown() override {
    // The screen goes before the company whose files it has open.
    p.reset();
    plan.reset();
  }
  // Tipo decides whether the entry's lines fall in the opening, a month or the closing; Origen
  // comes back in the movements as TIPINT.
  void Cabecera(const QString& Eje, int Cod, int Tipo, int Origen = 0) {
    plan->e->Insertar(6, {{"EJE", Eje}, {"SER", "A"}, {"COD", Cod}, {"ASITIP", Tipo}, {"TIPINT", Origen}});
  }
  void Apunte(const QString& Eje, int Cod, int Lin, int Fec, const QString& Cta, double Debe, double Haber,
              const QString& Dob = QString(), const QString& Des = QStringLiteral("CONCEPTO")) {
    QVariantMap f{{"EJE", Eje}, {"SER", "A"},  {"COD", Cod},   {"LIN", Lin}, {"FEC", Fec},
                  {"CTA", Cta}, {"DEB", Debe}, {"HAB", Haber}, {"DES", Des}};
    // A null Dob leaves the column out of the insert, while an empty one is stored as an empty
    // text; the two are different cases for the filter.
    if (!Dob.isNull()) f.insert("DOB", Dob);
    plan->e->Insertar(7, f);
  }
  void Abrir() {
    p = std::make_unique<TF152>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    // Drops what was shown while opening, so the later checks see just the messages of the action
    // tested.
    Mensajes().Limpiar();
  }
  void Leer(const QString& Codigo) {
    // The code field sits on this page, so the page has to be in front before the field can take
    // the focus. Leaving the field is what reads the subaccount.
    p->Cuaderno->setCurrentIndex(TF152::kSubcuentas);
    p->CodigoSubcuenta->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  QStringList Saldos() { return plan->SaldosTrabajo(); }
  QStringList Movimientos() {
    return plan->FilasTrabajo("SELECT CTA, LIN, FEC, SER, COD, CON, DEB, HAB, SAL, TIPINT, ASITIP FROM EMP1087 ORDER BY LIN");
  }

  QTemporaryDir raiz;
  std::unique_ptr<EmpresaPlan> plan;
  std::unique_ptr<TF152> p;
};

TEST_P(MovimientosPantalla, LeerLaSubcuentaLlenaMovimientosYSaldos) {
  plan->Subcuenta("430000001", "CLIENTE UNO");
  plan->Subcuenta("430000002", "CLIENTE DOS");
  // Entry 1 is an opening (3) and entry 4 a closing (4); entry 3 carries origin 1, which must
  // reappear in its movement.
  Cabecera("2024", 1, 3);
  Cabecera("2024", 2, 0);
  Cabecera("2024", 3, 0, 1);
  Cabecera("2024", 4, 4);
  Cabecera("2024", 5, 0);
  Cabecera("2023", 1, 0);
  // These four lines belong to the first ledger set in its three forms: DOB empty, DOB blank and
  // DOB not given.
  Apunte("2024", 1, 1, 20240115, "430000001", 1000, 0, "", "APERTURA");
  Apunte("2024", 2, 1, 20240310, "430000001", 200, 0, " ");
  Apunte("2024", 3, 2, 20240320, "430000001", 0, 50);
  Apunte("2024", 4, 1, 20241231, "430000001", 0, 1150);
  // A line of the second ledger set, another period, another subaccount.
  Apunte("2024", 5, 1, 20240312, "430000001", 999, 0, "*");
  Apunte("2023", 1, 1, 20230312, "430000001", 5, 0);
  Apunte("2024", 5, 2, 20240312, "430000002", 7, 0);
  Abrir();
  Leer("430000001");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The running balance goes 1000, 1200, 1150, 0. The last two columns come from the entry header:
  // origin, then kind.
  EXPECT_EQ(Movimientos(), (QStringList{"430000001 1 20240115 A 1 APERTURA 1000.00 0.00 1000.00 0 3",
                                        "430000001 2 20240310 A 2 CONCEPTO 200.00 0.00 1200.00 0 0",
                                        "430000001 3 20240320 A 3 CONCEPTO 0.00 50.00 1150.00 1 0",
                                        "430000001 4 20241231 A 4 CONCEPTO 0.00 1150.00 0.00 0 4"}));
  const QStringList s = Saldos();
  ASSERT_EQ(s.size(), 16);
  EXPECT_EQ(s.at(0), "430000001 0 Apertura 1000.00 0.00 1000.00 0.00 1000.00");
  EXPECT_EQ(s.at(1), "430000001 1 Enero 0.00 0.00 0.00 0.00 1000.00");
  EXPECT_EQ(s.at(3), "430000001 3 Marzo 200.00 50.00 150.00 0.00 1150.00");
  EXPECT_EQ(s.at(13), "430000001 13 Cierre 0.00 1150.00 0.00 1150.00 0.00");
  // The nameless row 14; the dashes stand in the places of its five amounts.
  EXPECT_EQ(s.at(14), "430000001 14  - - - - -");
  EXPECT_EQ(s.at(15), "430000001 15 Totales año 1200.00 50.00 1150.00 0.00 0.00");
  // The detail bars show the rows; the labels carry the name.
  EXPECT_EQ(p->Barra1->FicheroDetalle(1)->RecordCount(), 16);
  EXPECT_EQ(p->Barra1->FicheroDetalle(2)->RecordCount(), 4);
  EXPECT_EQ(p->EtiquetaSaldos->text(), "SALDOS EJERCICIO 2024. 430000001. CLIENTE UNO");
  EXPECT_EQ(p->EtiquetaMovimientos->text(), "MOVIMIENTOS EJERCICIO 2024. 430000001. CLIENTE UNO");

  // Another subaccount replaces the rows.
  Leer("430000002");
  EXPECT_EQ(Movimientos(), QStringList{"430000002 1 20240312 A 5 CONCEPTO 7.00 0.00 7.00 0 0"});
  EXPECT_EQ(Saldos().at(15), "430000002 15 Totales año 7.00 0.00 7.00 0.00 7.00");
}

TEST_P(MovimientosPantalla, EnUnPeriodoDe2007SeLeeLaSubcuentaAsignadaDe1990) {
  // Set before the screen is opened, so that it starts on 2007.
  ParametrosActual().PeriodoDefecto = QStringLiteral("2007");
  ParametrosActual().InicioDefecto = 20070101;
  plan->Subcuenta("430000001", "CLIENTE UNO");
  plan->Subcuenta("430000003", "SIN ASIGNAR");
  // In 2007 the lines of 430000001 are to be looked up under 430000009.
  plan->e->Insertar(404, {{"SUBCTA", "430000009"}, {"ASIG", "430000001"}});
  Cabecera("2007", 1, 0);
  Apunte("2007", 1, 1, 20070210, "430000009", 12.5, 0);
  // Booked under the current code itself; it must stay out, so the result is 12.50 and not 15.50.
  Apunte("2007", 1, 2, 20070210, "430000001", 3, 0);
  Abrir();
  Leer("430000001");
  // Found through 430000009 but stored in the working table under the code typed.
  EXPECT_EQ(Movimientos(), QStringList{"430000001 1 20070210 A 1 CONCEPTO 12.50 0.00 12.50 0 0"});
  EXPECT_EQ(Saldos().at(2), "430000001 2 Febrero 12.50 0.00 12.50 0.00 12.50");
  EXPECT_EQ(p->EtiquetaSaldos->text(), "SALDOS EJERCICIO 2007. 430000001 (*430000009) CLIENTE UNO");
  EXPECT_EQ(p->EtiquetaMovimientos->text(), "MOVIMIENTOS EJERCICIO 2007. 430000001 (*430000009)CLIENTE UNO");
  // Without an assignment the pages stay empty and the labels carry no name.
  Leer("430000003");
  EXPECT_EQ(Movimientos(), QStringList());
  EXPECT_EQ(Saldos(), QStringList());
  EXPECT_EQ(p->EtiquetaSaldos->text(), "SALDOS EJERCICIO 2007. 430000003");
}

TEST_P(MovimientosPantalla, DiezMilLineasAlCentimoEnSentenciasFijas) {
  plan->Subcuenta("430000001", "CLIENTE UNO");
  plan->Subcuenta("430000002", "CLIENTE DOS");
  Cabecera("2024", 1, 0);
  // Amounts of 0.01 to 9.99 spread over the year, summed here in whole
  // cents, independently of the routine.
  qint64 debe[13] = {}, haber[13] = {};
  TConexionBD* c = plan->e->Conexion();
  QSqlDatabase bd = QSqlDatabase::database(c->NombreConexion());
  // One transaction around the 10,000 inserts. It is opened on the Qt connection and marked on the
  // connection object as well, so both have to be ended together after the loop.
  ASSERT_TRUE(bd.transaction());
  c->FijarTransaccion(true);
  for (int i = 1; i <= 10000; ++i) {
    // For i = 1 this gives month 8, 38 cents on the debit side and the date 20240802. Days run
    // from 1 to 28, so the date exists in February too.
    const int mes = 1 + (i * 7) % 12;
    const qint64 centimos = 1 + (i * 37) % 999;
    // Month and side both repeat every 12 lines, so months 1, 4, 7 and 10 receive credits alone
    // and the others debits alone. That gives months with a debit balance and months with a credit
    // balance.
    const bool alDebe = i % 3 != 0;
    Apunte("2024", 1, i, 20240000 + mes * 100 + 1 + i % 28, "430000001", alDebe ? centimos / 100.0 : 0,
           alDebe ? 0 : centimos / 100.0);
    (alDebe ? debe : haber)[mes] += centimos;
  }
  // A subaccount with a single line, the yardstick for the statement count.
  Apunte("2024", 1, 10001, 20240105, "430000002", 1, 0);
  c->FijarTransaccion(false);
  ASSERT_TRUE(bd.commit());
  // The routine the screen runs before a subaccount is read (the screen's
  // own reading is tested above with a few lines).
  RellenarMovimientosSubcuenta("430000002", "430000002", "2024");
  // The call just above is left out of the count, so statements needed only the first time do not
  // distort it.
  int antes = c->SentenciasEjecutadas;
  EXPECT_TRUE(RellenarMovimientosSubcuenta("430000002", "430000002", "2024"));
  const int unaLinea = c->SentenciasEjecutadas - antes;
  antes = c->SentenciasEjecutadas;
  EXPECT_TRUE(RellenarMovimientosSubcuenta("430000001", "430000001", "2024"));
  const int diezMil = c->SentenciasEjecutadas - antes;
  // Equal counts show that the work does not grow with the lines; one insert per line would add
  // 9,999 statements.
  EXPECT_EQ(diezMil, unaLinea);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Formats cents without going through a double. The sign is written apart because -5 / 100 is 0
  // in whole numbers and would lose it: -5 gives "-0.05".
  auto euros = [](qint64 v) {
    return (v < 0 ? QStringLiteral("-") : QString()) + QString::number(std::abs(v) / 100) + '.' +
           QString::number(std::abs(v) % 100).rightJustified(2, '0');
  };
  const QStringList s = Saldos();
  ASSERT_EQ(s.size(), 16);
  qint64 acumulado = 0, totalDebe = 0, totalHaber = 0, totalDeudor = 0, totalAcreedor = 0;
  for (int m = 1; m <= 12; ++m) {
    const qint64 t = debe[m] - haber[m];
    acumulado += t;
    totalDebe += debe[m];
    totalHaber += haber[m];
    // The totals row adds up the balances of the months and does not net them: months of +5.00 and
    // -2.00 give 5.00 debit and 2.00 credit, not 3.00 debit.
    totalDeudor += t > 0 ? t : 0;
    totalAcreedor += t > 0 ? 0 : -t;
    EXPECT_EQ(s.at(m), QStringLiteral("430000001 %1 %2 %3 %4 %5 %6 %7")
                           .arg(m)
                           .arg(NombreMes(m, false), euros(debe[m]), euros(haber[m]), euros(t > 0 ? t : 0),
                                euros(t > 0 ? 0 : -t), euros(acumulado)));
  }
  EXPECT_EQ(s.at(15), QStringLiteral("430000001 15 Totales año %1 %2 %3 %4 %5")
                          .arg(euros(totalDebe), euros(totalHaber), euros(totalDeudor), euros(totalAcreedor),
                               euros(acumulado)));
  const QStringList m = Movimientos();
  ASSERT_EQ(m.size(), 10000);
  // The last movement must end at the same balance as the year; the blanks around the amount
  // prevent a match inside a longer number.
  EXPECT_TRUE(m.last().contains(" " + euros(acumulado) + " ")) << m.last().toStdString();
}


TEST_P(MovimientosPantalla, LasFuncionesCambianDeSubcuentaYDeEjercicioSinCambiarDePagina) {
  plan->Subcuenta("430000001", "CLIENTE UNO");
  plan->Subcuenta("430000002", "CLIENTE DOS");
  plan->Subcuenta("430000005", "CLIENTE CINCO");
  Cabecera("2024", 1, 0);
  Cabecera("2007", 1, 0);
  Apunte("2024", 1, 1, 20240201, "430000002", 10, 0);
  Apunte("2024", 1, 2, 20240202, "430000005", 0, 4);
  Apunte("2007", 1, 1, 20070202, "430000002", 3, 0);
  // Assigned to its own code, so that 2007 finds its line under the same number.
  plan->e->Insertar(404, {{"SUBCTA", "430000002"}, {"ASIG", "430000002"}});
  Abrir();
  Leer("430000002");
  p->Cuaderno->setCurrentIndex(TF152::kMovimientos);
  // The next stored code after 430000002 is 430000005; the gap between them is skipped.
  Teclado::Pulsar(Qt::Key_F8);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(p->CodigoSubcuenta->Text().trimmed(), "430000005");
  EXPECT_EQ(p->Cuaderno->currentIndex(), TF152::kMovimientos);
  EXPECT_EQ(Movimientos(), QStringList{"430000005 1 20240202 A 1 CONCEPTO 0.00 4.00 -4.00 0 0"});
  Teclado::Pulsar(Qt::Key_F7);
  EXPECT_EQ(p->CodigoSubcuenta->Text().trimmed(), "430000002");
  EXPECT_EQ(Movimientos(), QStringList{"430000002 1 20240201 A 1 CONCEPTO 10.00 0.00 10.00 0 0"});
  // The period before: 2007, read under the assigned 1990 code.
  p->Cuaderno->setCurrentIndex(TF152::kSaldos);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(p->Ejercicio, "2007");
  // The numeric year has to follow the period code.
  EXPECT_EQ(p->AnoEjercicio, 2007);
  EXPECT_EQ(p->Cuaderno->currentIndex(), TF152::kSaldos);
  EXPECT_EQ(Movimientos(), QStringList{"430000002 1 20070202 A 1 CONCEPTO 3.00 0.00 3.00 0 0"});
  // An assigned code equal to the current one is not shown in brackets, unlike the label of the
  // 1990 test.
  EXPECT_EQ(p->EtiquetaSaldos->text(), "SALDOS EJERCICIO 2007. 430000002. CLIENTE DOS");
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(p->Ejercicio, "2024");
  EXPECT_EQ(Saldos().at(15), "430000002 15 Totales año 10.00 0.00 10.00 0.00 10.00");
  // No period after the last one: nothing changes.
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(p->Ejercicio, "2024");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(MovimientosPantalla, LaNormaContableSeLeeDeSuSeccionUnaVezPorCuenta) {
  plan->Subcuenta("430000001", "CLIENTE UNO");
  plan->Subcuenta("430000002", "CLIENTE DOS");
  plan->Subcuenta("572000001", "BANCO");
  // The norm is looked up by the account of the subaccount, as "#" plus CTA, so the rows need one:
  // 430 gives "#430".
  for (const char* c : {"430000001", "430000002"})
    plan->e->OtroPuesto(415, "UPDATE %1 SET CTA = 430 WHERE COD = ?", {QString::fromLatin1(c)});
  plan->e->OtroPuesto(415, "UPDATE %1 SET CTA = 572 WHERE COD = ?", {QStringLiteral("572000001")});
  Abrir();
  // Without the file the memo is left as it is.
  Leer("430000001");
  // A marker text: if it survives, the page did not write to the memo.
  p->Memoria1->setPlainText("anterior");
  p->Cuaderno->setCurrentIndex(TF152::kNorma);
  EXPECT_EQ(p->Memoria1->toPlainText(), "anterior");
  // The key is not remembered when the file is missing, so the next visit tries again.
  EXPECT_EQ(p->NormaAnterior, QString());

  ASSERT_TRUE(QDir(raiz.path()).mkpath("VZK/VZKUTIL/FICHEROS"));
  QFile f(raiz.filePath("VZK/VZKUTIL/FICHEROS/CONN003.TXT"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Fuente: PGC\r\n#430 Clientes\r\nTexto A\r\nTexto ñ B\r\n#430\r\n#4300 otra\r\n");
  f.close();
  // Leaves the page first, because selecting the page already in front raises no change and
  // nothing would be read.
  p->Cuaderno->setCurrentIndex(TF152::kSubcuentas);
  p->Cuaderno->setCurrentIndex(TF152::kNorma);
  EXPECT_EQ(p->NormaAnterior, "#430");
  EXPECT_EQ(p->Memoria1->toPlainText(), "Texto A\nTexto ñ B\n");
  // The cursor is put at the start, so the text is shown from its first line.
  EXPECT_EQ(p->Memoria1->textCursor().position(), 0);
  // The same account is not read again.
  p->Memoria1->setPlainText("sin releer");
  // A different subaccount of the same account 430, so the remembered key still matches.
  Leer("430000002");
  p->Cuaderno->setCurrentIndex(TF152::kNorma);
  EXPECT_EQ(p->Memoria1->toPlainText(), "sin releer");
  // An account without a section empties the memo.
  Leer("572000001");
  p->Cuaderno->setCurrentIndex(TF152::kNorma);
  // With the file present the key is remembered even though it has no section.
  EXPECT_EQ(p->NormaAnterior, "#572");
  EXPECT_EQ(p->Memoria1->toPlainText(), QString());
}

INSTANTIATE_TEST_SUITE_P(Motores, MovimientosPantalla, ::testing::Values(mbLocal, mbFirebird), NombreMotorPlan);

}  // namespace

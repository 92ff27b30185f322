// The draft profit and loss account and balance sheet: the account range
// of a chart row, the merge of the rows with the journal lines, the entry
// types that count, the stock variation, the previous year's currency, and
// on the local engine and Firebird the tiny company's year 2024 after its
// closing, read in one query per year whatever its size.

#include "EstadosPrueba.h"
#include "data/Consultas.h"
#include "statements/data/Borradores.h"

namespace {

using namespace estados_prueba;

// Rows as "code debit credit difference" in cents (and the previous
// year's three with Comparativo).
QStringList Texto(const TBorrador& b, const QList<TFilaBorrador>& filas) {
  QStringList r;
  for (const TFilaBorrador& f : filas) {
    QString t = QStringLiteral("%1 %2 %3 %4")
                    .arg(f.Codigo)
                    .arg(std::llround(f.Debe * 100))
                    .arg(std::llround(f.Haber * 100))
                    .arg(std::llround(b.Diferencia(f.Debe, f.Haber) * 100));
    if (b.Seleccion().Comparativo)
      t += QStringLiteral(" | %1 %2 %3")
               .arg(std::llround(f.DebeAnterior * 100))
               .arg(std::llround(f.HaberAnterior * 100))
               .arg(std::llround(b.Diferencia(f.DebeAnterior, f.HaberAnterior) * 100));
    r << t;
  }
  return r;
}
std::string T(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }

// ---- Pure rules ----

struct CasoRango {
  int nivel;
  const char* codigo;
  int digitos;
  const char* bajo;
  const char* alto;
};

class RangoFila : public ::testing::TestWithParam<CasoRango> {};

TEST_P(RangoFila, DesdeElCodigo) {
  const TRangoBorrador r = RangoFilaBorrador(GetParam().nivel, QString::fromLatin1(GetParam().codigo),
                                             GetParam().digitos, 4);
  EXPECT_EQ(r.Bajo, QString::fromLatin1(GetParam().bajo));
  EXPECT_EQ(r.Alto, QString::fromLatin1(GetParam().alto));
}

INSTANTIATE_TEST_SUITE_P(Niveles, RangoFila,
                         ::testing::Values(CasoRango{1, "6", 8, "60000000", "69999999"},
                                           CasoRango{2, "57", 8, "57000000", "57999999"},
                                           CasoRango{2, "5", 8, "05000000", "05999999"},
                                           CasoRango{3, "629", 10, "6290000000", "6299999999"},
                                           CasoRango{4, "4000", 8, "40000000", "40009999"},
                                           CasoRango{4, "430", 8, "04300000", "04309999"},
                                           CasoRango{5, "57200001", 8, "57200001", "57200001"}));

TEST(RecorridoBorrador, CadaLineaSeLeeUnaVezYCuentaSegunSuTipo) {
  TRecorridoBorrador r({{"10000000", 0, 5, 0},
                        {"60000000", 0, 100, 0},
                        {"60000000", 4, 0, 100},
                        {"62900000", 5, 7, 0},
                        {"62900000", 3, 1, 0},
                        {"70000000", 0, 0, 50}});
  double d = 0, h = 0;
  // Group 6 without the profit and loss or the closing lines: the line
  // below the range is passed over, the one above waits.
  r.Sumar({"60000000", "69999999"}, false, false, d, h);
  EXPECT_EQ(std::llround(d * 100), 10100);
  EXPECT_EQ(std::llround(h * 100), 0);
  EXPECT_EQ(r.Leidos(), 5);
  d = h = 0;
  r.Sumar({"70000000", "79999999"}, false, false, d, h);
  EXPECT_EQ(std::llround(h * 100), 5000);
  EXPECT_EQ(r.Leidos(), 6);

  TRecorridoBorrador todo({{"60000000", 4, 0, 100}, {"62900000", 5, 7, 0}});
  d = h = 0;
  todo.Sumar({"60000000", "69999999"}, true, true, d, h);
  EXPECT_EQ(std::llround(d * 100), 700);
  EXPECT_EQ(std::llround(h * 100), 10000);
}

TEST(ConversionAnterior, PesetasYEuros) {
  EXPECT_EQ(ConvertirAnteriorBorrador(100, 2, 2), 100);
  // Euros of the previous year into this year's pesetas: units.
  EXPECT_EQ(ConvertirAnteriorBorrador(100, 1, 2), 16639);
  EXPECT_EQ(ConvertirAnteriorBorrador(1.01, 1, 2), 168);
  // Pesetas into euros: cents.
  EXPECT_EQ(std::llround(ConvertirAnteriorBorrador(16639, 2, 1) * 100), 10000);
}

TEST(FilaVisible, SumasYSaldosACero) {
  TSeleccionBorrador s;
  EXPECT_FALSE(FilaBorradorVisible(s, 0, 0, 0, 0));
  EXPECT_TRUE(FilaBorradorVisible(s, 3000, 3000, 0, 0));
  s.Saldos0 = false;
  EXPECT_FALSE(FilaBorradorVisible(s, 3000, 3000, 0, 0));
  EXPECT_TRUE(FilaBorradorVisible(s, 3000, 2999, 0, 0));
  s.Comparativo = true;
  EXPECT_TRUE(FilaBorradorVisible(s, 3000, 3000, 5, 0));
  EXPECT_FALSE(FilaBorradorVisible(s, 3000, 3000, 5, 5));
  s.Saldos0 = true;
  EXPECT_TRUE(FilaBorradorVisible(s, 0, 0, 5, 5));
  EXPECT_FALSE(FilaBorradorVisible(s, 0, 0, 0, 0));
}

TEST(VariacionExistencias, MesDeLaFechaFinal) {
  EXPECT_EQ(MesVariacionBorrador(20240315), 2);
  EXPECT_EQ(MesVariacionBorrador(20240331), 3);
  EXPECT_EQ(MesVariacionBorrador(20240229), 2);
  EXPECT_EQ(MesVariacionBorrador(20230228), 2);
  EXPECT_EQ(MesVariacionBorrador(20241231), 12);
  TExistenciaBorrador a;
  a.Inicial = 1000;
  a.Meses = {1000, 1100, 1200, 1300};
  TExistenciaBorrador b;
  b.Inicial = 500;  // nothing valued in March: it adds nothing
  b.Meses = {500, 700, 800, 0};
  EXPECT_EQ(std::llround(VariacionExistenciasBorrador({a, b}, MesVariacionBorrador(20240315), false) * 100), 50000);
  EXPECT_EQ(std::llround(VariacionExistenciasBorrador({a, b}, MesVariacionBorrador(20240331), false) * 100), 30000);
  // The euro option of a peseta period: each row to euros, 2 decimals,
  // and the cents kept in the sum.
  EXPECT_EQ(std::llround(VariacionExistenciasBorrador({a}, 3, true) * 100), 180);
  EXPECT_EQ(std::llround(VariacionExistenciasBorrador({a, a}, 3, true) * 100), 360);
}

TEST(Comparativo, AnteriorEnEurosDeUnPeriodoEnPesetas) {
  TSeleccionBorrador s;
  s.Estado = TEstadoBorrador::Balance;
  s.Nivel = 5;
  s.Comparativo = true;
  s.MonedaActual = 1;
  s.MonedaAnterior = 2;
  TBorrador b;
  // The previous year's cents are summed before the conversion: 0,25 +
  // 0,25 euros are 83 pesetas, not 0 (nor 166 from a rounded 1 euro).
  b.Iniciar(s, {{"57200001", 0, 1000, 0}}, {{"57200001", 0, 10, 0.25}, {"57200001", 0, 0, 0.25}});
  TFilaBorrador f;
  ASSERT_TRUE(b.Fila(QStringLiteral("57200001"), f));
  EXPECT_EQ(f.DebeAnterior, 1664);
  EXPECT_EQ(f.HaberAnterior, 83);
  EXPECT_EQ(b.TotalDebeAnterior, 1664);
}

// The journal queries on SQL Server: every outside value bound, the
// accounts compared as text, the entry set of "D", the order the account's.
TEST(ConsultaApuntes, SentenciasEnSQLServer) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1007");
  q.Orden = QStringLiteral("CTA");
  q.Campos = QStringLiteral("CTA,ASITIP,FEC,DEB,HAB");
  q.Filtro = CondicionApuntesBorrador(TEstadoBorrador::PerdidasGanancias, QStringLiteral("2024' OR '1'='1"), 20240101,
                                      20241231, 10, 1);
  TSentenciaConsulta c = ConstruirConsulta(q);
  EXPECT_EQ(c.SQL.toStdString(),
            "SELECT CTA,ASITIP,FEC,DEB,HAB FROM EMP1007\nWHERE EJE=? AND FEC>=? AND FEC<=? AND CTA>=? AND CTA<=? AND "
            "(DOB='' OR DOB=' ' OR DOB IS NULL)\nORDER BY CTA");
  EXPECT_EQ(c.Valores, QVariantList({"2024' OR '1'='1", 20240101, 20241231, "6000000000", "7999999999"}));
  q.Filtro = CondicionApuntesBorrador(TEstadoBorrador::Balance, QStringLiteral("2024"), 20240101, 20241231, 8, 3);
  c = ConstruirConsulta(q);
  EXPECT_EQ(c.SQL.toStdString(),
            "SELECT CTA,ASITIP,FEC,DEB,HAB FROM EMP1007\nWHERE EJE=? AND FEC>=? AND FEC<=? AND CTA<? AND DOB='*'\n"
            "ORDER BY CTA");
  EXPECT_EQ(c.Valores, QVariantList({"2024", 20240101, 20241231, "60000000"}));
}

// ---- The tiny company's year on the engines ----

class Borradores : public Estados {
 protected:
  TSeleccionBorrador Seleccion(TEstadoBorrador e, int nivel, const char* periodo = "2024") {
    TSeleccionBorrador s;
    s.Estado = e;
    s.Periodo = QString::fromLatin1(periodo);
    s.Desde = QString::fromLatin1(periodo).toInt() * 10000 + 101;
    s.Hasta = QString::fromLatin1(periodo).toInt() * 10000 + 1231;
    s.Nivel = nivel;
    s.DigitosPlan = 8;
    s.DigitosAuxiliar = 4;
    return s;
  }
};

TEST_P(Borradores, PerdidasGananciasPorGrupos) {
  Ejercicio(true);
  TBorrador b;
  TSeleccionBorrador s = Seleccion(TEstadoBorrador::PerdidasGanancias, 1);
  QList<TFilaBorrador> filas = CalcularBorrador(b, s);
  // The stock entry's line on 61000000 (entry type 0) always counts.
  EXPECT_EQ(T(Texto(b, filas)), T({"6 350000 80000 -270000", "7 0 500000 500000"}));
  EXPECT_EQ(std::llround(b.DiferenciaTotal(b.TotalDebe, b.TotalHaber) * 100), 230000);
  EXPECT_EQ(filas.value(0).Nombre, QStringLiteral("Compras y gastos"));
  EXPECT_EQ(b.Variacion, 0.0);
  // The profit and loss entry brings both groups to 0.
  s.IncluirPyG = true;
  filas = CalcularBorrador(b, s);
  EXPECT_EQ(T(Texto(b, filas)), T({"6 350000 350000 0", "7 500000 500000 0"}));
}

TEST_P(Borradores, BalancePorSubcuentas) {
  Ejercicio(true);
  TBorrador b;
  TSeleccionBorrador s = Seleccion(TEstadoBorrador::Balance, 5);
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, s))),
            T({"10000000 0 1000000 -1000000", "30000000 80000 0 80000", "40000001 300000 300000 0",
               "43000001 500000 400000 100000", "57200001 1400000 350000 1050000"}));
  s.Saldos0 = false;
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, s))),
            T({"10000000 0 1000000 -1000000", "30000000 80000 0 80000", "43000001 500000 400000 100000",
               "57200001 1400000 350000 1050000"}));
  // With the profit and loss and the closing entries every balance is 0.
  s.IncluirPyG = true;
  s.IncluirCierre = true;
  for (const TFilaBorrador& f : CalcularBorrador(b, s)) EXPECT_EQ(b.Diferencia(f.Debe, f.Haber), 0) << f.Codigo.toStdString();
  // 2025: the opening entry always counts.
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, Seleccion(TEstadoBorrador::Balance, 5, "2025")))),
            T({"10000000 0 1000000 -1000000", "12900000 0 230000 -230000", "30000000 80000 0 80000",
               "43000001 100000 0 100000", "57200001 1050000 0 1050000"}));
}

TEST_P(Borradores, LineasSinFilaDelPlanYLibroD) {
  Ejercicio(false);
  // A subaccount missing from the chart file, and an entry of the D set.
  Asiento("2024", "A", 7, 20241001, {{"57200099", 70, 0}, {"57200001", 0, 70}});
  Asiento("2024", "A", 8, 20241002, {{"57200001", 25, 0}, {"43000001", 0, 25}}, "*");
  TBorrador b;
  TSeleccionBorrador s = Seleccion(TEstadoBorrador::Balance, 5);
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, s))),
            T({"10000000 0 1000000 -1000000", "40000001 300000 300000 0", "43000001 500000 400000 100000",
               "57200001 1400000 357000 1043000"}));
  s.Doble = 3;
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, s))), T({"43000001 0 2500 -2500", "57200001 2500 0 2500"}));
  s.Doble = 2;
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, s))),
            T({"10000000 0 1000000 -1000000", "40000001 300000 300000 0", "43000001 500000 402500 97500",
               "57200001 1402500 357000 1045500"}));
  // At group level the missing subaccount's line counts in its group.
  s.Doble = 1;
  s.Nivel = 1;
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, s))),
            T({"1 0 1000000 -1000000", "4 800000 700000 100000", "5 1407000 357000 1050000"}));
}

TEST_P(Borradores, ComparativoConElAnoAnterior) {
  Ejercicio(true);
  Asiento("2025", "A", 2, 20250310, {{"62900000", 40, 0}, {"57200001", 0, 40}});
  Asiento("2025", "A", 3, 20251110, {{"62900000", 60, 0}, {"57200001", 0, 60}});
  TBorrador b;
  TSeleccionBorrador s = Seleccion(TEstadoBorrador::PerdidasGanancias, 5, "2025");
  s.Hasta = 20250630;
  s.Comparativo = true;
  PrepararComparacionBorrador(s);
  EXPECT_EQ(s.PeriodoAnterior, QStringLiteral("2024"));
  EXPECT_EQ(s.InicioAnterior, 20240101);
  EXPECT_EQ(s.FinalAnterior, 20240630);
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, s))),
            T({"60000000 0 0 0 | 300000 0 -300000", "62900000 4000 0 -4000 | 0 0 0",
               "70000000 0 0 0 | 0 500000 500000"}));
  s.AnteriorCompleto = true;
  PrepararComparacionBorrador(s);
  EXPECT_EQ(s.FinalAnterior, 20241231);
  EXPECT_EQ(T(Texto(b, CalcularBorrador(b, s))),
            T({"60000000 0 0 0 | 300000 0 -300000", "61000000 0 0 0 | 0 80000 80000",
               "62900000 4000 0 -4000 | 50000 0 -50000", "70000000 0 0 0 | 0 500000 500000"}));
  // The balance sheet compares from the previous period's first day.
  TSeleccionBorrador balance = Seleccion(TEstadoBorrador::Balance, 1, "2025");
  balance.Desde = 20250301;
  balance.Comparativo = true;
  PrepararComparacionBorrador(balance);
  EXPECT_EQ(balance.InicioAnterior, 20240101);
}

TEST_P(Borradores, UnaConsultaPorAnoSeaCualSeaElTamano) {
  Ejercicio(false);
  TBorrador b;
  TSeleccionBorrador s = Seleccion(TEstadoBorrador::Balance, 5);
  s.Comparativo = true;
  PrepararComparacionBorrador(s);
  CalcularBorrador(b, s);
  int antes = ConexionPrograma()->SentenciasEjecutadas;
  CalcularBorrador(b, s);
  const int pocas = ConexionPrograma()->SentenciasEjecutadas - antes;
  // Forty more subaccounts with ten lines each.
  for (int i = 1; i <= 40; ++i) {
    const QString c = QStringLiteral("5720%1").arg(i + 100, 4, 10, QLatin1Char('0'));
    Fila(415, {{"COD", c}, {"NOM", QStringLiteral("Banco %1").arg(i)}, {"GRU", 5}, {"SUB", 57}, {"CTA", 572}});
    for (int l = 1; l <= 10; ++l)
      Fila(7, {{"EJE", "2024"}, {"SER", "B"}, {"COD", i}, {"LIN", l}, {"FEC", 20240201 + l}, {"CTA", c},
               {"DEB", 1.0}, {"HAB", 0.0}, {"DOB", ""}, {"ASITIP", 0}});
  }
  antes = ConexionPrograma()->SentenciasEjecutadas;
  const QList<TFilaBorrador> filas = CalcularBorrador(b, s);
  EXPECT_EQ(ConexionPrograma()->SentenciasEjecutadas - antes, pocas);
  EXPECT_EQ(filas.size(), 44);
  EXPECT_EQ(b.Recorrido().Leidos(), b.Recorrido().Total());
}

INSTANTIATE_TEST_SUITE_P(Motores, Borradores, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace

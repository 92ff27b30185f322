// The official balance sheet of the 1990 chart on the statement engine,
// on the local engine and Firebird: the "*" judged on an item's total, the
// closing entry counted by the check and left out of the sums, the check
// over every account outside groups 6 and 7 with its one-line message,
// definition lines beyond the four sides or on line 0 ignored, and the
// previous year in another currency converted item by item.

#include <gtest/gtest.h>

#include "EstadosPrueba.h"
#include "statements/data/BalanceOficial1990.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

struct CasoMoneda {
  const char* Nombre;
  double Importe;
  int Actual;
  int Anterior;
  double Esperado;
};
void PrintTo(const CasoMoneda& c, std::ostream* o) { *o << c.Nombre; }

class MonedaAnterior1990 : public ::testing::TestWithParam<CasoMoneda> {};

TEST_P(MonedaAnterior1990, SeConvierteCuandoLosCodigosDifieren) {
  const CasoMoneda& c = GetParam();
  EXPECT_EQ(C(ConvertirMonedaAnterior(c.Importe, c.Actual, c.Anterior)), C(c.Esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MonedaAnterior1990,
    ::testing::Values(CasoMoneda{"PesetasAEuros", 166386, 2, 1, 1000.00},
                      CasoMoneda{"PesetasAEurosAlCentimo", 1000, 2, 1, 6.01},
                      CasoMoneda{"EurosAPesetas", 1000.00, 1, 2, 166386},
                      CasoMoneda{"EurosAPesetasALaUnidad", 0.01, 1, 2, 2},
                      // 0 (not set) and 2 are different codes.
                      CasoMoneda{"SinCodigoAEuros", 166386, 2, 0, 1000.00},
                      CasoMoneda{"MismoCodigo", 1234.56, 2, 2, 1234.56},
                      CasoMoneda{"NegativoAEuros", -166386, 2, 1, -1000.00}),
    [](const auto& i) { return std::string(i.param.Nombre); });

struct CasoEtiqueta {
  int Numero;
  const char* Etiqueta;
  int Pagina;
};
void PrintTo(const CasoEtiqueta& c, std::ostream* o) { *o << c.Numero; }

class Etiquetas1990 : public ::testing::TestWithParam<CasoEtiqueta> {};

TEST_P(Etiquetas1990, LineaYSuEtiqueta) {
  EXPECT_EQ(EtiquetaLinea1990(GetParam().Numero), QString::fromLatin1(GetParam().Etiqueta));
  EXPECT_EQ(PaginaLinea1990(GetParam().Numero), GetParam().Pagina);
}

INSTANTIATE_TEST_SUITE_P(
    Formularios, Etiquetas1990,
    ::testing::Values(CasoEtiqueta{1, "CampoDebeA", 1}, CasoEtiqueta{2, "CampoDebeB1", 1},
                      CasoEtiqueta{3, "Campo1", 1}, CasoEtiqueta{27, "Campo25", 1},
                      CasoEtiqueta{28, "CampoDebeB5", 1}, CasoEtiqueta{29, "CampoDebeB6", 1},
                      CasoEtiqueta{30, "CampoDebeC", 1}, CasoEtiqueta{31, "", 0}, CasoEtiqueta{99, "", 0},
                      CasoEtiqueta{101, "CampoHaberA1", 1}, CasoEtiqueta{103, "CampoHaberA3", 1},
                      CasoEtiqueta{104, "Campo101", 1}, CasoEtiqueta{111, "Campo108", 1},
                      CasoEtiqueta{112, "CampoHaberA6", 1}, CasoEtiqueta{114, "CampoHaberA8", 1},
                      CasoEtiqueta{115, "Campo109", 1}, CasoEtiqueta{127, "Campo121", 1},
                      CasoEtiqueta{128, "", 0}, CasoEtiqueta{201, "CampoDebeD1", 2},
                      CasoEtiqueta{202, "Campo201", 2}, CasoEtiqueta{223, "Campo222", 2},
                      CasoEtiqueta{224, "CampoDebeD5", 2}, CasoEtiqueta{226, "CampoDebeD7", 2},
                      CasoEtiqueta{227, "", 0}, CasoEtiqueta{301, "Campo301", 2}, CasoEtiqueta{309, "Campo309", 2},
                      CasoEtiqueta{310, "CampoHaberD6", 2}, CasoEtiqueta{311, "Campo310", 2},
                      CasoEtiqueta{327, "Campo326", 2}, CasoEtiqueta{328, "CampoHaberE6", 2},
                      CasoEtiqueta{329, "CampoHaberE7", 2}, CasoEtiqueta{330, "CampoHaberF", 2},
                      CasoEtiqueta{331, "", 0}, CasoEtiqueta{0, "", 0}),
    [](const auto& i) { return "NUM" + std::to_string(i.param.Numero); });

// The totals add the printed lines of sides 1 and 3 and of 2 and 4, and
// are not compared with each other.
TEST(Totales1990, LadosUnoYTresFrenteADosYCuatro) {
  const TTotalesBalance1990 t = TotalesBalance1990(
      {{9, 500.05}, {225, 3049.80}, {101, 3000.00}, {112, 339.52}, {321, 210.33}, {40, 999.0}, {330, 0.01}},
      TRedondeoEstado(false));
  EXPECT_EQ(C(t.Debe), 354985);
  EXPECT_EQ(C(t.Haber), 354986);
}

// The worked example's balance on the two pages: the lines of each page
// in the Spanish form, zeros blank, the totals on page 2 only.
TEST(Textos1990, ElEjemploEnSusDosPaginas) {
  TAplicacion a;
  a.Moneda = MoEuros;
  const QMap<int, double> actual = {{209, 500.05}, {225, 3049.80}, {101, 3000.00}, {112, 339.52},
                                    {321, 210.33}, {3, 0.0}, {40, 77.0}};
  TCabeceraBalance1990 c;
  c.FechaFinal = 20071231;
  c.FechaListado = 20080115;
  c.AnoActual = 2007;
  c.Empresa = QStringLiteral("Muñoz & Hijos, S.L.");
  c.Cif = QStringLiteral("B12345674");
  const QMap<QString, QString> p1 = TextosPagina1990(1, c, actual, {{101, 2500.0}}, TRedondeoEstado(false));
  EXPECT_EQ(p1.value("Titulo"), QStringLiteral("Balance al 31/12/2007 (Página 1)"));
  EXPECT_EQ(p1.value("Fecha"), "15/01/2008");
  EXPECT_EQ(p1.value("CampoHaberA1Actual"), "3.000,00");
  EXPECT_EQ(p1.value("CampoHaberA1Anterior"), "2.500,00");
  EXPECT_EQ(p1.value("CampoHaberA6Actual"), "339,52");
  EXPECT_EQ(p1.value("CampoEjercicioDebeActual"), "2007");
  EXPECT_FALSE(p1.contains("CampoEjercicioDebeAnterior"));
  EXPECT_FALSE(p1.contains("Campo1Actual"));
  EXPECT_FALSE(p1.contains("Campo208Actual"));
  EXPECT_FALSE(p1.contains("CampoDebeActual"));
  const QMap<QString, QString> p2 = TextosPagina1990(2, c, actual, {}, TRedondeoEstado(false));
  EXPECT_EQ(p2.value("Titulo"), QStringLiteral("Balance al 31/12/2007 (Página 2)"));
  EXPECT_EQ(p2.value("Campo208Actual"), "500,05");
  EXPECT_EQ(p2.value("CampoDebeD6Actual"), "3.049,80");
  EXPECT_EQ(p2.value("Campo320Actual"), "210,33");
  EXPECT_EQ(p2.value("CampoDebeActual"), "3.549,85");
  EXPECT_EQ(p2.value("CampoHaberActual"), "3.549,85");
  EXPECT_FALSE(p2.contains("CampoDebeAnterior"));
  EXPECT_FALSE(p2.contains("CampoHaberA1Actual"));
  c.FechaListado = 0;
  c.ConAnterior = true;
  c.AnoAnterior = 2006;
  const QMap<QString, QString> p3 = TextosPagina1990(2, c, actual, {}, TRedondeoEstado(false));
  EXPECT_EQ(p3.value("Fecha"), "");
  EXPECT_EQ(p3.value("CampoEjercicioHaberAnterior"), "2006");
}

class Balance1990 : public Estados {
 protected:
  void Definir(std::initializer_list<std::pair<int, const char*>> Lineas) {
    for (const auto& [num, ctas] : Lineas) Fila(9, {{"TIP", 2}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  }
  static TSeleccionEstado Seleccion(int Inicial = 20030101, int Final = 20031231) {
    TSeleccionEstado s;
    s.Periodo = QStringLiteral("2003");
    s.FechaInicial = Inicial;
    s.FechaFinal = Final;
    s.DigitosPlan = 7;
    return s;
  }
};

// "*430" takes the item's total: 1,000.00 debit and 1,100.00 credit give
// a credit balance, 0 on the asset side and 100.00 on the liability side.
TEST_P(Balance1990, ElAsteriscoMiraElTotalDelElemento) {
  Asiento("2003", "A", 1, 20030310, {{"4300001", 1000, 0}, {"7000000", 0, 1000}});
  Asiento("2003", "A", 2, 20030410, {{"5700000", 1100, 0}, {"4300002", 0, 1100}});
  Definir({{9, "*430"}, {109, "*430"}, {225, "57"}});
  TCalculoEstado calculo(MiembroBalanceOficial1990());
  calculo.LeerDefinicionLibro();
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  const QMap<int, double> i = calculo.SumarSaldosActual(Seleccion());
  EXPECT_EQ(C(i.value(9)), 0);
  EXPECT_EQ(C(i.value(109)), 10000);
  EXPECT_EQ(C(i.value(225)), 110000);
}

// A closing entry counts for the check (its account must be assigned) but
// not for the sums; groups 6 and 7 pass the check unseen and are summed
// where an item takes them; groups 8 and 9 are checked.
TEST_P(Balance1990, ComprobacionFueraDeLosGrupos6Y7) {
  Asiento("2003", "A", 1, 20030310, {{"6000000", 50, 0}, {"4000000", 0, 50}});
  Asiento("2003", "A", 2, 20031231, {{"4000000", 50, 0}, {"5500000", 0, 50}}, "", 5);
  Definir({{321, "400"}, {222, "6"}});
  TCalculoEstado calculo(MiembroBalanceOficial1990());
  calculo.LeerDefinicionLibro();
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 5500000 no está asignada a ningún apartado del Libro Oficial|"});
  Mensajes().Limpiar();
  Definir({{330, "55"}});
  calculo.LeerDefinicionLibro();
  EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  const QMap<int, double> i = calculo.SumarSaldosActual(Seleccion());
  EXPECT_EQ(C(i.value(321)), 5000);
  EXPECT_EQ(C(i.value(330)), 0);
  // Side 3 is an asset side: the expense's debit counts as it stands.
  EXPECT_EQ(C(i.value(222)), 5000);
  Asiento("2003", "A", 3, 20030601, {{"8000000", 10, 0}, {"4000000", 0, 10}});
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 8000000 no está asignada a ningún apartado del Libro Oficial|"});
}

// Definition rows beyond the four sides or on a line 0 cover nothing and
// sum nothing; an empty item is skipped by the check.
TEST_P(Balance1990, LineasFueraDeLosLadosNoCuentan) {
  Asiento("2003", "A", 1, 20030310, {{"4300000", 10, 0}, {"1000000", 0, 10}});
  // NUM 400 is line 100 of side 4; 401 would be a fifth side.
  Definir({{101, "100"}, {401, "430"}, {0, "430"}, {209, ",431"}, {400, "99"}});
  TCalculoEstado calculo(MiembroBalanceOficial1990());
  calculo.LeerDefinicionLibro();
  EXPECT_FALSE(calculo.Definicion().Lineas().contains(401));
  EXPECT_FALSE(calculo.Definicion().Lineas().contains(0));
  EXPECT_TRUE(calculo.Definicion().Lineas().contains(400));
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 4300000 no está asignada a ningún apartado del Libro Oficial|"});
  // The empty item still sums every account on its line.
  const QMap<int, double> i = calculo.SumarSaldosActual(Seleccion());
  EXPECT_EQ(C(i.value(209)), 0);
  EXPECT_EQ(C(i.value(101)), 1000);
}

// The previous year in pesetas beside a current year in euros: each item
// balance converted at 166.386 before its "*" test and the line's sum.
TEST_P(Balance1990, AnteriorEnPesetasSeConvierteAEuros) {
  Asiento("2002", "A", 1, 20020310, {{"4300001", 166386, 0}, {"7000000", 0, 166386}});
  Asiento("2002", "A", 2, 20020701, {{"4300001", 1000, 0}, {"7000000", 0, 1000}});
  Asiento("2002", "A", 3, 20020310, {{"5720000", 0, 16638.6}, {"1000000", 16638.6, 0}});
  Definir({{9, "430"}, {225, "*572"}, {326, "*572"}, {101, "100"}});
  TCalculoEstado calculo(MiembroBalanceOficial1990());
  calculo.LeerDefinicionLibro();
  TSeleccionEstado anterior = Seleccion(20020101, 20020630);
  anterior.Periodo = QStringLiteral("2002");
  const QMap<int, double> i = calculo.SumarSaldosAnterior(*a, anterior, QString(), 2, 1);
  // Only the range to the same day and month: the July entry is left out.
  EXPECT_EQ(C(i.value(9)), 100000);
  EXPECT_EQ(C(i.value(225)), 0);
  EXPECT_EQ(C(i.value(326)), 10000);
  EXPECT_EQ(C(i.value(101)), -10000);
  // The same currency: the balances as they stand.
  const QMap<int, double> j = calculo.SumarSaldosAnterior(*a, anterior, QString(), 1, 1);
  EXPECT_EQ(C(j.value(9)), 16638600);
}

// One query for the check and one per column, whatever the number of
// lines and of journal lines.
TEST_P(Balance1990, UnaConsultaPorColumna) {
  Asiento("2003", "A", 1, 20030310, {{"4300001", 10, 0}, {"5700000", 0, 10}});
  Asiento("2002", "A", 1, 20020310, {{"4300001", 10, 0}, {"5700000", 0, 10}});
  Definir({{9, "430"}, {225, "*57"}, {326, "*57"}});
  TCalculoEstado calculo(MiembroBalanceOficial1990());
  TSeleccionEstado anterior = Seleccion(20020101, 20021231);
  anterior.Periodo = QStringLiteral("2002");
  const auto sentencias = [&] {
    calculo.LeerDefinicionLibro();
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
    calculo.SumarSaldosActual(Seleccion());
    calculo.SumarSaldosAnterior(*a, anterior, QString(), 2, 1);
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  // The first run also reads the files' layout once.
  sentencias();
  const int pocas = sentencias();
  EXPECT_EQ(pocas, 3);
  for (int n = 10; n < 99; ++n) Definir({{n, "1"}, {100 + n, "2"}});
  for (int i = 2; i < 100; ++i)
    Asiento("2003", "A", i, 20030401, {{QStringLiteral("430%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1().constData(), 1, 0},
                                        {"5700000", 0, 1}});
  EXPECT_EQ(sentencias(), pocas);
  EXPECT_EQ(C(calculo.SumarSaldosActual(Seleccion()).value(9)), 1000 + 9800);
}

INSTANTIATE_TEST_SUITE_P(Motores, Balance1990, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace

// The summary of the corporate-tax program's returns of a year, on the
// local engine and Firebird, over a corporate-tax database beside a fresh
// installation: which companies count as saved and their two boxes (the
// first row of a box by DAT, other years and other boxes ignored, a text
// that is no amount as 0); and the filter and column texts of each case.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/EmpresaAdjunta.h"
#include "app/Aplicacion.h"
#include "corptax/data/ResumenDeclaraciones.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/SociedadesPrueba.h"

namespace {

class ResumenDeclaracionesTest : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    soc = std::make_unique<TSociedadesPrueba>(raiz, GetParam());
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    const struct {
      int cod, ano, dat;
      const char *nomcas, *tex;
    } filas[] = {{1, 2014, 1, "C0001", "ALFA"},      {1, 2014, 5, "C0599", "-1.200,50"},
                 {1, 2014, 6, "C0621", "-300,00"},   {1, 2014, 9, "C0621", "999,00"},
                 {1, 2013, 5, "C0599", "77,00"},     {2, 2014, 5, "C0599", "500,00"},
                 {3, 2013, 6, "C0621", "10,00"},     {4, 2014, 5, "C0599", "no"},
                 {4, 2014, 6, "C0621", "12.345,67"}};
    for (const auto& f : filas)
      soc->Fila(30, {{"COD", f.cod}, {"ANO", f.ano}, {"DAT", f.dat}, {"NOMCAS", f.nomcas}, {"TEX", f.tex}});
    enlace = std::make_unique<TEmpresaAdjunta>(*a, a->TipoBD, QStringLiteral("DEVADA"), QString(),
                                               QStringLiteral("SOC1"), QList<int>{1, 30});
    ASSERT_TRUE(enlace->Abierta());
  }
  void TearDown() override {
    enlace.reset();
    soc.reset();
    CerrarAplicacion();
  }
  std::unique_ptr<TSociedadesPrueba> soc;
  std::unique_ptr<TEmpresaAdjunta> enlace;
};

qint64 Centimos(double x) { return std::llround(x * 100); }

TEST_P(ResumenDeclaracionesTest, GrabadasYSusDosCasillasDelAno) {
  const QHash<int, TDeclaracionResumen> d = LeerDeclaracionesResumen(2014);
  EXPECT_EQ(d.size(), 3);
  ASSERT_TRUE(d.contains(1));
  EXPECT_TRUE(d[1].Grabado);
  EXPECT_EQ(Centimos(d[1].Importe599), -120050);
  EXPECT_EQ(Centimos(d[1].Importe621), -30000);
  ASSERT_TRUE(d.contains(2));
  EXPECT_TRUE(d[2].Grabado);
  EXPECT_EQ(Centimos(d[2].Importe599), 50000);
  EXPECT_EQ(Centimos(d[2].Importe621), 0);
  EXPECT_FALSE(d.contains(3));
  ASSERT_TRUE(d.contains(4));
  EXPECT_EQ(Centimos(d[4].Importe599), 0);
  EXPECT_EQ(Centimos(d[4].Importe621), 1234567);

  const QHash<int, TDeclaracionResumen> d13 = LeerDeclaracionesResumen(2013);
  EXPECT_EQ(d13.size(), 2);
  EXPECT_EQ(Centimos(d13.value(1).Importe599), 7700);
  EXPECT_EQ(Centimos(d13.value(3).Importe621), 1000);
  EXPECT_TRUE(LeerDeclaracionesResumen(2015).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, ResumenDeclaracionesTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

// ---- The filter and the columns ----

struct TCasoResumen {
  const char* Nombre;
  TDeclaracionResumen Declaracion;
  const char* Opciones;  // the options 1 to 7 its line prints under
  const char* Columnas;  // columns 3, 4 and 5 joined by "|"
};

class FiltroResumen : public ::testing::TestWithParam<TCasoResumen> {};

TEST_P(FiltroResumen, OpcionesYColumnas) {
  const TCasoResumen& c = GetParam();
  // The corporate-tax program's amounts are euros.
  TAplicacion euros;
  euros.Moneda = MoEuros;
  QString opciones;
  for (int r = 1; r <= 7; ++r)
    if (ImprimeDeclaracionResumen(r, c.Declaracion)) opciones += QString::number(r);
  EXPECT_EQ(opciones.toStdString(), c.Opciones);
  QStringList columnas;
  for (int n = 3; n <= 5; ++n) columnas << ColumnaDeclaracionResumen(n, c.Declaracion);
  EXPECT_EQ(columnas.join(QLatin1Char('|')).toStdString(), c.Columnas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroResumen,
    ::testing::Values(TCasoResumen{"ADevolver", {true, -1200.50, -300.0}, "135", "*|-1.200,50|-300,00"},
                      TCasoResumen{"AIngresar", {true, 2500.0, 1000.01}, "124", "*|2.500,00|1.000,01"},
                      TCasoResumen{"SinLiquido", {true, 500.0, 0.0}, "126", "*|500,00|0,00"},
                      TCasoResumen{"CuotaCero", {true, 0.0, 0.0}, "16", "*|0,00|0,00"},
                      TCasoResumen{"NoGrabada", {false, 0.0, 0.0}, "17", "||"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(SubtituloResumen, LaPrimeraOpcionNoLleva) {
  EXPECT_EQ(SubtituloResumenDeclaraciones(1), QString());
  EXPECT_EQ(SubtituloResumenDeclaraciones(3), QStringLiteral("Cuota del ejercicio a devolver"));
  EXPECT_EQ(SubtituloResumenDeclaraciones(7), QStringLiteral("Declaraciones no grabadas"));
}

}  // namespace

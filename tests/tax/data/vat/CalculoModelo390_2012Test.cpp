// The Modelo 390 of 2012 and 2013 computed from the books: worked example
// C through the totals, the surcharge matching, and the single invoice and
// settlement cases as a table.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "PruebaCalculo390.h"
#include "tax/data/vat/CalculoModelo390_2012.h"

namespace {

using calculo390_prueba::EmpresaConFicheros390;
using calculo390_prueba::FilaFactura390;
using calculo390_prueba::Importe;
using calculo390_prueba::ComprobarLecturasSQL390;
using calculo390_prueba::SentenciasFijas390;

struct TLinea {
  double Base, Porcentaje, Cuota;
  double BaseRecargo = 0, PorcentajeRecargo = 0, CuotaRecargo = 0;
};

TFactura390_2014 Factura(int Tipo, std::initializer_list<TLinea> Lineas, bool ConProrrata = false,
                         double Deduccion = 0) {
  TFactura390_2014 f;
  f.TipoFactura = Tipo;
  f.ConProrrata = ConProrrata;
  f.Deduccion = Deduccion;
  int i = 0;
  for (const TLinea& l : Lineas)
    f.Lineas[i++] = {l.Base, l.Porcentaje, l.Cuota, l.BaseRecargo, l.PorcentajeRecargo, l.CuotaRecargo};
  return f;
}

TLiquidacion390_2012 Liquidacion(int Per, double Ingreso, double Dev = 0, double Compensar = 0, double Cas41 = 0,
                                 double Cas36 = 0, double Pro21 = 0) {
  TLiquidacion390_2012 q;
  q.Periodo = Per;
  q.Ingreso = Ingreso;
  q.Devolucion = Dev;
  q.Compensar = Compensar;
  q.Casilla41 = Cas41;
  q.Casilla36 = Cas36;
  q.Prorratas[6] = Pro21;
  return q;
}

TDatosCalculo390_2012 Datos(double Prorrata = 0) {
  TDatosCalculo390_2012 d;
  d.Ano = 2012;
  d.ProrrataFinal = Prorrata;
  return d;
}

void Comprobar(const TCasillas390& c, const std::map<int, QString>& Esperadas) {
  for (const auto& [n, v] : Esperadas) EXPECT_EQ(Importe(c[n]), v) << "box " << n;
}

// Worked example C: 2012, final pro-rata 50.
TFuentesModelo390_2012 EjemploC() {
  TFuentesModelo390_2012 f;
  f.Emitidas = {Factura(1, {{1000, 18, 180}}), Factura(1, {{100, 8, 8, 100, 1, 1}})};
  f.Recibidas = {Factura(2, {{200, 21, 42}}), Factura(1, {{100, 21, 21}}, true)};
  return f;
}
const std::map<int, QString> kEjemploC{
    {529, "1000.00"}, {530, "180.00"}, {527, "100.00"}, {528, "8.00"},   {37, "100.00"}, {38, "1.00"},
    {629, "200.00"},  {630, "42.00"},  {25, "200.00"},  {26, "42.00"},   {605, "100.00"}, {606, "10.50"},
    {33, "1300.00"},  {34, "230.00"},  {47, "231.00"},  {48, "100.00"},  {49, "10.50"},   {56, "200.00"},
    {57, "42.00"},    {64, "52.50"},   {65, "178.50"},  {84, "178.50"},  {86, "178.50"},  {102, "100.00"},
    {99, "1000.00"},  {108, "1100.00"}, {5, "0.00"}};

TEST(CalculoModelo390_2012, EjemploCHastaLosTotales) {
  TCasillas390 c;
  c[5] = 77;  // a box the calculation names is written even when it comes out 0
  CalcularModelo390_2012(Datos(50), EjemploC(), c);
  Comprobar(c, kEjemploC);
}

// A surcharge rate and the slot it falls in (-1 for none).
struct TRecargo {
  double Porcentaje;
  int Ranura;
};
class CalculoModelo390_2012Recargos : public ::testing::TestWithParam<TRecargo> {};
TEST_P(CalculoModelo390_2012Recargos, LaRanuraDelTipo) {
  EXPECT_EQ(RanuraRecargo390_2012(GetParam().Porcentaje, MoEuros), GetParam().Ranura) << GetParam().Porcentaje;
}
INSTANTIATE_TEST_SUITE_P(Tipos, CalculoModelo390_2012Recargos,
                         ::testing::Values(TRecargo{0.5, 0}, TRecargo{1, 1}, TRecargo{1.4, 2}, TRecargo{4, 3},
                                           TRecargo{5.2, 4}, TRecargo{1.75, 5}, TRecargo{5.2000001, 4},
                                           TRecargo{1.4000001, 2}, TRecargo{1.0001, -1}, TRecargo{4.0000001, -1},
                                           TRecargo{0, -1}, TRecargo{0.51, -1}));

struct TCaso {
  const char* Nombre;
  QList<TFactura390_2014> Emitidas, Recibidas;
  QList<TLiquidacion390_2012> Liquidaciones;
  std::map<int, QString> Casillas;
  double ProrrataFinal = 0;
  bool Mensual = false;
  bool DevolucionMensual = false;
};
void PrintTo(const TCaso& c, std::ostream* os) { *os << c.Nombre; }

class CalculoModelo390_2012Casos : public ::testing::TestWithParam<TCaso> {};
TEST_P(CalculoModelo390_2012Casos, LasCasillasDelCaso) {
  const TCaso& k = GetParam();
  TDatosCalculo390_2012 d = Datos(k.ProrrataFinal);
  d.ModelosMensuales = k.Mensual;
  d.DevolucionMensual = k.DevolucionMensual;
  TCasillas390 c;
  CalcularModelo390_2012(d, {k.Emitidas, k.Recibidas, k.Liquidaciones}, c);
  Comprobar(c, k.Casillas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoModelo390_2012Casos,
    ::testing::Values(
        TCaso{"CadaTipoEmitido",
              {Factura(1, {{10, 4, 0.4}, {20, 8, 1.6}, {30, 10, 3}, {40, 18, 7.2}}), Factura(5, {{50, 21, 10.5}})},
              {},
              {},
              {{1, "10.00"}, {2, "0.40"}, {527, "20.00"}, {528, "1.60"}, {3, "30.00"}, {4, "3.00"},
               {529, "40.00"}, {530, "7.20"}, {5, "50.00"}, {6, "10.50"}}},
        TCaso{"EmitidaAl7SoloCuentaSuRecargo", {Factura(1, {{100, 7, 7, 0, 1, 1}})}, {}, {},
              {{33, "0.00"}, {37, "100.00"}, {38, "1.00"}}},
        TCaso{"EmitidaTipo8SoloRecargo", {Factura(8, {{100, 18, 18, 0, 4, 4}})}, {}, {},
              {{529, "0.00"}, {39, "100.00"}, {40, "4.00"}}},
        TCaso{"RecargoConSuPropiaBase", {Factura(1, {{100, 18, 18, 60, 4, 2.4}})}, {}, {},
              {{39, "60.00"}, {40, "2.40"}}},
        TCaso{"LineaSinBaseNiCuotaNoCuenta", {Factura(1, {{0, 18, 0, 100, 4, 4}})}, {}, {}, {{39, "0.00"}}},
        TCaso{"LineaSoloConCuota", {Factura(1, {{0, 21, 5}})}, {}, {}, {{6, "5.00"}, {5, "0.00"}}},
        TCaso{"IntraYExportacionesNegativasDejanCero",
              {Factura(2, {{80, 0, 0}}), Factura(7, {{-100, 0, 0}}), Factura(3, {{-5, 0, 0}})},
              {},
              {},
              {{103, "0.00"}, {104, "0.00"}}},
        TCaso{"ExentasInversionYSujetoPasivo",
              {Factura(1, {{70, 0, 0}}), Factura(4, {{200, 10, 20}}), Factura(6, {{60, 0, 0}}), Factura(3, {{9, 0, 0}})},
              {},
              {},
              {{105, "70.00"}, {107, "200.00"}, {3, "200.00"}, {110, "60.00"}, {104, "9.00"}}},
        TCaso{"LaProrrataGanaAlPorcentajePropio", {}, {Factura(1, {{100, 21, 21}}, true, 20)}, {},
              {{606, "10.50"}}, 50},
        TCaso{"PorcentajePropio", {}, {Factura(1, {{100, 21, 21}}, false, 20)}, {}, {{606, "4.20"}}, 50},
        // The buyer accrues the whole quota; only the deduction is reduced.
        TCaso{"InversionSujetoPasivoAl21", {}, {Factura(6, {{1000, 21, 210}}, true)}, {},
              {{605, "1000.00"}, {606, "105.00"}, {27, "1000.00"}, {28, "210.00"}}, 50},
        TCaso{"IntraServiciosAl8Y18",
              {},
              {Factura(7, {{100, 8, 8}, {200, 18, 36}})},
              {},
              {{591, "100.00"}, {592, "8.00"}, {595, "200.00"}, {596, "36.00"}, {549, "100.00"}, {550, "8.00"},
               {553, "200.00"}, {554, "36.00"}}},
        TCaso{"IntraInversionAl10YAl16",
              {},
              {Factura(8, {{100, 10, 10}, {50, 16, 8}})},
              {},
              {{631, "100.00"}, {632, "10.00"}, {23, "100.00"}, {24, "10.00"}, {224, "50.00"}, {225, "8.00"},
               {25, "0.00"}}},
        TCaso{"ImportacionesYCompensaciones",
              {},
              {Factura(3, {{100, 18, 18}}), Factura(9, {{10, 4, 0.4}}), Factura(11, {{30, 10, 3}}),
               Factura(10, {{999, 21, 209.79}})},
              {},
              {{573, "100.00"}, {574, "18.00"}, {208, "10.00"}, {209, "0.40"}, {60, "30.00"}, {61, "3.00"},
               {605, "0.00"}}},
        TCaso{"ExentasRecibidasPorGrupo",
              {},
              {Factura(1, {{10, 0, 0}}), Factura(4, {{20, 0, 0}}), Factura(6, {{50, 0, 0}}), Factura(9, {{40, 0, 0}}),
               Factura(7, {{30, 0, 0}}), Factura(2, {{-100, 0, 0}})},
              {},
              {{230, "30.00"}, {231, "40.00"}, {109, "0.00"}, {27, "50.00"}}},
        TCaso{"LiquidacionesTrimestrales",
              {},
              {Factura(1, {{1000, 21, 210}})},
              {Liquidacion(1, 50, 0, 0, 20), Liquidacion(2, 30), Liquidacion(4, 0, 15, 25, 0, 12, 10)},
              {{95, "80.00"}, {85, "20.00"}, {98, "15.00"}, {97, "25.00"}, {522, "12.00"}, {606, "200.00"}}},
        TCaso{"MensualElUltimoEs12",
              {},
              {Factura(1, {{1000, 21, 210}})},
              {Liquidacion(4, 10, 99, 99, 0, 99, 99), Liquidacion(12, 10, 5, 6, 0, 7, 1)},
              {{95, "20.00"}, {98, "5.00"}, {97, "6.00"}, {522, "7.00"}, {606, "209.00"}},
              0,
              true},
        TCaso{"DevolucionMensualSumaLasDevoluciones",
              {},
              {},
              {Liquidacion(1, 0, 10), Liquidacion(4, 0, 15, 25)},
              {{96, "25.00"}, {98, "0.00"}, {97, "0.00"}},
              0,
              false,
              true}));

TEST(CalculoModelo390_2012, ClaveDeActividad) {
  EXPECT_EQ(ClaveActividad390_2012(1, "862", ""), "3");
  EXPECT_EQ(ClaveActividad390_2012(2, "861.2", ""), "3");
  EXPECT_EQ(ClaveActividad390_2012(1, "861.1", ""), "1");
  EXPECT_EQ(ClaveActividad390_2012(3, "501", ""), "2");
  EXPECT_EQ(ClaveActividad390_2012(4, "A01", ""), "4");
  EXPECT_EQ(ClaveActividad390_2012(9, "501", "2"), "2");
  EXPECT_EQ(ClaveActividad390_2012(0, "501", ""), "");
}

class CalculoModelo390_2012Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    e = EmpresaConFicheros390(GetParam(), kFicheros);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  void Asiento(int Asitip, int Cod, int Fecha, const TFactura390_2014& f, const char* Doble = "") {
    QVariantMap m = FilaFactura390(QStringLiteral("2012"), Asitip, Cod, Fecha, f, Doble);
    m.insert("IMP2", f.Deduccion);
    e->Insertar(6, m);
  }
  static constexpr int kFicheros[] = {6, 409};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(CalculoModelo390_2012Motores, ElEjemploCLeidoDeLosFicheros) {
  const TFuentesModelo390_2012 k = EjemploC();
  Asiento(1, 1, 20120301, k.Emitidas[0]);
  Asiento(1, 2, 20121231, k.Emitidas[1]);
  Asiento(2, 3, 20120101, k.Recibidas[0]);
  Asiento(2, 4, 20120602, k.Recibidas[1]);
  // Left out: a doubled entry, an invoice of 2013, an entry that is no invoice.
  Asiento(1, 5, 20120301, Factura(1, {{999, 18, 179.82}}), "*");
  Asiento(1, 6, 20130101, Factura(1, {{999, 18, 179.82}}));
  Asiento(0, 7, 20120301, Factura(1, {{999, 18, 179.82}}));
  e->Insertar(409, {{"ANO", 2012}, {"PER", 1}, {"IMPING", 30}, {"CAS41", 20}});
  e->Insertar(409, {{"ANO", 2012}, {"PER", 4}, {"IMPING", 40}, {"DEV", 15}, {"CAS36", 6}, {"PRO21", 0.5},
                    {"PRO10", 7}});
  e->Insertar(409, {{"ANO", 2011}, {"PER", 4}, {"IMPING", 900}});
  const TFuentesModelo390_2012 f = LeerFuentesModelo390_2012(2012);
  ASSERT_EQ(f.Emitidas.size(), 2);
  ASSERT_EQ(f.Recibidas.size(), 2);
  ASSERT_EQ(f.Liquidaciones.size(), 2);
  EXPECT_EQ(f.Liquidaciones[1].Prorratas[3], 7);
  TCasillas390 c;
  CalcularModelo390_2012(Datos(50), f, c);
  std::map<int, QString> esperadas = kEjemploC;
  esperadas[606] = "10.00";  // less the last period's PRO21
  esperadas.erase(49);
  esperadas.erase(64);
  esperadas.erase(65);
  esperadas.erase(84);
  esperadas.erase(86);
  Comprobar(c, esperadas);
  Comprobar(c, {{95, "70.00"}, {85, "20.00"}, {98, "15.00"}, {522, "6.00"}, {604, "-7.00"}});
  EXPECT_TRUE(LeerFuentesModelo390_2012(0).Emitidas.isEmpty());
}

TEST_P(CalculoModelo390_2012Motores, LasSentenciasNoCrecenConLasFacturas) {
  e->Insertar(409, {{"ANO", 2012}, {"PER", 4}, {"IMPING", 10}});
  auto anadir = [this](int Desde, int Hasta) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int n = Desde; n <= Hasta; ++n)
      Asiento(n % 2 ? 1 : 2, n, 20120101 + (n % 12) * 100 + n % 28, Factura(1, {{100, 18, 18}, {50, 8, 4}}));
    t.Confirmar();
  };
  SentenciasFijas390(*e, 20, GetParam() == mbLocal ? 1000 : 200, anadir, [this] {
    TCasillas390 c;
    CalcularModelo390_2012(Datos(), LeerFuentesModelo390_2012(2012), c);
  });
}

// The SQL Server path: the settlements' read of file 409 and the two
// invoice reads of 2012, every value bound and none written into the text.
TEST(CalculoModelo390_2012SQLServer, LasLecturasLiganSusValores) {
  const QString eje = QStringLiteral("EJE");
  ComprobarLecturasSQL390(
      {{"EMP1409", "ANO,PER", ColumnasLiquidaciones390_2012(), FiltroLiquidaciones390(2012), {2012}},
       {"EMP1006", "EJE,FEC,SER,COD", eje, FiltroFacturas390_2014(2012, 1), {20120101, 20121231, 1}},
       {"EMP1006", "EJE,FEC,SER,COD", eje, FiltroFacturas390_2014(2012, 2), {20120101, 20121231, 2}}},
      QStringLiteral("2012"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoModelo390_2012Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace

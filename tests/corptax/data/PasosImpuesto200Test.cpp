// The base and page-18bis steps on the store: the shown, rounded values
// are what they read; the joint-venture copy; the 30 per cent amount never
// below 0 and the larger of it and the net amount; the year whose switch
// leaves C0258 out.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/PasosImpuesto200.h"
#include "Impuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

class Pasos : public ::testing::Test {
 protected:
  Pasos() : a(std::make_unique<TAplicacion>()), c(DisenoInstalado(2013)) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
  TCasillasImpuesto c;
  TEstadoImpuesto200 estado;
};

struct TCasoBase {
  const char* Nombre;
  const char* B0550;
  const char* B0547;
  const char* B0552;
  const char* C0027;
};

class BaseImponible : public Pasos, public ::testing::WithParamInterface<TCasoBase> {};

TEST_P(BaseImponible, DeLasCasillasMostradas) {
  c.PonerTexto(QStringLiteral("B0550"), QString::fromUtf8(GetParam().B0550));
  c.PonerTexto(QStringLiteral("B0547"), QString::fromUtf8(GetParam().B0547));
  c.Marcar(QStringLiteral("C0027"), true);
  CalcularBaseImponible(c, estado);
  EXPECT_EQ(c.Texto(QStringLiteral("B0552")).toStdString(), GetParam().B0552);
  EXPECT_EQ(c.Texto(QStringLiteral("C0027")).toStdString(), GetParam().C0027);
  EXPECT_EQ(c.Texto(QStringLiteral("C1361")).toStdString(), GetParam().B0552);
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("P0552"))), Cts(ImporteDeTexto200(QString::fromUtf8(GetParam().B0552))));
  EXPECT_EQ(c.Texto(QStringLiteral("C1369")), QString());
}

INSTANTIATE_TEST_SUITE_P(Casos, BaseImponible,
                         ::testing::Values(TCasoBase{"Negativa", "1.000,00", "1.200,00", "-200,00", "X"},
                                           TCasoBase{"Cero", "1.000,00", "1.000,00", "0,00", "X"},
                                           TCasoBase{"Positiva", "450.000,00", "112.500,00", "337.500,00", ""},
                                           TCasoBase{"Vacias", "", "", "0,00", "X"},
                                           TCasoBase{"Centimos", "0,10", "0,03", "0,07", ""}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Pasos, LaUnionTemporalCopiaLaBaseALaPagina22) {
  estado.UTE = true;
  c.PonerTexto(QStringLiteral("B0550"), QStringLiteral("337.500,00"));
  CalcularBaseImponible(c, estado);
  EXPECT_EQ(c.Texto(QStringLiteral("C1369")), QStringLiteral("337.500,00"));
}

TEST_F(Pasos, Importe43YElNetoDeLaPagina18bis) {
  c.PonerImporte(QStringLiteral("C0175"), 100000);
  c.PonerImporte(QStringLiteral("C1176"), 10000);
  c.PonerImporte(QStringLiteral("C0179"), 5000);
  CalcularImporte43(c, estado);
  EXPECT_EQ(Cts(estado.Importe43), 2850000);
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("C1043"))), 2850000);
  EXPECT_EQ(c.Importe(QStringLiteral("C0253")), 0);
  // The net amount above the 30 per cent amount wins.
  c.PonerImporte(QStringLiteral("C0249"), 40000);
  c.PonerImporte(QStringLiteral("C0252"), 5000);
  Salida18bis_4(c, estado);
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("C1043"))), 3500000);
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("C0253"))), 3500000);
  // C0258 is added to the net amount.
  c.PonerImporte(QStringLiteral("C0249"), 20000);
  c.PonerImporte(QStringLiteral("C0258"), 9000);
  Salida18bis_4(c, estado);
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("C1043"))), 2850000);
  c.PonerImporte(QStringLiteral("C0258"), 14000.01);
  Salida18bis_4(c, estado);
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("C1043"))), 2900001);
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("C0253"))), 1500000);
}

TEST_F(Pasos, BaseNegativaYNetoNegativoDanCero) {
  c.PonerImporte(QStringLiteral("C0175"), 1000);
  c.PonerImporte(QStringLiteral("C0177"), 2000);
  c.PonerImporte(QStringLiteral("C0249"), 100);
  c.PonerImporte(QStringLiteral("C0252"), 300);
  estado.Importe43 = 99;
  CalcularImporte43(c, estado);
  EXPECT_EQ(estado.Importe43, 0);
  EXPECT_EQ(c.Importe(QStringLiteral("C0253")), 0);
  EXPECT_EQ(c.Importe(QStringLiteral("C1043")), 0);
}

// A year whose switch leaves C0258 out of the page-18bis amount.
TEST_F(Pasos, SinC0258EnElDisenoQueLoDeja) {
  TDiseno200 d = DisenoInstalado(2013);
  d.Reglas.Salida18bisConC0258 = false;
  d.Reglas.PaginaPrecalculo = false;
  TCasillasImpuesto s(d);
  s.PonerImporte(QStringLiteral("C0249"), 1000);
  s.PonerImporte(QStringLiteral("C0258"), 5000);
  Salida18bis_4(s, estado);
  EXPECT_EQ(Cts(s.Importe(QStringLiteral("C1043"))), 100000);
  s.PonerTexto(QStringLiteral("B0550"), QStringLiteral("5,00"));
  CalcularBaseImponible(s, estado);
  EXPECT_EQ(s.Texto(QStringLiteral("P0552")), QString());
  EXPECT_TRUE(DisenoSinCasillas200(2012).Reglas.Salida18bisConC0258 == false);
  EXPECT_TRUE(DisenoSinCasillas200(2013).Reglas.Salida18bisConC0258);
  EXPECT_EQ(DisenoSinCasillas200(2013).Paginas.size(), 24);
  EXPECT_EQ(DisenoSinCasillas200(2011).Paginas.size(), 23);
  EXPECT_EQ(DisenoSinCasillas200(2013).Paginas[18], QStringLiteral("Página 18bis"));
}

}  // namespace

// The exit handlers of the 2013 return: every handler the catalogue names
// is one the engine runs; the check of a typed applied amount against the
// table's limit and the row's pending amount (on the local engine and
// Firebird, for the annex records the limits read); page 18bis's sums.

#include <gtest/gtest.h>

#include "corptax/data/ManejadoresImpuesto200.h"
#include "EmpresaImpuesto200Prueba.h"
#include "support/MensajesGuionados.h"

namespace {

using namespace impuesto200_prueba;

TEST(Manejadores, CadaManejadorDelCatalogo2013SeEjecuta) {
  for (const TDefinicionCasilla200& d : DisenoInstalado(2013).Casillas)
    if (!d.Manejador.isEmpty()) {
      EXPECT_TRUE(ManejadorConocido200(d.Manejador)) << d.Nombre.toStdString();
    }
  EXPECT_FALSE(ManejadorConocido200(QStringLiteral("SalidaQueNoExiste")));
}

struct TCasoAplicado {
  const char* Nombre;
  const char* Manejador;
  int Fila;
  double Tecleado;
  const char* Esperado;
  const char* Mensaje;  // "" none
  int Volope;           // 0: no record of file 456
  double Base;          // B0550
};

// The negative bases: row 1 pending 800, row 2 pending 2,000 after a row 1
// applied 300.
class ComprobacionAplicado : public TEmpresaImpuesto200 {
 protected:
  ComprobacionAplicado() : TEmpresaImpuesto200({124, 131, 166, 456}) {}
};

TEST_P(ComprobacionAplicado, BasesNegativasLimitePendienteYBanda) {
  const TCasoAplicado casos[] = {
      {"IgualAlPendiente", "SalidaAplicadoBasesNegativas", 1, 800, "800,00", "", 0, 1000},
      {"SobreElPendiente", "SalidaAplicadoBasesNegativas", 1, 900, "800,00",
       "No se puede aplicar un importe superior al pendiente", 0, 1000},
      {"SobreAmbosSoloElLimite", "SalidaAplicadoBasesNegativas", 1, 1200, "800,00",
       "No se puede aplicar un importe superior al límite", 0, 1000},
      {"BaseNegativa", "SalidaAplicadoBasesNegativas", 1, 5, "", "No se puede aplicar un importe superior al límite",
       0, -10},
      {"BandaTresLaMitad", "SalidaAplicadoBasesNegativas", 1, 600, "500,00",
       "No se puede aplicar un importe superior al límite", 3, 1000},
      {"BandaCuatroLaCuarta", "SalidaAplicadoBasesNegativas", 1, 251, "250,00",
       "No se puede aplicar un importe superior al límite", 4, 1000},
      {"FilaDosIgualAlRestoDelLimite", "SalidaAplicadoBasesNegativas", 2, 700, "700,00", "", 0, 1000},
      {"FilaDosSobreElResto", "SalidaAplicadoBasesNegativas", 2, 701, "700,00",
       "No se puede aplicar un importe superior al límite", 0, 1000}};
  for (const TCasoAplicado& p : casos) {
    SCOPED_TRACE(p.Nombre);
    m->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(TEmpresaPantalla::Tabla(456)));
    if (p.Volope) m->Insertar(456, {{"EJE", "2013"}, {"VOLOPE", p.Volope}});
    k->Limpiar(false);
    k->PonerImporte(QStringLiteral("B0550"), p.Base);
    k->PonerImporte(QStringLiteral("C0640"), 800);
    k->PonerImporte(QStringLiteral("C0643"), 2000);
    if (p.Fila == 2) k->PonerImporte(QStringLiteral("C0641"), 300);
    const QString aplicado = p.Fila == 1 ? QStringLiteral("C0641") : QStringLiteral("C0644");
    k->PonerImporte(aplicado, p.Tecleado);
    Mensajes().Limpiar();
    ComprobarAplicado200(*c, QString::fromLatin1(p.Manejador), p.Fila);
    EXPECT_EQ(k->Texto(aplicado).toStdString(), p.Esperado);
    const QStringList esperados =
        *p.Mensaje ? QStringList{QString::fromUtf8(p.Mensaje) + QLatin1Char('|')} : QStringList();
    EXPECT_EQ(Mensajes().Textos(), esperados);
  }
}

TEST_P(ComprobacionAplicado, LosLimitesDeLasDeducciones) {
  k->PonerImporte(QStringLiteral("C0582"), 10000);
  k->PonerImporte(QStringLiteral("C0583"), 1000);
  k->PonerImporte(QStringLiteral("C0585"), 500);
  k->PonerImporte(QStringLiteral("B0552"), 100);
  EXPECT_EQ(Cts(LimiteAplicado200(*c, QStringLiteral("SalidaAplicado42LIS"))), 250000);
  EXPECT_EQ(Cts(LimiteAplicado200(*c, QStringLiteral("SalidaAplicadoIDI"))), 850000);
  EXPECT_EQ(Cts(LimiteAplicado200(*c, QStringLiteral("SalidaAplicadoDonativos"))), 350);
  m->Insertar(166, {{"EJE", "2013"}, {"LIM1", 1000.0}});
  m->Insertar(456, {{"EJE", "2013"}, {"MECE", "*"}});
  EXPECT_EQ(Cts(LimiteAplicado200(*c, QStringLiteral("SalidaAplicado42LIS"))), 500000);
  EXPECT_EQ(Cts(LimiteAplicado200(*c, QStringLiteral("SalidaAplicadoDonativos"))), 600);
  k->PonerImporte(QStringLiteral("C0583"), 6000);
  EXPECT_EQ(Cts(LimiteAplicado200(*c, QStringLiteral("SalidaAplicado42LIS"))), 400000);
}

INSTANTIATE_TEST_SUITE_P(Motores, ComprobacionAplicado, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

class Pagina18bisSumas : public ::testing::Test {
 protected:
  Pagina18bisSumas() : k(DisenoInstalado(2013)), c{k, e, {}} { a.Moneda = MoEuros; }
  void Poner(std::initializer_list<std::pair<const char*, double>> l) {
    for (const auto& [n, v] : l) k.PonerImporte(QString::fromLatin1(n), v);
  }
  std::string T(const char* n) const { return k.Texto(QString::fromLatin1(n)).toStdString(); }
  bool Ejecutar(const char* Casilla) {
    const TDefinicionCasilla200* d = DisenoInstalado(2013).Casilla(QString::fromLatin1(Casilla));
    return d && EjecutarManejador200(c, *d);
  }
  TAplicacion a;
  TCasillasImpuesto k;
  TEstadoImpuesto200 e;
  TContextoImpuesto200 c;
};

TEST_F(Pagina18bisSumas, SumasYDiferenciasSinNegativos) {
  Poner({{"C0969", 100}, {"C0970", 30}, {"C0261", 50}, {"C0262", 20}, {"C0264", 10}, {"C0265", 5}});
  ASSERT_TRUE(Ejecutar("C0261"));
  EXPECT_EQ(T("C0267"), "160,00");
  EXPECT_EQ(T("C0268"), "55,00");
  EXPECT_EQ(T("C0269"), "105,00");
  EXPECT_TRUE(e.ModeloModificado);
  Poner({{"C0503", 7}, {"C0522", 2}, {"C0270", 1}});
  ASSERT_TRUE(Ejecutar("C0393"));
  EXPECT_EQ(T("C0546"), "6,00");
  Poner({{"C0173", 1}, {"C0227", 2}, {"C0291", 3}});
  ASSERT_TRUE(Ejecutar("C0173"));
  EXPECT_EQ(T("C0344"), "6,00");
  Poner({{"C0249", 100}, {"C0252", 150}});
  ASSERT_TRUE(Ejecutar("C0249"));
  EXPECT_EQ(k.Importe(QStringLiteral("C0253")), 0);
  Poner({{"C0253", 40}, {"C0254", 60}, {"C0258", 5}});
  ASSERT_TRUE(Ejecutar("C0254"));
  EXPECT_EQ(k.Importe(QStringLiteral("C0255")), 0);
  EXPECT_EQ(Cts(k.Importe(QStringLiteral("C0259"))), 6500);
  // A negative base of the five boxes: Importe43 0, C1043 the sum.
  Poner({{"C0175", -100}});
  ASSERT_TRUE(Ejecutar("C0175"));
  EXPECT_EQ(e.Importe43, 0);
  Poner({{"C0253", 40}});
  e.ModeloModificado = false;
  ASSERT_TRUE(Ejecutar("C0253"));
  EXPECT_EQ(Cts(k.Importe(QStringLiteral("C1043"))), 4500);
  EXPECT_TRUE(e.ModeloModificado);
}

}  // namespace

namespace {

// The pre-calculation page's handlers over the store, with the annex files
// their tails read.
class PrecalculoManejadores : public TEmpresaImpuesto200 {
 protected:
  PrecalculoManejadores() : TEmpresaImpuesto200({124, 131, 166, 456}) {}
  void SetUp() override {
    TEmpresaImpuesto200::SetUp();
    e.Pagina = 0;
    e.LimiteTipo = 300000;
    k->Marcar(QStringLiteral("C0006"), true);
  }
  void Poner(std::initializer_list<std::pair<const char*, double>> l) {
    for (const auto& [n, v] : l) k->PonerImporte(QString::fromLatin1(n), v);
  }
  bool Teclear(const char* Casilla) {
    const TDefinicionCasilla200* d = DisenoInstalado(2013).Casilla(QString::fromLatin1(Casilla));
    return d && EjecutarManejador200(*c, *d);
  }
  double Cts(const char* n) const { return impuesto200_prueba::Cts(k->Importe(QString::fromLatin1(n))); }
};

TEST_P(PrecalculoManejadores, ElResultadoRecalculaLaBaseYElRepartoDeLaUnion) {
  e.UTE = true;
  k->PonerImporte(QStringLiteral("B0060"), 100, false);
  Poner({{"P0335", 10000}, {"P0555", 7}, {"P0556", 9}});
  ASSERT_TRUE(Teclear("P0335"));
  EXPECT_EQ(T("B0335"), "10.000,00");
  EXPECT_EQ(T("C1368"), "10.000,00");
  EXPECT_EQ(T("B0552"), "10.000,00");
  EXPECT_EQ(Cts("P0555"), 1000000);
  EXPECT_EQ(Cts("P0556"), 0);
  EXPECT_EQ(T("B0560"), "");  // no cooperative: its previous quota is not computed
  EXPECT_EQ(T("B0562"), "0,00");  // the venture's tax falls on the non-resident part only
  EXPECT_TRUE(e.ModeloModificado);
  // Without the joint venture the typed split stays.
  e.UTE = false;
  Poner({{"P0555", 7}, {"P0556", 9}});
  ASSERT_TRUE(Teclear("P1301"));
  EXPECT_EQ(Cts("P0555"), 700);
  EXPECT_EQ(Cts("P0556"), 900);
}

TEST_P(PrecalculoManejadores, LaCompensacionTecleadaSeQueda) {
  Poner({{"B0550", 5000}, {"C0640", 1000}, {"P0547", 300}});
  ASSERT_TRUE(Teclear("P0547"));
  EXPECT_EQ(T("B0547"), "300,00");
  EXPECT_EQ(T("C0641"), "");
  EXPECT_EQ(T("B0552"), "4.700,00");
}

TEST_P(PrecalculoManejadores, BonificacionesRetencionesYDonaciones) {
  Poner({{"B0562", 1000}, {"P0567", 1500}});
  ASSERT_TRUE(Teclear("P0567"));
  EXPECT_EQ(Cts("P0582"), 0);
  EXPECT_EQ(T("C0582"), "0,00");
  EXPECT_EQ(Cts("C0567"), 150000);
  Poner({{"C0592", 800}, {"C0596", 5}, {"C0408", 6}, {"T14_5", 300}});
  ASSERT_TRUE(Teclear("T14_5"));
  EXPECT_EQ(T("C0595"), "300,00");
  EXPECT_EQ(T("C0596"), "0,00");
  EXPECT_EQ(T("C0408"), "0,00");
  EXPECT_EQ(T("C0599"), "500,00");
  EXPECT_EQ(Cts("P0599"), 50000);
  Poner({{"C0583", 1}, {"C0588", 2}, {"C0585", 4}, {"P0565", 8}});
  ASSERT_TRUE(Teclear("P0565"));
  EXPECT_EQ(T("C0565"), "8,00");
  EXPECT_EQ(T("T14_2"), "15,00");
  Poner({{"P0601", 10}, {"P0603", 20}, {"P0605", 30.5}, {"P0615", 1}, {"P0617", 2}});
  ASSERT_TRUE(Teclear("P0601"));
  EXPECT_EQ(T("T14_3"), "60,50");
  ASSERT_TRUE(Teclear("P0615"));
  EXPECT_EQ(Cts("T14_4"), 300);
  EXPECT_EQ(T("C0617"), "2,00");
}

INSTANTIATE_TEST_SUITE_P(Motores, PrecalculoManejadores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace

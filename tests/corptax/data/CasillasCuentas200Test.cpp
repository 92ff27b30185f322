// The statement figures of the 2013 return: the line-to-box tables by
// model, every box they name on the form, and the saved documents of file
// 410 loaded into the labels on the local engine and Firebird.

#include <gtest/gtest.h>

#include "corptax/data/CasillasCuentas200.h"
#include "EmpresaImpuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

struct TCasoBusqueda {
  const char* Nombre;
  int Tipo, Modelo, Linea, Casilla;
};

class BusquedaCasilla : public ::testing::TestWithParam<TCasoBusqueda> {};

TEST_P(BusquedaCasilla, LaCasillaMasBajaDeSuTabla) {
  const TCasoBusqueda& p = GetParam();
  EXPECT_EQ(BuscarCasillaDocumento(InicializarCasillasCuentas(2013), p.Tipo, p.Modelo, p.Linea), p.Casilla);
}

INSTANTIATE_TEST_SUITE_P(
    Tablas2013, BusquedaCasilla,
    ::testing::Values(TCasoBusqueda{"Activo19Pyme", 1, 1, 19, 135}, TCasoBusqueda{"Activo19Abreviado", 1, 2, 19, 180},
                      TCasoBusqueda{"Activo20Abreviado", 1, 2, 20, 135}, TCasoBusqueda{"Activo9Abreviado", 1, 2, 9, 137},
                      TCasoBusqueda{"Pasivo3035Pyme", 1, 1, 3035, 208},
                      TCasoBusqueda{"Pasivo3035Abreviado", 1, 2, 3035, 249},
                      TCasoBusqueda{"Pasivo3013Abreviado", 1, 2, 3013, 201},
                      TCasoBusqueda{"AnteriorFueraDeTabla", 1, 1, 100019, 0},
                      TCasoBusqueda{"PyG58Pyme", 2, 1, 58, 266}, TCasoBusqueda{"PyG58Abreviado", 2, 2, 58, 278},
                      TCasoBusqueda{"PyG23AbreviadoLaMasBaja", 2, 2, 23, 294},
                      TCasoBusqueda{"IngresosGastos59200", 3, 2, 59200, 345},
                      TCasoBusqueda{"Patrimonio62909Pyme", 4, 1, 62909, 502},
                      TCasoBusqueda{"Patrimonio62908Pyme", 4, 1, 62908, 499},
                      TCasoBusqueda{"Patrimonio61110Pyme", 4, 1, 61110, 0},
                      TCasoBusqueda{"Patrimonio61110Abreviado", 4, 2, 61110, 389},
                      TCasoBusqueda{"Patrimonio61111Pyme", 4, 1, 61111, 391},
                      TCasoBusqueda{"Patrimonio61111Abreviado", 4, 2, 61111, 390},
                      TCasoBusqueda{"Patrimonio61501SoloAbreviado", 4, 1, 61501, 0},
                      TCasoBusqueda{"Patrimonio62801SoloPyme", 4, 2, 62801, 0},
                      TCasoBusqueda{"Patrimonio63213", 4, 2, 63213, 742}, TCasoBusqueda{"OtraClase", 5, 1, 1, 0}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(TablasCuentas, CadaCasillaEstaEnElFormularioYNingunaLineaLlegaADondeNoDebe) {
  const TTablasCuentas200& t = InicializarCasillasCuentas(2013);
  const TDiseno200& d = DisenoInstalado(2013);
  auto revisar = [&](const QMap<int, int>& Tabla, int Desde, int Hasta, int Mas) {
    for (auto i = Tabla.cbegin(); i != Tabla.cend(); ++i) {
      EXPECT_GE(i.key(), Desde);
      EXPECT_LE(i.key(), Hasta);
      EXPECT_TRUE(d.Casilla(QStringLiteral("B%1").arg(i.key() + Mas, 4, 10, QLatin1Char('0'))) != nullptr) << i.key();
    }
  };
  for (int m = 0; m < 2; ++m) {
    revisar(t.BalanceActivo[m], 101, 180, 0);
    revisar(t.BalancePasivo[m], 185, 252, 0);
    revisar(t.PyG[m], 255, 333, 0);
    revisar(t.PatNet2[m], 380, 742, 2000);
    for (int b = 548; b <= 603; ++b) EXPECT_FALSE(t.PatNet2[m].contains(b)) << b;
    for (int b = 646; b <= 714; ++b) EXPECT_FALSE(t.PatNet2[m].contains(b)) << b;
  }
  revisar(t.PatNet1, 336, 355, 0);
  for (int b : {337, 338, 347, 348}) EXPECT_FALSE(t.PatNet1.contains(b)) << b;
  for (const char* n : {"B0266", "B0288", "B0291", "B0298", "B0301", "B0314", "B0319", "B0327", "B0334"})
    EXPECT_TRUE(d.Casilla(QString::fromLatin1(n)) != nullptr) << n;
}

class DocumentosCuentas : public TEmpresaImpuesto200 {
 protected:
  DocumentosCuentas() : TEmpresaImpuesto200({410}) {}
  void Linea(int Documento, int Casilla, double Importe, const char* Periodo = "2013") {
    m->Insertar(410, {{"EJE", Periodo}, {"DOC", Documento}, {"CAS", Casilla}, {"IMP", Importe}});
  }
};

TEST_P(DocumentosCuentas, PymeBalancePerdidasYGananciasYPatrimonio) {
  e.TipodePlan = 1;
  Linea(5, 1, 0);
  Linea(5, 19, 1000);
  Linea(5, 3035, 500.5);
  Linea(5, 19, 999, "2012");
  Linea(7, 20, 777);  // the abridged balance is not read
  Linea(4, 12, 0);
  Linea(4, 8, 40);
  Linea(4, 9, -30);
  Linea(4, 11, 20);
  Linea(4, 42, 10);
  Linea(4, 58, 1000);  // its own box is recomputed from lines 30 and 31
  Linea(4, 30, 600);
  Linea(4, 31, 300);
  Linea(4, 21, 1234.5);
  Linea(2, 62909, 77);
  Linea(2, 61110, 5);
  Linea(3, 50010, 9);  // the income and expense statement of the SME model is not read
  e.Importe175 = 99;
  LeerDocumentosCuentas200(*c);
  EXPECT_EQ(T("B0101"), "");
  EXPECT_EQ(T("B0135"), "1.000,00");
  EXPECT_EQ(T("B0180"), "");
  EXPECT_EQ(T("B0208"), "500,50");
  EXPECT_EQ(T("B0296"), "");
  EXPECT_EQ(T("B0266"), "900,00");
  EXPECT_EQ(T("B0288"), "0,00");
  EXPECT_EQ(T("B0333"), "1.234,50");
  EXPECT_TRUE(e.HayDocumentoPyG);
  EXPECT_EQ(Cts(e.Importe175), 0);
  EXPECT_EQ(Cts(e.Importe176), 4000);
  EXPECT_EQ(Cts(e.Importe177), -3000);
  EXPECT_EQ(Cts(e.Importe178), 2000);
  EXPECT_EQ(Cts(e.Importe179), 1000);
  EXPECT_EQ(T("B0327"), "");
  LeerDocumentosPatrimonio200(*c);
  EXPECT_EQ(T("B0327"), "1.234,50");
  EXPECT_EQ(T("B0334"), "");
  EXPECT_EQ(T("B2502"), "77,00");
  EXPECT_EQ(T("B2389"), "");
  EXPECT_EQ(T("B0336"), "");
}

TEST_P(DocumentosCuentas, AbreviadoSinPerdidasYGananciasNoEscribeSubtotales) {
  e.TipodePlan = 2;
  Linea(7, 19, 10);
  Linea(7, 20, 20);
  Linea(4, 58, 1000);  // the SME document is not read
  Linea(3, 50010, 9);
  Linea(3, 50020, 0);
  Linea(1, 61110, 5);
  Linea(1, 61111, 6);
  e.Importe175 = 99;
  LeerDocumentosCuentas200(*c);
  LeerDocumentosPatrimonio200(*c);
  EXPECT_FALSE(e.HayDocumentoPyG);
  EXPECT_EQ(Cts(e.Importe175), 0);
  EXPECT_EQ(T("B0180"), "10,00");
  EXPECT_EQ(T("B0135"), "20,00");
  EXPECT_EQ(T("B0266"), "");
  EXPECT_EQ(T("B0319"), "");
  EXPECT_EQ(T("B0327"), "");
  EXPECT_EQ(T("B0334"), "");
  EXPECT_EQ(T("B0336"), "9,00");
  EXPECT_EQ(T("B0339"), "");
  EXPECT_EQ(T("B2389"), "5,00");
  EXPECT_EQ(T("B2390"), "6,00");
}

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosCuentas, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace

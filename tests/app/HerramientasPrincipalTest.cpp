// The main window's tools: the manual's names, its download, the
// calculator's command and the web pages from configured addresses.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "app/Aplicacion.h"
#include "app/FormularioWebBrowser.h"
#include "app/FuncionesFTP.h"
#include "app/HerramientasPrincipal.h"
#include "app/VisorPDF.h"
#include "support/AplicacionPrueba.h"
#include "support/EjecutorGuionado.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorHTTPPrueba.h"
#include "support/VentanaFTPGuionada.h"

namespace {

struct TCasoManual {
  const char* Raiz;
  const char* Programa;
  const char* Version;
  const char* Versionado;
  const char* Simple;
};

class NombreManual : public ::testing::TestWithParam<TCasoManual> {};

TEST_P(NombreManual, RaizProgramaYVersion) {
  const TCasoManual& c = GetParam();
  const TNombresManual n = NombresManual(c.Raiz, c.Programa, c.Version);
  EXPECT_EQ(n.Versionado, c.Versionado);
  EXPECT_EQ(n.Simple, c.Simple);
}

INSTANTIATE_TEST_SUITE_P(Casos, NombreManual,
                         ::testing::Values(TCasoManual{"\\VZK", "DUVURO", "15300", "VZKURO15.pdf", "VZKURO.pdf"},
                                           TCasoManual{"/VELT", "DUVUVU", "1602", "VELTUVU16.pdf", "VELTUVU.pdf"},
                                           TCasoManual{"\\VZK", "DUVURO", "", "VZKURO.pdf", "VZKURO.pdf"}));

class Herramientas : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->AplicacionActiva = "DUVURO";
    raiz.Escribir("DUVURO/CONFIG/DUVURO_V.VZK", {"DUVURO,15300"});
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { pedidos.append(d); });
    nombres = NombresManual(a->RutaRaiz, "DUVURO", "15300");
  }
  void TearDown() override { EstablecerVisorPDF(nullptr); }
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  QList<TDatosVisorPDF> pedidos;
  TNombresManual nombres;
};

TEST_F(Herramientas, ElManualVersionadoPresenteSeMuestraSinDescarga) {
  TServidorFicherosPrueba servidor;
  a->IPDescargas = servidor.Direccion();
  raiz.Escribir("DUVURO/" + nombres.Versionado, {"%PDF-1.4"});
  EXPECT_TRUE(MostrarManual(*a));
  EXPECT_TRUE(servidor.Rutas().isEmpty());
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].FicheroPDF, raiz.Ruta("DUVURO/" + nombres.Versionado));
  EXPECT_TRUE(pedidos[0].Acrobat);
  EXPECT_EQ(pedidos[0].TitVentana, "Manual aplicacion");
}

TEST_F(Herramientas, SinVersionadoSeDescargaElSimple) {
  TServidorFicherosPrueba servidor;
  TVentanaFTPGuionada ventana;
  a->IPDescargas = servidor.Direccion();
  raiz.Escribir("DUVURO/" + nombres.Simple, {"viejo"});
  servidor.Servir(("//Manuales//" + nombres.Simple).toUtf8(), "%PDF-1.4 nuevo");
  EXPECT_TRUE(MostrarManual(*a));
  EXPECT_EQ(raiz.Bytes("DUVURO/" + nombres.Simple), "%PDF-1.4 nuevo");
  EXPECT_FALSE(QFile::exists(raiz.Ruta("DUVURO/" + nombres.Versionado)));
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0].FicheroPDF, raiz.Ruta("DUVURO/" + nombres.Simple));
}

TEST_F(Herramientas, SinNingunManualEnElServidorNoHayVisorNiRestos) {
  TServidorFicherosPrueba servidor;
  TVentanaFTPGuionada ventana;
  a->IPDescargas = servidor.Direccion();
  EXPECT_FALSE(MostrarManual(*a));
  EXPECT_EQ(servidor.Rutas().size(), 2);
  EXPECT_FALSE(QFile::exists(raiz.Ruta("DUVURO/" + nombres.Versionado)));
  EXPECT_FALSE(QFile::exists(raiz.Ruta("DUVURO/" + nombres.Simple)));
  EXPECT_TRUE(pedidos.isEmpty());
}

TEST_F(Herramientas, SinServidorNiManualNoEstaDisponible) {
  EXPECT_FALSE(MostrarManual(*a));
  EXPECT_TRUE(pedidos.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Opción no disponible|"});
}

TEST_F(Herramientas, LaCalculadoraEsUnaOrdenConfigurada) {
  TEjecutorGuionado ejecutor;
  EXPECT_FALSE(EjecutarCalculadora(*a));
  EXPECT_TRUE(ejecutor.llamadas.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Opción no disponible|"});
  raiz.Escribir("SERVICIOS.VZK", {"CALCULADORA=gnome-calculator --mode \"basic; rm -rf\""});
  EXPECT_TRUE(EjecutarCalculadora(*a));
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  EXPECT_EQ(ejecutor.llamadas[0].Programa, "gnome-calculator");
  EXPECT_EQ(ejecutor.llamadas[0].Argumentos, (QStringList{"--mode", "basic; rm -rf"}));
}

TEST_F(Herramientas, UnaPaginaSinDireccionNoEstaDisponible) {
  EXPECT_FALSE(AbrirPaginaWeb(*a, TPaginaWeb::SEPE));
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Opción no disponible|"});
}

struct TCasoPagina {
  TPaginaWeb Pagina;
  bool Velt, Gorvanti, GorvantiVenta, Remota;
  const char* Direccion;
};

class PaginaConfigurada : public Herramientas, public ::testing::WithParamInterface<TCasoPagina> {};

TEST_P(PaginaConfigurada, SeAbreEnElNavegador) {
  const TCasoPagina& c = GetParam();
  raiz.Escribir("SERVICIOS.VZK", {"WEBSEPE=https://sepe.ejemplo.test", "WEBSEGURIDADSOCIAL=ss.ejemplo.test",
                                  "AEATINICIO=aeat.ejemplo.test", "WEB=https://vzk.ejemplo.test",
                                  "WEBVELT=https://velt.ejemplo.test", "WEBVELTSAAS=https://saas.ejemplo.test",
                                  "WEBGORVANTI=https://gorvanti.ejemplo.test",
                                  "WEBGORVANTIVENTA=https://venta.ejemplo.test"});
  a->Velt = c.Velt;
  a->Gorvanti = c.Gorvanti;
  a->GorvantiVenta = c.GorvantiVenta;
  a->VersionRemota = c.Remota;
  EXPECT_TRUE(AbrirPaginaWeb(*a, c.Pagina));
  EXPECT_EQ(Escritorio().direcciones, QStringList{c.Direccion});
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

using P = TPaginaWeb;
INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaConfigurada,
    ::testing::Values(TCasoPagina{P::SEPE, false, false, false, false, "https://sepe.ejemplo.test"},
                      TCasoPagina{P::SeguridadSocial, false, false, false, false, "https://ss.ejemplo.test"},
                      TCasoPagina{P::AEAT, false, false, false, false, "https://aeat.ejemplo.test"},
                      TCasoPagina{P::WebMarca, true, false, false, false, "https://velt.ejemplo.test"},
                      TCasoPagina{P::WebMarca, false, true, false, false, "https://vzk.ejemplo.test"},
                      TCasoPagina{P::WebLinea, true, true, true, false, "https://venta.ejemplo.test"},
                      TCasoPagina{P::WebLinea, true, true, false, false, "https://gorvanti.ejemplo.test"},
                      TCasoPagina{P::WebLinea, false, false, false, true, "https://vzk.ejemplo.test"},
                      TCasoPagina{P::WebLinea, true, false, false, true, "https://saas.ejemplo.test"},
                      TCasoPagina{P::WebLinea, true, false, false, false, "https://velt.ejemplo.test"}));

struct TCasoTerminar {
  int ProgramaWeb;
  bool Remota;
  bool Termina;
};

class BotonWeb : public Herramientas, public ::testing::WithParamInterface<TCasoTerminar> {};

TEST_P(BotonWeb, AbreLaPaginaYTerminaSoloEnLocal) {
  const TCasoTerminar& c = GetParam();
  raiz.Escribir("SERVICIOS.VZK", {"WEB=https://vzk.ejemplo.test", "WEBVELTSAAS=https://saas.ejemplo.test"});
  a->ProgramaWeb = c.ProgramaWeb;
  a->VersionRemota = c.Remota;
  EXPECT_EQ(PaginaWebyTerminar(*a), c.Termina);
  EXPECT_EQ(Escritorio().direcciones.size(), 1);
  EXPECT_EQ(a->TerminacionPedida, c.Termina);
}

INSTANTIATE_TEST_SUITE_P(Casos, BotonWeb,
                         ::testing::Values(TCasoTerminar{3, false, true}, TCasoTerminar{4, false, false},
                                           TCasoTerminar{6, false, false}, TCasoTerminar{7, false, true},
                                           TCasoTerminar{3, true, false}));

TEST_F(Herramientas, LaLineaProfesionalMuestraSusNovedades) {
  raiz.Escribir("SERVICIOS.VZK", {"URLAREACLIENTESGORVANTI=clientes.ejemplo.test"});
  a->Gorvanti = true;
  EXPECT_TRUE(MostrarManual(*a));
  EXPECT_EQ(Escritorio().direcciones,
            QStringList{"https://clientes.ejemplo.test/areap/novedades/default.html?prog=URO&ven=0"});
  EXPECT_TRUE(pedidos.isEmpty());
}

}  // namespace

namespace {

struct TCasoTamano {
  int Alto, Ancho, Pantalla, AnchoEsperado, AltoEsperado;
};

class TamanoWeb : public ::testing::TestWithParam<TCasoTamano> {};

TEST_P(TamanoWeb, PorPantallaOPedido) {
  const TCasoTamano& c = GetParam();
  EXPECT_EQ(TamanoVentanaWeb(c.Alto, c.Ancho, c.Pantalla), QSize(c.AnchoEsperado, c.AltoEsperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, TamanoWeb,
                         ::testing::Values(TCasoTamano{0, 0, 768, 900, 570}, TCasoTamano{0, 0, 800, 900, 570},
                                           TCasoTamano{0, 0, 801, 900, 734}, TCasoTamano{0, 0, 1001, 900, 840},
                                           TCasoTamano{600, 0, 1080, 900, 840},
                                           TCasoTamano{600, 1000, 1080, 1000, 600}));

TEST(VentanaWeb, SinDireccionDiceQueNoEstaDisponible) {
  TFormularioWebBrowser web;
  EXPECT_FALSE(web.Execute());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Opción no disponible|"});
  web.Pagina = "https://ejemplo.test/pagina";
  EXPECT_TRUE(web.Execute());
  EXPECT_EQ(Escritorio().direcciones, QStringList{"https://ejemplo.test/pagina"});
}

TEST(VersionAcercade, DelProgramaDeConfiguracion) {
  TRaizTemporal raiz;
  auto a = AplicacionDuvuroEnRaiz(raiz);
  EXPECT_EQ(TextoVersionConfiguracion(a->DiscoPrograma, a->RutaRaiz), "");
  raiz.Escribir("VZKCFG/VZKCFG.VZK", {"VERSION=1503"});
  EXPECT_EQ(TextoVersionConfiguracion(a->DiscoPrograma, a->RutaRaiz), "Versión: 1.5.03");
}

}  // namespace

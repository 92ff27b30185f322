// The viewer requests and the screens' help documents: names, the
// installed copy, the download when one is missing, and the messages.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "app/Aplicacion.h"
#include "app/AyudaPantalla.h"
#include "app/FuncionesFTP.h"
#include "app/VisorPDF.h"
#include "support/AplicacionPrueba.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorHTTPPrueba.h"
#include "support/VentanaFTPGuionada.h"

namespace {

// The viewer of the program, recording the requests.
class TVisorGrabado {
 public:
  TVisorGrabado() {
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { pedidos.append(d); });
  }
  ~TVisorGrabado() { EstablecerVisorPDF(nullptr); }
  QList<TDatosVisorPDF> pedidos;
};

class Visor : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    fichero = raiz.Ruta("LISTADO.PDF");
    raiz.Escribir("LISTADO.PDF", {"%PDF-1.4"});
  }
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  TVisorGrabado visor;
  QString fichero;
};

TEST_F(Visor, InicializarDejaSoloLaImpresora) {
  TDatosVisorPDF d;
  d.FicheroPDF = "x";
  d.TipoPreview = 9;
  d.Mail = d.VisorExterno = true;
  d.Impresora = false;
  InicializarDatosVisorPDF(d);
  EXPECT_TRUE(d.FicheroPDF.isEmpty());
  EXPECT_EQ(d.TipoPreview, 0);
  EXPECT_TRUE(d.Impresora);
  EXPECT_FALSE(d.Mail || d.VisorExterno || d.Grabar || d.Excel || d.Acrobat);
}

struct TCasoVisor {
  bool PDFReader;
  int TipoPreview;
  bool VisorExterno;
  bool Externo;  // the desktop's reader, not the program's viewer
};

class VisorElegido : public Visor, public ::testing::WithParamInterface<TCasoVisor> {};

TEST_P(VisorElegido, LectorExternoOVisorPropio) {
  const TCasoVisor& c = GetParam();
  a->PDFReader = c.PDFReader;
  TDatosVisorPDF d;
  InicializarDatosVisorPDF(d);
  d.FicheroPDF = fichero;
  d.TipoPreview = c.TipoPreview;
  d.VisorExterno = c.VisorExterno;
  d.Asunto = "Balance";
  MostrarVisorPDF(d);
  EXPECT_EQ(Escritorio().documentos, c.Externo ? QStringList{fichero} : QStringList{});
  ASSERT_EQ(visor.pedidos.size(), c.Externo ? 0 : 1);
  if (!c.Externo) {
    EXPECT_EQ(visor.pedidos[0].Asunto, "Balance");
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, VisorElegido,
                         ::testing::Values(TCasoVisor{false, 0, false, false}, TCasoVisor{true, 0, false, true},
                                           TCasoVisor{true, 9, false, false}, TCasoVisor{false, 9, true, true},
                                           TCasoVisor{true, 1, false, true}));

TEST_F(Visor, UnFicheroQueNoExisteNoMuestraNada) {
  TDatosVisorPDF d;
  d.FicheroPDF = raiz.Ruta("NOESTA.PDF");
  MostrarVisorPDF(d);
  EXPECT_TRUE(visor.pedidos.isEmpty());
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

struct TCasoNombre {
  const char* Aplicacion;
  const char* Pantalla;
  bool Velt;
  const char* Nombre;
  const char* Carpeta;
};

class NombreAyuda : public ::testing::TestWithParam<TCasoNombre> {};

TEST_P(NombreAyuda, DocumentoYCarpetaRemota) {
  const TCasoNombre& c = GetParam();
  const TDocumentoAyuda d = DocumentoAyuda(c.Aplicacion, c.Pantalla, c.Velt);
  EXPECT_EQ(d.Nombre, c.Nombre);
  EXPECT_EQ(d.CarpetaRemota, c.Carpeta);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombreAyuda,
    ::testing::Values(TCasoNombre{"DUVURO", "F52", false, "MODELO347.pdf", "/AYUDAPROGRAMAS"},
                      TCasoNombre{"DUVURO", "F06", false, "VZKF06.PDF", "/AYUDAPROGRAMAS/DUVURO"},
                      TCasoNombre{"DUVURO", "f06", true, "VELTF06.PDF", "/AYUDAPROGRAMAS/DUVURO"},
                      TCasoNombre{"DUVURO", "F134", false, "MODELO390.pdf", "/AYUDAPROGRAMAS"},
                      TCasoNombre{"DUVURO", "F135", false, "MODELO390.pdf", "/AYUDAPROGRAMAS"},
                      TCasoNombre{"DUVURO", "F136", false, "MODELO390.pdf", "/AYUDAPROGRAMAS"},
                      TCasoNombre{"DUVURO", "F138", false, "MODELO390.pdf", "/AYUDAPROGRAMAS"},
                      TCasoNombre{"DUVURO", "F140", false, "MODELO390.pdf", "/AYUDAPROGRAMAS"},
                      TCasoNombre{"DUVURO", "F139", false, "VZKF139.PDF", "/AYUDAPROGRAMAS/DUVURO"},
                      TCasoNombre{"DUVUVU", "F263", false, "MODELO715.pdf", "/AYUDAPROGRAMAS"},
                      TCasoNombre{"VZKIMP", "F06", false, "MODELO180.pdf", "/AYUDAPROGRAMAS"},
                      TCasoNombre{"VZKEST", "F139", false, "MODELO390.pdf", "/AYUDAPROGRAMAS"}));

TEST(MensajeAyuda, PorResultadoDeLaDescarga) {
  EXPECT_EQ(MensajeDescargaAyuda(1), "Error de conexión con el servidor");
  EXPECT_EQ(MensajeDescargaAyuda(2), "Error de conexión con el servidor");
  EXPECT_EQ(MensajeDescargaAyuda(3), "");
  EXPECT_EQ(MensajeDescargaAyuda(1000), "");
  EXPECT_EQ(MensajeDescargaAyuda(2001), "Se ha producido un error en la descarga del fichero de ayuda");
}

class Ayuda : public Visor {
 protected:
  QString Carpeta() const { return raiz.Ruta("DUVURO/AYUDA"); }
  TServidorFicherosPrueba servidor;
  TVentanaFTPGuionada ventana;
};

TEST_F(Ayuda, ElDocumentoInstaladoSeMuestraSinDescarga) {
  a->IPDescargas = servidor.Direccion();
  raiz.Escribir("DUVURO/AYUDA/modelo347.PDF", {"%PDF-1.4"});
  GenerarAyudaPantalla("F52");
  EXPECT_TRUE(servidor.Rutas().isEmpty());
  ASSERT_EQ(visor.pedidos.size(), 1);
  EXPECT_EQ(visor.pedidos[0].FicheroPDF, Carpeta() + "/modelo347.PDF");
  EXPECT_EQ(visor.pedidos[0].TipoPreview, 0);
  EXPECT_TRUE(visor.pedidos[0].Impresora);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Ayuda, SinDocumentoNiServidorNoHayAyuda) {
  GenerarAyudaPantalla("F06");
  EXPECT_TRUE(QFileInfo(Carpeta()).isDir());
  EXPECT_TRUE(visor.pedidos.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al abrir la ayuda|Intentelo de nuevo"});
}

TEST_F(Ayuda, UnDocumentoQueFaltaSeDescargaYSeGuarda) {
  a->IPDescargas = servidor.Direccion();
  servidor.Servir("//AYUDAPROGRAMAS/DUVURO//VZKF06.PDF", "%PDF-1.4 ayuda");
  GenerarAyudaPantalla("F06");
  EXPECT_EQ(ResultadoTransferencia, 0);
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files), QStringList{"VZKF06.PDF"});
  EXPECT_EQ(raiz.Bytes("DUVURO/AYUDA/VZKF06.PDF"), "%PDF-1.4 ayuda");
  ASSERT_EQ(visor.pedidos.size(), 1);
  EXPECT_EQ(visor.pedidos[0].FicheroPDF, Carpeta() + "/VZKF06.PDF");
  EXPECT_EQ(ventana.TipoProceso, 2);
  EXPECT_FALSE(ventana.BotonCancelar);
}

TEST_F(Ayuda, UnaDescargaFallidaAvisaYNoAbreElVisor) {
  a->IPDescargas = servidor.Direccion();
  GenerarAyudaPantalla("F52");
  EXPECT_GT(ResultadoTransferencia, 1000);
  EXPECT_TRUE(visor.pedidos.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se ha producido un error en la descarga del fichero de ayuda|"});
}

}  // namespace

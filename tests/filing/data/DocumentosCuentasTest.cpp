// The personalised notes and certification of the issue, on the local
// engine: each converted by the configured converter (here a small script
// that writes a fixture PDF where the converter would) into its part
// file; a converter that cannot run leaves the part out and, once the
// other parts are joined, the issue tells which document it could not
// include (the certification's message when both fail); a cancel stops
// before converting.

#include "filing/data/DocumentosCuentas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "common/Mensajes.h"
#include "support/AplicacionInstalada.h"
#include "support/ConversorPrueba.h"
#include "support/DocumentoPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"

namespace {

class DocumentosCuentasTest : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    DatosPrincipal().AnoCuentas = 2014;
    ParametrosActual().RegistroMercantil = QStringLiteral("00028");
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { vistos << QFileInfo(d.FicheroPDF).fileName(); });
    e.Periodo = QStringLiteral("EJ14");
    e.Formato = 1;
    e.AnoInicio = 2014;
    e.FormatoPapel = 1;
    PrepararRutasCuentas(e);
    ASSERT_FALSE(e.RutaPDF.isEmpty());
    const QString carpeta = CarpetaDocumentosCuentas();
    QDir().mkpath(carpeta);
    for (bool memoria : {true, false})
      ASSERT_TRUE(EscribirFicheroPrueba(QDir(carpeta).filePath(NombreDocumentoPersonalizado(memoria, e.Periodo)),
                                        DocxPrueba(ParrafoDocx({"Documento de la empresa"}))));
    Mensajes().Limpiar();
  }
  void TearDown() override {
    ReiniciarPasosCuentas();
    EstablecerVisorPDF(nullptr);
    ReiniciarInformesRave();
    CerrarAplicacion();
  }
  // A converter that writes a PDF of Paginas pages where the word
  // processor writes its output: the folder after --outdir, named after
  // the document.
  void Conversor(int Paginas) {
    const TConversorPrueba c = EscribirConversorPrueba(raiz.Ruta(QStringLiteral("CONVERSOR")), Paginas);
    ASSERT_FALSE(c.Orden.isEmpty());
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("ORDENSOFFICE=") + c.Orden});
  }
  void SinConversor() {
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"),
                  {QStringLiteral("ORDENSOFFICE=") + raiz.Ruta(QStringLiteral("no/existe/soffice"))});
  }
  // A step of the issue that writes its part of one page.
  void Anexo3() {
    RegistrarPasoCuentas(QStringLiteral("GenerarAnexo3"), [](TEmisionCuentas& E) {
      EscribirPdfPrueba(FicheroParteCuentas(E, QStringLiteral("LIBROC83")), 1);
      return false;
    });
  }
  QString Parte(const char* Fichero) const { return FicheroParteCuentas(e, QString::fromLatin1(Fichero)); }

  TEmisionCuentas e;
  QStringList vistos;
};

TEST_F(DocumentosCuentasTest, ConvertidosASusPartes) {
  Conversor(3);
  AbrirMensajeProceso(QStringLiteral("Generando cuentas anuales"), true);
  EXPECT_FALSE(ConvertirMemoriaWord(e));
  EXPECT_FALSE(ConvertirCertificacionWord(e));
  CerrarMensajeProceso();
  EXPECT_EQ(e.ErrorPDF, 0);
  EXPECT_EQ(PaginasPdf(Parte("LIBROC61")), 3);
  EXPECT_EQ(PaginasPdf(Parte("LIBROC99")), 3);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones,
            (QStringList{"Generando documento de memoria", "Generando documento de certificación"}));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The issue on paper with the personalised notes and certification: both
// converted, the certification's part last in the joined document.
TEST_F(DocumentosCuentasTest, EmisionConLosDocumentosPersonalizados) {
  Conversor(2);
  Anexo3();
  e.Memoria = e.Certificacion = e.Anexo3 = true;
  EXPECT_TRUE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(PaginasPdf(QDir(e.RutaPDF).filePath(QStringLiteral("LIBROS.PDF"))), 5);
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

struct TCasoFallo {
  const char* Nombre;
  bool Certificacion;
  const char* Mensaje;
};

class DocumentosCuentasFallo : public DocumentosCuentasTest, public ::testing::WithParamInterface<TCasoFallo> {};

// A converter that cannot run: the other parts are joined and shown, then
// the message of the document left out.
TEST_P(DocumentosCuentasFallo, ParteFueraYMensaje) {
  SinConversor();
  Anexo3();
  e.Memoria = e.Anexo3 = true;
  e.Certificacion = GetParam().Certificacion;
  EXPECT_TRUE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_FALSE(QFileInfo::exists(Parte("LIBROC61")));
  EXPECT_EQ(PaginasPdf(QDir(e.RutaPDF).filePath(QStringLiteral("LIBROS.PDF"))), 1);
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(GetParam().Mensaje) +
                                             QStringLiteral("|El programa Office no permite la generación del fichero")});
}

INSTANTIATE_TEST_SUITE_P(Casos, DocumentosCuentasFallo,
                         ::testing::Values(TCasoFallo{"SoloMemoria", false,
                                                      "No se ha podido incluir el documento de Memoria"},
                                           TCasoFallo{"AmbosFallan", true,
                                                      "No se ha podido incluir el documento de Certificación"}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(DocumentosCuentasTest, CancelarAntesDeConvertir) {
  Conversor(1);
  AbrirMensajeProceso(QStringLiteral("Generando cuentas anuales"), true);
  Mensajes().CancelarProceso();
  EXPECT_TRUE(ConvertirMemoriaWord(e));
  CerrarMensajeProceso();
  EXPECT_FALSE(QFileInfo::exists(Parte("LIBROC61")));
  EXPECT_EQ(e.ErrorPDF, 0);
}

// ---- The standard notes and certification over the shipped packs ----

class DocumentosEstandar : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    ParametrosActual().Nombre = QStringLiteral("EMPRESA CERO SL");
    ParametrosActual().Poblacion = QStringLiteral("Soria");
    e.Periodo = QStringLiteral("2014");
    e.Formato = 1;
    e.AnoInicio = 2014;
    e.AnoFin = 2014;
    e.MesFin = 12;
    e.DiaFin = 31;
    e.FormatoPapel = 1;
    e.NumerarPaginas = true;
    PrepararRutasCuentas(e);
    VaciarRutaCuentas(e);
    Mensajes().Limpiar();
    AbrirMensajeProceso(QStringLiteral("Generando cuentas anuales"), true);
  }
  void TearDown() override {
    CerrarMensajeProceso();
    ReiniciarInformesRave();
    CerrarAplicacion();
  }
  void Anos(int Ano) {
    e.AnoInicio = e.AnoFin = Ano;
    PonerFormatoCuentas(e);
  }
  QString Parte(const char* Fichero) const { return FicheroParteCuentas(e, QString::fromLatin1(Fichero)); }
  TEmisionCuentas e;
};

// A result of 0 without dates: the warning, the profit page with the
// total 0,00; a loss: the loss page with its amount; neither numbered.
TEST_F(DocumentosEstandar, CertificacionConBeneficioYConPerdida) {
  Anos(2014);
  e.TotalPaginas = 23;
  e.NumeroPagina = 22;
  EXPECT_FALSE(GenerarCertificacion(e));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Alguna de la fechas de la certificación no ha sido grabada|en el "
                                             "apartado de configuración de datos anuales"});
  EXPECT_EQ(e.NumeroPagina, 22);
  EXPECT_EQ(PaginasPdf(Parte("LIBROC99")), 1);
  const bool texto = HayPdfATexto();
  QString beneficio = texto ? TextoPdf(Parte("LIBROC99")) : QString();
  TValoresAsiento()
      .Importe("SIT1", -1250.5)
      .Entero("FECJUN", 20150625)
      .Entero("FECEMI", 20150626)
      .Entero("FECFOR", 20150320)
      .GrabarConClave(414, {QStringLiteral("2014")});
  Mensajes().Limpiar();
  EXPECT_FALSE(GenerarCertificacion(e));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  if (!texto) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(beneficio.contains(QStringLiteral("0,00"))) << beneficio.toStdString();
  EXPECT_TRUE(beneficio.contains(QStringLiteral("hasta la página 23.")));
  const QString perdida = TextoPdf(Parte("LIBROC99")).simplified();
  EXPECT_TRUE(perdida.contains(QStringLiteral("1.250,50€"))) << perdida.toStdString();
  EXPECT_TRUE(perdida.contains(QStringLiteral("1º - Que en fecha 25/06/2015")));
}

struct TCasoMemoria {
  const char* Nombre;
  int Ano;
  int Paginas;
  bool Numeradas;
  bool Comparabilidad;
};

class MemoriaEstandar : public DocumentosEstandar, public ::testing::WithParamInterface<TCasoMemoria> {};

TEST_P(MemoriaEstandar, PaginasDeLaBanda) {
  const TCasoMemoria& c = GetParam();
  Anos(c.Ano);
  TValoresAsiento().Importe("SIT1", 321.5).Importe("NOMI", 6.01).Entero("PAR", 500).GrabarConClave(
      414, {QStringLiteral("2014")});
  e.Periodo = QStringLiteral("2014");
  e.TotalPaginas = 20;
  e.NumeroPagina = 3;
  EXPECT_FALSE(GenerarMemoria(e));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(e.NumeroPagina, c.Numeradas ? 3 + c.Paginas : 3);
  EXPECT_EQ(PaginasPdf(Parte("LIBROC61")), c.Paginas);
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString t = TextoPdf(Parte("LIBROC61"));
  EXPECT_EQ(t.contains(QStringLiteral("4/20")), c.Numeradas);
  EXPECT_EQ(t.contains(QStringLiteral("comparabilidad")), c.Comparabilidad);
  EXPECT_TRUE(t.contains(QStringLiteral("321,50")));
  EXPECT_TRUE(t.simplified().contains(QStringLiteral("formado por 500 acciones")));
}

INSTANTIATE_TEST_SUITE_P(Bandas, MemoriaEstandar,
                         ::testing::Values(TCasoMemoria{"Antes2009", 2008, 5, false, false},
                                           TCasoMemoria{"De2009", 2009, 5, false, true},
                                           TCasoMemoria{"De2012", 2012, 5, true, false},
                                           TCasoMemoria{"De2013", 2013, 6, true, false}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace

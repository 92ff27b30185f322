// The whole program, offscreen, on the demonstration company (local
// engine): the worked example of 2013 and 2014 posted and closed with the
// definitions of the normal cooperative kinds, each normal cooperative
// statement screen opened from its ribbon entry (the 2015 program, the
// cooperatives' normal books format), its boxes checked to the cent, its
// document saved by F1 and read row by row, printed to PDF by F6 (read
// back with pdftotext); a picture of each page and the PDF kept under
// artefactos.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/EstadoCooperativa.h"
#include "statements/P274.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploCooperativaNormal.h"
#include "support/EjemploEstados2014.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/EstadoCooperativaPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }


class ProgramaCooperativaNormal : public ::testing::TestWithParam<TCasoEstadoCooperativa> {};

TEST_P(ProgramaCooperativaNormal, DesdeLaCintaGrabadoEImpreso) {
  RecorrerEstadoCooperativa<TFEstadoCooperativa>(GetParam(), DefinicionesCooperativaNormal());
}

INSTANTIATE_TEST_SUITE_P(
    Cooperativas2015, ProgramaCooperativaNormal,
    ::testing::Values(TCasoEstadoCooperativa{
        271, "Balance de Situación Normal [COOPERATIVA]", 38, 4, 6,
        {{"CA69AC", 251000}, {"CA71AC", 251000}, {"CP16AC", 50000}, {"CP77AC", 251000}, {"CP77AN", 130000}},
        {"32=251000",   "68=251000",   "69=251000",   "71=251000",   "1032=130000", "1068=130000", "1069=130000",
         "1071=130000", "3001=180000", "3002=180000", "3003=100000", "3004=100000", "3006=30000",  "3011=30000",
         "3016=50000",  "3048=71000",  "3066=71000",  "3067=60500",  "3074=10500",  "3077=251000", "4001=130000",
         "4002=130000", "4003=100000", "4004=100000", "4016=30000",  "4077=130000"},
        "2.510,00"},
                      TCasoEstadoCooperativa{272,
                                      "Pérdidas y ganancias oficial Normal [COOPERATIVA]",
                                      39,
                                      2,
                                      6,
                                      {{"C02AC", 100000}, {"C07AC", -50000}, {"C61AC", 50000}, {"C61AN", 30000}},
                                      {"1=100000", "2=100000", "6=-50000", "7=-50000", "35=50000", "57=50000",
                                       "59=50000", "61=50000", "1001=30000", "1002=30000", "1035=30000",
                                       "1057=30000", "1059=30000", "1061=30000"},
                                      "1.000,00"}),
    [](const auto& i) { return "TF" + std::to_string(i.param.pantalla); });

// Screen 275, typed by the keyboard from its ribbon entry: lines 03 and 04
// give 60.00 on lines 02, 28 and 66; F1 stores document 42, F6 prints its
// three pages.
TEST(ProgramaCooperativaNormalEfectivo, TecleadoGrabadoEImpreso) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, motivo, pdf, textoPdf;
  QStringList filas, mensajes;
  qint64 total = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const struct Cierre {
      TF00& p;
      ~Cierre() { p.close(); }
    } cierre{principal};
    ParametrosActual().DigitosPlan = 8;
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    if (!PrepararEjemplo2014(*ObtenerAplicacion(), error)) return;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2014");
    Mensajes().Limpiar();
    ObtenerAplicacion()->VersionPrograma = 15000;
    CambiarFormatoLibros(principal, 6);
    if (!EnCinta(principal, 275)) {
      motivo = QStringLiteral("entry not on the ribbon");
      return;
    }
    auto* f = qobject_cast<TFEstadoCooperativa*>(principal.Pantalla(275));
    if (!f) {
      motivo = QStringLiteral("screen not open");
      return;
    }
    QCoreApplication::processEvents();
    f->Campo(QStringLiteral("C03AC"))->Foco();
    Teclado::Teclear(QStringLiteral("100"));
    Teclado::Pulsar(Qt::Key_Tab);
    f->Campo(QStringLiteral("C04AC"))->Foco();
    Teclado::Teclear(QStringLiteral("-40"));
    Teclado::Pulsar(Qt::Key_Tab);
    QCoreApplication::processEvents();
    total = C(f->Importe(QStringLiteral("C66AC")));
    CapturarArtefacto(f, QStringLiteral("Pantalla275_1.png"));
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    for (const TFilaDocumento& d : TDocumentoCuentasAnuales::Leer(QStringLiteral("2014"), 42, TFamiliaCasillas::Linea))
      filas << QStringLiteral("%1=%2").arg(d.Casilla).arg(C(d.Importe));
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    if (!pdf.isEmpty()) {
      const QString copia = QDir::current().filePath(QStringLiteral("artefactos/Pantalla275.pdf"));
      QFile::remove(copia);
      QFile::copy(pdf, copia);
      if (HayPdfATexto()) textoPdf = TextoPdf(pdf);
    }
    mensajes = Mensajes().Textos();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(motivo.isEmpty()) << motivo.toStdString();
  EXPECT_EQ(total, 6000);
  EXPECT_EQ(filas, (QStringList{"2=6000", "3=10000", "4=-4000", "28=6000", "66=6000"}));
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('\n').toStdString();
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("60,00"))) << textoPdf.toStdString();
}

// Screen 274 from its ribbon entry: the grid from the ledger, F1 stores
// document 41, F6 prints its page.
TEST(ProgramaCooperativaNormalPatrimonio, DesdeLaCintaGrabadoEImpreso) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, motivo, pdf, textoPdf;
  QStringList filas, mensajes;
  qint64 total = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const struct Cierre {
      TF00& p;
      ~Cierre() { p.close(); }
    } cierre{principal};
    ParametrosActual().DigitosPlan = 8;
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    if (!PrepararEjemplo2014(*ObtenerAplicacion(), error)) return;
    EscribirDefinicionesEjemplo(DefinicionesCooperativaNormal());
    ParametrosActual().PeriodoDefecto = QStringLiteral("2014");
    Mensajes().Limpiar();
    ObtenerAplicacion()->VersionPrograma = 15000;
    CambiarFormatoLibros(principal, 6);
    if (!EnCinta(principal, 274)) {
      motivo = QStringLiteral("entry not on the ribbon");
      return;
    }
    auto* f = qobject_cast<TF274*>(principal.Pantalla(274));
    if (!f) {
      motivo = QStringLiteral("screen not open");
      return;
    }
    QCoreApplication::processEvents();
    total = C(f->Importe(27, 12));
    CapturarArtefacto(f, QStringLiteral("Pantalla274.png"));
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    for (const TFilaDocumento& d : TDocumentoCuentasAnuales::Leer(QStringLiteral("2014"), 41, TFamiliaCasillas::Rejilla4))
      filas << QStringLiteral("%1=%2").arg(d.Casilla).arg(C(d.Importe));
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    if (!pdf.isEmpty()) {
      const QString copia = QDir::current().filePath(QStringLiteral("artefactos/Pantalla274.pdf"));
      QFile::remove(copia);
      QFile::copy(pdf, copia);
      if (HayPdfATexto()) textoPdf = TextoPdf(pdf);
    }
    mensajes = Mensajes().Textos();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(motivo.isEmpty()) << motivo.toStdString();
  EXPECT_EQ(total, 180000);
  EXPECT_EQ(filas, (QStringList{"101=0", "401=100000", "412=100000", "506=30000", "512=30000", "1401=100000",
                                "1406=30000", "1412=130000", "1701=100000", "1706=30000", "1712=130000", "1806=50000",
                                "1812=50000", "2603=30000", "2606=-30000", "2701=100000", "2703=30000", "2706=50000",
                                "2712=180000"}));
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('\n').toStdString();
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("1.800,00"))) << textoPdf.toStdString();
}

}  // namespace

// The whole program, offscreen, on the demonstration company (local
// engine): the worked example of 2013 and 2014 posted and closed with the
// definitions of the cooperatives' abbreviated and PYME kinds, the
// abbreviated balance sheet and profit and loss account of cooperatives
// and their PYME ones opened from their ribbon entries (the 2015 program,
// the cooperatives' abbreviated or PYME books format), under the
// catalogue's titles, their boxes checked to the cent, the document
// saved by F1 and read row by row, printed to PDF by F6 (read back with
// pdftotext); a picture of each page and the PDF kept under artefactos.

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
#include "statements/EstadoCooperativa2015.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploCooperativas2015.h"
#include "support/EjemploEstados2014.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

struct CasoCooperativa {
  int pantalla;
  const char* titulo;
  int documento;
  int paginas;
  // The books format whose group holds the entry.
  int formato;
  std::vector<std::pair<const char*, qint64>> casillas;
  QStringList filas;
  // A figure the PDF of function 6 holds.
  const char* enPdf;
};

class ProgramaCooperativas2015 : public ::testing::TestWithParam<CasoCooperativa> {};

TEST_P(ProgramaCooperativas2015, DesdeLaCintaGrabadoEImpreso) {
  const CasoCooperativa& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, titulo, motivo, pdf, textoPdf;
  QMap<QString, qint64> casillas;
  QStringList grabado, impreso, filas;
  bool abierta = false;
  const auto recorrido = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    if (!PrepararEjemplo2014(*ObtenerAplicacion(), error)) return;
    EscribirDefinicionesEjemplo(DefinicionesCooperativas2015());
    ParametrosActual().PeriodoDefecto = QStringLiteral("2014");
    Mensajes().Limpiar();
    // The cooperatives' abbreviated and PYME groups show from the 2015
    // program on to a company keeping those books.
    ObtenerAplicacion()->VersionPrograma = 15000;
    CambiarFormatoLibros(principal, c.formato);
    if (!EnCinta(principal, c.pantalla)) {
      motivo = QStringLiteral("entry not on the ribbon");
      return;
    }
    auto* f = qobject_cast<TFEstadoCooperativa2015*>(principal.Pantalla(c.pantalla));
    if (!f) {
      motivo = QStringLiteral("screen not open");
      return;
    }
    abierta = true;
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    for (const auto& [campo, centimos] : c.casillas)
      casillas.insert(QString::fromLatin1(campo), C(f->Importe(QString::fromLatin1(campo))));
    for (int pagina = 1; pagina <= c.paginas; ++pagina) {
      CapturarArtefacto(f, QStringLiteral("Pantalla%1_%2.png").arg(c.pantalla).arg(pagina));
      f->Periodo->Foco();
      Teclado::Pulsar(Qt::Key_PageDown);
      QCoreApplication::processEvents();
    }
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    grabado = Mensajes().Textos();
    for (const TFilaDocumento& d :
         TDocumentoCuentasAnuales::Leer(QStringLiteral("2014"), c.documento, f->Miembro().Familia))
      filas << QStringLiteral("%1=%2").arg(d.Casilla).arg(C(d.Importe));
    Mensajes().Limpiar();
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    impreso = Mensajes().Textos();
    if (!pdf.isEmpty()) {
      const QString copia = QDir::current().filePath(QStringLiteral("artefactos/Pantalla%1.pdf").arg(c.pantalla));
      QFile::remove(copia);
      QFile::copy(pdf, copia);
      if (HayPdfATexto()) textoPdf = TextoPdf(pdf);
    }
  };
  // Every way out closes the program, so that a failure never hangs it.
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    recorrido(principal);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << motivo.toStdString() << " " << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
  for (const auto& [campo, centimos] : c.casillas) EXPECT_EQ(casillas.value(QString::fromLatin1(campo)), centimos) << campo;
  EXPECT_EQ(grabado, QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(filas, c.filas);
  EXPECT_EQ(impreso, QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QString::fromUtf8(c.enPdf))) << textoPdf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AbreviadoYPyme, ProgramaCooperativas2015,
    ::testing::Values(
        CasoCooperativa{257, "Balance de Situación Abreviado [COOPERATIVA]", 31, 3, 4,
                        {{"CA23AC", 251000}, {"CA24AC", 251000}, {"CP13AC", 50000}, {"CP57AC", 251000},
                         {"CP57AN", 130000}},
                        {"1=0",         "10=251000",   "23=251000",   "24=251000",   "1010=130000",
                         "1023=130000", "1024=130000", "3001=180000", "3002=180000", "3003=100000",
                         "3004=100000", "3006=30000",  "3007=30000",  "3013=50000",  "3036=71000",
                         "3052=71000",  "3054=60500",  "3055=10500",  "3057=251000", "4001=130000",
                         "4002=130000", "4003=100000", "4004=100000", "4013=30000",  "4057=130000"},
                        "2.510,00"},
        CasoCooperativa{258, "Pérdidas y Ganancias Abreviado [COOPERATIVA]", 32, 1, 4,
                        {{"C01AC", 100000}, {"C06AC", -50000}, {"C34AC", 50000}, {"C34AN", 30000}},
                        {"1=100000", "4=-50000", "6=-50000", "21=50000", "32=50000", "34=50000", "1001=30000",
                         "1021=30000", "1032=30000", "1034=30000"},
                        "1.000,00"},
        CasoCooperativa{264, "Balance de Situación PYME [COOPERATIVA]", 35, 3, 5,
                        {{"CA22AC", 251000}, {"CP56AC", 251000}},
                        {"1=0",         "10=251000",   "22=251000",   "23=251000",   "1010=130000",
                         "1022=130000", "1023=130000", "3001=180000", "3002=180000", "3003=100000",
                         "3004=100000", "3006=30000",  "3007=30000",  "3013=50000",  "3035=71000",
                         "3051=71000",  "3053=60500",  "3054=10500",  "3056=251000", "4001=130000",
                         "4002=130000", "4003=100000", "4004=100000", "4013=30000",  "4056=130000"},
                        "2.510,00"},
        CasoCooperativa{265, "Pérdidas y Ganancias PYME [COOPERATIVA]", 36, 1, 5, {{"C34AC", 50000}},
                        {"1=100000", "4=-50000", "6=-50000", "21=50000", "32=50000", "34=50000", "1001=30000",
                         "1021=30000", "1032=30000", "1034=30000"},
                        "1.000,00"}),
    [](const auto& i) { return "TF" + std::to_string(i.param.pantalla); });

}  // namespace

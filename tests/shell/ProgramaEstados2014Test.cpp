// The whole program, offscreen, on the demonstration company (local
// engine): the worked example of 2013 and 2014 posted and closed with the
// definitions of kinds 13 to 16, each of screens 250, 251, 253 and 254
// opened from its ribbon entry (the 2015 program, the books format of
// its group), its boxes checked to the cent, its
// document saved by F1 and read row by row, read back on a new load,
// printed to PDF by F6 (read back with pdftotext) and deleted by F2; a
// picture of each page and the PDF kept under artefactos.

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
#include "statements/EstadoPaginas.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploEstados2014.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

struct CasoPrograma {
  int pantalla;
  // The books format whose ribbon group holds the entry (3 PYME, 2
  // abbreviated).
  int formato;
  // The window's title: its menu entry's.
  const char* titulo;
  int documento;
  int paginas;
  std::vector<std::pair<const char*, qint64>> casillas;
  QStringList filas;
  // A figure the PDF of function 6 holds.
  const char* enPdf;
};

class ProgramaEstados2014 : public ::testing::TestWithParam<CasoPrograma> {};

TEST_P(ProgramaEstados2014, DesdeLaCintaGrabadoLeidoYBorrado) {
  const CasoPrograma& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, titulo, motivo;
  QMap<QString, qint64> casillas, releidas;
  QStringList grabado, borrado, impreso;
  QString pdf, textoPdf;
  QList<TFilaDocumento> documento, tras;
  bool abierta = false;
  const auto recorrido = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    if (!PrepararEjemplo2014(*ObtenerAplicacion(), error)) return;
    EscribirDefinicionesEjemplo(DefinicionesEjemplo2014());
    ParametrosActual().PeriodoDefecto = QStringLiteral("2014");
    Mensajes().Limpiar();
    // The 2014 forms show from the 2015 program on, in their format's
    // group.
    ObtenerAplicacion()->VersionPrograma = 15000;
    CambiarFormatoLibros(principal, c.formato);
    if (!EnCinta(principal, c.pantalla)) {
      motivo = QStringLiteral("entry not on the ribbon");
      return;
    }
    auto* f = qobject_cast<TFEstadoPaginas*>(principal.Pantalla(c.pantalla));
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
    documento = TDocumentoCuentasAnuales::Leer(QStringLiteral("2014"), c.documento, f->Miembro().Familia);
    f->CargarPeriodo();
    for (const auto& [campo, centimos] : c.casillas)
      releidas.insert(QString::fromLatin1(campo), C(f->Importe(QString::fromLatin1(campo))));
    // Function 6: the pages to a PDF in the viewer, kept as an artefact.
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
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F2);
    QCoreApplication::processEvents();
    borrado = Mensajes().Textos();
    tras = TDocumentoCuentasAnuales::Leer(QStringLiteral("2014"), c.documento, f->Miembro().Familia);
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
  for (const auto& [campo, centimos] : c.casillas) {
    EXPECT_EQ(casillas.value(QString::fromLatin1(campo)), centimos) << campo;
    EXPECT_EQ(releidas.value(QString::fromLatin1(campo)), centimos) << campo;
  }
  EXPECT_EQ(grabado, QStringList{"El documento ha quedado grabado|"});
  QStringList filas;
  for (const TFilaDocumento& d : documento) filas << QStringLiteral("%1=%2").arg(d.Casilla).arg(C(d.Importe));
  EXPECT_EQ(filas, c.filas);
  EXPECT_EQ(borrado, (QStringList{"Confirme que desea borrar el documento|", "El documento ha quedado borrado|"}));
  EXPECT_TRUE(tras.isEmpty());
  EXPECT_EQ(impreso, QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QString::fromUtf8(c.enPdf))) << textoPdf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cuentas2014, ProgramaEstados2014,
    ::testing::Values(
        CasoPrograma{250, 3, "Balance de Situación PYME 2014", 5, 3,
                     {{"CA17AC", 251000}, {"CA18AC", 251000}, {"CP34AC", 251000}, {"CA17AN", 130000}},
                     {"1=0", "8=251000", "17=251000", "18=251000", "1008=130000", "1017=130000", "1018=130000",
                      "3001=180000", "3002=180000", "3003=100000", "3004=100000", "3007=30000", "3011=50000",
                      "3023=71000", "3030=71000", "3031=60500", "3032=10500", "3034=251000", "4001=130000",
                      "4002=130000", "4003=100000", "4004=100000", "4011=30000", "4034=130000"},
                     "2.510,00"},
        CasoPrograma{251, 3, "Pérdidas y Ganancias PYME 2014", 4, 1,
                     {{"C01AC", 100000}, {"C04AC", -50000}, {"C21AC", 50000}, {"C01AN", 30000}},
                     {"1=100000", "4=-50000", "12=50000", "19=50000", "21=50000", "1001=30000", "1012=30000",
                      "1019=30000", "1021=30000"},
                     "1.000,00"},
        CasoPrograma{253, 2, "Balance de Situación Abreviado 2014", 7, 3,
                     {{"CA18AC", 251000}, {"CA19AC", 251000}, {"CP37AC", 251000}, {"CP35AC", 10500}},
                     {"1=0", "8=251000", "18=251000", "19=251000", "1008=130000", "1018=130000", "1019=130000",
                      "3001=180000", "3002=180000", "3003=100000", "3004=100000", "3007=30000", "3011=50000",
                      "3025=71000", "3033=71000", "3034=60500", "3035=10500", "3037=251000", "4001=130000",
                      "4002=130000", "4003=100000", "4004=100000", "4011=30000", "4037=130000"},
                     "1.800,00"},
        CasoPrograma{254, 2, "Pérdidas y Ganancias Abreviado 2014", 6, 1,
                     {{"C01AC", 100000}, {"C12AC", 50000}, {"C21AC", 50000}, {"C21AN", 30000}},
                     {"1=100000", "4=-50000", "12=50000", "19=50000", "21=50000", "1001=30000", "1012=30000",
                      "1019=30000", "1021=30000"},
                     "-500,00"}),
    [](const auto& i) { return "TF" + std::to_string(i.param.pantalla); });

}  // namespace

// The whole program, offscreen, on the demonstration company (local
// engine): the worked example of 2013 and 2014 posted and closed, with the
// entries of groups 8 and 9 and the definition of kind 21; screen 255
// "Ingresos y Gastos Abreviado" opened from its ribbon entry (the 2015
// program, the abbreviated books format), its boxes checked to the cent,
// document 3 saved by F1 and read row by row, the page printed to PDF by
// F6 and read back with pdftotext; a picture of the page and the PDF kept
// under artefactos.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "data/InsertarRegistros.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/P255.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploEstados2014.h"
#include "support/EjemploIngresosGastos2014.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

TEST(ProgramaIngresosGastos2014, DesdeLaCintaGrabadoEImpreso) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, motivo, titulo, pdf, textoPdf;
  QMap<QString, qint64> casillas;
  QStringList grabado, impreso;
  QList<TFilaDocumento> documento;
  const auto recorrido = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    if (!PrepararEjemplo2014(*ObtenerAplicacion(), error)) return;
    EscribirDefinicionesEjemplo(DefinicionesEjemplo2014());
    EscribirDefinicionesEjemplo(DefinicionesIngresosGastos2014());
    AsientosIngresosGastos2014();
    ParametrosActual().PeriodoDefecto = QStringLiteral("2014");
    Mensajes().Limpiar();
    ObtenerAplicacion()->VersionPrograma = 15000;
    CambiarFormatoLibros(principal, 2);
    if (!EnCinta(principal, 255)) {
      motivo = QStringLiteral("entry not on the ribbon");
      return;
    }
    auto* f = qobject_cast<TF255*>(principal.Pantalla(255));
    if (!f) {
      motivo = QStringLiteral("screen not open");
      return;
    }
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    for (const char* c : {"Cas59100AC", "Cas50030AC", "Cas50070AC", "Cas59200AC", "Cas59300AC", "Cas59400AC",
                          "Cas59100AN", "Cas59400AN"})
      casillas.insert(QString::fromLatin1(c), C(f->Importe(QString::fromLatin1(c))));
    CapturarArtefacto(f, QStringLiteral("Pantalla255.png"));
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    grabado = Mensajes().Textos();
    documento = TDocumentoCuentasAnuales::Leer(QStringLiteral("2014"), 3, TFamiliaCasillas::CincoDigitos);
    Mensajes().Limpiar();
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    impreso = Mensajes().Textos();
    if (!pdf.isEmpty()) {
      const QString copia = QDir::current().filePath(QStringLiteral("artefactos/Pantalla255.pdf"));
      QFile::remove(copia);
      QFile::copy(pdf, copia);
      if (HayPdfATexto()) textoPdf = TextoPdf(pdf);
    }
  };
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    recorrido(principal);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(motivo.isEmpty()) << motivo.toStdString() << " " << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Ingresos y Gastos Abreviado"));
  const QMap<QString, qint64> esperadas = {{"Cas59100AC", 50000}, {"Cas50030AC", 40000}, {"Cas50070AC", -10000},
                                           {"Cas59200AC", 30000}, {"Cas59300AC", 0},     {"Cas59400AC", 80000},
                                           {"Cas59100AN", 30000}, {"Cas59400AN", 30000}};
  EXPECT_EQ(casillas, esperadas);
  EXPECT_EQ(grabado, QStringList{"El documento ha quedado grabado|"});
  QStringList filas;
  for (const TFilaDocumento& d : documento) filas << QStringLiteral("%1=%2").arg(d.Casilla).arg(C(d.Importe));
  EXPECT_EQ(filas, (QStringList{"50030=40000", "50070=-10000", "59100=50000", "59200=30000", "59400=80000",
                                "159100=30000", "159400=30000"}));
  EXPECT_EQ(impreso, QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("800,00"))) << textoPdf.toStdString();
}

}  // namespace

// The whole program, offscreen, on the demonstration company (local
// engine): the worked example of 2013 and 2014 posted and closed with the
// kind-31 definition; screen 276, the detailed-format normal balance sheet
// of cooperatives, opened from its ribbon entry, the annual listing "Sin
// Detallar" with the lines of no amount left out checked row by row, to a
// PDF (function 3, read back with pdftotext) and to a workbook (function
// 4), then the annual comparison with 2013; the screen and the PDF kept
// under artefactos.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "listings/data/Informe.h"
#include "statements/ListadoDetalladoPantalla.h"
#include "support/EjemploCooperativaNormal.h"
#include "support/EjemploEstados2014.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

// Turns an amount into whole cents so that it can be compared as an integer. Rounding matters:
// 1.15 * 100 is slightly below 115 in binary floating point, and cutting it off would give 114.
qint64 C(double v) { return std::llround(v * 100); }

// The callback collects rows, texts and paths, and the checks run after the program has ended. An
// early return leaves error or motivo filled in, which the first ASSERTs report.
TEST(ProgramaListadoCooperativaNormal, AnualYComparativoDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, titulo, textoPdf, hoja, motivo, panel;
  QStringList activo, pasivo, mensajes, comparativo;
  int filas = 0;
  bool abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // Closes the main window from its destructor, so each early return below ends the session as
    // the normal path does. Being declared first, it is destroyed last, after the other locals of
    // the callback.
    const struct Cierre {
      TF00& p;
      ~Cierre() { p.close(); }
    } cierre{principal};
    ParametrosActual().DigitosPlan = 8;
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    // The example has to be posted before the definitions and the period are set; on failure error
    // carries the reason to the check after the run.
    if (!PrepararEjemplo2014(*ObtenerAplicacion(), error)) return;
    EscribirDefinicionesEjemplo(DefinicionesCooperativaNormal());
    ParametrosActual().PeriodoDefecto = QStringLiteral("2014");
    ParametrosActual().InicioDefecto = 20140101;
    ParametrosActual().FinalDefecto = 20141231;
    // Discards the messages of the preparation, so that the final check for no messages covers
    // just the work from here on.
    Mensajes().Limpiar();
    ObtenerAplicacion()->VersionPrograma = 15000;
    CambiarFormatoLibros(principal, 6);
    if (!EnCinta(principal, 276)) {
      motivo = QStringLiteral("entry not on the ribbon");
      return;
    }
    auto* f = qobject_cast<TFListadoDetallado*>(principal.Pantalla(276));
    if (!f) {
      motivo = QStringLiteral("screen not open");
      return;
    }
    abierta = true;
    titulo = f->windowTitle();
    // Joins both names with a bar, so a single comparison also checks which panel is which.
    panel = f->Informe1->Nombre + QLatin1Char('|') + f->Informe2->Nombre;
    QCoreApplication::processEvents();
    f->Nivel->setValor(1);
    f->SinImportes->setText(QString());
    CapturarArtefacto(f, QStringLiteral("Pantalla276.png"));
    // Function 3: the PDF handed to the desktop's reader.
    ObtenerAplicacion()->PDFReader = true;
    // Emptied before each function, so that the first document listed afterwards is the one that
    // function produced.
    Escritorio().Limpiar();
    // If the button does not exist nothing is clicked, no document appears and the checks on the
    // results fail, without a null pointer being used.
    if (QToolButton* b = f->Barra1->Icono(3)) b->click();
    QCoreApplication::processEvents();
    // Read after the click on function 3, when the listing has been produced.
    TClientDataSet* t = f->FicTemporal;
    for (t->First(); !t->Eof(); t->Next()) {
      ++filas;
      // A row carries two independent sides, TEX1 with IMP1 and TEX2 with IMP2. A null amount is
      // not the same as zero: that side is left out of its list, while the row still counts in
      // filas.
      if (!t->FieldByName(QStringLiteral("IMP1"))->IsNull())
        activo << t->FieldByName(QStringLiteral("TEX1"))->AsString().trimmed() + QLatin1Char('=') +
                      QString::number(C(t->FieldByName(QStringLiteral("IMP1"))->AsFloat()));
      if (!t->FieldByName(QStringLiteral("IMP2"))->IsNull())
        pasivo << t->FieldByName(QStringLiteral("TEX2"))->AsString().trimmed() + QLatin1Char('=') +
                      QString::number(C(t->FieldByName(QStringLiteral("IMP2"))->AsFloat()));
    }
    // value(0) gives an empty string when the list is empty, so a listing that produced no
    // document is skipped here and shows up in the later checks.
    const QString pdf = Escritorio().documentos.value(0);
    if (!pdf.isEmpty()) {
      const QString copia = QDir::current().filePath(QStringLiteral("artefactos/Listado276.pdf"));
      QDir().mkpath(QFileInfo(copia).path());
      // QFile::copy does not overwrite, so a copy left by an earlier run must be removed first or
      // the old PDF would stay.
      QFile::remove(copia);
      QFile::copy(pdf, copia);
      if (HayPdfATexto()) textoPdf = TextoPdf(pdf);
    }
    // Function 4: the workbook opened on the desktop.
    Escritorio().Limpiar();
    if (QToolButton* b = f->Barra1->Icono(4)) b->click();
    QCoreApplication::processEvents();
    hoja = Escritorio().documentos.value(0);
    // The annual comparison with 2013, to a PDF.
    f->TipoListado->setValor(2);
    // Called directly after setValor, so that the screen takes in the new listing type before
    // function 3 is run again.
    f->TipoListadoChange();
    Escritorio().Limpiar();
    if (QToolButton* b = f->Barra1->Icono(3)) b->click();
    QCoreApplication::processEvents();
    // The text is added only if the tool is present and a document was produced, so the list holds
    // one element or none.
    if (HayPdfATexto() && !Escritorio().documentos.value(0).isEmpty())
      comparativo << TextoPdf(Escritorio().documentos.value(0));
    mensajes = Mensajes().Textos();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << motivo.toStdString() << " " << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Balance de situación normal (Formato Oficial Detallado) [COOPERATIVA]"));
  EXPECT_EQ(panel, QStringLiteral("Balance normal Detallado|Balance de Situación"));
  EXPECT_EQ(filas, 26);
  // The amounts are in cents: 251000 is 2510.00, the figure looked for as 2.510,00 in the text of
  // the PDF.
  EXPECT_TRUE(activo.contains(QStringLiteral("1. Tesorería=251000"))) << activo.join('\n').toStdString();
  EXPECT_TRUE(activo.contains(QStringLiteral("TOTAL ACTIVO (A + B)=251000")));
  EXPECT_TRUE(pasivo.contains(QStringLiteral("V. Resultado de la cooperativa=50000"))) << pasivo.join('\n').toStdString();
  // The same 251000 as the total of the assets, so the two sides of the balance sheet agree.
  EXPECT_TRUE(pasivo.contains(QStringLiteral("TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=251000")));
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(hoja.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) << hoja.toStdString();
  // Placed after the checks that do not need the PDF text, so those still count on a machine
  // without the tool; the skip ends the test here.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("2.510,00"))) << textoPdf.toStdString();
  // Must stop the test if it fails, because first() on an empty list is not valid.
  ASSERT_EQ(comparativo.size(), 1);
  EXPECT_TRUE(comparativo.first().contains(QStringLiteral("1.300,00"))) << comparativo.first().toStdString();
}

// Screen 277, the detailed-format profit and loss: "Sin Detallar" with the
// lines of no amount left out, to a PDF.
TEST(ProgramaListadoCooperativaNormal, PerdidasDesdeLaCinta) {
  // Follows the same path as the test above, in an environment of its own, so the example is
  // prepared again from the start.
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, titulo, textoPdf, motivo;
  QStringList filas, mensajes;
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
    ParametrosActual().InicioDefecto = 20140101;
    ParametrosActual().FinalDefecto = 20141231;
    Mensajes().Limpiar();
    ObtenerAplicacion()->VersionPrograma = 15000;
    CambiarFormatoLibros(principal, 6);
    if (!EnCinta(principal, 277)) {
      motivo = QStringLiteral("entry not on the ribbon");
      return;
    }
    // Screens 276 and 277 share this class; the number asked for decides which statement is shown.
    auto* f = qobject_cast<TFListadoDetallado*>(principal.Pantalla(277));
    if (!f) {
      motivo = QStringLiteral("screen not open");
      return;
    }
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    f->Nivel->setValor(1);
    f->SinImportes->setText(QString());
    CapturarArtefacto(f, QStringLiteral("Pantalla277.png"));
    ObtenerAplicacion()->PDFReader = true;
    Escritorio().Limpiar();
    if (QToolButton* b = f->Barra1->Icono(3)) b->click();
    QCoreApplication::processEvents();
    TClientDataSet* t = f->FicTemporal;
    for (t->First(); !t->Eof(); t->Next())
      filas << t->FieldByName(QStringLiteral("TEX1"))->AsString().trimmed() + QLatin1Char('=') +
                   QString::number(C(t->FieldByName(QStringLiteral("IMP1"))->AsFloat()));
    const QString pdf = Escritorio().documentos.value(0);
    if (!pdf.isEmpty()) {
      const QString copia = QDir::current().filePath(QStringLiteral("artefactos/Listado277.pdf"));
      QDir().mkpath(QFileInfo(copia).path());
      QFile::remove(copia);
      QFile::copy(pdf, copia);
      if (HayPdfATexto()) textoPdf = TextoPdf(pdf);
    }
    mensajes = Mensajes().Textos();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // The title is read as soon as the screen is open, so an empty one means that it was not
  // reached, and motivo says at which step.
  ASSERT_FALSE(titulo.isEmpty()) << motivo.toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Pérdidas y Ganancias Normal (Formato oficial detallado)"));
  EXPECT_EQ(filas.size(), 19) << filas.join('\n').toStdString();
  EXPECT_TRUE(filas.contains(QStringLiteral("a) Ventas=100000"))) << filas.join('\n').toStdString();
  // 50000 cents, the same 500.00 that the balance sheet test expects as the result of the
  // cooperative.
  EXPECT_TRUE(filas.contains(QStringLiteral("A.5) RESULTADO DEL EJERCICIO=50000")));
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('\n').toStdString();
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // The sales of 100000 cents in Spanish format, looked for in the text of the PDF.
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("1.000,00"))) << textoPdf.toStdString();
}

}  // namespace

// The whole program, offscreen, on the demonstration company (local
// engine): the worked example's period posted and closed, screen 80 "Balance
// de situación oficial PYME" opened from the ribbon, its boxes checked to
// the cent, document 5 saved, the form printed to PDF (function 6) and read
// back with pdftotext, and the screen saved as a picture.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/P80.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploEstados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

TEST(ProgramaBalancePymeTest, ElEjemploDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, titulo;
  QMap<QString, qint64> casillas;
  QStringList mensajes;
  QList<TFilaDocumento> documento;
  QStringList impresion;
  QString pdf, textoPdf;
  bool abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // The worked example in a period of its own, 8-digit accounts.
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().SerieAutomatica = QStringLiteral("ZZ");
    InsertarRegistroConCampos(20, {QStringLiteral("EJ15")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Ejercicio 2015"), 20150101, 20151231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("ZZ")}, {"NOM"}, {QStringLiteral("Cierre")});
    AsientosEjemploEstados(QStringLiteral("EJ15"));
    if (!GenerarCierreEjemploEstados(QStringLiteral("EJ15"), error)) return;
    BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), 14)});
    for (const TDefinicionEjemplo& d : DefinicionesEjemploEstados())
      if (d.Tipo == 14)
        InsertarRegistroConCampos(9, {QString::number(d.Tipo), QString::number(d.Numero)}, {"CTAS"},
                                  {QString::fromLatin1(d.Cuentas)});
    ParametrosActual().PeriodoDefecto = QStringLiteral("EJ15");
    Mensajes().Limpiar();
    if (!EnCinta(principal, 80)) return;
    auto* f = qobject_cast<TF80*>(principal.Pantalla(80));
    if (!f) return;
    abierta = true;
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    for (const char* c : {"CA08AC", "CA11AC", "CA17AC", "CA18AC", "CP01AC", "CP04AC", "CP11AC", "CP31AC", "CP34AC"})
      casillas.insert(QString::fromLatin1(c), C(f->Importe(QString::fromLatin1(c))));
    CapturarArtefacto(f, QStringLiteral("Pantalla80.png"));
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    documento = TDocumentoCuentasAnuales::Leer(QStringLiteral("EJ15"), 5);
    // The official form to PDF, read while the file is there.
    Mensajes().Limpiar();
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    impresion = Mensajes().Textos();
    if (!pdf.isEmpty() && HayPdfATexto()) textoPdf = TextoPdf(pdf);
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Balance de situación oficial PYME"));
  EXPECT_EQ(casillas.value("CA08AC"), 354985);
  EXPECT_EQ(casillas.value("CA11AC"), 50005);
  EXPECT_EQ(casillas.value("CA17AC"), 304980);
  EXPECT_EQ(casillas.value("CA18AC"), 354985);
  EXPECT_EQ(casillas.value("CP01AC"), 333952);
  EXPECT_EQ(casillas.value("CP04AC"), 300000);
  EXPECT_EQ(casillas.value("CP11AC"), 33952);
  EXPECT_EQ(casillas.value("CP31AC"), 21033);
  EXPECT_EQ(casillas.value("CP34AC"), 354985);
  EXPECT_EQ(mensajes, QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(documento.size(), 15);
  EXPECT_EQ(impresion, QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("3.049,80"))) << textoPdf.toStdString();
}

}  // namespace

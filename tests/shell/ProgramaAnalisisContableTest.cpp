// The whole program, offscreen, on the demonstration company (local
// engine): the accounting analysis' worked example written in a period of
// its own, screen 200 "Análisis contable" opened from the ribbon, the
// period typed, the masses, ratios, verdicts, colours, balance picture and
// returns checked, a picture of each page kept; a period of 2007 refused.
// Then a ratio's help from its name, the analysis to PDF (read back with
// pdftotext) and by e-mail through the scripted mail dialog.

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "analysis/P200.h"
#include "app/Aplicacion.h"
#include "analysis/P200A.h"
#include "app/EnvioCorreo.h"
#include "app/VisorPDF.h"
#include "platform/charts/Grafica.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/EjemploAnalisis.h"
#include "support/InformesInstalados.h"
#include "support/PdfPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include <QPointer>
#include <QTest>

namespace {

struct TLeido {
  QString Titulo;
  QStringList Formulas, Cantidades, Veredictos;
  QList<bool> Rojos;
  QList<int> Alturas;
  QRect Cuadro;
  int TopActivoCorriente = 0;
  bool CuadroVisible = false;
  QString RE, RF, ImporteRE;
  int PuntosEvolucion = 0;
  QString EtiquetaEvolucion;
  bool Presentacion = true;
  QStringList MensajesAnalisis, MensajesRechazo;
  QString PeriodoRechazado = QStringLiteral("-");
};

TEST(ProgramaAnalisisContableTest, ElEjemploDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  TLeido l;
  bool abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    EscribirDefinicionesAnalisis();
    EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150101, 20151231);
    EscribirPeriodoAnalisis(QStringLiteral("EJ07"), 20070101, 20071231);
    AsientosEjemploAnalisis(QStringLiteral("EJ15"), 20150101);
    Mensajes().Limpiar();
    if (!EnCinta(principal, 200)) return;
    auto* f = qobject_cast<TF200*>(principal.Pantalla(200));
    if (!f) return;
    abierta = true;
    l.Titulo = f->windowTitle();
    QCoreApplication::processEvents();
    f->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("EJ15"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    l.MensajesAnalisis = Mensajes().Textos();
    l.Presentacion = f->GrupoPresentacion->isVisible();
    for (int i = 0; i < 9; ++i) {
      l.Formulas << f->TXTRatio[i]->text();
      l.Cantidades << f->TxtRatioCantidad[i]->text();
      l.Veredictos << f->TXTResultadoRatio[i]->text();
      l.Rojos << (f->TXTResultadoRatio[i]->palette().color(QPalette::WindowText) == QColor(255, 0, 0));
    }
    for (QLabel* b : {f->GraficoActivoNoCorriente, f->GraficoActivoCorriente, f->GraficoPatrimonioNeto,
                      f->GraficoPasivoNoCorriente, f->GraficoPasivoCorriente})
      l.Alturas << b->height();
    l.Cuadro = f->CuadroMargendeManiobra->geometry();
    l.CuadroVisible = f->CuadroMargendeManiobra->isVisibleTo(f);
    l.TopActivoCorriente = f->GraficoActivoCorriente->y();
    l.ImporteRE = f->EtiimporteRE->text();
    l.RE = f->EtiRE->text();
    l.RF = f->EtiRF->text();
    const TDescripcionGrafica& existencias = f->GraficaExistencias->Descripcion();
    if (!existencias.Series.isEmpty()) {
      l.PuntosEvolucion = existencias.Series.first().Puntos.size();
      if (l.PuntosEvolucion) l.EtiquetaEvolucion = existencias.Series.first().Puntos.first().Etiqueta;
    }
    const char* paginas[] = {"Patrimonial", "Financiero", "Economico"};
    for (int i = 0; i < 3; ++i) {
      f->Cuaderno->setCurrentIndex(i);
      QCoreApplication::processEvents();
      CapturarArtefacto(f, QStringLiteral("Pantalla200%1.png").arg(QLatin1String(paginas[i])));
    }
    // A period of 2007 is refused and the field emptied.
    Mensajes().Limpiar();
    f->Periodo->setValor(QString());
    f->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("EJ07"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    l.MensajesRechazo = Mensajes().Textos();
    l.PeriodoRechazado = f->Periodo->Valor().toString();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(l.Titulo, QStringLiteral("Análisis contable"));
  EXPECT_EQ(l.MensajesAnalisis, QStringList());
  EXPECT_FALSE(l.Presentacion);
  ASSERT_EQ(l.Formulas.size(), 9);
  EXPECT_EQ(l.Formulas[2], QStringLiteral("( 8.000,00 + 2.000,00 ) / 100.000,00 = "));
  EXPECT_EQ(l.Cantidades[2], QStringLiteral("0,10"));
  EXPECT_EQ(l.Veredictos[2],
            QStringLiteral("Tenemos buena salud en cuanto a tesoreria y fondos para hacer frenta a pago."));
  EXPECT_EQ(l.Formulas[3], QStringLiteral("400.000,00 / ( 100.000,00 + 120.000,00 )  = "));
  EXPECT_EQ(l.Cantidades[8], QStringLiteral("50.000,00"));
  EXPECT_EQ(l.Veredictos[4],
            QStringLiteral("Estamos perdiendo autonomía financiera y el volumen de deudas es excesivo."));
  EXPECT_EQ(l.Rojos, (QList<bool>{false, false, false, false, true, false, false, false, false}));
  EXPECT_EQ(l.Alturas, (QList<int>{62, 38, 45, 30, 25}));
  EXPECT_TRUE(l.CuadroVisible);
  EXPECT_EQ(l.Cuadro.height(), 13);
  EXPECT_EQ(l.Cuadro.y(), l.TopActivoCorriente);
  EXPECT_EQ(l.ImporteRE, QStringLiteral("(30.000,00 / 400.000,00)  x 100 = "));
  EXPECT_EQ(l.RE, QStringLiteral("7,50 %"));
  EXPECT_EQ(l.RF, QStringLiteral("12,50 %"));
  // Only the chosen period since 2008: one point, labelled with its code.
  EXPECT_EQ(l.PuntosEvolucion, 1);
  EXPECT_EQ(l.EtiquetaEvolucion, QStringLiteral("EJ15"));
  EXPECT_EQ(l.MensajesRechazo,
            QStringList{"No se puede realizar el Análisis Contable de Ejercicios anteriores a 2008|"});
  EXPECT_EQ(l.PeriodoRechazado, QString());
}

TEST(ProgramaAnalisisContableTest, AyudaPdfYCorreo) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  bool abierta = false;
  QString ayuda, pdf, textoPdf, empresa, asunto;
  bool viva = false;
  QStringList mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InstalarInformesPrograma(entorno.Raiz.Raiz());
    ParametrosActual().DigitosPlan = 8;
    EscribirDefinicionesAnalisis();
    EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150101, 20151231);
    AsientosEjemploAnalisis(QStringLiteral("EJ15"), 20150101);
    Mensajes().Limpiar();
    if (!EnCinta(principal, 200)) return;
    auto* f = qobject_cast<TF200*>(principal.Pantalla(200));
    if (!f) return;
    abierta = true;
    empresa = ObtenerAplicacion()->Empresa;
    f->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("EJ15"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    // F2: the PDF, read while the file is there.
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F2);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    if (!pdf.isEmpty() && HayPdfATexto()) textoPdf = TextoPdf(pdf);
    // F3: the mail dialog, cancelled.
    EstablecerDialogoCorreo([&](TDatosDialogoCorreo& d) {
      asunto = d.Asunto;
      return false;
    });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F3);
    QCoreApplication::processEvents();
    EstablecerDialogoCorreo({});
    // The help of "LIQUIDEZ GENERAL", closed with Escape.
    AlMostrarseModal([&](QWidget* w) {
      if (auto* v = qobject_cast<TF200A*>(w)) {
        ayuda = v->LabelTitulo->text();
        QTest::keyClick(v, Qt::Key_Escape);
      }
    });
    QPointer<TF200> pantalla = f;
    QTest::mouseClick(f->NombresRatios[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    // Escape closed the help, not the screen.
    viva = !pantalla.isNull();
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(ayuda, QStringLiteral("LIQUIDEZ GENERAL"));
  ASSERT_TRUE(viva) << "the screen closed with the help";
  EXPECT_EQ(asunto, QStringLiteral("Análisis Contable EJ15"));
  EXPECT_EQ(mensajes, QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString plano = textoPdf.simplified();
  EXPECT_TRUE(plano.contains(empresa.simplified())) << empresa.toStdString();
  EXPECT_TRUE(plano.contains(QStringLiteral("1,50"))) << plano.toStdString();
  EXPECT_TRUE(plano.contains(
      QStringLiteral("La liquidez es suficiente para atender el pago de las deudas que venzan a corto plazo.")))
      << plano.toStdString();
}

}  // namespace

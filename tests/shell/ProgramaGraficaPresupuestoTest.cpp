// The whole program, offscreen, on the demonstration company (local
// engine): a budget of two codes over a small ledger in a period of its
// own, screen 201 opened from the ribbon, the monthly view of one code and
// the annual view of both with their totals to the cent, the chart printed
// to PDF (function 7) and read back with pdftotext, a picture of each view.

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "analysis/P201.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/EjemploPresupuesto.h"
#include "support/InformesInstalados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

TEST(ProgramaGraficaPresupuestoTest, DosCodigosEnAmbasVistas) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  bool abierta = false;
  QStringList mensual, anual, mensajes;
  QString pdf, textoPdf;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InstalarInformesPrograma(entorno.Raiz.Raiz());
    ParametrosActual().DigitosPlan = 8;
    InsertarRegistroConCampos(20, {QStringLiteral("PR15")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Presupuesto 2015"), 20150101, 20151231, 2});
    EscribirPresupuesto("PR15", "600", MesesIguales(100), 1200, QStringLiteral("Compras"));
    EscribirPresupuesto("PR15", "700", {}, 1000, QStringLiteral("Ventas"));
    EscribirApuntePresupuesto("PR15", 1, 1, 20150310, "60000001", 250.50, 0);
    EscribirApuntePresupuesto("PR15", 1, 2, 20150310, "40000001", 0, 250.50);
    EscribirApuntePresupuesto("PR15", 2, 1, 20150610, "43000001", 800, 0);
    EscribirApuntePresupuesto("PR15", 2, 2, 20150610, "70000001", 0, 800);
    ParametrosActual().PeriodoDefecto = QStringLiteral("PR15");
    // The company keeps budgets: the budget entries are enabled.
    ParametrosActual().Presupuestaria = true;
    TAplicacion& a = *principal.Aplicacion1;
    a.ConstruirMenuAcceso(a.OtroMenu, QString());
    principal.DesactivarOpciones();
    principal.PintarMenu();
    Mensajes().Limpiar();
    auto* f = EnCinta(principal, 201) ? qobject_cast<TF201*>(principal.Pantalla(201)) : nullptr;
    if (!f) {
      principal.close();
      return;
    }
    abierta = true;
    QCoreApplication::processEvents();
    f->Codigo->Foco();
    Teclado::Teclear(QStringLiteral("600"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) mensual << f->Ano[i][2]->text() << f->Ano[i][12]->text();
    CapturarArtefacto(f, QStringLiteral("Pantalla201Mensual.png"));
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Codigo->Foco();
    Teclado::Pulsar(Qt::Key_F7);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    if (!pdf.isEmpty() && HayPdfATexto()) textoPdf = TextoPdf(pdf);
    f->Tipo->setValor(2);
    f->TipoSalidaconCambio();
    f->Codigo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    for (int j : {0, 1, 10})
      for (int i = 0; i < 3; ++i) anual << f->Cta[i][j]->text();
    CapturarArtefacto(f, QStringLiteral("Pantalla201Anual.png"));
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(mensajes, QStringList());
  // March accumulated: 300.00 budgeted, 250.50 posted, 16.50 %; the year
  // 1,200.00, 250.50 and 79.13 %.
  EXPECT_EQ(mensual, (QStringList{"300,00", "1.200,00", "250,50", "250,50", "16,50", "79,13"}));
  EXPECT_EQ(anual, (QStringList{"1.200,00", "250,50", "79,13", "1.000,00", "800,00", "20,00", "2.200,00",
                                "1.050,50", "52,25"}));
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString plano = textoPdf.simplified();
  EXPECT_TRUE(plano.contains(QStringLiteral("600 Compras"))) << plano.toStdString();
  EXPECT_TRUE(plano.contains(QStringLiteral("79,13"))) << plano.toStdString();
}

}  // namespace

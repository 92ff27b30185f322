// Screen 105, the abbreviated balance sheet, on the worked example (local
// engine): the boxes computed to the cent, the totals a typed amount
// reaches, a note on a total line saved and printed, the breakdown boxes
// through the document and back into the dialog, and the printed form.

#include <QFileInfo>
#include <QGroupBox>
#include <QTabWidget>

#include "controls/BotonGrafico.h"
#include "statements/P105.h"
#include "statements/P80A.h"
#include "support/PdfPrueba.h"
#include "support/widgets/Teclado.h"
#include "PantallaBalancePrueba.h"

namespace {

using namespace balance_prueba;
using namespace Teclado;

class BalanceAbreviado : public PantallaBalance<TF105> {};

TEST_F(BalanceAbreviado, EjemploAlCentimoYDocumento7) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Balance de situación oficial abreviado"));
  EXPECT_EQ(p->Documento, 7);
  ASSERT_NE(p->Cuaderno, nullptr);
  EXPECT_EQ(p->Cuaderno->tabText(0), "Activo");
  EXPECT_EQ(p->Cuaderno->tabText(1), "Pasivo");
  EXPECT_TRUE(p->EjercicioCerrado);
  for (const auto& [campo, centimos] :
       {std::pair{"CA12AC", 50005}, {"CA11AC", 50005}, {"CA18AC", 304980}, {"CA08AC", 354985},
        {"CA19AC", 354985}, {"CA01AC", 0}, {"CP04AC", 300000}, {"CP03AC", 300000}, {"CP11AC", 33952},
        {"CP01AC", 333952}, {"CP29AC", 0}, {"CP34AC", 21033}, {"CP37AC", 354985}})
    EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
  EXPECT_EQ(p->Campo("CA09AC")->Titulo(), QStringLiteral("I. Activos no corrientes para la venta"));
  EXPECT_EQ(p->Campo("CP13AC")->Titulo(), QStringLiteral("    IX. Otros instrumentos de pat. neto"));
  EXPECT_FALSE(p->Campo("CA19AC")->isEnabled());
  EXPECT_FALSE(p->Campo("CA35AC")->isVisibleTo(p.get()));
  EXPECT_EQ(p->Botones.size(), 10);
  // The balance squares: the save asks nothing.
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410(7), (QStringList{"1=0", "8=354985", "11=50005", "12=50005", "18=304980", "19=354985",
                                      "3001=333952", "3002=333952", "3003=300000", "3004=300000", "3011=33952",
                                      "3025=21033", "3033=21033", "3034=21033", "3037=354985"}));
}

TEST_F(BalanceAbreviado, UnImporteTecleadoLlegaASusTotales) {
  Abrir();
  p->setImporte("CP19AC", 100);
  p->CalcularTotales();
  EXPECT_EQ(C(p->Importe("CP18AC")), 10000);
  EXPECT_EQ(C(p->Importe("CP16AC")), 10000);
  EXPECT_EQ(C(p->Importe("CP37AC")), 354985 + 10000);
  EXPECT_EQ(C(p->Importe("CP25AC")), 21033);
  // The informative parts of CA12 and CP34 reach no total.
  for (const char* c : {"CA21AC", "CA22AC", "CP40AC", "CP41AC"}) p->setImporte(QString::fromLatin1(c), 55);
  p->CalcularTotales();
  EXPECT_EQ(C(p->Importe("CA11AC")), 50005);
  EXPECT_EQ(C(p->Importe("CA19AC")), 354985);
  EXPECT_EQ(C(p->Importe("CP33AC")), 21033);
  EXPECT_EQ(C(p->Importe("CP37AC")), 354985 + 10000);
  // Now the sides differ: the save asks, and "No" saves nothing.
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No coincide el total activo con el total pasivo del ejercicio "
                                             "actual|Confirme si desea continuar"});
  EXPECT_TRUE(Filas410(7).isEmpty());
}

// A note on a total line is saved as box 5000 + nn, read back and printed;
// the breakdown boxes come back from the document into the dialog.
TEST_F(BalanceAbreviado, NotaDeTotalYDesgloseDesdeElDocumento) {
  Impreso();
  Abrir();
  AlMostrarseModal([](QWidget* v) {
    auto* d = qobject_cast<TF80A*>(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Panel->title(), QStringLiteral("Inversiones en empresas del grupo a corto plazo"));
    d->Casilla1->Foco();
    Teclear(QStringLiteral("40"));
    d->Casilla2->Foco();
    Teclear(QStringLiteral("2,5"));
    Pulsar(Qt::Key_Escape);
  });
  p->Boton1Click(p->Botones.at(3));
  EXPECT_EQ(C(p->Importe("CA15AC")), 4250);
  EXPECT_EQ(C(p->Importe("CA08AC")), 354985 + 4250);
  p->setImporte("CP19AC", 42.5);
  p->CalcularTotales();
  p->Campo("CP37NO")->setText(QStringLiteral("N12"));
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  const QStringList filas = Filas410(7);
  for (const char* f : {"36=4000", "37=250", "15=4250", "5037=0N12"})
    EXPECT_TRUE(filas.contains(QString::fromLatin1(f))) << f;
  // A new screen reads the document.
  p.reset();
  Mensajes().Limpiar();
  Abrir();
  EXPECT_EQ(C(p->Importe("CA36AC")), 4000);
  EXPECT_EQ(p->Campo("CP37NO")->Text(), QStringLiteral("N12"));
  double uno = 0, dos = 0;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF80A*>(v);
    ASSERT_NE(d, nullptr);
    uno = d->Casilla1->Valor().toDouble();
    dos = d->Casilla2->Valor().toDouble();
    Pulsar(Qt::Key_Escape);
  });
  p->Boton1Click(p->Botones.at(3));
  EXPECT_EQ(C(uno), 4000);
  EXPECT_EQ(C(dos), 250);
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(EnPagina(3, "EtiCP37NO"), "N12");
  EXPECT_EQ(EnPagina(3, "EtiCP37AC"), "3.592,35");
  EXPECT_EQ(EnPagina(1, "EtiCA15AC"), "42,50");
  EXPECT_EQ(EnPagina(1, "EtiCA36AC"), "<ninguno>");
}

// Function 6 writes the three pages to a PDF; the driver picks the
// abbreviated form, its amounts and its captions.
TEST_F(BalanceAbreviado, FuncionSeisDaElPdf) {
  Impreso();
  Abrir();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(visor.size(), 1);
  const QString pdf = visor.first().FicheroPDF;
  ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
  EXPECT_EQ(PaginasPdf(pdf), 3);
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString texto = TextoPdf(pdf);
  for (const char* t : {"3.049,80", "3.549,85", "339,52", "BALANCE DE SITUACIÓN ABREVIADO", "B12345674"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

TEST_F(BalanceAbreviado, FaltanFicherosParaImprimir) {
  Abrir();
  p->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan ficheros auxiliares para listar el modelo|Debe estar "
                                             "conectado a Internet para descargarlos"});
}

}  // namespace

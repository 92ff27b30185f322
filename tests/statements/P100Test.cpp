// Screen 100, the normal balance sheet, on the worked example (local
// engine): the boxes to the cent on four tabs, every box saved (414 rows),
// the totals a typed amount reaches, a document read with every field
// cleared first, the balance questions before the preview, no link with
// the returns and no mode without ledger, and the printed form.

#include <QFileInfo>
#include <QTabWidget>

#include <QLabel>
#include "statements/P100.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/PdfPrueba.h"
#include "PantallaBalancePrueba.h"

namespace {

using namespace balance_prueba;

class BalanceNormal : public PantallaBalance<TF100> {};

TEST_F(BalanceNormal, EjemploAlCentimoY414Filas) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Balance de situación oficial Normal"));
  EXPECT_EQ(p->Periodo->Titulo(), QStringLiteral("Periodo Contable"));
  EXPECT_EQ(p->Documento, 8);
  ASSERT_NE(p->Cuaderno, nullptr);
  ASSERT_EQ(p->Cuaderno->count(), 4);
  EXPECT_EQ(p->Cuaderno->tabText(0), "Activo (1)");
  EXPECT_EQ(p->Cuaderno->tabText(3), "Pasivo (2)");
  EXPECT_EQ(p->Cuaderno->currentIndex(), 0);
  EXPECT_EQ(p->Cuaderno->widget(2)->objectName(), "PaginaPasivo1");
  EXPECT_EQ(p->EtiquetasActual.size(), 7);
  EXPECT_EQ(p->EtiquetasActual.at(6)->text(), "2015");
  EXPECT_EQ(p->Campo("CA58AC")->Titulo(), QStringLiteral("VI. Peridificaciones a corto plazo"));
  EXPECT_EQ(p->Campo("CP64NO")->LongitudEdit(), 6);
  EXPECT_FALSE(p->Campo("CP64AC")->isEnabled());
  EXPECT_TRUE(p->Campo("CP15AC")->isEnabled());
  for (const auto& [campo, centimos] :
       {std::pair{"CA39AC", 50005}, {"CA38AC", 50005}, {"CA60AC", 304980}, {"CA59AC", 304980},
        {"CA29AC", 354985}, {"CA74AC", 354985}, {"CA01AC", 0}, {"CP04AC", 300000}, {"CP03AC", 300000},
        {"CP15AC", 33952}, {"CP02AC", 333952}, {"CP01AC", 333952}, {"CP43AC", 0}, {"CP49AC", 21033},
        {"CP48AC", 21033}, {"CP38AC", 21033}, {"CP64AC", 354985}})
    EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  const QStringList filas = Filas410(8);
  EXPECT_EQ(filas.size(), 414);
  for (const char* f : {"1=0", "39=50005", "74=354985", "1074=0", "2074=0", "3064=354985", "5001=0"})
    EXPECT_TRUE(filas.contains(QString::fromLatin1(f))) << f;
  // With no change flag a second save writes the whole document again.
  Mensajes().Limpiar();
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"EMP1410\" WHERE CAS=?"), {74});
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410(8).size(), 414);
}

TEST_F(BalanceNormal, UnImporteTecleadoLlegaASusTotales) {
  Abrir();
  p->setImporte("CA03AC", 10);
  p->setImporte("CP57AN", 7);
  p->setImporte("CA66AC", 99);
  p->setImporte("CP61AN", 99);
  p->CalcularTotales();
  for (const auto& [campo, centimos] :
       {std::pair{"CA02AC", 1000}, {"CA01AC", 1000}, {"CA74AC", 354985 + 1000}, {"CA29AC", 354985},
        {"CA31AC", 0}, {"CP18AN", 700}, {"CP01AN", 700}, {"CP64AN", 700}, {"CP48AN", 0}, {"CA74AN", 0}})
    EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
}

// A document that lacks boxes (another screen saves only its non-zero
// ones) shows zeros there, never the amounts of the period shown before,
// and the next save does not write those into this period.
TEST_F(BalanceNormal, LeerDocumentoVaciaLosCamposAntes) {
  Abrir();
  p->setImporte("CA03AC", 100);
  p->Campo("CA03NO")->setText(QStringLiteral("N1"));
  p->CalcularTotales();
  ASSERT_EQ(C(p->Importe("CA01AC")), 10000);
  e->Insertar(410, {{"EJE", "2015"}, {"DOC", 8}, {"CAS", 29}, {"IMP", 12.5}});
  p->CargarPeriodo();
  EXPECT_EQ(C(p->Importe("CA29AC")), 1250);
  EXPECT_EQ(C(p->Importe("CA01AC")), 0);
  EXPECT_EQ(C(p->Importe("CA03AC")), 0);
  EXPECT_EQ(C(p->Importe("CA39AC")), 0);
  EXPECT_TRUE(p->Campo("CA03NO")->Text().isEmpty());
  // The totals show what is stored (nothing), not a sum over CA29.
  EXPECT_EQ(C(p->Importe("CA74AC")), 0);
  p->Barra1Funcion(1);
  const QStringList filas = Filas410(8);
  EXPECT_EQ(filas.size(), 414);
  EXPECT_TRUE(filas.contains("1=0"));
  EXPECT_TRUE(filas.contains("3=0"));
  EXPECT_TRUE(filas.contains("29=1250"));
}

// Function 4 asks the balance questions before the preview; "No" shows
// nothing, going on shows the five pages in the viewer.
TEST_F(BalanceNormal, LaVistaPreviaPreguntaAntes) {
  Impreso();
  Abrir();
  p->setImporte("CA60AC", p->Importe("CA60AC") + 0.01);
  p->CalcularTotales();
  Mensajes().Responder(false);
  p->Barra1Funcion(4);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No coincide el total activo con el total pasivo del ejercicio "
                                             "actual|Confirme si desea continuar"});
  EXPECT_TRUE(visor.isEmpty());
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(4);
  EXPECT_EQ(Mensajes().Textos().size(), 1);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(visor.first().TipoPreview, 1);
  EXPECT_EQ(PaginasPdf(visor.first().FicheroPDF), 5);
}

TEST_F(BalanceNormal, ImprimeSusCincoPaginas) {
  Impreso();
  Abrir();
  p->Campo("CA01NO")->setText(QStringLiteral("N5"));
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  for (const auto& [pagina, item, texto] :
       {std::tuple{1, "EtiCA01NO", "N5"}, {1, "EtiEuros", "X"}, {1, "EtiAno1", "2015"}, {1, "EtiCA03AC", ""},
        {2, "EtiCA39AC", "500,05"}, {2, "EtiEuros", "<ninguno>"}, {3, "EtiCA60AC", "3.049,80"},
        {3, "EtiCA74AC", "3.549,85"}, {4, "EtiCP15AC", "339,52"}, {4, "EtiCP01AC", "3.339,52"},
        {5, "EtiCP49AC", "210,33"}, {5, "EtiCP64AC", "3.549,85"}, {5, "EtiNif", "B12345674"}})
    EXPECT_EQ(EnPagina(pagina, QString::fromLatin1(item)), QString::fromUtf8(texto)) << pagina << " " << item;
  ReiniciarInformesRave();
  p->Barra1Funcion(6);
  ASSERT_EQ(visor.size(), 1);
  const QString pdf = visor.first().FicheroPDF;
  ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
  EXPECT_EQ(PaginasPdf(pdf), 5);
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString texto = TextoPdf(pdf);
  for (const char* t : {"3.049,80", "3.549,85", "BALANCE DE SITUACIÓN NORMAL", "Tesorería"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

class RecargaFalsa : public IRecargaImpuestoSociedades {
 public:
  void LeerImpuesto(bool Recalcular) override { llamadas << Recalcular; }
  void setModeloModificado(bool) override {}
  QList<bool> llamadas;
};

// No return opens this screen or is reloaded by it, and it computes from
// the ledger in every installation.
TEST_F(BalanceNormal, SinEnlaceConDeclaracionesNiModoSinContabilidad) {
  RecargaFalsa r;
  RegistrarRecargaImpuesto(2012, &r);
  DatosPrincipal().AnoSOCPaso = 2012;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2015");
  DatosPrincipal().TipoInstalacion = 1;
  Abrir();
  EXPECT_EQ(p->AnoSOCPaso, 0);
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_EQ(C(p->Importe("CA74AC")), 354985);
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_TRUE(r.llamadas.isEmpty());
  EXPECT_TRUE(p->isVisible());
  p->close();
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 2012);
  RegistrarRecargaImpuesto(2012, nullptr);
}

}  // namespace

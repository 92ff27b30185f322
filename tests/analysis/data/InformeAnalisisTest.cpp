// The printed accounting analysis in layer 1: the balance picture in the
// report's units (the worked example, assets all non-current, a box that
// would be negative), and the shipped report "AnalisisContable": every item
// the analysis fills on its page with its kind, the balance column inside
// the page, and a picture of each page.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>

#include "analysis/data/InformeAnalisis.h"
#include "analysis/data/MasasAnalisis.h"
#include "app/Aplicacion.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "support/RaizTemporal.h"

namespace {

qint64 M(double v) { return std::llround(v * 1000); }

TEST(CuadroInforme, EjemploResuelto) {
  TAplicacion a;
  a.Moneda = MoEuros;
  const TCuadroInforme q = CuadroInforme(CuadroBalance(150000, 250000, 180000, 120000));
  EXPECT_EQ(M(q.AltoActivoNoCorriente), 1240);
  EXPECT_EQ(M(q.ArribaActivoCorriente), 1240);
  EXPECT_EQ(M(q.AltoActivoCorriente), 760);
  EXPECT_EQ(M(q.AltoPatrimonioNeto), 900);
  EXPECT_EQ(M(q.ArribaPasivoNoCorriente), 900);
  EXPECT_EQ(M(q.AltoPasivoNoCorriente), 600);
  EXPECT_EQ(M(q.ArribaPasivoCorriente), 1500);
  EXPECT_EQ(M(q.AltoPasivoCorriente), 500);
  EXPECT_TRUE(q.MargenVisible);
  EXPECT_EQ(M(q.Margen), 260);
}

TEST(CuadroInforme, TodoNoCorrienteYMargenNegativo) {
  // The current assets 0 high at the bottom of the column.
  TCuadroBalance c;
  c.ActivoNoCorriente = 100;
  c.PatrimonioNeto = 60;
  c.PasivoNoCorriente = 10;
  c.PasivoCorriente = 30;
  const TCuadroInforme q = CuadroInforme(c);
  EXPECT_EQ(M(q.ArribaActivoCorriente), 2000);
  EXPECT_EQ(M(q.AltoActivoCorriente), 0);
  EXPECT_FALSE(q.MargenVisible);
}

std::unique_ptr<TProyectoInforme> Proyecto(TRaizTemporal& raiz) {
  raiz.CopiarInstalacion();
  return LeerDefinicionInforme(raiz.Ruta(QStringLiteral("DUVURO/INFORMES/MODELOS.JSON")));
}

TEST(InformeAnalisis, CadaElementoEnSuPaginaYSuDibujo) {
  TRaizTemporal raiz;
  std::unique_ptr<TProyectoInforme> proyecto = Proyecto(raiz);
  ASSERT_NE(proyecto, nullptr);
  TInformeDefinido* informe = proyecto->Informe(kInformeAnalisis);
  ASSERT_NE(informe, nullptr);
  QStringList paginas;
  for (const TPaginaInforme& p : informe->Paginas) paginas << p.Nombre;
  EXPECT_EQ(paginas.join(','), PaginasInformeAnalisis());
  const QList<TElementoAnalisis> elementos = ElementosInformeAnalisis();
  for (const TElementoAnalisis& e : elementos) {
    TPaginaInforme* p = informe->Pagina(QStringLiteral("Pagina%1").arg(e.Pagina));
    ASSERT_NE(p, nullptr) << e.Pagina;
    EXPECT_NE(p->Elemento(e.Nombre, e.Tipo), nullptr) << e.Pagina << " " << e.Nombre.toStdString();
  }
  // The balance column: 2 units of the picture, inside the page.
  TPaginaInforme* p4 = informe->Pagina(QStringLiteral("Pagina4"));
  for (const char* c : {"GraficoActivoNoCorriente", "GraficoPatrimonioNeto"}) {
    const TElementoInforme* e = p4->Elemento(QLatin1String(c), TTipoElemento::Rectangulo);
    ASSERT_NE(e, nullptr);
    EXPECT_LE(e->Arriba + AltoColumnaInformeAnalisis, p4->Alto) << c;
  }
  const QList<TPaginaMaquetada> maquetadas = MaquetarInforme(*informe);
  ASSERT_EQ(maquetadas.size(), 9);
  const QString carpeta = QDir::current().absoluteFilePath(QStringLiteral("artefactos/analisis"));
  QDir().mkpath(carpeta);
  for (int i = 0; i < maquetadas.size(); ++i) {
    const QImage imagen = ImagenPaginaInforme(maquetadas.at(i), 60);
    ASSERT_FALSE(imagen.isNull());
    EXPECT_TRUE(imagen.save(QDir(carpeta).filePath(QStringLiteral("AnalisisContable_Pagina%1.png").arg(i + 1))));
  }
}

TEST(InformeAnalisis, FicheroDeCadaGrafica) {
  EXPECT_TRUE(FicheroGraficaAnalisis(QStringLiteral("/tmp/duvuro"), QStringLiteral("EMP1"), 7)
                  .endsWith(QStringLiteral("/EMP1_G7.png")));
}

}  // namespace

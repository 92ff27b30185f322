// Screen 272, the normal profit and loss account of cooperatives, on the
// worked example of 2013 and 2014 (local engine): the boxes to the cent,
// the 14 rows of document 39, the all-zero save, a new period starting
// with every series, the page turns and exits, the two template pages with
// the company and the boxes, and a template that lacks a company item
// said once with both pages still printed.

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include "CooperativaNormalPrueba.h"
#include "controls/Entrada.h"
#include "platform/report/MaquetaInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P272.h"
#include "statements/PaginasImagen.h"

namespace {

using cooperativa_normal::C;
using cooperativa_normal::CooperativaNormal;

bool EnFoco(TEntrada* Campo) { return Campo->hasFocus() || Campo->isAncestorOf(QApplication::focusWidget()); }

TEST_F(CooperativaNormal, PerdidasEjemploYSuDocumento) {
  Abrir<TF272>();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Pérdidas y ganancias oficial Normal [COOPERATIVA]"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(p->Paginas->Tableros.size(), 2);
  EXPECT_EQ(p->Paginas->Tableros.at(0)->height(), 960);
  EXPECT_EQ(p->Paginas->Tableros.at(1)->height(), 760);
  for (const auto& [campo, centimos] :
       {std::pair{"C02AC", 100000}, {"C01AC", 100000}, {"C07AC", -50000}, {"C06AC", -50000}, {"C35AC", 50000},
        {"C57AC", 50000}, {"C59AC", 50000}, {"C61AC", 50000}, {"C02AN", 30000}, {"C01AN", 30000}, {"C61AN", 30000}})
    EXPECT_EQ(C(p->Importe(campo)), centimos) << campo;
  EXPECT_FALSE(p->Campo("C35AC")->isEnabled());
  EXPECT_TRUE(p->Campo("C02AC")->isEnabled());
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2014", 39),
            (QStringList{"1=100000", "2=100000", "6=-50000", "7=-50000", "35=50000", "57=50000", "59=50000",
                         "61=50000", "1001=30000", "1002=30000", "1035=30000", "1057=30000", "1059=30000",
                         "1061=30000"}));
  // Every box 0: the one row of C02AC.
  p->LimpiarImportes();
  p->CalcularTotales();
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2014", 39), QStringList{"2=0"});
  // Deleted with its question and notice.
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea borrar el documento|", "El documento ha quedado borrado|"}));
  EXPECT_TRUE(Filas410("2014", 39).isEmpty());
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
}

// A period load starts with every series.
TEST_F(CooperativaNormal, PerdidasCargaConTodasLasSeries) {
  DatosPrincipal().Actividades = true;
  Abrir<TF272>();
  p->Actividad->setValor(7);
  p->CargarPeriodo();
  EXPECT_EQ(p->Actividad->Valor().toInt(), 0);
  EXPECT_EQ(C(p->Importe("C02AC")), 100000);
}

// F11 on page 1 focuses C38AC, F10 on page 2 C02AC; leaving C34AN turns
// the page only with the notes hidden, leaving C35NO always.
TEST_F(CooperativaNormal, PerdidasPaginasYSalidas) {
  Abrir<TF272>();
  p->Barra1Funcion(11);
  EXPECT_EQ(p->Pagina(), 2);
  EXPECT_TRUE(EnFoco(p->Campo("C38AC")));
  p->Barra1Funcion(11);
  EXPECT_EQ(p->Pagina(), 2);
  p->Barra1Funcion(10);
  EXPECT_EQ(p->Pagina(), 1);
  EXPECT_TRUE(EnFoco(p->Campo("C02AC")));
  TEntrada* an = p->Campo("C34AN");
  an->OnExit(an);
  EXPECT_EQ(p->Pagina(), 1);
  TEntrada* no = p->Campo("C35NO");
  no->OnExit(no);
  EXPECT_EQ(p->Pagina(), 2);
  p->Barra1Funcion(10);
  p->Paginas->VisualizarNotas(false);
  an->OnExit(an);
  EXPECT_EQ(p->Pagina(), 2);
}

TEST_F(CooperativaNormal, PerdidasPlantillaDeDosPaginas) {
  Abrir<TF272>();
  p->Barra1Funcion(6);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(visor.size(), 1);
  ASSERT_EQ(DocumentoPreparadoFastReport().size(), 2);
  for (int pagina = 1; pagina <= 2; ++pagina) {
    EXPECT_TRUE(TextosImpresos(pagina).contains(QStringLiteral("F12345674"))) << pagina;
    EXPECT_FALSE(TextosImpresos(pagina).contains(QStringLiteral("X"))) << pagina;
  }
  EXPECT_TRUE(TextosImpresos(1).contains(QStringLiteral("1.000,00")));
  EXPECT_TRUE(TextosImpresos(1).contains(QStringLiteral("-500,00")));
  EXPECT_TRUE(TextosImpresos(2).contains(QStringLiteral("500,00")));
  EXPECT_TRUE(Filas410("2014", 39).isEmpty());
}

// A template whose first page lacks "EtiNif_1": that label said once, both
// pages printed.
TEST_F(CooperativaNormal, PerdidasPlantillaSinEtiquetaLaDice) {
  const QString ruta = raiz.Ruta(QStringLiteral("ZIDUDU/CUENTAS/2015/NORMALCOOPERATIVA/PYG_NORMAL.JSON"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QJsonObject raizJson = QJsonDocument::fromJson(f.readAll()).object();
  f.close();
  QJsonArray informes = raizJson.value("informes").toArray();
  QJsonObject informe = informes.at(0).toObject();
  QJsonArray paginas = informe.value("paginas").toArray();
  QJsonObject primera = paginas.at(0).toObject();
  QJsonArray elementos;
  for (const QJsonValue& v : primera.value("elementos").toArray())
    if (v.toObject().value("nombre").toString() != QLatin1String("EtiNif_1")) elementos << v;
  ASSERT_LT(elementos.size(), primera.value("elementos").toArray().size());
  primera["elementos"] = elementos;
  paginas[0] = primera;
  informe["paginas"] = paginas;
  informes[0] = informe;
  raizJson["informes"] = informes;
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(QJsonDocument(raizJson).toJson());
  f.close();
  Abrir<TF272>();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error en la etiqueta 'EtiNif_1'|"});
  EXPECT_EQ(DocumentoPreparadoFastReport().size(), 2);
  EXPECT_TRUE(TextosImpresos(2).contains(QStringLiteral("F12345674")));
}

}  // namespace

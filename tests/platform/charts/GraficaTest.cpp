// The charts built from their descriptions: series kinds, values, labels,
// colours, inverted axes, the bottom axis line and its rule, and one PNG
// per kind under the run's "artefactos" folder.

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPicture>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <memory>

#include "platform/charts/Grafica.h"

namespace {

// Builds charts from descriptions and checks the Qt objects that come out: kind of series, values,
// colours, labels and axes. Evolucion makes the two-series sample that several cases share, and
// EjeCategorias finds the category axis on one side of the chart. Artefacto draws a description to
// a PNG and checks that the picture is not blank. The caller owns the chart CrearGrafica returns,
// hence the unique_ptr in the cases. Colours go in with red in the low byte, so RGB(0, 128, 0) is
// 32768, and are compared as QColor.
constexpr TColor RGB(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

// Capital gets 100, 200 and 300 for slots 1 to 3, labelled EJ15, EJ14 and EJ13; Reservas gets 10,
// 20 and 30 with the same labels. The bottom axis is inverted, so a chart shows them in the
// opposite order.
TDescripcionGrafica Evolucion(TTipoSerie Tipo) {
  TDescripcionGrafica d;
  d.Titulo = QStringLiteral("EVOLUCION");
  d.EjeInferiorInvertido = true;
  for (const auto& [titulo, color, base] :
       {std::tuple{"Capital", RGB(255, 0, 0), 100.0}, std::tuple{"Reservas", RGB(0, 128, 0), 10.0}}) {
    TSerieGrafica s;
    s.Titulo = QString::fromLatin1(titulo);
    s.Tipo = Tipo;
    s.Color = color;
    // Slot 1 (the chosen period) first; the axis shows it at the right.
    for (int y = 1; y <= 3; ++y) s.Puntos << TPuntoGrafica{double(y), base * y, QStringLiteral("EJ%1").arg(16 - y), color};
    d.Series << s;
  }
  return d;
}

// Returns null when no axis lies on that side, and also when the first one there is not a category
// axis.
QBarCategoryAxis* EjeCategorias(QChart* g, Qt::Alignment Lado) {
  for (QAbstractAxis* e : g->axes())
    if (e->alignment() == Lado) return qobject_cast<QBarCategoryAxis*>(e);
  return nullptr;
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void Artefacto(const TDescripcionGrafica& d, const QString& Nombre) {
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  // Also succeeds when the folder already exists, so the cases can run in any order.
  QDir().mkpath(carpeta);
  const QString fichero = QDir(carpeta).filePath(Nombre);
  ASSERT_TRUE(GuardarGraficaPNG(d, 400, 250, fichero));
  const QImage imagen(fichero);
  EXPECT_EQ(imagen.size(), QSize(400, 250));
  // Something was drawn besides the background.
  bool color = false;
  // Samples one pixel in four each way, 100 by 63 points for a 400 by 250 picture, and stops at
  // the first that is not white. It relies on a white background.
  for (int x = 0; x < imagen.width() && !color; x += 4)
    for (int y = 0; y < imagen.height() && !color; y += 4) color = imagen.pixelColor(x, y) != Qt::white;
  EXPECT_TRUE(color) << Nombre.toStdString();
}

TEST(Grafica, BarrasAgrupadasConEjeInvertido) {
  const TDescripcionGrafica d = Evolucion(TTipoSerie::Barras);
  std::unique_ptr<QChart> g(CrearGrafica(d));
  EXPECT_EQ(g->title(), QStringLiteral("EVOLUCION"));
  // Both described series share one Qt bar series, as a bar set each, so that their bars stand
  // side by side.
  ASSERT_EQ(g->series().size(), 1);
  auto* barras = qobject_cast<QBarSeries*>(g->series().at(0));
  ASSERT_TRUE(barras);
  ASSERT_EQ(barras->barSets().size(), 2);
  QBarSet* capital = barras->barSets().at(0);
  EXPECT_EQ(capital->label(), QStringLiteral("Capital"));
  EXPECT_EQ(capital->color(), QColor(255, 0, 0));
  EXPECT_EQ(barras->barSets().at(1)->color(), QColor(0, 128, 0));
  // Inverted: slot 1 at the right.
  EXPECT_EQ((QList<double>{capital->at(0), capital->at(1), capital->at(2)}), (QList<double>{300, 200, 100}));
  QBarCategoryAxis* eje = EjeCategorias(g.get(), Qt::AlignBottom);
  ASSERT_TRUE(eje);
  // The labels turn round together with the values: 300 stays with EJ13 and 100 with EJ15.
  EXPECT_EQ(eje->categories(), (QStringList{"EJ13", "EJ14", "EJ15"}));
  EXPECT_TRUE(eje->isLineVisible());
  Artefacto(d, QStringLiteral("GraficaBarras.png"));
}

TEST(Grafica, LineasYAreas) {
  for (TTipoSerie t : {TTipoSerie::Lineas, TTipoSerie::Area}) {
    TDescripcionGrafica d = Evolucion(t);
    d.Series[0].Grosor = 5;
    std::unique_ptr<QChart> g(CrearGrafica(d));
    // Unlike bars, lines and areas give one Qt series for each described one.
    ASSERT_EQ(g->series().size(), 2);
    const QLineSeries* linea = nullptr;
    if (t == TTipoSerie::Lineas) {
      linea = qobject_cast<QLineSeries*>(g->series().at(0));
      ASSERT_TRUE(linea);
      EXPECT_EQ(linea->pen().color(), QColor(255, 0, 0));
      EXPECT_EQ(linea->pen().width(), 5);
    } else {
      auto* area = qobject_cast<QAreaSeries*>(g->series().at(0));
      ASSERT_TRUE(area);
      EXPECT_EQ(area->color(), QColor(255, 0, 0));
      // An area has no points of its own; they are in the line along its upper edge, so both kinds
      // share the checks below.
      linea = area->upperSeries();
    }
    EXPECT_EQ(g->series().at(0)->name(), QStringLiteral("Capital"));
    ASSERT_EQ(linea->count(), 3);
    // x is the position on the axis counted from 0, not the slot number: slot 3 lands at x 0 with
    // 300, and slot 1 at x 2 with 100.
    EXPECT_EQ(linea->at(0), QPointF(0, 300));
    EXPECT_EQ(linea->at(2), QPointF(2, 100));
    EXPECT_EQ(EjeCategorias(g.get(), Qt::AlignBottom)->categories().last(), QStringLiteral("EJ15"));
    Artefacto(d, t == TTipoSerie::Lineas ? QStringLiteral("GraficaLineas.png") : QStringLiteral("GraficaArea.png"));
  }
}

// Horizontal bars: the years on the inverted left axis, the amounts along
// the bottom.
TEST(Grafica, BarrasHorizontales) {
  TDescripcionGrafica d = Evolucion(TTipoSerie::BarrasHorizontales);
  // The categories are on the left axis here, so the inversion the sample sets on the bottom axis
  // moves there.
  d.EjeInferiorInvertido = false;
  d.EjeIzquierdoInvertido = true;
  d.TituloEjeIzquierdo = QStringLiteral("Años");
  std::unique_ptr<QChart> g(CrearGrafica(d));
  ASSERT_EQ(g->series().size(), 1);
  auto* barras = qobject_cast<QHorizontalBarSeries*>(g->series().at(0));
  ASSERT_TRUE(barras);
  EXPECT_EQ(barras->barSets().size(), 2);
  QBarCategoryAxis* eje = EjeCategorias(g.get(), Qt::AlignLeft);
  ASSERT_TRUE(eje);
  EXPECT_EQ(eje->titleText(), QStringLiteral("Años"));
  // Qt places the first category of a vertical axis at the bottom, so EJ15 ends up at the top.
  EXPECT_EQ(eje->categories(), (QStringList{"EJ13", "EJ14", "EJ15"}));
  Artefacto(d, QStringLiteral("GraficaBarrasHorizontales.png"));
}

TEST(Grafica, TartaConPorcentajes) {
  TDescripcionGrafica d;
  d.Titulo = QStringLiteral("ACTIVO");
  TSerieGrafica s;
  s.Tipo = TTipoSerie::Tarta;
  // The slices then show their share of the total: 250000 of 400000 is 62,5 % and 150000 is 37,5
  // %, with a decimal comma.
  s.MarcasPorcentaje = true;
  s.Puntos << TPuntoGrafica{0, 250000, QStringLiteral("Activo No Corriente"), RGB(249, 59, 60)}
           << TPuntoGrafica{1, 150000, QStringLiteral("Activo Corriente"), RGB(231, 150, 9)};
  d.Series << s;
  std::unique_ptr<QChart> g(CrearGrafica(d));
  ASSERT_EQ(g->series().size(), 1);
  auto* tarta = qobject_cast<QPieSeries*>(g->series().at(0));
  ASSERT_TRUE(tarta);
  ASSERT_EQ(tarta->slices().size(), 2);
  EXPECT_EQ(tarta->slices().at(0)->label(), QStringLiteral("62,5 %"));
  EXPECT_EQ(tarta->slices().at(1)->label(), QStringLiteral("37,5 %"));
  // The percentages take the place of the names on the slices, so the names have to appear in the
  // legend.
  const QList<QLegendMarker*> marcas = g->legend()->markers(tarta);
  ASSERT_EQ(marcas.size(), 2);
  EXPECT_EQ(marcas.at(0)->label(), QStringLiteral("Activo No Corriente"));
  EXPECT_EQ(tarta->slices().at(0)->color(), QColor(249, 59, 60));
  EXPECT_EQ(tarta->slices().at(1)->value(), 150000);
  EXPECT_TRUE(tarta->slices().at(0)->isLabelVisible());
  EXPECT_TRUE(g->axes().isEmpty());
  Artefacto(d, QStringLiteral("GraficaTarta.png"));
}

// An empty point is 0 with no label; the axis line, the title and the
// maximum come from the description.
TEST(Grafica, PuntoVacioMaximoYLineaDelEje) {
  TDescripcionGrafica d;
  d.TituloEjeInferior = QStringLiteral("Meses");
  d.Maximo = 5000;
  d.LineaEjeInferior = false;
  TSerieGrafica s;
  s.Color = RGB(95, 153, 84);
  // The series sets no Tipo, and the cast to QBarSeries below expects bars as the default kind.
  s.Puntos << TPuntoGrafica{1, 1000, QStringLiteral("ENE"), s.Color} << PuntoVacio(2)
           << TPuntoGrafica{3, 3000, QStringLiteral("MAR"), s.Color};
  d.Series << s;
  std::unique_ptr<QChart> g(CrearGrafica(d));
  auto* barras = qobject_cast<QBarSeries*>(g->series().at(0));
  ASSERT_TRUE(barras);
  // The empty point keeps its place as a zero bar; without it MAR would move into the second
  // position.
  EXPECT_EQ(barras->barSets().at(0)->at(1), 0.0);
  EXPECT_EQ(barras->barSets().at(0)->color(), QColor(95, 153, 84));
  QBarCategoryAxis* eje = EjeCategorias(g.get(), Qt::AlignBottom);
  EXPECT_EQ(eje->categories().size(), 3);
  // Trimmed first, so a label made only of blanks also passes as empty.
  EXPECT_EQ(eje->categories().at(1).trimmed(), QString());
  // The sample of the other cases leaves LineaEjeInferior alone and its line is visible, so the
  // false set above is what hides this one.
  EXPECT_FALSE(eje->isLineVisible());
  EXPECT_EQ(eje->categories().first(), QStringLiteral("ENE"));
  EXPECT_EQ(eje->titleText(), QStringLiteral("Meses"));
  QValueAxis* valores = nullptr;
  for (QAbstractAxis* e : g->axes())
    if (auto* v = qobject_cast<QValueAxis*>(e)) valores = v;
  ASSERT_TRUE(valores);
  // The largest point is 3000, so 5000 can only come from Maximo.
  EXPECT_EQ(valores->max(), 5000);
}

TEST(Grafica, ReglaDeLaLineaDelEje) {
  // The line shows when there is a positive value and no negative one. A single negative, nothing
  // but zeros or an empty list hides it.
  EXPECT_TRUE(LineaEjeVisible({0, 5, 1}));
  EXPECT_FALSE(LineaEjeVisible({0, 5, -1}));
  EXPECT_FALSE(LineaEjeVisible({0, 0}));
  EXPECT_FALSE(LineaEjeVisible({}));
}

TEST(Grafica, VistaYDibujoEnImagen) {
  TGrafica vista;
  vista.Mostrar(Evolucion(TTipoSerie::Barras));
  ASSERT_EQ(vista.chart()->series().size(), 1);
  vista.Limpiar();
  // value(0) gives null on an empty list, so a missing series fails the ASSERT instead of reading
  // out of range.
  auto* barras = qobject_cast<QBarSeries*>(vista.chart()->series().value(0));
  ASSERT_TRUE(barras);
  // Limpiar empties the bars but keeps the series, and the description still has its titles.
  EXPECT_EQ(barras->barSets().at(0)->count(), 0);
  EXPECT_EQ(vista.Descripcion().Series.at(0).Titulo, QStringLiteral("Capital"));
  QPicture imagen;
  PintarGrafica(Evolucion(TTipoSerie::Lineas), 300, 200, imagen);
  // A QPicture records painting commands and is null while it has none, so this checks only that
  // something was painted.
  EXPECT_FALSE(imagen.isNull());
}

}  // namespace

// The Tab order put in reading order: controls made in any order, side by
// side groups walked whole, rows whose fields stand a pixel apart, pages in
// columns whose groups do not line up walked down each column.

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <vector>

#include "controls/OrdenTabulacion.h"

namespace {

QLineEdit* Campo(QWidget* Padre, const char* Nombre, int x, int y) {
  auto* e = new QLineEdit(Padre);
  e->setObjectName(QLatin1String(Nombre));
  e->setGeometry(x, y, 80, 21);
  return e;
}

// The names of the tab stops of the whole focus chain, from First.
QStringList Recorrido(QWidget* Pantalla, QWidget* Primero) {
  QStringList nombres;
  for (QWidget* w = Pantalla->nextInFocusChain(); w != Pantalla; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) nombres << w->objectName();
  const qsizetype i = nombres.indexOf(Primero->objectName());
  return nombres.mid(i) + nombres.mid(0, i);
}

TEST(OrdenTabulacion, LosCamposSeRecorrenComoSeLeen) {
  QWidget pantalla;
  pantalla.resize(600, 400);
  // Made last-row first, the second group before the first.
  Campo(&pantalla, "Total", 10, 300);
  auto* derecha = new QGroupBox(&pantalla);
  derecha->setGeometry(300, 60, 280, 200);
  Campo(derecha, "Cuota", 10, 50);
  Campo(derecha, "Base", 10, 20);
  auto* izquierda = new QGroupBox(&pantalla);
  izquierda->setGeometry(10, 60, 280, 200);
  Campo(izquierda, "Nombre", 10, 50);
  Campo(izquierda, "Cuenta", 10, 20);
  // One row: the date a pixel lower than the code to its left.
  Campo(&pantalla, "Fecha", 200, 11);
  QLineEdit* codigo = Campo(&pantalla, "Codigo", 10, 10);
  OrdenarTabulacion(&pantalla);
  EXPECT_EQ(Recorrido(&pantalla, codigo),
            (QStringList{"Codigo", "Fecha", "Cuenta", "Nombre", "Base", "Cuota", "Total"}));
}

// Groups of a page, each holding two fields (its name with 1 and 2), one
// near its top and one near its bottom.
struct TGrupo {
  const char* Nombre;
  int x, y, w, h;
};
struct TDisposicion {
  const char* Caso;
  std::vector<TGrupo> Grupos;  // in the order they are made
  const char* Orden;
};

const TDisposicion kDisposiciones[] = {
    {"a tall group on the right beside three on the left: each column in turn",
     {{"D", 395, 5, 390, 330}, {"A", 5, 5, 385, 150}, {"E", 395, 340, 390, 70}, {"B", 5, 160, 385, 175},
      {"C", 5, 340, 385, 70}},
     "A1 A2 B1 B2 C1 C2 D1 D2 E1 E2"},
    {"three groups down the left beside a tall one: the left ones, then the tall one",
     {{"G", 300, 5, 250, 200}, {"A", 5, 5, 200, 60}, {"B", 5, 70, 200, 60}, {"C", 5, 135, 200, 60}},
     "A1 A2 B1 B2 C1 C2 G1 G2"},
    {"groups in rows that line up: row by row",
     {{"D", 220, 120, 200, 100}, {"C", 10, 120, 200, 100}, {"B", 220, 10, 200, 100}, {"A", 10, 10, 200, 100}},
     "A1 A2 B1 B2 C1 C2 D1 D2"},
    {"a group a few pixels longer than its neighbour: still row by row",
     {{"D", 220, 126, 200, 100}, {"C", 10, 120, 200, 100}, {"B", 220, 10, 200, 108}, {"A", 10, 10, 200, 100}},
     "A1 A2 B1 B2 C1 C2 D1 D2"},
};

TEST(OrdenTabulacion, LasColumnasDeGruposDesigualesSeRecorrenUnaTrasOtra) {
  for (const TDisposicion& d : kDisposiciones) {
    SCOPED_TRACE(d.Caso);
    QWidget pantalla;
    pantalla.resize(800, 480);
    QLineEdit* primero = nullptr;
    for (const TGrupo& g : d.Grupos) {
      auto* grupo = new QGroupBox(&pantalla);
      grupo->setGeometry(g.x, g.y, g.w, g.h);
      const QByteArray nombre(g.Nombre);
      Campo(grupo, (nombre + "2").constData(), 10, g.h - 26);
      QLineEdit* uno = Campo(grupo, (nombre + "1").constData(), 10, 5);
      if (nombre == "A") primero = uno;
    }
    OrdenarTabulacion(&pantalla);
    EXPECT_EQ(Recorrido(&pantalla, primero).join(QLatin1Char(' ')).toStdString(), d.Orden);
  }
}

TEST(OrdenTabulacion, LasPaginasOcultasYaQuedanOrdenadas) {
  QWidget pantalla;
  pantalla.resize(600, 400);
  auto* cuaderno = new QTabWidget(&pantalla);
  cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  cuaderno->setGeometry(10, 60, 500, 300);
  auto* uno = new QWidget;
  auto* dos = new QWidget;
  cuaderno->addTab(uno, QStringLiteral("Uno"));
  cuaderno->addTab(dos, QStringLiteral("Dos"));
  Campo(dos, "Abajo", 10, 60);
  Campo(dos, "Arriba", 10, 10);
  // The field above the notebook, made after it.
  QLineEdit* ejercicio = Campo(&pantalla, "Ejercicio", 10, 10);
  OrdenarTabulacion(&pantalla);
  // The notebook's own tab bar aside.
  QStringList orden = Recorrido(&pantalla, ejercicio);
  orden.removeIf([](const QString& n) { return n.startsWith(QLatin1String("qt_")) || n.startsWith(QLatin1String("Scroll")); });
  EXPECT_EQ(orden, (QStringList{"Ejercicio", "Arriba", "Abajo"}));
}

}  // namespace

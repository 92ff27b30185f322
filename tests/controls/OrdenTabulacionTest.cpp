// The Tab order put in reading order: controls made in any order, side by
// side groups walked whole, rows whose fields stand a pixel apart.

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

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

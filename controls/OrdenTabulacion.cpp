#include "controls/OrdenTabulacion.h"

#include "controls/Entrada.h"

#include <QGroupBox>
#include <QLayout>
#include <QList>
#include <QWidget>
#include <algorithm>

namespace {

bool EsParada(const QWidget* w) {
  return !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

bool TieneParadas(const QWidget* w) {
  if (EsParada(w)) return true;
  for (const QObject* o : w->children())
    if (const auto* h = qobject_cast<const QWidget*>(o); h && !h->isWindow() && TieneParadas(h)) return true;
  return false;
}

// Hijos, sorted from the top, cut into rows: the controls whose tops lie
// within the height of a row's first control share that row.
QList<QList<QWidget*>> Filas(QList<QWidget*> Hijos) {
  std::stable_sort(Hijos.begin(), Hijos.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  QList<QList<QWidget*>> filas;
  for (int i = 0; i < Hijos.size();) {
    const int fondo = Hijos[i]->geometry().bottom();
    int j = i + 1;
    while (j < Hijos.size() && Hijos[j]->y() < fondo) ++j;
    filas << Hijos.mid(i, j - i);
    i = j;
  }
  return filas;
}

// Hijos cut into columns, from the left: a control that starts to the right
// of every control before it starts a new column.
QList<QList<QWidget*>> Columnas(QList<QWidget*> Hijos) {
  std::stable_sort(Hijos.begin(), Hijos.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  QList<QList<QWidget*>> columnas;
  int derecha = 0;
  for (QWidget* h : Hijos) {
    if (columnas.isEmpty() || h->x() > derecha) columnas.append(QList<QWidget*>());
    columnas.last() << h;
    derecha = std::max(derecha, h->geometry().right());
  }
  return columnas;
}

// Two controls stand side by side: they share more than half the height of
// the shorter of them.
bool Juntos(const QWidget* a, const QWidget* b) {
  const int comun = std::min(a->geometry().bottom(), b->geometry().bottom()) - std::max(a->y(), b->y()) + 1;
  return 2 * comun > std::min(a->height(), b->height());
}

// Columns whose rows do not line up: a control stands beside two or more
// of another column, as a tall group beside several lower ones does.
bool ColumnasDesiguales(const QList<QList<QWidget*>>& Columnas) {
  for (const QList<QWidget*>& una : Columnas)
    for (const QList<QWidget*>& otra : Columnas) {
      if (&una == &otra) continue;
      for (const QWidget* a : una)
        if (std::count_if(otra.begin(), otra.end(), [a](const QWidget* b) { return Juntos(a, b); }) > 1) return true;
    }
  return false;
}

void Recorrer(QWidget* Contenedor, QList<QWidget*>& Orden);

// The tab stops of Hijos (controls of one container) in reading order: row
// by row and, within a row, from the left; groups laid out in columns whose
// rows do not line up are read down each column in turn.
void RecorrerHijos(const QList<QWidget*>& Hijos, QList<QWidget*>& Orden) {
  const bool grupos = !Hijos.isEmpty() && std::all_of(Hijos.begin(), Hijos.end(), [](const QWidget* h) {
    return qobject_cast<const QGroupBox*>(h) != nullptr;
  });
  const QList<QList<QWidget*>> columnas = grupos ? Columnas(Hijos) : QList<QList<QWidget*>>();
  if (columnas.size() > 1 && ColumnasDesiguales(columnas)) {
    for (const QList<QWidget*>& c : columnas) RecorrerHijos(c, Orden);
    return;
  }
  const QList<QList<QWidget*>> filas = Filas(Hijos);
  for (QList<QWidget*> fila : filas) {
    std::stable_sort(fila.begin(), fila.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* h : fila) {
      if (EsParada(h)) Orden << h;
      Recorrer(h, Orden);
    }
  }
}

// The tab stops under Contenedor in reading order.
void Recorrer(QWidget* Contenedor, QList<QWidget*>& Orden) {
  QList<QWidget*> hijos;
  for (QObject* o : Contenedor->children())
    if (auto* h = qobject_cast<QWidget*>(o); h && !h->isWindow() && TieneParadas(h)) hijos << h;
  RecorrerHijos(hijos, Orden);
}

}  // namespace

void OrdenarTabulacion(QWidget* Raiz) {
  if (!Raiz) return;
  // A screen laid out by layouts has its places once the layout has run.
  if (Raiz->layout()) Raiz->layout()->activate();
  QList<QWidget*> orden;
  Recorrer(Raiz, orden);
  for (int i = 0; i + 1 < orden.size(); ++i) QWidget::setTabOrder(orden[i], orden[i + 1]);
}

void CasillasEnTabulacion(QWidget* Raiz) {
  if (!Raiz) return;
  for (TEntrada* e : Raiz->findChildren<TEntrada*>())
    if (e->TipoEntrada() == TeCheck) e->setStopenCheck(true);
}

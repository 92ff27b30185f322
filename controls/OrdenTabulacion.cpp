#include "controls/OrdenTabulacion.h"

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

// The tab stops under Contenedor in reading order.
void Recorrer(QWidget* Contenedor, QList<QWidget*>& Orden) {
  QList<QWidget*> hijos;
  for (QObject* o : Contenedor->children())
    if (auto* h = qobject_cast<QWidget*>(o); h && !h->isWindow() && TieneParadas(h)) hijos << h;
  std::stable_sort(hijos.begin(), hijos.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  for (int i = 0; i < hijos.size();) {
    const int fondo = hijos[i]->geometry().bottom();
    int j = i + 1;
    while (j < hijos.size() && hijos[j]->y() < fondo) ++j;
    QList<QWidget*> fila = hijos.mid(i, j - i);
    std::stable_sort(fila.begin(), fila.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* h : fila) {
      if (EsParada(h)) Orden << h;
      Recorrer(h, Orden);
    }
    i = j;
  }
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

#include "controls/VentanaPantalla.h"

#include <QMdiSubWindow>

QMdiSubWindow* VentanaDePantalla(const QWidget* Pantalla) {
  for (QWidget* w = Pantalla ? Pantalla->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
    if (w->isWindow()) break;
  }
  return nullptr;
}

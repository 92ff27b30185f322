#include "controls/VentanaPantalla.h"

#include <QMdiSubWindow>

QMdiSubWindow* VentanaDePantalla(const QWidget* Pantalla) {
  // A dialog is a window of its own, whatever window its owner lies in.
  if (!Pantalla || Pantalla->isWindow()) return nullptr;
  for (QWidget* w = Pantalla->parentWidget(); w; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
    if (w->isWindow()) break;
  }
  return nullptr;
}

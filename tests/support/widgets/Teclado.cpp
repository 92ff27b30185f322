#include "support/widgets/Teclado.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace Teclado {

QWidget* Foco() { return QApplication::focusWidget(); }

namespace {
QWidget* Destino() {
  if (QWidget* w = QApplication::focusWidget()) return w;
  return QApplication::activeWindow();
}
}  // namespace

void Teclear(const QString& Texto) {
  // One character at a time: the focus may move while typing.
  for (QChar c : Texto) {
    QWidget* w = Destino();
    if (!w) return;
    if (c.unicode() < 128) {
      QTest::keyClicks(w, QString(c));
      continue;
    }
    // Letters beyond ASCII ("ñ", "º"): Qt's key code is the capital's code.
    const auto tecla = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, w, tecla, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, tecla, QString(c), Qt::NoModifier);
  }
}

void Pulsar(Qt::Key Tecla, Qt::KeyboardModifiers Modificadores) {
  QWidget* w = Destino();
  if (!w) return;
  QTest::keyClick(w, Tecla, Modificadores);
}

void Salir() { Pulsar(Qt::Key_Tab); }

}  // namespace Teclado

bool MostrarActiva(QWidget* Ventana) {
  Ventana->show();
  Ventana->activateWindow();
  return QTest::qWaitForWindowActive(Ventana);
}

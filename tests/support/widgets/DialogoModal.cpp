#include "support/widgets/DialogoModal.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

void AlMostrarseModal(std::function<void(QWidget* Ventana)> Accion) {
  QTimer::singleShot(0, [Accion] {
    QPointer<QWidget> ventana = QApplication::activeModalWidget();
    if (!ventana) {
      ADD_FAILURE() << "no modal window";
      return;
    }
    QTimer::singleShot(5000, [ventana] {
      if (ventana && ventana->isVisible()) {
        ADD_FAILURE() << "the window did not close";
        ventana->close();
      }
    });
    ventana->activateWindow();
    if (!QTest::qWaitForWindowActive(ventana)) ADD_FAILURE() << "the window is not active";
    // What the window does as it is shown runs first.
    QCoreApplication::processEvents();
    if (ventana) Accion(ventana);
  });
}

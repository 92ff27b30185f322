// Main of the tests of the widget folders: offscreen widgets with the key
// filter installed, the Spanish number format, a fixed clock and the
// scripted messages, reset before each test.

#include <QApplication>
#include <gtest/gtest.h>

#include "controls/Teclas.h"
#include "support/Entorno.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication aplicacion(argc, argv);
  InstalarDespachadorTeclas();
  PrepararEntornoAntesDeCadaPrueba();
  return RUN_ALL_TESTS();
}

// Main of the tests of the layer-1 folders: no widgets; the Spanish number
// format, a fixed clock and the scripted messages, reset before each test.
// A GUI application with no windows (offscreen), so that the report layer
// can lay out fonts and write PDFs.

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/Entorno.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacion(argc, argv);
  PrepararEntornoAntesDeCadaPrueba();
  return RUN_ALL_TESTS();
}

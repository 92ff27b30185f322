// Main of the tests of the layer-1 folders: no widgets; the Spanish number
// format, a fixed clock and the scripted messages, reset before each test.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/Entorno.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication aplicacion(argc, argv);
  PrepararEntornoAntesDeCadaPrueba();
  return RUN_ALL_TESTS();
}

// Main of the tests of the widget folders: offscreen widgets with the key
// filter installed, the Spanish number format, a fixed clock and the
// scripted messages, reset before each test.

#include <QApplication>
#include <QDateTime>
#include <gtest/gtest.h>

#include "controls/Teclas.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/rtl/Reloj.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"

namespace {
class TEstadoLimpio : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { PrepararEntornoPrueba(); }
};
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication aplicacion(argc, argv);
  InstalarDespachadorTeclas();
  ::testing::UnitTest::GetInstance()->listeners().Append(new TEstadoLimpio);
  return RUN_ALL_TESTS();
}

// Main of the tests of the layer-1 folders: no widgets; the Spanish number
// format, a fixed clock and the scripted messages, reset before each test.

#include <QCoreApplication>
#include <QDateTime>
#include <gtest/gtest.h>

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
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication aplicacion(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TEstadoLimpio);
  return RUN_ALL_TESTS();
}

/*
 * Resets the state that tests share across the process (number format, clock, waiter, messages and
 * desktop) and hooks that reset to Google Test's start-of-test event.
 */
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include "common/Mensajes.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/rtl/Reloj.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"

QDateTime MomentoPrueba() { return QDateTime(QDate(2024, 3, 15), QTime(9, 5)); }

void PrepararEntornoPrueba() {
  RestablecerFormatoRegional();
  FijarReloj(MomentoPrueba());
  FijarEsperador(nullptr);
  Mensajes().Limpiar();
  EstablecerServicioMensajes(&Mensajes());
  Escritorio().Limpiar();
  EstablecerServiciosEscritorio(&Escritorio());
}

namespace {
// The event comes before the fixture is constructed, so a SetUp can change this state and keep its
// change.
class TEstadoLimpio : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { PrepararEntornoPrueba(); }
};
}  // namespace

// Call it once: the listener list takes ownership, and a second call would add another reset per
// test.
void PrepararEntornoAntesDeCadaPrueba() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TEstadoLimpio);
}

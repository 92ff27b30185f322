#pragma once
// A screen's handler step whose refusal from below is shown to the user;
// the screen stays as it was. `Protegido` shows a program error
// (ErrorPrograma); `ProtegidoConBase` also an engine error (EDatabaseError).

#include "common/Errores.h"
#include "common/Mensajes.h"
#include "platform/db/ConjuntoDatos.h"

template <typename F>
void Protegido(F&& Paso) {
  try {
    Paso();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

template <typename F>
void ProtegidoConBase(F&& Paso) {
  Protegido([&] {
    try {
      Paso();
    } catch (const EDatabaseError& e) {
      MensajeAviso(e.Mensaje);
    }
  });
}

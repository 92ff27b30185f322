/*
 * Holds the single installed link dialog in a function-local static; each registration replaces
 * the one before.
 */
#include "accounting/DialogoEnlaceParametros.h"

namespace {

TDialogoEnlaceParametros& Instalado() {
  static TDialogoEnlaceParametros d;
  return d;
}

}  // namespace

void RegistrarDialogoEnlaceParametros(TDialogoEnlaceParametros Dialogo) { Instalado() = std::move(Dialogo); }

const TDialogoEnlaceParametros& DialogoEnlaceParametros() { return Instalado(); }

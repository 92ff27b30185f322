#pragma once
// The progress window of a long process: opened with its text (and the
// cancel button when Cancelar), closed on leaving, also when an error
// unwinds.

#include <QString>

#include "common/Mensajes.h"

class TVentanaProceso {
 public:
  TVentanaProceso(const QString& Texto, bool Cancelar) { AbrirMensajeProceso(Texto, Cancelar); }
  ~TVentanaProceso() { CerrarMensajeProceso(); }
  TVentanaProceso(const TVentanaProceso&) = delete;
  TVentanaProceso& operator=(const TVentanaProceso&) = delete;
};

/*
 * Swaps one environment variable for the life of the object, so nested objects must go away in
 * reverse order.
 */
#include "support/TrabajoLocalPrueba.h"

#include "platform/win/Rutas.h"

TTrabajoLocalPrueba::TTrabajoLocalPrueba() {
  // Kept apart from the value, since an unset variable and an empty one both read as an empty
  // array.
  habia = qEnvironmentVariableIsSet("XDG_STATE_HOME");
  anterior = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", carpeta.path().toLocal8Bit());
}

TTrabajoLocalPrueba::~TTrabajoLocalPrueba() {
  if (habia)
    qputenv("XDG_STATE_HOME", anterior);
  else
    qunsetenv("XDG_STATE_HOME");
}

QString TTrabajoLocalPrueba::Carpeta() const { return CarpetaTrabajoLocal(); }

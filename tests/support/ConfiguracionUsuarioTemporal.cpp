#include "support/ConfiguracionUsuarioTemporal.h"

TConfiguracionUsuarioTemporal::TConfiguracionUsuarioTemporal() {
  habia = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  anterior = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", carpeta.path().toLocal8Bit());
}

TConfiguracionUsuarioTemporal::~TConfiguracionUsuarioTemporal() {
  if (habia)
    qputenv("XDG_CONFIG_HOME", anterior);
  else
    qunsetenv("XDG_CONFIG_HOME");
}

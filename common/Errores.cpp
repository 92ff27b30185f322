#include "common/Errores.h"

ErrorPrograma::ErrorPrograma(const QString& Mensaje)
    : std::runtime_error(Mensaje.toStdString()), mensaje(Mensaje) {}

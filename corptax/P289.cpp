#include "corptax/P289.h"

TF289::TF289(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2013, QStringLiteral("Visualización de la declaración 2013")) {
  setObjectName(QStringLiteral("F289"));
}

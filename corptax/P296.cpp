#include "corptax/P296.h"

TF296::TF296(QWidget* Propietario)
    : TFDeclaracion200(Propietario, 2012, QStringLiteral("Visualización de la declaración 2012")) {
  setObjectName(QStringLiteral("F296"));
}

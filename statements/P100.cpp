#include "statements/P100.h"

#include "statements/data/BalanceNormal.h"

TF100::TF100(QWidget* Propietario) : TFEstadoDocumento(MiembroBalanceNormal(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial Normal"));
  Loaded();
}

#include "statements/P105.h"

#include "statements/data/BalanceAbreviado.h"

TF105::TF105(QWidget* Propietario) : TF80(MiembroBalanceAbreviado(), DesglosesBalanceAbreviado(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial abreviado"));
  Loaded();
}

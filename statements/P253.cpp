#include "statements/P253.h"

#include "statements/data/BalanceAbreviado2014.h"

TF253::TF253(QWidget* Propietario) : TFEstadoPaginas(MiembroBalanceAbreviado2014(), DisposicionBalanceAbreviado2014(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial abreviado"));
  Loaded();
}

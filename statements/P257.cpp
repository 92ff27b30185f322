#include "statements/P257.h"

#include "statements/data/BalanceAbreviadoCooperativa.h"

TF257::TF257(QWidget* Propietario)
    : TFEstadoCooperativa2015(MiembroBalanceAbreviadoCooperativa(), DisposicionBalanceAbreviadoCooperativa(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial abreviado [COOPERATIVA]"));
  Loaded();
}

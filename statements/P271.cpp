#include "statements/P271.h"

#include "statements/data/BalanceNormalCooperativa.h"

TF271::TF271(QWidget* Propietario)
    : TFEstadoCooperativa(MiembroBalanceNormalCooperativa(), DisposicionBalanceNormalCooperativa(),
                          {.Plantilla = QStringLiteral("BALANCE_NORMAL"), .Paginas = 6, .OperacionEmpresa = 16,
                           .PaginaEuros = 1, .LongitudCasilla = 6},
                          Propietario) {
  setWindowTitle(QStringLiteral("Balance de Situación Normal [COOPERATIVA]"));
  Loaded();
}

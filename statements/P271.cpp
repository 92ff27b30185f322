#include "statements/P271.h"

#include "statements/data/BalanceNormalCooperativa.h"

namespace {

TImpresionPlantilla ImpresionBalance() {
  TImpresionPlantilla d;
  d.Plantilla = QStringLiteral("BALANCE_NORMAL");
  d.Paginas = 6;
  d.OperacionEmpresa = 16;
  d.PaginaEuros = 1;
  d.LongitudCasilla = 6;
  return d;
}

}  // namespace

TF271::TF271(QWidget* Propietario)
    : TFEstadoCooperativa(MiembroBalanceNormalCooperativa(), DisposicionBalanceNormalCooperativa(), ImpresionBalance(),
                          Propietario) {
  setWindowTitle(QStringLiteral("Balance de Situación Normal [COOPERATIVA]"));
  Loaded();
}

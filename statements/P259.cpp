#include "statements/P259.h"

#include "statements/ImpresionPlantilla.h"
#include "statements/data/IngresosGastosCooperativa.h"

TF259::TF259(QWidget* Propietario)
    : TF255(MiembroIngresosGastosAbreviadoCooperativa(), MiembroEstadoIngresosGastosAbreviadoCooperativa(),
            DisposicionIngresosGastosAbreviadoCooperativa(), Propietario) {
  Loaded();
}

void TF259::ListarModelo() {
  ImprimirPlantillaEstado(*this, ImpresionPlantillaIngresosGastos(QStringLiteral("ECPN_A_ABREVIADO")));
}

#include "statements/P276.h"

#include "statements/data/MiembrosListadoCooperativa.h"

TF276::TF276(QWidget* Propietario) : TFListadoDetallado(MiembroListadoBalanceNormalCooperativa(), Propietario) {}

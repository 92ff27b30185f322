#include "statements/P267.h"

#include "statements/data/MiembrosListadoCooperativa2015.h"

TF267::TF267(QWidget* Propietario) : TFListadoDetallado(MiembroListadoBalancePymeCooperativa(), Propietario) {}

#include "statements/P261.h"

#include "statements/data/MiembrosListadoCooperativa2015.h"

TF261::TF261(QWidget* Propietario) : TFListadoDetallado(MiembroListadoBalanceAbreviadoCooperativa(), Propietario) {}

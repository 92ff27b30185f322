#include "statements/P277.h"

#include "statements/data/MiembrosListadoCooperativa.h"

TF277::TF277(QWidget* Propietario) : TFListadoDetallado(MiembroListadoPerdidasNormalCooperativa(), Propietario) {}

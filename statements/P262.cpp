#include "statements/P262.h"

#include "statements/data/MiembrosListadoCooperativa2015.h"

TF262::TF262(QWidget* Propietario) : TFListadoDetallado(MiembroListadoPerdidasAbreviadoCooperativa(), Propietario) {}

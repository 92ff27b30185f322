#include "statements/P268.h"

#include "statements/data/MiembrosListadoCooperativa2015.h"

TF268::TF268(QWidget* Propietario) : TFListadoDetallado(MiembroListadoPerdidasPymeCooperativa(), Propietario) {}

#include "statements/P266.h"

#include "statements/data/PatrimonioCooperativa.h"

TF266::TF266(QWidget* Propietario) : TFCambiosPatrimonio(MiembroPatrimonioPymeCooperativa(), Propietario) {}

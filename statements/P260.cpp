#include "statements/P260.h"

#include "statements/data/PatrimonioCooperativa.h"

TF260::TF260(QWidget* Propietario) : TFCambiosPatrimonio(MiembroPatrimonioAbreviadoCooperativa(), Propietario) {}

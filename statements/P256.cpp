#include "statements/P256.h"

#include "statements/data/CambiosPatrimonio2014.h"

TF256::TF256(QWidget* Propietario) : TFCambiosPatrimonio(MiembroPatrimonioAbreviado2014(), Propietario) {}

#include "statements/P252.h"

#include "statements/data/CambiosPatrimonio2014.h"

TF252::TF252(QWidget* Propietario) : TFCambiosPatrimonio(MiembroPatrimonioPyme2014(), Propietario) {}

#include "filing/P170.h"

TF170::TF170(QWidget* Propietario) : TFormularioDocumentoCuentas(DescripcionDocumentoCuentas(true), Propietario) {}

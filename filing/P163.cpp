#include "filing/P163.h"

TF163::TF163(QWidget* Propietario) : TFormularioDocumentoCuentas(DescripcionDocumentoCuentas(false), Propietario) {}

/*
 * Fixes the shared self-assessment screen to model 111, named F148.
 */
#include "tax/withholding/P148.h"

TF148::TF148(QWidget* Propietario) : TFAutoliquidacion(111, Propietario) { setObjectName(QStringLiteral("F148")); }

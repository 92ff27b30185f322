/*
 * Fixes the shared self-assessment screen to model 130, named F145.
 */
#include "tax/withholding/P145.h"

TF145::TF145(QWidget* Propietario) : TFAutoliquidacion(130, Propietario) { setObjectName(QStringLiteral("F145")); }

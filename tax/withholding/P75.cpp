/*
 * Fixes the shared self-assessment screen to model 123, named F75.
 */
#include "tax/withholding/P75.h"

TF75::TF75(QWidget* Propietario) : TFAutoliquidacion(123, Propietario) { setObjectName(QStringLiteral("F75")); }

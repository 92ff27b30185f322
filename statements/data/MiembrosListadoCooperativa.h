#pragma once
// The members of the detailed-format listings of the normal cooperative
// statements (statements/data/ListadoDetallado.h): their printed lines,
// totals, texts and switches as data, the lines and formulas taken from
// the one table their statement screen holds.

#include "statements/data/ListadoDetallado.h"

// Screen 276, "Balance de situación normal (Formato Oficial Detallado)
// [COOPERATIVA]": statement kind 31, two sides (71 and 77 printed lines).
const TMiembroListado& MiembroListadoBalanceNormalCooperativa();
// Screen 277, "Pérdidas y Ganancias Normal (Formato oficial detallado)":
// statement kind 32, one part of 61 printed lines.
const TMiembroListado& MiembroListadoPerdidasNormalCooperativa();

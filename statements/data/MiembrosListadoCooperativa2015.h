#pragma once
// The members of the detailed-format listings of the cooperatives'
// abbreviated and PYME statements (statements/data/ListadoDetallado.h):
// their printed lines verbatim, totals in order, blank rows and switches
// as data.

#include "statements/data/ListadoDetallado.h"

// Screen 261, "Balance de situación abreviado COOPERATIVA (Formato Oficial
// Detallado)": statement kind 24, two sides of 57 lines (24 and 57 printed
// lines).
const TMiembroListado& MiembroListadoBalanceAbreviadoCooperativa();
// Screen 267, "Balance de situación PYMES (Formato Oficial Detallado)
// [COOPERATIVA]": statement kind 28, two sides of 60 lines (23 and 56
// printed lines).
const TMiembroListado& MiembroListadoBalancePymeCooperativa();
// Screen 262, "Pérdidas y Ganancias pymes COOPERATIVA (Formato oficial
// detallado)": statement kind 25, one part of 40 lines (34 printed), the
// annual amounts from groups 6 and 7 only.
const TMiembroListado& MiembroListadoPerdidasAbreviadoCooperativa();
// Screen 268, "Pérdidas y Ganancias detallado PYME [COOPERATIVA]":
// statement kind 29, the same lines with three texts of its own, every
// account in the annual amounts, the comparisons' account rows merged
// column by column.
const TMiembroListado& MiembroListadoPerdidasPymeCooperativa();

#pragma once
// The PYME balance sheet of cooperatives (screen 264) as a member of the
// statement engine: document 35, kind 28, 23 asset and 56 equity and
// liability lines (no value-change adjustments, no assets held for sale),
// lines 1 to 56 of each side transferred, the check of CA23 against CP56,
// page code 19, its three pages of 750, 875 and 750 pixels over
// "PBALANCE_PYME1" to "3" and the template BALANCE_PYME of the pack
// CUENTAS2015PYMECOOP.

#include <QList>

#include "statements/data/Cooperativas2015.h"

const TMiembroEstado& MiembroBalancePymeCooperativa();
const TDisposicionPaginas& DisposicionBalancePymeCooperativa();
// The rows of the three pages, in page order.
const QList<TFila2014>& FilasBalancePymeCooperativa();

#pragma once
// The abbreviated balance sheet of cooperatives (screen 257) as a member of
// the statement engine: document 31, kind 24, 24 asset and 57 equity and
// liability lines with the cooperative funds, the members' capital and the
// special debts, lines 1 to 57 of each side transferred, the check of CA24
// against CP57, page code 15, its three pages of 750, 900 and 750 pixels
// over "PBALANCE_ABREVIADO1" to "3" and the template BALANCE_ABREVIADO of
// the pack CUENTAS2015ABREVIADO.

#include <QList>

#include "statements/data/Cooperativas2015.h"

const TMiembroEstado& MiembroBalanceAbreviadoCooperativa();
const TDisposicionPaginas& DisposicionBalanceAbreviadoCooperativa();
// The rows of the three pages, in page order.
const QList<TFila2014>& FilasBalanceAbreviadoCooperativa();

#pragma once
// The cooperatives' statements of recognised income and expense of the
// 2015 forms as members of the income-and-expense calculation, on the line
// boxes "C" + two digits + column (stored as the line, + 1000 and + 2000):
// - the abbreviated model (screen 259): 13 lines, kind 26, document 33;
//   the form has no result line, so both passes feed every line (with
//   "129" on line 1 it shows the closing entry's result); on the 2014
//   page-image frame with the flow of screen 255 (no corporate-tax warning
//   from the menu), printed on the template ECPN_A_ABREVIADO of
//   CUENTAS2015ABREVIADO; its one page of 750 pixels over
//   "PECPN_A_ABREVIADO";
// - the normal model (screen 273): 17 lines, kind 33, document 40; line 1
//   is the result of the profit and loss account, so the closing entry
//   feeds line 1 alone and the ordinary entries every other line; on the
//   normal cooperative frame, printed on the template ECPN_A_NORMAL of
//   CUENTAS2015NORMALCOO; its one page of 750 pixels over "PECPN_A_NORMAL".

#include "statements/data/CalculoEstado.h"
#include "statements/data/CalculoIngresosGastos.h"
#include "statements/data/PaginasPantalla.h"

const TMiembroIngresosGastos& MiembroIngresosGastosAbreviadoCooperativa();
const TMiembroEstado& MiembroEstadoIngresosGastosAbreviadoCooperativa();
const TDisposicionPaginas& DisposicionIngresosGastosAbreviadoCooperativa();

const TMiembroIngresosGastos& MiembroIngresosGastosNormalCooperativa();
const TMiembroEstado& MiembroEstadoIngresosGastosNormalCooperativa();
const TDisposicionPaginas& DisposicionIngresosGastosNormalCooperativa();

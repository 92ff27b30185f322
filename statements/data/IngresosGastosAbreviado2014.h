#pragma once
// The abbreviated statement of recognised income and expense of the 2014
// forms (screen 255): the 2010 abbreviated statement's lines, kind 21,
// document 3 and totals, read with the options (the dates, the D mark and
// the series of an activity); on the 2014 page-image frame with its flow
// (the notices after a save or a delete, the return callbacks, outputs that
// store nothing), closed only by its closing entry, any exercise storable,
// no balance check, printed over PatNet01 of CUENTAS2014ABREVIADO; its one
// page of 750 pixels over "PECPN_A_ABREVIADO".

#include "statements/data/CalculoEstado.h"
#include "statements/data/CalculoIngresosGastos.h"
#include "statements/data/PaginasPantalla.h"

const TMiembroIngresosGastos& MiembroIngresosGastosAbreviado2014();
const TMiembroEstado& MiembroEstadoIngresosGastosAbreviado2014();
const TDisposicionPaginas& DisposicionIngresosGastosAbreviado2014();

#pragma once
// The normal cash-flow statement of cooperatives (screen 275) as a member
// of the statement frame and of the page-image layout: document 42, no
// definition and no ledger (every amount typed), 68 lines "C" + two digits
// (line + 0, + 1000, + 2000), the 14 totals in order as plain sums, C02AC
// the box a save always stores, three pages of 755, 750 and 750 pixels
// over "PEFECTIVO_NORMAL1" to "3" of the cooperative pack and the three
// pages of the EFECTIVO_NORMAL template.

#include "statements/data/CalculoEstado.h"
#include "statements/data/PaginasPantalla.h"

const TMiembroEstado& MiembroFlujosEfectivoCooperativa();
const TDisposicionPaginas& DisposicionFlujosEfectivoCooperativa();
// The page (1 to 3) of a line (C01), on screen and printed.
int PaginaFlujosEfectivoCooperativa(const QString& Linea);

#pragma once
// The profit and loss accounts of cooperatives, abbreviated (screen 258)
// and PYME (screen 265), as members of the statement engine: the same 34
// lines and totals on both (supplies, other operating income, personnel
// costs, financial income and expenses split into the members' part and
// the rest; the education and promotion fund in the operating result),
// lines 1 to 34 filled from their definition lines; documents 32 and 36,
// kinds 25 and 29, page codes 16 and 20; one page of 885 or 890 pixels over
// "PPYG_ABREVIADO1" or "PPYG_PYME1" and the template PYG_ABREVIADO or
// PYG_PYME. Three captions and the columns' x differ between the two.

#include <QList>

#include "statements/data/Cooperativas2015.h"

const TMiembroEstado& MiembroPerdidasGananciasAbreviadoCooperativa();
const TDisposicionPaginas& DisposicionPerdidasGananciasAbreviadoCooperativa();
const TMiembroEstado& MiembroPerdidasGananciasPymeCooperativa();
const TDisposicionPaginas& DisposicionPerdidasGananciasPymeCooperativa();
// The rows of each page: Pyme false the abbreviated form's, true the PYME.
const QList<TFila2014>& FilasPerdidasGananciasCooperativa(bool Pyme);

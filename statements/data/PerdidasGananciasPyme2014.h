#pragma once
// The PYME profit and loss account of the 2014 forms (screen 251) as a
// member of the statement engine: the 2010 edition's document 4, kind 13,
// lines, totals and hidden breakdown boxes C30 to C64, with the captions
// of the 2014 form, lines 1 to 100 transferred (the hidden C58 to C64
// included; line 29 and lines from 65 have no box), page code 2, and its
// one page of 750 pixels over "PPYG_PYME1".

#include <QList>

#include "statements/data/Estados2014.h"

const TMiembroEstado& MiembroPerdidasGananciasPyme2014();
const TDisposicionPaginas& DisposicionPerdidasGananciasPyme2014();
const QList<TFila2014>& FilasPerdidasGananciasPyme2014();

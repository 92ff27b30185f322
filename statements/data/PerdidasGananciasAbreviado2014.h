#pragma once
// The abbreviated profit and loss account of the 2014 forms (screen 254) as
// a member of the statement engine: the 2010 edition's document 6, kind 15,
// lines, totals and hidden breakdown boxes C30 to C65, with the captions of
// the 2014 form, lines 1 to 58 transferred (C59 to C65 filled only by the
// breakdown or a document), page code 5, and its one page of 750 pixels
// over "PPYG_ABREVIADO1".

#include <QList>

#include "statements/data/Estados2014.h"

const TMiembroEstado& MiembroPerdidasGananciasAbreviado2014();
const TDisposicionPaginas& DisposicionPerdidasGananciasAbreviado2014();
const QList<TFila2014>& FilasPerdidasGananciasAbreviado2014();

#pragma once
// The 2009 corporate-tax return on the one engine: its calculation is the
// 2010 step list less the steps the 2009 form has no counterpart of (the
// typed double-taxation tables and the reinvestment table, which only
// their boxes' exit handlers run, and the carrying of their openings and
// of the cooperatives' double taxation from the previous return), with the
// cooperatives' negative quotas carried by the year each arose. Its
// statement and correction rows are the 2010 ones with the profit and loss
// result on box 329 and the fiftieth correction of each kind in B1401 and
// B1402; its tables, the identification and the result's boxes follow the
// 2009 rows and switches of the design.

#include <QList>
#include <QString>

#include "corptax/data/Impuesto2010.h"

// The 2009 calculation after the identification and FicheroSocA, in its
// order.
const QList<TPasoLectura200>& PasosLectura2009();
// The exit handlers of the 2009 boxes: shorter lists than 2010's (page
// 14 runs without its deduction tables, which only their own boxes and
// the reinvestment's handler recompute).
const QList<TManejador2010>& ManejadoresEntrada2009();
bool EjecutarEntrada2009(TContextoImpuesto200& Contexto, const QString& Manejador);

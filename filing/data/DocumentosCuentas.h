#pragma once
// The notes and the certification of the issue of the annual accounts when
// the company has personalised them in its word processor: the document
// of the period converted to the part file ("LIBROC61" the notes,
// "LIBROC99" the certification). A conversion that fails leaves the part
// out and marks ErrorPDF (1 the notes, 2 the certification), which the
// issue tells once the other parts are joined.

#include <QList>
#include <QPair>
#include <QString>

#include "filing/data/EmisionCuentas.h"

// True when cancel was pressed at the step's progress line (nothing
// converted); false otherwise, converted or not.
bool ConvertirMemoriaWord(TEmisionCuentas& E);
bool ConvertirCertificacionWord(TEmisionCuentas& E);

// The steps above by name, for the production order.
QList<QPair<QString, TPasoCuentas>> PasosDocumentosCuentas();

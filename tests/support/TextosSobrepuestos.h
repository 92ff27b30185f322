#pragma once
// Where the texts of a laid-out page are drawn, and the texts drawn over
// the box of a text of a lower row: a wrapping text takes as many lines
// as it breaks into at its box's width (from the box's top, one line
// spacing each), any other text one line.

#include <QRectF>
#include <QStringList>

#include "platform/report/MotorBandas.h"

// The rectangle the text of a text mark covers when drawn, in report units.
QRectF ZonaDibujada(const TMarcaPagina& Marca);
// For each text mark whose drawn text enters the box of a text mark that
// starts below its own box, "«text» over «text»"; empty when none.
QStringList TextosSobrepuestos(const TPaginaBandas& Pagina);

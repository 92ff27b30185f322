#pragma once
// The Modelo 200 breakdown buttons of the balance sheets: beside each
// split line of both columns a button that opens the dialog TF80A on the
// line's two hidden boxes, and on a change writes both back and sets the
// line to their rounded sum.

#include <QList>
#include <functional>

#include "statements/data/BalancePyme.h"

class TBotonGrafico;
class TFEstadoDocumento;

// Creates Boton1 to Boton5 by the current-year boxes (tags 1 to 5) and
// Boton6 to Boton10 by the previous year's (tags 11 to 15), each running
// Pulsar with itself.
QList<TBotonGrafico*> CrearBotonesDesgloseBalance(TFEstadoDocumento& Pantalla, const QList<TDesgloseMiembro>& Desgloses,
                                                  const std::function<void(TBotonGrafico*)>& Pulsar);
// The dialog of the button's tag on the screen's boxes of its column.
void AbrirDesgloseBalance(TFEstadoDocumento& Pantalla, const QList<TDesgloseMiembro>& Desgloses, int Tag);

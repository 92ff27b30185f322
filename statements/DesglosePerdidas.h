#pragma once
// The Modelo 200 breakdown buttons of the profit-and-loss screens: beside
// each split line of both columns a button that opens the dialog TF67A on
// the line's hidden boxes, and on a change writes every box back and sets
// the line to the rounded sum of its detail boxes.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

#include "statements/data/PerdidasGananciasPyme.h"

class TBotonGrafico;
class TFEstadoDocumento;

// The buttons of split lines (tag 1 to N, line): Boton1 to BotonN by the
// current-year boxes (tags 1 to N) and BotonN+1 to Boton2N by the previous
// year's (tags 11 to 10+N), each running Pulsar with itself.
QList<TBotonGrafico*> CrearBotonesLineasDesglose(TFEstadoDocumento& Pantalla, const QList<QPair<int, QString>>& Lineas,
                                                 const std::function<void(TBotonGrafico*)>& Pulsar);
// The column of a button's tag ("AC" or "AN"); Indice, its line's tag.
QString ColumnaDesglose(int Tag, int& Indice);

// Creates Boton1 to BotonN by the current-year boxes (tags 1 to N) and
// BotonN+1 to Boton2N by the previous year's (tags 11 to 10+N), each
// running Pulsar with itself.
QList<TBotonGrafico*> CrearBotonesDesglose(TFEstadoDocumento& Pantalla, const QList<TDesglosePerdidas>& Desgloses,
                                           const std::function<void(TBotonGrafico*)>& Pulsar);
// The dialog of the button's tag on the screen's boxes of its column.
void AbrirDesglose(TFEstadoDocumento& Pantalla, const QList<TDesglosePerdidas>& Desgloses, int Tag);

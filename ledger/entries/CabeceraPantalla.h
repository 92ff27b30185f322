#pragma once
// What the header of a ledger screen names: the form it derives from and,
// declared ahead, the pieces its members point at (bar, fields, look-ups,
// grids, datasets, layouts, frames). The screen's .cpp includes the full
// headers of the pieces it builds.

#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TTabla;

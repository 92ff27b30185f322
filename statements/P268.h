#pragma once
// Screen 268, "Pérdidas y Ganancias detallado PYME [COOPERATIVA]": the PYME
// profit and loss account of cooperatives (statement kind 29), listed line
// by line with the accounts behind each line, for one period, five exercises
// or twelve months; definitions on function 9 with page code 20.

#include "statements/ListadoDetalladoPantalla.h"

class TF268 : public TFListadoDetallado {
  Q_OBJECT

 public:
  explicit TF268(QWidget* Propietario = nullptr);
};

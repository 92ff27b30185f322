#pragma once
// Screen 277, "Pérdidas y Ganancias Normal (Formato oficial detallado)": the
// normal profit and loss account of cooperatives (statement kind 32) listed
// line by line with the accounts behind each line, for one period, five
// exercises or twelve months; definitions on function 9 with page code 23.

#include "statements/ListadoDetalladoPantalla.h"

class TF277 : public TFListadoDetallado {
  Q_OBJECT

 public:
  explicit TF277(QWidget* Propietario = nullptr);
};

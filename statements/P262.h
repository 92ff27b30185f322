#pragma once
// Screen 262, "Pérdidas y Ganancias pymes COOPERATIVA (Formato oficial
// detallado)": the abbreviated profit and loss account of cooperatives
// (statement kind 25), listed line by line with the accounts behind each
// line, for one period, five exercises or twelve months; definitions on
// function 9 with page code 16.

#include "statements/ListadoDetalladoPantalla.h"

class TF262 : public TFListadoDetallado {
  Q_OBJECT

 public:
  explicit TF262(QWidget* Propietario = nullptr);
};

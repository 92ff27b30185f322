#pragma once
// Screen 267, "Balance de situación PYMES (Formato Oficial Detallado)
// [COOPERATIVA]": the PYME balance sheet of cooperatives (statement kind
// 28), assets beside equity and liabilities, listed line by line with the
// accounts behind each line, for one period, five exercises or twelve
// months; definitions on function 9 with page code 19.

#include "statements/ListadoDetalladoPantalla.h"

class TF267 : public TFListadoDetallado {
  Q_OBJECT

 public:
  explicit TF267(QWidget* Propietario = nullptr);
};

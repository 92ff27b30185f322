#pragma once
// Screen 276, "Balance de situación normal (Formato Oficial Detallado)
// [COOPERATIVA]": the normal balance sheet of cooperatives (statement kind
// 31), assets beside equity and liabilities, listed line by line with the
// accounts behind each line, for one period, five exercises or twelve
// months; definitions on function 9 with page code 1058.

#include "statements/ListadoDetalladoPantalla.h"

class TF276 : public TFListadoDetallado {
  Q_OBJECT

 public:
  explicit TF276(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 261, "Balance de situación abreviado COOPERATIVA (Formato Oficial
// Detallado)": the abbreviated balance sheet of cooperatives (statement kind
// 24), assets beside equity and liabilities, listed line by line with the
// accounts behind each line, for one period, five exercises or twelve
// months; definitions on function 9 with page code 15.

#include "statements/ListadoDetalladoPantalla.h"

class TF261 : public TFListadoDetallado {
  Q_OBJECT

 public:
  explicit TF261(QWidget* Propietario = nullptr);
};

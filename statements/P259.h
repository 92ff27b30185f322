#pragma once
// Screen 259 "Ingresos y Gastos Abreviado": the cooperatives' abbreviated
// statement of recognised income and expense of the 2015 forms, screen
// 255 with its own statement (statements/data/IngresosGastosCooperativa.h):
// 13 lines on the line boxes, kind 26, both the ordinary entries and the
// closing entry summed into every line, document 33, no warning of a
// stored corporate-tax return when opened from the menu, printed on the
// ECPN_A_ABREVIADO template of CUENTAS2015ABREVIADO; definitions on
// function 13 with page code 17.

#include "statements/P255.h"

class TF259 : public TF255 {
  Q_OBJECT

 public:
  explicit TF259(QWidget* Propietario = nullptr);

  void ListarModelo() override;
};

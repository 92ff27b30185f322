#pragma once
// Screen 264 "Balance de situación oficial PYME Cooperativa": the PYME
// balance sheet of cooperatives over its three official pages, computed from
// the journal through kind 28 or read from document 35, checked side against
// side, saved, deleted and handed back to the corporate-tax return that
// opened it, printed from BALANCE_PYME; definitions on function 13 with page
// code 19.

#include "statements/EstadoCooperativa2015.h"

class TF264 : public TFEstadoCooperativa2015 {
  Q_OBJECT

 public:
  explicit TF264(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 271 "Balance de Situación Normal [COOPERATIVA]": the normal balance
// sheet of cooperatives over its four official pages, computed from the
// journal through kind 31, checked side against side before a save or an
// output, stored as document 38 and printed on the six pages of the
// BALANCE_NORMAL template; definitions on function 13 with page code 1058.

#include "statements/EstadoCooperativa.h"

class TF271 : public TFEstadoCooperativa {
  Q_OBJECT

 public:
  explicit TF271(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 257 "Balance de situación oficial abreviado [COOPERATIVA]": the
// abbreviated balance sheet of cooperatives over its three official pages,
// computed from the journal through kind 24 or read from document 31,
// checked side against side, saved, deleted and handed back to the
// corporate-tax return that opened it, printed from BALANCE_ABREVIADO;
// definitions on function 13 with page code 15.

#include "statements/EstadoCooperativa2015.h"

class TF257 : public TFEstadoCooperativa2015 {
  Q_OBJECT

 public:
  explicit TF257(QWidget* Propietario = nullptr);
};

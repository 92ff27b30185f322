#pragma once
// Screen 253 "Balance de situación oficial abreviado": the abbreviated
// balance sheet of the 2014 forms over its three official pages, computed
// from the journal through kind 16 or read from document 7, checked side
// against side, saved, deleted and handed back to the corporate-tax return
// that opened it; definitions on function 13 with page code 4.

#include "statements/EstadoPaginas.h"

class TF253 : public TFEstadoPaginas {
  Q_OBJECT

 public:
  explicit TF253(QWidget* Propietario = nullptr);
};

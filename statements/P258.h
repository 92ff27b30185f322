#pragma once
// Screen 258 "Pérdidas y ganancias oficial abreviado": the abbreviated
// profit and loss account of cooperatives over its official page, computed
// from the journal through kind 25 or read from document 32, saved, deleted
// and handed back to the corporate-tax return that opened it, printed from
// PYG_ABREVIADO; definitions on function 13 with page code 16.

#include "statements/EstadoCooperativa2015.h"

class TF258 : public TFEstadoCooperativa2015 {
  Q_OBJECT

 public:
  explicit TF258(QWidget* Propietario = nullptr);
};

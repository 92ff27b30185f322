#pragma once
// Screen 254 "Pérdidas y ganancias oficial abreviado": the abbreviated
// profit and loss account of the 2014 forms over its official page, computed
// from the journal through kind 15 or read from document 6, saved, deleted
// and handed back to the corporate-tax return that opened it; definitions on
// function 13 with page code 5.

#include "statements/EstadoPaginas.h"

class TF254 : public TFEstadoPaginas {
  Q_OBJECT

 public:
  explicit TF254(QWidget* Propietario = nullptr);
};

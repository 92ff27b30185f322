#pragma once
// Screen 265 "Pérdidas y ganancias oficial PYME": the PYME profit and loss
// account of cooperatives over its official page, computed from the journal
// through kind 29 or read from document 36, saved, deleted and handed back
// to the corporate-tax return that opened it, printed from PYG_PYME;
// definitions on function 13 with page code 20.

#include "statements/EstadoCooperativa2015.h"

class TF265 : public TFEstadoCooperativa2015 {
  Q_OBJECT

 public:
  explicit TF265(QWidget* Propietario = nullptr);
};

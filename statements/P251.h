#pragma once
// Screen 251 "Pérdidas y ganancias oficial PYME": the PYME profit and loss
// account of the 2014 forms over its official page, computed from the
// journal through kind 13 or read from document 4, saved, deleted and handed
// back to the corporate-tax return that opened it; definitions on function
// 13 with page code 2.

#include "statements/EstadoPaginas.h"

class TF251 : public TFEstadoPaginas {
  Q_OBJECT

 public:
  explicit TF251(QWidget* Propietario = nullptr);
};

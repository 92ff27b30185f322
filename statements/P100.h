#pragma once
// Screen 100 "Balance de situación oficial Normal": the balance sheet of
// the normal format of the 2010 forms on the statement document frame, on
// four tabs; it has no breakdown buttons and no link with the returns.

#include "statements/EstadoDocumento.h"

class TF100 : public TFEstadoDocumento {
  Q_OBJECT

 public:
  explicit TF100(QWidget* Propietario = nullptr);
};

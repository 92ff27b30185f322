#pragma once
// Screen 105 "Balance de situación oficial abreviado": the balance sheet of
// the abbreviated format of the 2010 forms on the statement document frame,
// with the breakdown buttons of the corporate-tax return (dialog TF80A).

#include "statements/P80.h"

class TF105 : public TF80 {
  Q_OBJECT

 public:
  explicit TF105(QWidget* Propietario = nullptr);
};

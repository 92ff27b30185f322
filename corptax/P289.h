#pragma once
// Screen 289, "Visualización de la declaración 2013": the corporate-tax
// return of 2013 on the return frame.

#include "corptax/Declaracion200.h"

class TF289 : public TFDeclaracion200 {
  Q_OBJECT

 public:
  explicit TF289(QWidget* Propietario = nullptr);
};

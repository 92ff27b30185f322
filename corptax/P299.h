#pragma once
// Screen 299, "Visualización de la declaración 2010": the corporate-tax
// return of 2010 on the return frame, with its 25 pages.

#include "corptax/Declaracion200.h"

// While open it is the return of 2010 that the statement and annex screens
// opened from its page buttons read again after they save or delete (the
// frame registers it under its year).
class TF299 : public TFDeclaracion200 {
  Q_OBJECT

 public:
  explicit TF299(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 296, "Visualización de la declaración 2012": the corporate-tax
// return of 2012 on the return frame, with the 2012 design (its 24 pages
// without the pre-calculation page, its box catalogue, rules and page
// buttons).

#include "corptax/Declaracion200.h"

// While open it is the return of 2012 that the statement and annex screens
// opened from its page buttons read again after they save or delete (the
// frame registers it under its year).
class TF296 : public TFDeclaracion200 {
  Q_OBJECT

 public:
  explicit TF296(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 295, "Visualización de la declaración 2011": the corporate-tax
// return of 2011 on the return frame, with its 23 pages (page 23 the
// income or refund page).

#include "corptax/Declaracion200.h"

// While open it is the return of 2011 that the statement and annex screens
// opened from its page buttons read again after they save or delete (the
// frame registers it under its year). The negative bases of page 15 are
// typed in both columns, each box bringing its row.
class TF295 : public TFDeclaracion200 {
  Q_OBJECT

 public:
  explicit TF295(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 291, "Visualización de la declaración 2009": the corporate-tax
// return of 2009 on the return frame, with its 25 pages. It stands alone:
// no page buttons, so no other screen reads it again; the bar has no
// summary, Home and End do nothing and a page move keeps the focus and the
// scroll where they were. Function 5 writes the agency's file, function 6
// prints the draft.

#include "corptax/Declaracion200.h"

class TF291 : public TFDeclaracion200 {
  Q_OBJECT

 public:
  explicit TF291(QWidget* Propietario = nullptr);
};

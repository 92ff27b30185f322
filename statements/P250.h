#pragma once
// Screen 250 "Balance de situación oficial PYME": the PYME balance sheet of
// the 2014 forms over its three official pages, computed from the journal
// through kind 14 or read from document 5, checked side against side, saved,
// deleted and handed back to the corporate-tax return that opened it;
// definitions on function 13 with page code 1.

#include "statements/EstadoPaginas.h"

class TF250 : public TFEstadoPaginas {
  Q_OBJECT

 public:
  explicit TF250(QWidget* Propietario = nullptr);
};

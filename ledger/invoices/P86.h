#pragma once
// Screen 86, "Introducción de Facturas Emitidas de Anticipos": an advance
// collected from a customer, the issued side of the advance screens.

#include "ledger/invoices/PantallaAnticipos.h"

class TF86 : public TPantallaAnticipos {
  Q_OBJECT

 public:
  explicit TF86(QWidget* Parent = nullptr);
};

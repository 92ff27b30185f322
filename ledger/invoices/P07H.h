#pragma once
// Screen 7, "Introducción de Facturas Expedidas": the register of the
// invoices the company issues, the issued side of the invoice screens.

#include "ledger/invoices/PantallaFacturas.h"

class TF07H : public TPantallaFacturas {
  Q_OBJECT

 public:
  explicit TF07H(QWidget* Parent = nullptr);
};

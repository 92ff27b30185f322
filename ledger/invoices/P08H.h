#pragma once
// Screen 8, "Introducción de Facturas Recibidas": the register of the
// invoices the company receives, the received side of the invoice screens
// (works page, pro-rata mark and the 340 fields of received invoices).

#include "ledger/invoices/PantallaFacturas.h"

class TF08H : public TPantallaFacturas {
  Q_OBJECT

 public:
  explicit TF08H(QWidget* Parent = nullptr);
};

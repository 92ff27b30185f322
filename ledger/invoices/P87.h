#pragma once
// Screen 87, "Introducción de Facturas Recibidas de Anticipos": an advance
// paid to a supplier, the received side of the advance screens.

#include "ledger/invoices/PantallaAnticipos.h"

class TF87 : public TPantallaAnticipos {
  Q_OBJECT

 public:
  explicit TF87(QWidget* Parent = nullptr);
};

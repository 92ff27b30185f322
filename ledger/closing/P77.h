#pragma once
// Screen 77, "Regularización de Existencias": the stock regularisation of a
// period from the stock values of its stock subaccounts; normal ledger
// only, no totals, and the screen stays open after saving.

#include "ledger/closing/PantallaCierre.h"

class TF77 : public TPantallaCierre {
  Q_OBJECT

 public:
  explicit TF77(QWidget* Propietario = nullptr);
  void CalcularAsiento() override;
};

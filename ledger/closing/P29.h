#pragma once
// Screen 29, "Pérdidas y Ganancias": the profit and loss regularisation of
// a period (groups 6 and 7 against the result subaccount of the
// parameters); after saving it offers to go on with the closing screen on
// the same period and ledger.

#include "ledger/closing/PantallaCierre.h"

class TF29 : public TPantallaCierre {
  Q_OBJECT

 public:
  explicit TF29(QWidget* Propietario = nullptr);
  void CalcularAsiento() override;

  QString CuentaPyG;

 protected:
  void PrimeraVez() override;
  void TrasGenerar() override;
};

#pragma once
// Screen 28, "Cálculo de Cierre": the closing entry of a period (groups 1
// to 5 brought to zero); the normal ledger's closing closes the period.
// Opened from the profit and loss screen, it starts on the period and
// ledger handed over.

#include "ledger/closing/PantallaCierre.h"

class TF28 : public TPantallaCierre {
  Q_OBJECT

 public:
  explicit TF28(QWidget* Propietario = nullptr);
  void CalcularAsiento() override;

 protected:
  void PrimeraVez() override;

 private:
  QString PeriodoEntregado;
  int LibroEntregado = 1;
};

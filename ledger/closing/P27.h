#pragma once
// Screen 27, "Apertura del Periodo": the opening entry of a period from the
// previous period's stored closing lines, sides swapped (from another
// company's database when the period names one).

#include "ledger/closing/PantallaCierre.h"

class TF27 : public TPantallaCierre {
  Q_OBJECT

 public:
  explicit TF27(QWidget* Propietario = nullptr);
  void CalcularAsiento() override;
};

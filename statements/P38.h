#pragma once
// Screen 38 "Balance de Situación Oficial": the official balance sheet of
// the 1990 chart (statements/data/BalanceOficial1990.h) on the frame of
// the 1990 statements. "Normal" prints the two page forms of
// BALANCE1990.JSON, each page in a preview window of its own (function 1)
// or as a job of its own on the workstation's graphic printer (function
// 2); "Personalizado" fills the company's balance-sheet template.

#include "statements/EstadoOficial1990.h"

class TF38 : public TFEstadoOficial1990 {
  Q_OBJECT

 public:
  explicit TF38(QWidget* Propietario = nullptr);

  void ListarModelo(int Funcion) override;

 protected:
  QString FicheroPersonalizado() const override;
};

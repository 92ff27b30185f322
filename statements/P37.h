#pragma once
// Screen 37 "Pérdidas y Ganancias Oficial": the official profit and loss
// account of the 1990 chart (statements/data/PerdidasGananciasOficial1990.h)
// on the frame of the 1990 statements. "Normal" prints the page form of
// PYG1990.JSON with its totals and results I to VI, in a preview window
// (function 1) or on the workstation's graphic printer (function 2);
// "Personalizado" fills the company's profit-and-loss template, formula
// rows included.

#include "statements/EstadoOficial1990.h"

class TF37 : public TFEstadoOficial1990 {
  Q_OBJECT

 public:
  explicit TF37(QWidget* Propietario = nullptr);

  void ListarModelo(int Funcion) override;

 protected:
  QString FicheroPersonalizado() const override;
};

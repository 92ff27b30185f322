#pragma once
// Screen 145, "Modelo 130": the frame of the self-assessment screens on
// its model's file and form page.

#include "tax/withholding/FormularioAutoliquidacion.h"

class TF145 : public TFAutoliquidacion {
  Q_OBJECT

 public:
  explicit TF145(QWidget* Propietario = nullptr);
};

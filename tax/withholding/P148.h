#pragma once
// Screen 148, "Modelo 111": the frame of the self-assessment screens on
// its model's file and form page.

#include "tax/withholding/FormularioAutoliquidacion.h"

class TF148 : public TFAutoliquidacion {
  Q_OBJECT

 public:
  explicit TF148(QWidget* Propietario = nullptr);
};

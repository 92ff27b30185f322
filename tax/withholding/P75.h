#pragma once
// Screen 75, "Modelo 123": the frame of the self-assessment screens on
// its model's file and form page.

#include "tax/withholding/FormularioAutoliquidacion.h"

class TF75 : public TFAutoliquidacion {
  Q_OBJECT

 public:
  explicit TF75(QWidget* Propietario = nullptr);
};

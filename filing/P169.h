#pragma once
// Screen 169, "Información sobre medio ambiente": document 24, the
// environmental assets, expenses, provision, investments and the
// compensations receivable; typed in.

#include "filing/FormularioAnexoMemoria.h"

class TF169 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF169(QWidget* Propietario = nullptr);

  QWidget* Panel = nullptr;

  void CalculoTotales1();
  void CalculoTotales2();
};

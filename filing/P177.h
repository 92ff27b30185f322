#pragma once
// Screen 177, "Aplazamiento de pago a proveedores": document 26, the
// payments to suppliers of the year within the legal term and beyond it,
// their shares of the total and the deferrals beyond the term at the
// closing date; typed in, from 2010 on.

#include "filing/FormularioAnexoMemoria.h"

class TF177 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF177(QWidget* Propietario = nullptr);

  QWidget* Panel = nullptr;

  void CalculoTotales();
  bool PeriodoAbierto() override;
};

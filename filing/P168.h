#pragma once
// Screen 168, "Otra información": document 23, the average number of
// people employed during the year by category, typed in and totalled; it
// prints on the fifth page of the related-party transactions' report.

#include "filing/FormularioAnexoMemoria.h"

class TF168 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF168(QWidget* Propietario = nullptr);

  QWidget* Panel = nullptr;

  void CalculoTotales();
};

#pragma once
// Screen 173, "Información sobre derechos de emisión de gases de efecto
// invernadero": document 25, the movement of the emission rights, their
// impairment, the year's expense and the grants; typed in, printed
// without the previous year.

#include "filing/FormularioAnexoMemoria.h"

class TF173 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF173(QWidget* Propietario = nullptr);

  QWidget* Panel = nullptr;

  void CalculoTotales1();
  void CalculoTotales2();
  void CalculoTotales3();
};

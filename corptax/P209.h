#pragma once
// Screen 209, "Operaciones relacionadas con paraisos fiscales": the
// period's operations with persons or entities resident in tax havens
// (file 138), one line each. A line annex of the return.

#include "corptax/AnexoLineas.h"

class TF209 : public TFAnexoLineas {
  Q_OBJECT

 public:
  explicit TF209(QWidget* Propietario = nullptr);

  TEntrada* Descripcion = nullptr;
  TEntrada* Entidad = nullptr;
  TEntrada* Persona = nullptr;
  TEntrada* Importe = nullptr;
  TEntradaConsulta* EntradaConsulta3 = nullptr;
};

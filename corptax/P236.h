#pragma once
// Screen 236, "Deducciones para evitar la doble imposición": the period's
// double-taxation deductions by investee (file 120): the entity, the
// holding's percentage (at most 100), internal or international, the kind
// of entity the income comes from (internal only) and the base. A line
// annex of the return.

#include "corptax/AnexoLineas.h"

class QPushButton;

class TF236 : public TFAnexoLineas {
  Q_OBJECT

 public:
  explicit TF236(QWidget* Propietario = nullptr);

  TEntrada* Entidad = nullptr;
  TEntrada* Porcentaje = nullptr;
  TEntrada* Tipo1 = nullptr;
  TEntrada* Tipo2 = nullptr;
  TEntrada* Entrada3 = nullptr;
  QPushButton* BotonGrafico1 = nullptr;

  void PorcentajeSalidaconCambio();
  void Tipo1SalidaconCambio();
  void BotonGrafico1Click();
};

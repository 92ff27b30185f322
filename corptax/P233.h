#pragma once
// Screen 233, "Deducciones para evitar la doble imposición": the period's
// double-taxation deductions (file 131), national (kinds 1 to 3) with
// their base, or international (4 and 5) with the tax paid and the base.
// A line annex of the return that also warns as it closes from the menu.

#include "corptax/AnexoLineas.h"

class QGroupBox;

class TF233 : public TFAnexoLineas {
  Q_OBJECT

 public:
  explicit TF233(QWidget* Propietario = nullptr);

  TEntrada* Tipo1 = nullptr;
  TEntrada* Nombre = nullptr;
  QGroupBox* GrupoNacional = nullptr;
  QGroupBox* GrupoInternacional = nullptr;
  TEntrada* Entrada2 = nullptr;
  TEntrada* Entrada3 = nullptr;
  TEntrada* Entrada4 = nullptr;

  void Tipo1SalidaconCambio();
};

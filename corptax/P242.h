#pragma once
// Screen 242, "Deducción por doble imposición societaria de Cooperativas":
// the returns received from cooperatives in the period (file 124), each
// with the percentage of its kind and the deduction it gives. Choosing a
// period carries over the cooperatives of the previous one that it lacks.
// A line annex of the return that also warns as it closes from the menu.

#include "corptax/AnexoLineas.h"

class TF242 : public TFAnexoLineas {
  Q_OBJECT

 public:
  explicit TF242(QWidget* Propietario = nullptr);

  TEntrada* Nombre = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* Retornos = nullptr;
  TEntrada* Porcentaje = nullptr;
  TEntrada* Deduccion = nullptr;

  void TipoSalidaconCambio();
  void RetornosSalidaconCambio();
  void PeriodoSalidaconCambio();
};

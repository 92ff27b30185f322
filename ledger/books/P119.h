#pragma once
// Screen 119, "Eliminación de presupuesto anual": deletes the budget of an
// accounting period (file 450) or, for an analytic budget, that of one
// analytic group or subgroup of it, after a confirmation; the lines are
// deleted in one transaction and a cancel keeps those already deleted.

#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntradaConsulta;
class TTablero;

class TF119 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF119(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TTablero* Tablero1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  QGroupBox* PanelAnalitica = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;

  void EjercicioSalidaconCambio();
  void Barra1Funcion(int Funcion);
  void EliminarPresupuesto();

 protected:
  void PrimeraVez() override;
};

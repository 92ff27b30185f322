#pragma once
// Screen 118, "Traspaso de presupuesto anual": copies the budget of one
// accounting period into another, revalued by a percentage, replacing what
// the destination held for the same selection (for an analytic budget,
// optionally one analytic group or subgroup). The destination's lines are
// deleted and the origin's copied in one transaction; a cancel keeps what
// was done.

#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;

class TF118 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF118(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* EjercicioOrigen = nullptr;
  TEntradaConsulta* EjercicioDestino = nullptr;
  TEntrada* Porcentaje = nullptr;
  QGroupBox* PanelAnalitica = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;

  void EjercicioOrigenSalidaconCambio();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};

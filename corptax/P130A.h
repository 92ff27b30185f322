#pragma once
// "Ejercicios anteriores": the impairment of earlier years of one holding
// of screen 130, shown read-only.

#include "common/TiposBasicos.h"
#include "controls/SubFormulario.h"

class QGroupBox;
class TBarra;
class TEntrada;

class TF130A : public TSubFormulario {
  Q_OBJECT

 public:
  explicit TF130A(TFormulario* Duena = nullptr);

  TBarra* Barra1 = nullptr;
  QGroupBox* Grupo = nullptr;
  TArreglo<TEntrada*, 1, 6> Casilla{};
};

#pragma once
// Screen 188, "Divisas": the currencies of file 430 with their symbol and
// rate, every field required, and their listing.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TInforme;
class TTabla;

class TF188 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF188(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada2 = nullptr;
  TEntrada* Entrada3 = nullptr;
  TEntrada* Entrada4 = nullptr;
  TTabla* Tabla1 = nullptr;
  TInforme* Informe1 = nullptr;
};

#pragma once
// "Datos de Seguridad": the users who may open the company, thirty look-ups
// over the users of the common database, mirroring the company screen's
// fields Usuario1 to Usuario30.

#include "common/TiposBasicos.h"
#include "controls/SubFormulario.h"

class QGroupBox;
class TBarra;
class TEntradaConsulta;

class TF91Seguridad : public TSubFormulario {
  Q_OBJECT

 public:
  explicit TF91Seguridad(TFormulario* Duena = nullptr);

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoUsuarios = nullptr;
  TArreglo<TEntradaConsulta*, 1, 30> Usuario{};

 protected:
  void Cargar() override;
  void Devolver() override;
};

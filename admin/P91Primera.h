#pragma once
// "Creación de la primera contabilidad": a fresh installation whose
// registry holds no company asks for the first one (code, name, tax id,
// chart plan and digits), creates it with the standard chart and data, and
// the start goes on with it.

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "recordbar/Barra.h"

class QPushButton;
class TAplicacion;

class TF91Primera : public TFormulario {
 public:
  explicit TF91Primera(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* RazonSocial = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* TipoPlan = nullptr;
  TEntrada* Digitos = nullptr;
  QPushButton* BotonAcceso = nullptr;

  // True when the company was created.
  bool Creada = false;
  void BotonAccesoClick();
};

// Shows the form modally for Aplicacion; true when a company was created.
bool CrearPrimeraEmpresa(TAplicacion& Aplicacion);

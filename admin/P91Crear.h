#pragma once
// "Creación de nueva contabilidad": asked by the company maintenance screen
// before it saves a new company, it tells how the new database is to be
// filled (the standard chart and data, a copy of another company, a blank
// company with the default parameters, or one kept for deposit of accounts
// and corporate tax only).

#include "accounting/BasesDatosEmpresa.h"
#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

class QPushButton;

// The chart plans a company is created with, as the plan fields list
// them: the item of plan n is the n-th.
const QStringList& PlanesCuentas();

class TF91Crear : public TFormulario {
 public:
  explicit TF91Crear(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* TipoCreacion = nullptr;
  TEntradaConsulta* BD = nullptr;
  TEntrada* TablasMaestras = nullptr;
  TEntrada* DatosEmpresa = nullptr;
  TEntrada* TipoPlan = nullptr;
  TEntrada* Digitos = nullptr;
  TEntrada* Auxiliar = nullptr;
  QPushButton* BotonAcceso = nullptr;

  // The option accepted: 0 when the form was closed without accepting.
  int OpcionSeleccionada = 0;

  // Shows the form modally; the choice it hands to the company screen.
  TEleccionCreacion Ejecutar();
  // The hand-over of the option accepted (SinGrabar when none).
  TEleccionCreacion Eleccion() const;

  void TipoCreacionSalidaconCambio();
  void BotonAccesoClick();

 private:
  void Visibilidad();
  // The focus is on the chosen option's last field or on the accept button.
  bool EnUltimoCampo() const;
  bool cambiando = false;
};

#pragma once
// Dialog "Copiar datos de otra Base de Datos" of the chart screen: a
// company database of the registry (table 921) and a subaccount of that
// database's chart (file 8415). What copying would carry over is not
// settled, so its "Copiar" button does nothing yet.

#include "controls/Formulario.h"

class QPushButton;
class TBarra;
class TEntradaConsulta;

class TF152B : public TFormulario {
  Q_OBJECT

 public:
  explicit TF152B(QWidget* Parent = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* BD = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  QPushButton* BotonCopiar = nullptr;

 protected:
  bool event(QEvent* Evento) override;
};

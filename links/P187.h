#pragma once
// Screen 187, "Bloqueo de Subcuentas": the subaccount locks of file 451,
// one per subaccount, each up to and including its date; the entry screen
// refuses an entry dated on or before the lock on a locked subaccount.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TTabla;

class TF187 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF187(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* Fecha = nullptr;
  TTabla* Tabla1 = nullptr;

  // A code typed short is expanded to the chart's digits before it is
  // looked up.
  void SubcuentaAntesdeLeer();
};

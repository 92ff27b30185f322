#pragma once
// Screen 84, "Cuentas de Existencias": the stock-variation subaccounts of a
// stock subaccount and its stock values per period (file 16). It works on
// the 2008 subaccounts (file 415) when that file holds any, else on the
// 1990 ones (file 5), and never creates a subaccount. Opened from a
// subaccount screen with CuentaPaso, it reads that subaccount and closes
// after saving.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TTabla;

class TF84 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF84(QWidget* Propietario = nullptr);

  // The subaccount file the screen works on: 415 when it holds a record,
  // else 5.
  static int FicheroSubcuentas();

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Codigo = nullptr;
  TEntradaConsulta* Positivas = nullptr;
  TEntradaConsulta* Negativas = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* DSubcuenta = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* Existencias[14] = {};
  TTabla* Tabla2 = nullptr;
  bool VienedeSubcuentas = false;

  void FormActivate();

 protected:
  void showEvent(QShowEvent* Evento) override;
  bool event(QEvent* Evento) override;

 private:
  void ExpandirSubcuenta(TEntradaConsulta* Campo);
  void Barra1DespuesdeLeer();
  void Barra1DespuesdeGrabar();

};

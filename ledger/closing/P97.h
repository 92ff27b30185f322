#pragma once
// Screen 97, "Cambio de dígitos del plan de cuentas": the new number of
// digits, checked on leaving the field, and function 1, which after two
// confirmations lengthens every subaccount code of the company
// (accounting/CambioDigitos.h).

#include "ledger/entries/CabeceraPantalla.h"

class TF97 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF97(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Nuevo = nullptr;
  TEntrada* Actual = nullptr;

  void Barra1Funcion(int Funcion);
  void NuevoSalidaconCambio();

 protected:
  void PrimeraVez() override;
  // Nuevo is the only control of the screen that takes the focus, so Tab
  // and Enter find nowhere to move: its exit runs in place instead.
  bool focusNextPrevChild(bool Adelante) override;

 private:
  // While the focus is in Nuevo: runs its exit (the check of the typed
  // number) and enters it again. False when the number was refused.
  bool TerminarNuevo();
  bool nuevoRechazado = false;
};

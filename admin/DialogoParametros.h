#pragma once
// What the option dialogs of the parameters screen (screen 55) share: the
// bar on the company's parameters (file 12, key Codigo 1) that hands the
// values back before a save and closes after it or on function 27, the bar
// hidden while there is no record 1 to save into, and the screen 55 that
// owns them.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TF55;

class TDialogoParametros : public TFormulario {
  Q_OBJECT

 public:
  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  bool SehaGrabado = false;

  // Shown modally; the dialog frees itself on close.
  int Execute();

  void Barra1DespuesdeLeer();
  virtual void Barra1OtrosProcesos() = 0;
  virtual void FormClose() = 0;

 protected:
  using TFormulario::TFormulario;
  // The bar applied with Foco first and its events wired.
  void AplicarBarra(TEntrada* Foco);
  // The dialog's values handed back to screen 55's carriers.
  virtual void Devolver() = 0;
  // The parameters screen that owns the dialog; null when another did.
  TF55* Parametros() const;

 private:
  bool reducido = false;
};

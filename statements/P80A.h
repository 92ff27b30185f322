#pragma once
// "Desglose de importes. Modelo 200" of the balance sheets: two amount
// boxes that split one statement line for the corporate-tax return. It has
// no buttons and no cancel: Escape, the close button and the loss of
// activation all close it keeping what was typed (the focus moves on first,
// so that a box being edited takes its amount). HayCambio tells the caller
// whether a box was changed.

#include "statements/DialogoDesglose.h"

class QGroupBox;
class TEntrada;

class TF80A : public TDialogoDesglose {
  Q_OBJECT

 public:
  explicit TF80A(QWidget* Duena = nullptr);

  // Shows the dialog modally; returns when it closes.
  void Ejecutar();

  QGroupBox* Panel = nullptr;
  TEntrada* Casilla1 = nullptr;
  TEntrada* Casilla2 = nullptr;
  bool HayCambio = false;
};

#pragma once
// "Desglose de importes. Modelo 200" of the profit and loss account: up to
// ten amount boxes, some of them totals of the ordinary boxes right below
// them (NoActivas), some outside every total (NoSumar). It closes as the
// balance sheets' dialog does, keeping what was typed; HayCambio tells the
// caller whether a box was changed.

#include <array>

#include "statements/DialogoDesglose.h"

class QGroupBox;
class TEntrada;

class TF67A : public TDialogoDesglose {
  Q_OBJECT

 public:
  explicit TF67A(QWidget* Duena = nullptr);

  // Lays the dialog out for the boxes in use, totals them, shows it
  // modally and returns when it closes.
  void Ejecutar();
  // Each total box becomes the rounded sum of the run of ordinary boxes
  // below it, stopping at a total or a NoSumar box.
  void Totalizar();
  TEntrada* Casilla(int k) const { return casillas_.at(k - 1); }

  QGroupBox* Panel = nullptr;
  int NumeroCasillas = 10;
  // Index 1 to 10.
  std::array<bool, 11> NoActivas{};
  std::array<bool, 11> NoSumar{};
  bool HayCambio = false;

 private:
  std::array<TEntrada*, 10> casillas_{};
};

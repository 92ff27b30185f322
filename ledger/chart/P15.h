#pragma once
// Screen 15, "Conceptos": the standard concepts of entry lines (file 19).

#include "ledger/PantallaTabla.h"

class TEntrada;

class TF15 : public TPantallaTabla {
  Q_OBJECT

 public:
  explicit TF15(QWidget* Propietario = nullptr);

  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada2 = nullptr;
};

#pragma once
// Screen 1, "Grupos": the groups of the 1990 chart (file 1), with the
// official name of a group (function 6) and the groups' listing.

#include "ledger/PantallaTabla.h"

class TEntrada;

class TF01 : public TPantallaTabla {
  Q_OBJECT

 public:
  explicit TF01(QWidget* Propietario = nullptr);

  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;

 private:
  void Barra1Funcion(int Funcion);
};

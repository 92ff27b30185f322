#pragma once
// Screen 2, "Cuentas contables": the accounts of the 1990 chart (file 3).
// An account is read or created only under a group of file 1 and a
// subgroup of file 2; function 6 takes its official name.

#include "ledger/chart/PantallaNivel1990.h"

class TEntrada;

class TF02 : public TPantallaNivel1990 {
  Q_OBJECT

 public:
  explicit TF02(QWidget* Propietario = nullptr);

  TEntrada* Grupo = nullptr;
  TEntrada* Subgrupo = nullptr;
  TEntrada* NombreGrupo = nullptr;
  TEntrada* NombreSubgrupo = nullptr;

 private:
  void Barra1DespuesdeLeer();
};

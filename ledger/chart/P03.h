#pragma once
// Screen 3, "Subgrupos": the subgroups of the 1990 chart (file 2). A
// subgroup is read or created only under a group of file 1; function 6
// takes its official name.

#include "ledger/chart/PantallaNivel1990.h"

class TEntrada;

class TF03 : public TPantallaNivel1990 {
  Q_OBJECT

 public:
  explicit TF03(QWidget* Propietario = nullptr);

  TEntrada* Grupo = nullptr;
  TEntrada* NombreGrupo = nullptr;

 private:
  void Barra1DespuesdeLeer();
};

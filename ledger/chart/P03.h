#pragma once
// Screen 3, "Subgrupos": the subgroups of the 1990 chart (file 2). A
// subgroup is read or created only under a group of file 1; function 6
// takes its official name.

#include "ledger/PantallaTabla.h"

class TEntrada;

class TF03 : public TPantallaTabla {
  Q_OBJECT

 public:
  explicit TF03(QWidget* Propietario = nullptr);

  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Grupo = nullptr;
  TEntrada* NombreGrupo = nullptr;

 private:
  void Barra1DespuesdeLeer();
  void Barra1Funcion(int Funcion);
};

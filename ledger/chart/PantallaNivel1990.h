#pragma once
// The group, subgroup and account screens of the 1990 chart (files 1, 2
// and 3): the code and the name of the level, the record grid and the
// listing of its file, and function 6, which takes the official name of
// the code typed.

#include "ledger/PantallaTabla.h"

class TEntrada;

class TPantallaNivel1990 : public TPantallaTabla {
  Q_OBJECT

 public:
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;

 protected:
  // Nivel 1 groups, 2 subgroups, 3 accounts: the window, the file, the
  // grid and the listing of that level, and its code and name fields.
  TPantallaNivel1990(QWidget* Propietario, int Nivel);

  // The grid, the listing and bar 1 on the code, and function 6.
  void CompletarNivel();
  // The name of an upper level (group or subgroup) at Top, shown only.
  TEntrada* NombreNivelSuperior(const char* Nombre, const QString& Titulo, int Top);

 private:
  int FNivel = 0;
};

#pragma once
// Screen 12, "Tipos de Vencimientos": the due-date types (file 28), each
// with the document it issues (option table 16).

#include "ledger/PantallaTabla.h"

class TEntrada;

class TF12 : public TPantallaTabla {
  Q_OBJECT

 public:
  explicit TF12(QWidget* Propietario = nullptr);

  // The window's height for a screen AlturaPantalla pixels high.
  static int Altura(int AlturaPantalla);

  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada2 = nullptr;
  TEntrada* Entrada3 = nullptr;
};

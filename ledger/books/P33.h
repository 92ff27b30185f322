#pragma once
// Screen 33, "Grupos analítica": the analytic groups (file 443).

#include "ledger/PantallaTabla.h"

class TEntrada;

class TF33 : public TPantallaTabla {
  Q_OBJECT

 public:
  explicit TF33(QWidget* Propietario = nullptr);

  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
};

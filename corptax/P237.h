#pragma once
// Screen 237, "Grupo de sociedades. Art. 42 Código de Comercio": the
// companies of the group (art. 42 of the Código de Comercio) with their
// amount (file 127). A line annex of the return.

#include "corptax/AnexoSociedades.h"

class TF237 : public TFAnexoSociedades {
  Q_OBJECT

 public:
  explicit TF237(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 238, "No residentes con más de un establecimiento permanente": the
// permanent establishments of a non-resident with more than one, with their
// amount (file 128). A line annex of the return.

#include "corptax/AnexoSociedades.h"

class TF238 : public TFAnexoSociedades {
  Q_OBJECT

 public:
  explicit TF238(QWidget* Propietario = nullptr);
};

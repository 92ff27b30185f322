#pragma once
// The frame of the two annexes that list companies with an amount (the
// group's companies, file 127; the non-residents with more than one
// permanent establishment, file 128): name, tax id and amount per line.

#include "corptax/AnexoLineas.h"

class TFAnexoSociedades : public TFAnexoLineas {
  Q_OBJECT

 public:
  TFAnexoSociedades(QWidget* Propietario, const QString& Nombre, const QString& Titulo, int Fichero);

  TEntrada* Entidad = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada3 = nullptr;
};

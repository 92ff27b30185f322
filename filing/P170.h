#pragma once
// Screen 170, "Generación de la memoria": the notes to the period's
// accounts, standard or personalised.

#include "filing/FormularioDocumentoCuentas.h"

class TF170 : public TFormularioDocumentoCuentas {
  Q_OBJECT

 public:
  explicit TF170(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 163, "Generación de la certificación del acta": the certification
// of the minutes that approve the period's accounts, standard or
// personalised.

#include "filing/FormularioDocumentoCuentas.h"

class TF163 : public TFormularioDocumentoCuentas {
  Q_OBJECT

 public:
  explicit TF163(QWidget* Propietario = nullptr);
};

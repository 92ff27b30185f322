#pragma once
// Screen 252 "Estado cambios patrimonio formato pymes": the statement of
// changes in equity of the PYME 2014 forms (definition kind 23, document 2,
// no column 10), printed over PatNetN of CUENTAS2014PYME.

#include "statements/CambiosPatrimonio.h"

class TF252 : public TFCambiosPatrimonio {
  Q_OBJECT

 public:
  explicit TF252(QWidget* Propietario = nullptr);
};

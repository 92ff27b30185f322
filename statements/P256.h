#pragma once
// Screen 256 "Estado cambios patrimonio formato abreviado": the statement
// of changes in equity of the abbreviated 2014 forms (definition kind 22,
// document 1, columns 01 to 13), printed over PatNetN02 of
// CUENTAS2014ABREVIADO.

#include "statements/CambiosPatrimonio.h"

class TF256 : public TFCambiosPatrimonio {
  Q_OBJECT

 public:
  explicit TF256(QWidget* Propietario = nullptr);
};

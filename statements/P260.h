#pragma once
// Screen 260 "Estado cambios patrimonio formato abreviado": the statement of
// changes in equity of the abbreviated 2015 forms of cooperatives
// (definition kind 27, document 34, 21 rows by 12 columns), printed on the
// one page of ECPN_B_ABREVIADO of CUENTAS2015ABREVIADO; the definitions on
// function 13 with page code 18, only in installation kind 0.

#include "statements/CambiosPatrimonio.h"

class TF260 : public TFCambiosPatrimonio {
  Q_OBJECT

 public:
  explicit TF260(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 266 "Estado cambios patrimonio formato pymes [COOPERATIVA]": the
// statement of changes in equity of the PYME 2015 forms of cooperatives
// (definition kind 30, document 37, 23 rows by 11 columns), printed on the
// one page of ECPN_B_PYME of CUENTAS2015PYMECOOP; the definitions on
// function 13 with page code 21.

#include "statements/CambiosPatrimonio.h"

class TF266 : public TFCambiosPatrimonio {
  Q_OBJECT

 public:
  explicit TF266(QWidget* Propietario = nullptr);
};

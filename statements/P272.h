#pragma once
// Screen 272 "Pérdidas y ganancias oficial Normal [COOPERATIVA]": the normal
// profit and loss account of cooperatives over its two official pages,
// computed from groups 6 and 7 of the journal through kind 32 (the 2008
// previous year from the previous exercise's regularisation balances),
// stored as document 39 and printed on the two pages of the PYG_NORMAL
// template; definitions on function 13 with page code 23.

#include "statements/EstadoCooperativa.h"

class TF272 : public TFEstadoCooperativa {
  Q_OBJECT

 public:
  explicit TF272(QWidget* Propietario = nullptr);
};

#pragma once
// The invoicing link, opened from the parameters screen: loaded from its
// invoicing carriers and handed back to them; saved into file 12 records 1,
// 14 and 20.

#include "links/DialogoEnlace.h"

class TF55Facturacion : public TDialogoEnlace {
  Q_OBJECT

 public:
  explicit TF55Facturacion(QWidget* Propietario = nullptr);
};

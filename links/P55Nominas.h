#pragma once
// The payroll link, opened from the parameters screen: loaded from its
// payroll carriers and handed back to them; saved into file 12 records 1,
// 14, 15 and 20.

#include "links/DialogoEnlace.h"

class TF55Nominas : public TDialogoEnlace {
  Q_OBJECT

 public:
  explicit TF55Nominas(QWidget* Propietario = nullptr);
};

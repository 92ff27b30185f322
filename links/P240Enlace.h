#pragma once
// The corporate-tax link, opened from the import screen: read from and saved
// into file 12 records 15 and 16; a save sets the opener's CerrarFicha.

#include "links/DialogoEnlace.h"

class TF240Enlace : public TDialogoEnlace {
  Q_OBJECT

 public:
  explicit TF240Enlace(QWidget* Propietario = nullptr);
};

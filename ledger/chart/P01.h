#pragma once
// Screen 1, "Grupos": the groups of the 1990 chart (file 1), with the
// official name of a group (function 6) and the groups' listing.

#include "ledger/chart/PantallaNivel1990.h"

class TF01 : public TPantallaNivel1990 {
  Q_OBJECT

 public:
  explicit TF01(QWidget* Propietario = nullptr);
};

#pragma once
// Screen 5, "Series de asiento": the entry series (file 4), each with its
// activity when the company has more than one.

#include "ledger/PantallaTabla.h"

class TEntrada;
class TEntradaConsulta;

class TF05 : public TPantallaTabla {
  Q_OBJECT

 public:
  explicit TF05(QWidget* Propietario = nullptr);

  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada2 = nullptr;
  TEntradaConsulta* Actividad = nullptr;
};

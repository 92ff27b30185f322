#pragma once
// Screen 58, "Importación de fichas de inmovilizado": the open company's
// fixed-asset records replaced by another company's, under the same
// numbers, posting nothing (accounting/ImportacionInmovilizado.h); started
// by the bar's function 1.

#include "ledger/entries/CabeceraPantalla.h"

class TF58 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF58(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Origen = nullptr;

  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};

#pragma once
// Screen 247, "Operaciones con personas o entidades vinculadas": the
// period's operations with related persons or entities (file 188): who,
// where, the amount, the kind of relation and of operation, income or
// payment and the valuation method. The kinds of operation are those of
// the period's year. A line annex of the return.

#include "corptax/AnexoLineas.h"

// The option table of the kinds of operation for a period starting in Ano.
int TablaTiposOperacion247(int Ano);

class TF247 : public TFAnexoLineas {
  Q_OBJECT

 public:
  explicit TF247(QWidget* Propietario = nullptr);

  TEntrada* NIF = nullptr;
  TEntrada* NOMBRE = nullptr;
  TEntradaConsulta* Provincia = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Fisica = nullptr;
  TEntrada* Entrada2 = nullptr;
  TEntrada* TipoOperacion = nullptr;
  TEntrada* Entrada4 = nullptr;
  TEntrada* Entrada5 = nullptr;

  void PeriodoSalidaconCambio();
};

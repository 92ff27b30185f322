#pragma once
// Screen 81, "Punteo Manual de Cuentas": a subaccount's lines of a period
// copied into a working table (accounting/Punteo.h) and shown in a grid
// with their running balance; choosing a row moves its mark through "*",
// "1", "2" and none; the five balances follow the marks; function 1 saves
// the marks into the lines, 3 pairs the rows shown, 5 opens a row's entry,
// 7 and 8 step to the previous or next subaccount with lines, 10 and 12
// unmark or mark every row shown.

#include "ledger/entries/PantallaPunteo.h"

class TF81 : public TPantallaPunteo {
  Q_OBJECT

 public:
  explicit TF81(QWidget* Propietario = nullptr);

  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* FechaAsiento = nullptr;
  TEntrada* SaldoTotal = nullptr;
  TEntrada* SaldoPunteados0 = nullptr;
  TEntrada* SaldoPunteados1 = nullptr;
  TEntrada* SaldoPunteados2 = nullptr;
  TEntrada* SaldonoPunteados = nullptr;

  void CargarMovimientos();
  void CalcularSaldos();
  void Barra1DespuesdeLeer() override;
  void Barra1Funcion(int Funcion) override;

 protected:
  void CargarLineas() override { CargarMovimientos(); }
  void CalcularTotales() override { CalcularSaldos(); }
  void FijarMoneda() override;
};

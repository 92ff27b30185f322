#pragma once
// Screen 76, "Conciliación Automática de Cuentas": for a range of
// subaccounts and the dates of a period, function 1 pairs every unmatched
// line with the first unmatched line of the same subaccount whose opposite
// side carries the same amount, and function 5 removes those marks again
// (accounting/Conciliacion.h).

#include "ledger/entries/CabeceraPantalla.h"

class TF76 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF76(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntradaConsulta* SubcuentaInicial = nullptr;
  TEntradaConsulta* SubcuentaFinal = nullptr;

  void PeriodoSalidaconCambio();
  void SubcuentaInicialAntesdeLeer();
  void SubcuentaFinalAntesdeLeer();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};

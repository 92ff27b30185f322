#pragma once
// Screen 54, "Cambio de Cuentas": one subaccount replaced by another
// throughout one accounting period and date range (accounting/
// CambioCuentas.h), started by the bar's function 1, in one transaction.

#include "ledger/entries/CabeceraPantalla.h"

class TF54 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF54(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Actual = nullptr;
  TEntrada* Nueva = nullptr;

  // The file in which subaccounts are checked and read: 415 for a period
  // starting in 2008 or later, 5 before.
  int FicheroSubcuentas = 5;

  void PeriodoSalidaconCambio();
  void CuentaExit(TEntrada* Campo);
  void CuentaSalidaconCambio(TEntrada* Campo);
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;

 private:
  void AsignarPeriodo();
};

#pragma once
// Screen 99, "Traspaso de Vencimientos entre Contabilidades": the journal
// entries of one period (optionally one series) copied from one company's
// database to another's (accounting/TraspasoAsientos.h), both reached only
// through the other-company helper; started by the bar's function 1.

#include "ledger/entries/CabeceraPantalla.h"

class TF99 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF99(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoContabilidades = nullptr;
  QGroupBox* GrupoDatos = nullptr;
  TEntradaConsulta* Origen = nullptr;
  TEntradaConsulta* Destino = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;

  // The origin's chart digits, read when Origen is left after a change.
  int DigitosOrigen = 0;

  void OrigenSalidaconCambio();
  void PeriodoSalidaconCambio();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};

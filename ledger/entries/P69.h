#pragma once
// Screen 69, "Subida de datos a Internet": the period (with its dates shown
// for information) and F1, which copies every data file of the company into
// its hosted copy (accounting/SubidaDatos.h).

#include "ledger/entries/CabeceraPantalla.h"

class TF69 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF69(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;

  void PeriodoSalidaconCambio();
  void Barra1Funcion(int Funcion);

 protected:
  // The default period of the parameters and its dates.
  void PrimeraVez() override;

 private:
  // The period's first and last date when it exists in file 20.
  void MostrarFechas();
};

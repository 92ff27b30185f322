#pragma once
// Screen 30, "Renumeración de Movimientos": for one accounting period,
// function 1 rewrites the entry order numbers from "Primer Nº asiento" and
// the issued- and received-invoice order numbers from 1
// (accounting/Renumeracion.h), in one transaction.

#include "ledger/entries/CabeceraPantalla.h"

class TF30 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF30(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* PrimerNumero = nullptr;

  void PeriodoSalidaconCambio();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};
